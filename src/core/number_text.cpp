#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "core/number_format.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The base of "&H1F" (16) or "&O17" (8) after the blanks are gone; 0 for any other text.
int BaseOf(std::string_view text) {
    if (text.size() < 3 || text[0] != '&') return 0;
    const char kind = text[1];
    if (kind == 'H' || kind == 'h') return 16;
    if (kind == 'O' || kind == 'o') return 8;
    return 0;
}

std::optional<double> ParseBasedWhole(std::string_view text) {
    const int base = BaseOf(text);
    if (base == 0) return std::nullopt;
    const std::string_view digits = text.substr(2);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<double>(value);
}

// The same form, whatever the number of digits.
bool IsBasedDigits(std::string_view text) {
    const int base = BaseOf(text);
    if (base == 0) return false;
    return std::all_of(text.begin() + 2, text.end(), [base](char c) {
        const bool hexLetter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        return base == 16 ? IsDigit(c) || hexLetter : c >= '0' && c <= '7';
    });
}

// Checks the decimal grammar of a text that is not empty and returns it without a leading "+", which
// from_chars does not take.
std::optional<std::string_view> CheckDecimal(std::string_view text) {
    std::size_t i = 0;
    if (text.front() == '+') {
        text.remove_prefix(1);
    } else if (text.front() == '-') {
        i = 1;
    }
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return text;
}

// A checked decimal without exponent and of at most 15 digits: its digits are an exact whole number
// and its decimals an exact power of ten, so one correctly rounded division gives the nearest double,
// as the full conversion does. nullopt for any other text.
std::optional<double> ParseShortDecimal(std::string_view text) {
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    constexpr int kMaxDigits = 15;
    uint64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (const char c : text) {
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c) || ++digits > kMaxDigits) return std::nullopt;
        whole = whole * 10 + static_cast<uint64_t>(c - '0');
        if (point) ++decimals;
    }
    const double value = static_cast<double>(whole) / kExactPowersOfTen[static_cast<std::size_t>(decimals)];
    return negative ? -value : value;
}

// The form most texts have ("438.12500", "-3", "7"): an optional "-", then at most 15 digits with at
// most one "." among them. Read in one pass, to what the checked path gives it; nullopt for any
// other text, which takes that path.
std::optional<double> ParsePlainDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    constexpr int kMaxDigits = 15;
    if (text.empty() || text.size() > kMaxDigits + 1) return std::nullopt;
    uint64_t whole = 0;
    int digits = 0;
    std::size_t point = text.size();  // where the "." is; the size when there is none
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            whole = whole * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
        } else if (c == '.' && point == text.size()) {
            point = i;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > kMaxDigits) return std::nullopt;
    const std::size_t decimals = point == text.size() ? 0 : text.size() - point - 1;
    const double value = static_cast<double>(whole) / kExactPowersOfTen[decimals];
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    if (const auto plain = ParsePlainDecimal(text)) return plain;
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    if (text[0] == '&') return ParseBasedWhole(text);
    const auto decimal = CheckDecimal(text);
    if (!decimal) return std::nullopt;
    if (const auto value = ParseShortDecimal(*decimal)) return value;
    double value = 0;
    // from_chars never looks at the locale, so "." is the separator on every system.
    const auto [end, error] = std::from_chars(decimal->data(), decimal->data() + decimal->size(), value);
    if (error != std::errc() || end != decimal->data() + decimal->size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool HasNumberForm(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    if (text[0] == '&') return IsBasedDigits(text);
    return CheckDecimal(text).has_value();
}
