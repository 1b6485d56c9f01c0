#pragma once

// The number forms of the list files, always with "." as the decimal point. Frequencies in
// "#0.00000" are FormatFreq (core/freq_codec.h), the general decimal form is FormatGeneral
// (core/number_format.h).

#include <cstdint>
#include <string>

// "#0.0": at least one integer digit and one decimal (tones in Hz, times in seconds).
std::string FormatOneDecimal(double value);
inline constexpr int kOneDecimal = 1;  // FormatOneDecimal's decimals, for cells written straight in

// "#00.00" of a whole number: at least two integer digits and two zero decimals (7 gives "07.00").
std::string FormatMinuteWord(int32_t value);
