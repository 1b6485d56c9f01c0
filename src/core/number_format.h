#pragma once

// The one rounding rule for stored and shown numbers (halves to the even neighbour) and the
// fixed-pattern number texts. Texts always use "." as the decimal separator, whatever the locale.

#include <cstdint>
#include <optional>
#include <string>

// The nearest whole number; a half goes to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven as a 32-bit integer; nullopt for a value that is not finite or does not fit.
std::optional<int32_t> RoundToInt32(double value);

// At least one integer digit and exactly `decimals` decimals ("#0.00000" for 5), rounded to the last
// decimal; a result that reads as zero has no minus sign. "" for a value that is not finite.
std::string FormatFixed(double value, int decimals);

// The value's decimal digits left-filled with "0" to at least `width` digits ("00" for 2, "0000" for 4),
// a minus sign before them.
std::string FormatZeroPadded(int64_t value, int width);
