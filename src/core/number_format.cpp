#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace {

// Whole numbers below this are exact in a double and have at most 15 digits.
constexpr double kWholeLimit = 1e15;

// The exact value of magnitude x 10^decimals rounded to a whole number, when one product of doubles
// can tell it. Below 1e15 every half is a double, and rounding the product keeps it on the exact
// value's side of every double, so a product that is not itself a half rounds as the exact value does.
// nullopt for a product that is a half (the exact digits decide) or too large for the quick way.
std::optional<uint64_t> ScaledWhole(double magnitude, int decimals) {
    const double scaled = magnitude * kExactPowersOfTen[static_cast<std::size_t>(decimals)];
    if (!(scaled < kWholeLimit)) return std::nullopt;
    const double whole = std::round(scaled);
    if (std::fabs(scaled - whole) == 0.5) return std::nullopt;
    return static_cast<uint64_t>(whole);
}

// whole x 10^-decimals as "#0.000" with exactly `decimals` decimals.
void AppendScaled(std::string& out, uint64_t whole, int decimals) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    const auto fraction = static_cast<std::size_t>(decimals);
    const std::size_t integerDigits = count > fraction ? count - fraction : 0;
    if (integerDigits == 0) {
        out += '0';
    } else {
        out.append(digits, integerDigits);
    }
    if (fraction == 0) return;
    out += '.';
    out.append(fraction - (count - integerDigits), '0');
    out.append(digits + integerDigits, end);
}

// The general form of a value whose decimal digits a double holds exactly enough: the fewest
// decimals (at most 15 significant digits, 1e-4 <= magnitude < 1e15) whose quotient by the power of
// ten gives back the value. The quotient of two exact doubles is correctly rounded, so that decimal
// rounds to the value; having at most 15 digits, it is then also the value rounded to 15 significant
// digits, which is what the general form shows. False (nothing appended) for any other value.
bool AppendShortDecimal(std::string& out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < kWholeLimit)) return false;
    for (std::size_t decimals = 0; decimals < kExactPowersOfTen.size(); ++decimals) {
        const double scaled = magnitude * kExactPowersOfTen[decimals];
        if (!(scaled < kWholeLimit)) return false;
        const double whole = std::round(scaled);
        if (!(whole < kWholeLimit)) return false;
        if (whole / kExactPowersOfTen[decimals] != magnitude) continue;
        if (value < 0) out += '-';
        AppendScaled(out, static_cast<uint64_t>(whole), static_cast<int>(decimals));
        return true;
    }
    return false;
}

}  // namespace

double RoundHalfEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

std::optional<int32_t> RoundToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = RoundHalfEven(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(rounded);
}

void AppendFixed(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) return;
    decimals = std::clamp(decimals, 0, 17);
    if (const auto whole = ScaledWhole(std::fabs(value), decimals)) {
        if (value < 0 && *whole != 0) out += '-';  // a result that reads as zero has no sign
        AppendScaled(out, *whole, decimals);
        return;
    }
    // A double has at most 309 integer digits.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return;
    char* begin = buffer;
    if (*begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; })) ++begin;
    out.append(begin, end);
}

std::string FormatFixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendGeneral(std::string& out, double value) {
    if (!std::isfinite(value)) return;
    if (value == 0) {
        out += '0';  // no "-0"
        return;
    }
    if (AppendShortDecimal(out, value)) return;
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc()) return;
    const std::size_t at = out.size();
    out.append(buffer, end);
    std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), 'e', 'E');
}

std::string FormatGeneral(double value) {
    std::string text;
    AppendGeneral(text, value);
    return text;
}

std::string FormatZeroPadded(int64_t value, int width) {
    // The magnitude of INT64_MIN does not fit an int64, so it is taken unsigned.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (width > 0 && digits.size() < static_cast<std::size_t>(width)) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}
