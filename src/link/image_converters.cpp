#include "link/image_converters.h"

#include <array>

#include "link/aes_key_image.h"
#include "link/alarm_image.h"
#include "link/channel_image.h"
#include "link/contact_image.h"
#include "link/dtmf_image.h"
#include "link/encrypt_code_image.h"
#include "link/five_tone_image.h"
#include "link/gps_zone_image.h"
#include "link/group_call_image.h"
#include "link/one_key_image.h"
#include "link/option_image.h"
#include "link/radio_id_zone_image.h"
#include "link/roaming_image.h"
#include "link/scan_image.h"
#include "link/two_tone_image.h"

namespace {

// Each converter puts its function into its own line of these tables (and includes its header
// above); the order of the lines is fixed by the enumerations.
constexpr std::array<ImageBuilderFn, kImageBuilderCount> kBuilders = {
    SetCommDataByChannel,  // Channel
    SetCommDataByPerson,  // Person
    SetCommDataByZone,  // Zone
    SetCommDataByOption,  // Option
    SetCommDataBy5Tone,  // Tone5
    SetCommDataBy2Tone,  // Tone2
    SetCommDataByDTMF,  // Dtmf
    SetCommDataByScan,  // Scan
    SetCommDataByAlarm,  // Alarm
    SetCommDataByOneKey,  // OneKey
    SetCommDataByGCall,  // GCall
    SetCommDataByEMG_Code,  // EmgCode
    SetCommDataByAesKey,  // AesKey
    SetCommDataByRoam,  // Roam
    SetCommDataByGpsZone,  // GpsZone
    SetCommDataByContact,  // Contact
};

constexpr std::array<ImageReaderFn, kImageReaderCount> kReaders = {
    GetChannelFromCommData,  // Channel
    GetPersonFromCommData,  // Person
    GetZoneFromCommData,  // Zone
    GetOneKeyFromCommData,  // OneKey
    GetGCallFromCommData,  // GCall
    GetContactFromCommData,  // Contact
    GetOptionFromCommData,  // Option
    Get5ToneFromCommData,  // Tone5
    Get2ToneFromCommData,  // Tone2
    GetDTMFFromCommData,  // Dtmf
    GetScanFromCommData,  // Scan
    GetAlarmFromCommData,  // Alarm
    GetEMG_CodeFromCommData,  // EmgCode
    GetAesKeyFromCommData,  // AesKey
    GetRoamFromCommData,  // Roam
    GetGpsZoneFromCommData,  // GpsZone
};

std::array<ImageBuilderFn, kImageBuilderCount> builders = kBuilders;
std::array<ImageReaderFn, kImageReaderCount> readers = kReaders;

std::size_t Index(ImageBuilder slot) { return static_cast<std::size_t>(slot); }
std::size_t Index(ImageReader slot) { return static_cast<std::size_t>(slot); }

}  // namespace

ImageBuilderFn GetImageBuilder(ImageBuilder slot) {
    return Index(slot) < kImageBuilderCount ? builders[Index(slot)] : nullptr;
}

ImageReaderFn GetImageReader(ImageReader slot) {
    return Index(slot) < kImageReaderCount ? readers[Index(slot)] : nullptr;
}

void SetImageBuilder(ImageBuilder slot, ImageBuilderFn builder) {
    if (Index(slot) < kImageBuilderCount) builders[Index(slot)] = builder;
}

void SetImageReader(ImageReader slot, ImageReaderFn reader) {
    if (Index(slot) < kImageReaderCount) readers[Index(slot)] = reader;
}

void RestoreImageConverters() {
    builders = kBuilders;
    readers = kReaders;
}

void ClearImageConverters() {
    builders.fill(nullptr);
    readers.fill(nullptr);
}
