#pragma once

// Records the program keeps beside the codeplug: the radio's embedded production
// information, the accessory option block, the menu flags and the recordings read from a
// radio. None of them is part of a codeplug file, so a load or an import never touches them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/digital_records.h"
#include "core/fixed_list.h"
#include "core/fixed_text.h"
#include "core/sparse_list.h"

// Production information embedded in the radio, read from it and shown read-only.
struct RadioInformation {
    int16_t RadioFre = 0;  // band code
    FixedText<16> SerialNum;
    FixedText<16> MaintainDate;
    FixedText<16> ManufactureDate;
    FixedText<80> MaintainRemark;
    std::string RadioTypeStr;  // length set at run time
    std::string AreaCode;
    FixedText<8> ManufactureGroup;
    int32_t UserCode = 0;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> SellMan;

    bool operator==(const RadioInformation&) const = default;
};

// The 100-byte option block of "Init.EXT". Bytes past the accessories belong to the
// accessory and extended-function pages and are carried unchanged.
struct OptionBlockData {
    static constexpr std::size_t kSize = 100;
    // Optional contact columns shown (non-zero).
    static constexpr std::size_t kCityColumn = 0;
    static constexpr std::size_t kCallSignColumn = 1;
    static constexpr std::size_t kStateColumn = 2;
    static constexpr std::size_t kCountryColumn = 3;
    static constexpr std::size_t kRemarksColumn = 4;
    // Fitted accessories (non-zero).
    static constexpr std::size_t kGps = 5;
    static constexpr std::size_t kBluetooth = 6;
    static constexpr std::size_t kLongRecording = 7;
    static constexpr std::size_t kVibration = 8;
    static constexpr std::size_t kAprs = 9;
    static constexpr std::size_t kManDown = 10;

    std::array<uint8_t, kSize> Bytes{};

    bool operator==(const OptionBlockData&) const = default;
};

// The four menu flags of "Setting.ini": 5-Tone, 2-Tone and DTMF menus shown when not 0;
// the fourth is kept as read.
struct ViewSettingData {
    std::array<int16_t, 4> Flags{};

    bool operator==(const ViewSettingData&) const = default;
};

inline constexpr std::size_t kRecordingCapacity = 50000;

// A recording slot never written reads as an absent recording numbered by its position, as every
// slot reads after a reset or a load; so untouched slots of the recording lists need not be stored.
struct BlankRecording {
    static RecordingRecord At(std::size_t position) {
        RecordingRecord blank;
        blank.ID = static_cast<int32_t>(position + 1);
        return blank;
    }
};
using RecordingSlots = SparseList<RecordingRecord, kRecordingCapacity, BlankRecording>;
using RecordingDataSlots = SparseList<RecordingBytes, kRecordingCapacity>;

extern RadioInformation RadioInfo;
extern OptionBlockData OptionBlock;
extern ViewSettingData ViewSetting;
// Recordings read from a radio, with their data (kept apart from the codeplug's own list).
extern RecordingSlots RadioRecordingList;
extern RecordingDataSlots RadioRecordingDataList;
