#pragma once

// The one rounding rule for stored and shown numbers (halves to the even neighbour) and the
// fixed-pattern number texts. Texts always use "." as the decimal separator, whatever the locale.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// 10^n for n = 0..22, each exact in a double.
inline constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The nearest whole number; a half goes to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven as a 32-bit integer; nullopt for a value that is not finite or does not fit.
std::optional<int32_t> RoundToInt32(double value);

// At least one integer digit and exactly `decimals` decimals ("#0.00000" for 5), rounded to the last
// decimal; a result that reads as zero has no minus sign. "" for a value that is not finite.
std::string FormatFixed(double value, int decimals);
// FormatFixed's text appended to `out`; writers of many numbers build no string for each.
void AppendFixed(std::string& out, double value, int decimals);

// The general decimal form: at most 15 significant digits, trailing zeros and a bare point dropped
// (433.5 gives "433.5", -1 gives "-1"), an exponent only for very small or large values ("1E-05",
// "1E+15"). Never the shortest round-trip form: 0.1 + 0.2 gives "0.3". "" for a value that is not finite.
std::string FormatGeneral(double value);
// FormatGeneral's text appended to `out`.
void AppendGeneral(std::string& out, double value);

// The value's decimal digits left-filled with "0" to at least `width` digits ("00" for 2, "0000" for 4),
// a minus sign before them.
std::string FormatZeroPadded(int64_t value, int width);
