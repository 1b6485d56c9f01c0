#pragma once

// The embedded production information page: fixed captions in English or Chinese (this page carries
// no language keys) and the values of RadioInfo as the last radio-information read left them.

#include <cstdint>
#include <string>

#include "core/program_records.h"

struct EmbeddedInformationCaptions {
    std::string title;
    std::string areaCode;
    std::string batchCode;
    std::string model;
    std::string band;
    std::string version;
    std::string serialNumber;
    std::string productionDate;
    std::string repairDate;
    std::string repairReason;      // first line of the remark's caption
    std::string repairReasonMore;  // its second line
    std::string dealerFrame;
    std::string dealerCode;
    std::string stockDate;
    std::string sellDate;
    std::string seller;

    bool operator==(const EmbeddedInformationCaptions&) const = default;
};

// English for language 1 (English) and 3 (Traditional Chinese), Chinese for any other.
EmbeddedInformationCaptions GetEmbeddedInformationCaptions(int langIndex);

struct EmbeddedInformationValues {
    std::string areaCode;
    std::string batchCode;
    std::string model;  // always the program's own model name
    std::string band;   // the display text of the radio's band code (CR LF between two lines)
    std::string version;
    std::string serialNumber;
    std::string productionDate;
    std::string repairDate;
    std::string repairReason;
    std::string dealerCode;
    std::string stockDate;
    std::string sellDate;
    std::string seller;

    bool operator==(const EmbeddedInformationValues&) const = default;
};

// Each text through CutNullStr; the band from info.RadioFre, the version from RadioVersion.
EmbeddedInformationValues GetEmbeddedInformationValues(const RadioInformation& info);
