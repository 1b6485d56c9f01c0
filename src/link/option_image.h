#pragma once

// The radio-wide settings in the radio image: the optional-settings block (options, the DTMF speed,
// the PC's date and time, the three alert-tone melodies), the APRS settings and the APRS comment.
// The builder also has the programming password block written.

#include <string_view>

#include "core/codeplug.h"

// What the option builder shows when it fails.
inline constexpr std::string_view kOptionBuildErrorText = "SetCommDataByOptionError";

// The PC's local date and time as a write puts it into the radio.
struct PcDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
using PcClockFn = PcDateTime (*)();

// The computer's clock, local time.
PcDateTime ReadPcClock();
// The clock the builder reads (tests); nullptr: the computer's clock again.
void SetPcClock(PcClockFn clock);

// Writes the three blocks and the password block and marks them. A value that does not fit its
// place fails the build: the text is shown and ImageReady cleared. The codeplug is not changed.
void SetCommDataByOption(const Codeplug& cp);
// Fills the options, the DTMF speed, the alert tones and the APRS settings of `staging` from the
// image; the programming password becomes the one the radio's password block held. False when an
// ID field does not hold decimal digits.
bool GetOptionFromCommData(Codeplug& staging);
