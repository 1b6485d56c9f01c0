#pragma once

// Emergency alarm settings in the radio image: the settings block, the digital alarm's target
// contact and the five alarm tones. The message texts stay in the codeplug.

#include <string_view>

#include "core/codeplug.h"

inline constexpr std::string_view kAlarmImageErrorText = "SetCommDataByAlarmError";

// Packs the alarm settings into the image and marks them. A one-byte value outside 0..255, a
// negative channel or a call ID outside 0..99999999 fails the build: ImageReady is cleared and the
// error text shown.
void SetCommDataByAlarm(const Codeplug& cp);
// Rebuilds the alarm settings of `staging` from zero out of the image: fields the image does not
// carry become 0 or empty. A channel word above 32767 reads as channel 0, a call ID that is not
// decimal as 0.
bool GetAlarmFromCommData(Codeplug& staging);
