#pragma once

// The value forms of the app database. Each source field kind has one form; the phone application
// reads them as the columns' types say, so an 8-bit field stays unsigned, the others signed, a
// double keeps at most 15 significant digits and a text loses its padding.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/fixed_text.h"

// One value bound into an insert: an integer, a double or a UTF-8 text.
using AppDbValue = std::variant<int64_t, double, std::string>;

// The kinds are checked at compile time, so a field of another width cannot slip into a column.
template <std::same_as<uint8_t> T>
AppDbValue Int8Form(T value) {
    return int64_t{value};
}
template <std::same_as<int16_t> T>
AppDbValue Int16Form(T value) {
    return int64_t{value};
}
template <std::same_as<int32_t> T>
AppDbValue Int32Form(T value) {
    return int64_t{value};
}

// The double rounded to 15 significant digits, as its written form reads back.
double DoubleValue(double value);
// The written form: at most 15 significant digits, no trailing zeros or point, "." whatever the
// locale (438.5 gives "438.5", 145 gives "145").
std::string DoubleFormText(double value);

template <std::same_as<double> T>
AppDbValue DoubleForm(T value) {
    return DoubleValue(value);
}

// The field without trailing blanks and cut before its first NUL; blanks before that NUL stay.
template <std::size_t N>
AppDbValue TextForm(const FixedText<N>& text) {
    return text.text();
}
