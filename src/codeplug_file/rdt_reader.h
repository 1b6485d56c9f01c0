#pragma once

// Reads the bytes of a ".rdt" codeplug file into a staging codeplug. Every count and length is
// checked against its list and the bytes at hand before use.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/codeplug.h"

enum class RdtReadStatus {
    Ok,
    VersionError,     // the first five bytes are not the version mark
    LanguageRefused,  // a "GBK" file on a system that cannot show it
    ModelMismatch,    // another model or settings version
    Broken,           // truncated, or a count, number or length out of range
    BandError,        // a band code this program does not know
};

struct RdtReadResult {
    RdtReadStatus status = RdtReadStatus::Broken;
    std::string languageTag;          // as read, trailing blanks removed
    bool contactsEndedEarly = false;  // the contact stream held fewer entries than its count
};

// 0 for "VR70M" with settings version "V110", 1 for another model, 2 for another version only.
int CheckFileModel(std::string_view model, std::string_view dataVersion);

// Version mark, tag and settings record only.
RdtReadResult ReadRdtSettings(std::span<const uint8_t> bytes, RadioSetData& settings);

// The whole file into `staging`, which holds what the file does not (it starts as the snapshot).
// Records go to the slots their numbers name; member lists are cleaned. On any status but Ok the
// staging copy is partly filled and must be thrown away.
RdtReadResult ReadRdtCodeplug(std::span<const uint8_t> bytes, Codeplug& staging, bool checkModel, bool withProgress);

struct RdtLoad {
    RdtReadResult result;
    std::unique_ptr<Codeplug> codeplug;  // set only when the status is Ok
};

// The codeplug a load gives: ReadRdtCodeplug into a copy of `snapshot`, without first copying the
// snapshot's recordings, which are the bulk of a codeplug and which the file replaces (only those
// past the file's own are taken over). They are set aside while the rest is copied, so `snapshot`
// is not const, and are back in place when this returns, whatever the outcome.
RdtLoad ReadRdtOverSnapshot(std::span<const uint8_t> bytes, Codeplug& snapshot, bool checkModel, bool withProgress);
