#pragma once

// Frequencies (double MHz) and IDs in their stored forms, and the band check every typed frequency
// goes through.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The frequency in 10 Hz units (halves to even) as at least eight decimal digits: 430.0125 gives
// "43001250", 1000.0 nine digits. "" for a value that is not a finite number of int64 range.
std::string FreqToDigits(double mhz);

// "#0.00000" (10 Hz); "" for a value that is not a finite number.
std::string FormatFreq(double mhz);
inline constexpr int kFreqDecimals = 5;  // FormatFreq's decimals
// The transmit frequency of a receive frequency, duplex direction (1 plus, 2 minus, else simplex) and
// offset.
double GetTxFreq(double rxMhz, int16_t dup, double offsetMhz);
// FormatFreq of GetTxFreq.
std::string GetTxFreqText(double rxMhz, int16_t dup, double offsetMhz);

// Eight decimal digits in four packed-BCD bytes, the first two digits in the first byte, high nibble
// first (radio IDs, contact call IDs). A value above 99999999 cannot be stored: the field is written
// erased (0xFF) and the result is false.
bool PutBcd8(std::span<uint8_t, 4> field, uint32_t value);
// nullopt when a nibble is not a decimal digit, as in erased memory (0xFF).
std::optional<uint32_t> GetBcd8(std::span<const uint8_t, 4> field);

// A frequency in the same form, in 10 Hz units; false (field erased) for a negative, non-finite or
// too large frequency.
bool PutFreqBcd(std::span<uint8_t, 4> field, double mhz);
std::optional<double> GetFreqBcd(std::span<const uint8_t, 4> field);

bool IsInRange(double low, double high, double value);
// The frequency moved to the nearest 50 Hz step.
double SnapFreq(double mhz);
// The first of the values nearest to `value`, or the first value when none is within 999; `value`
// itself when there are no values.
double NearestValue(std::span<const double> values, double value);
// Whether the frequency lies inside a receive range of the current band (either slot).
bool IsFreqInBand(double mhz);
// A frequency inside a receive range of the current band (either slot) comes back snapped. Outside:
// with `warn` the user is told (text 2001); then the default when it is a number other than 0 (as it
// is), else the nearest band edge.
double CheckFreqInBand(double mhz, double defaultValue, bool warn);
// A typed frequency checked against the band (CheckFreqInBand) and shown as "#0.00000"; a text that
// is not a number gives the default, without check or warning. "." is always the decimal separator.
std::string FormatFreqText(std::string_view text, double defaultValue, bool warn);
