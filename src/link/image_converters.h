#pragma once

// The slots of the image converters in the order the build and parse sequences run them. Each
// converter fills its slot in the tables of image_converters.cpp; a slot still empty does nothing
// (a builder that builds nothing, a reader that succeeds and changes nothing). Tests may install
// their own converters for a while and then restore the tables.

#include <cstddef>

#include "core/codeplug.h"

// Builders, in the build order. The contact builder always runs, last; the others only when the
// codeplug is a transfer object.
enum class ImageBuilder {
    Channel,  // SetCommDataByChannel
    Person,   // SetCommDataByPerson
    Zone,     // SetCommDataByZone
    Option,   // SetCommDataByOption (writes the password block too)
    Tone5,    // SetCommDataBy5Tone
    Tone2,    // SetCommDataBy2Tone
    Dtmf,     // SetCommDataByDTMF
    Scan,     // SetCommDataByScan
    Alarm,    // SetCommDataByAlarm
    OneKey,   // SetCommDataByOneKey
    GCall,    // SetCommDataByGCall
    EmgCode,  // SetCommDataByEMG_Code
    AesKey,   // SetCommDataByAesKey
    Roam,     // SetCommDataByRoam
    GpsZone,  // SetCommDataByGpsZone
    Contact,  // SetCommDataByContact
    Count
};

// Readers, in the parse order. The contact reader always runs; the others only when the codeplug is
// a transfer object. The member-list clean-up of zones and scan lists runs between Roam and GpsZone.
enum class ImageReader {
    Channel,  // GetChannelFromCommData
    Person,   // GetPersonFromCommData
    Zone,     // GetZoneFromCommData
    OneKey,   // GetOneKeyFromCommData
    GCall,    // GetGCallFromCommData
    Contact,  // GetContactFromCommData
    Option,   // GetOptionFromCommData
    Tone5,    // Get5ToneFromCommData
    Tone2,    // Get2ToneFromCommData
    Dtmf,     // GetDTMFFromCommData
    Scan,     // GetScanFromCommData
    Alarm,    // GetAlarmFromCommData
    EmgCode,  // GetEMG_CodeFromCommData
    AesKey,   // GetAesKeyFromCommData
    Roam,     // GetRoamFromCommData
    GpsZone,  // GetGpsZoneFromCommData
    Count
};

inline constexpr std::size_t kImageBuilderCount = static_cast<std::size_t>(ImageBuilder::Count);
inline constexpr std::size_t kImageReaderCount = static_cast<std::size_t>(ImageReader::Count);

// A builder writes its area of CommData from the codeplug and marks what it filled
// (MarkUsedBlocks, after IsPackCategoryOn where its category asks); it reports a failure of its own
// by showing its text and clearing ImageReady. An exception that leaves it fails the build as well.
using ImageBuilderFn = void (*)(const Codeplug& cp);
// A reader fills its list or settings of the staging codeplug from CommData. False, or an
// exception, fails the whole read: the staging codeplug is then not adopted.
using ImageReaderFn = bool (*)(Codeplug& staging);

// The converter in a slot (nullptr: empty).
ImageBuilderFn GetImageBuilder(ImageBuilder slot);
ImageReaderFn GetImageReader(ImageReader slot);
// Puts another converter into a slot until RestoreImageConverters (tests).
void SetImageBuilder(ImageBuilder slot, ImageBuilderFn builder);
void SetImageReader(ImageReader slot, ImageReaderFn reader);
// Every slot as the tables fill it.
void RestoreImageConverters();
// Every slot empty, so a test meets only the converters it installs itself.
void ClearImageConverters();
