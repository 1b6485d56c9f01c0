#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/number_text.h"

namespace {

// Whole numbers below this are exact in a double and have at most 15 digits.
constexpr double kWholeLimit = 1e15;

// std::round for 0 <= x < 1e15, without a call into the maths library: every number formatted goes
// through it. Below 2^53 the whole part, the fraction and the next whole number are all exact.
double RoundNonNegative(double x) {
    const auto whole = static_cast<double>(static_cast<uint64_t>(x));
    return x - whole >= 0.5 ? whole + 1 : whole;
}

// The exact value of magnitude x 10^decimals rounded to a whole number, when one product of doubles
// can tell it. Below 1e15 every half is a double, and rounding the product keeps it on the exact
// value's side of every double, so a product that is not itself a half rounds as the exact value does.
// nullopt for a product that is a half (the exact digits decide) or too large for the quick way.
std::optional<uint64_t> ScaledWhole(double magnitude, int decimals) {
    const double scaled = magnitude * kExactPowersOfTen[static_cast<std::size_t>(decimals)];
    if (!(scaled < kWholeLimit)) return std::nullopt;
    const double whole = RoundNonNegative(scaled);
    if (std::fabs(scaled - whole) == 0.5) return std::nullopt;
    return static_cast<uint64_t>(whole);
}

// The decimal digits of 0-99, two characters each.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// 10^n for n = 0..19, every power of ten a uint64_t holds.
constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// How many decimal digits `value` has (1 for 0): from its bit width (log10(2) is about 1233 / 4096),
// then one comparison.
int DigitCount(uint64_t value) {
    value |= 1;  // 0 has one digit; no power of ten is odd, so no count changes
    const int estimate = (std::bit_width(value) * 1233) >> 12;
    return estimate + (value >= kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

// The decimal digits of 0-9999, four characters each: a frequency's eight or nine digits take two or
// three steps.
constexpr std::size_t kQuadCount = 10000;
constexpr std::array<char, 4 * kQuadCount> kDigitQuads = [] {
    std::array<char, 4 * kQuadCount> quads{};
    for (std::size_t i = 0; i < kQuadCount; ++i) {
        quads[4 * i] = static_cast<char>('0' + i / 1000);
        quads[4 * i + 1] = static_cast<char>('0' + i / 100 % 10);
        quads[4 * i + 2] = static_cast<char>('0' + i / 10 % 10);
        quads[4 * i + 3] = static_cast<char>('0' + i % 10);
    }
    return quads;
}();

// The last `count` decimal digits of `value` (leading zeros included) written before `end`, four at a
// time, then two, then one; gives the value without them, and moves `end` to the first digit written.
uint64_t PutLastDigits(char*& end, uint64_t value, int count) {
    for (; count >= 4; count -= 4) {
        end -= 4;
        std::memcpy(end, kDigitQuads.data() + 4 * (value % kQuadCount), 4);
        value /= kQuadCount;
    }
    if (count >= 2) {
        end -= 2;
        std::memcpy(end, kDigitPairs.data() + 2 * (value % 100), 2);
        value /= 100;
        count -= 2;
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return value;
}

// whole x 10^-decimals as "#0.000" with exactly `decimals` decimals (at most 22), written at `at`;
// gives the end. List files write thousands of numbers, so the length is found first and the digits
// go straight to their places, from the last back.
char* PutScaled(char* at, uint64_t whole, int decimals) {
    const int integers = std::max(DigitCount(whole) - decimals, 1);
    char* const end = at + integers + (decimals > 0 ? 1 + decimals : 0);
    char* next = end;
    whole = PutLastDigits(next, whole, decimals);
    if (decimals > 0) *--next = '.';
    PutLastDigits(next, whole, integers);
    return end;
}

// The general form of a value whose decimal digits a double holds exactly enough: the fewest
// decimals (at most 15 significant digits, 1e-4 <= magnitude < 1e15) whose quotient by the power of
// ten gives back the value. The quotient of two exact doubles is correctly rounded, so that decimal
// rounds to the value; having at most 15 digits, it is then also the value rounded to 15 significant
// digits, which is what the general form shows. Written at `at`; nullptr (nothing written) for any other
// value.
char* PutShortDecimal(char* at, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < kWholeLimit)) return nullptr;
    for (std::size_t decimals = 0; decimals < kExactPowersOfTen.size(); ++decimals) {
        const double scaled = magnitude * kExactPowersOfTen[decimals];
        if (!(scaled < kWholeLimit)) return nullptr;
        const double whole = RoundNonNegative(scaled);
        if (!(whole < kWholeLimit)) return nullptr;
        if (whole / kExactPowersOfTen[decimals] != magnitude) continue;
        if (value < 0) *at++ = '-';
        return PutScaled(at, static_cast<uint64_t>(whole), static_cast<int>(decimals));
    }
    return nullptr;
}

// Whether the number whole x 10^-decimals reads back as a double the general form writes with its own
// decimals: at least 1e-4 (smaller ones take an exponent) and below 1e15 / 10^decimals (as ScaledWhole
// gives), where doubles lie closer than 10^-decimals, so no two such numbers read back alike.
bool ReadsBackAsItsDecimals(uint64_t whole, int decimals) {
    constexpr uint64_t kTenThousand = 10000;  // 1e-4 x 10^decimals <= whole, without a division
    return whole * kTenThousand >= static_cast<uint64_t>(kExactPowersOfTen[static_cast<std::size_t>(decimals)]);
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

char* PutFixed(char* at, double value, int decimals) {
    if (!std::isfinite(value)) return at;
    decimals = std::clamp(decimals, 0, 17);
    if (const auto whole = ScaledWhole(std::fabs(value), decimals)) {
        if (value < 0 && *whole != 0) *at++ = '-';  // a result that reads as zero has no sign
        return PutScaled(at, *whole, decimals);
    }
    const auto [end, error] = std::to_chars(at, at + kMaxFixedChars, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return at;
    if (*at == '-' && std::all_of(at + 1, end, [](char c) { return c == '0' || c == '.'; })) {
        return std::copy(at + 1, end, at);
    }
    return end;
}

void AppendFixed(std::string& out, double value, int decimals) {
    char text[kMaxFixedChars];
    out.append(text, PutFixed(text, value, decimals));
}

std::string FormatFixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

char* PutGeneral(char* at, double value) {
    if (!std::isfinite(value)) return at;
    if (value == 0) {
        *at++ = '0';  // no "-0"
        return at;
    }
    if (char* end = PutShortDecimal(at, value)) return end;
    const auto [end, error] = std::to_chars(at, at + kMaxGeneralChars, value, std::chars_format::general, 15);
    if (error != std::errc()) return at;
    std::replace(at, end, 'e', 'E');
    return end;
}

void AppendGeneral(std::string& out, double value) {
    char text[kMaxGeneralChars];
    out.append(text, PutGeneral(text, value));
}

std::string FormatGeneral(double value) {
    std::string text;
    AppendGeneral(text, value);
    return text;
}

char* PutFixedAsGeneral(char* at, double value, int decimals) {
    if (!std::isfinite(value)) return nullptr;
    decimals = std::clamp(decimals, 0, 17);
    // The quick way: the general form of such a number is its fixed text without trailing zeros, so
    // nothing is written out and read back (zone and scan list files show every member's frequencies).
    if (const auto whole = ScaledWhole(std::fabs(value), decimals)) {
        if (*whole == 0) {
            *at++ = '0';  // "0.00000" and "-0.00000" alike read back as 0
            return at;
        }
        if (ReadsBackAsItsDecimals(*whole, decimals)) {
            uint64_t digits = *whole;
            int kept = decimals;
            for (; kept > 0 && digits % 10 == 0; --kept) digits /= 10;
            if (value < 0) *at++ = '-';
            return PutScaled(at, digits, kept);
        }
    }
    char text[kMaxFixedChars];
    const auto readBack = ParseNumber(std::string_view(text, static_cast<std::size_t>(PutFixed(text, value, decimals) - text)));
    if (!readBack) return nullptr;
    return PutGeneral(at, *readBack);
}

bool AppendFixedAsGeneral(std::string& out, double value, int decimals) {
    char text[kMaxGeneralChars];
    char* const end = PutFixedAsGeneral(text, value, decimals);
    if (end == nullptr) return false;
    out.append(text, end);
    return true;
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
