#include "list_io/columns/list_value_columns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "list_io/columns/list_import_fields.h"

namespace {

bool Listed(int16_t code, std::initializer_list<int16_t> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool IsValueColumn(PortListKind kind, int16_t code) {
    using K = PortListKind;
    switch (kind) {
        case K::Channel:
            // All but the name (1), the contact, radio-ID, scan-list and group-list names (9, 10, 20, 21).
            return code >= 2 && code <= 33 && !Listed(code, {9, 10, 20, 21});
        case K::RadioId:
        case K::Contact:
            return code == 1 || (kind == K::Contact && (code == 8 || code == 9));
        case K::Zone:
            return code >= 7 && code <= 10;  // the working channels' frequencies
        case K::ScanList:
            return Listed(code, {3, 4, 7, 8, 9, 10, 11, 14, 15, 16, 17});
        case K::FiveToneCode:
            return code == 2 || code == 3;
        case K::TwoToneCode:
            return code == 1 || code == 2;
        case K::QuickCall:
            return code == 1 || code == 2;
        case K::OneTouch:
            return Listed(code, {1, 2, 3, 5, 6, 7});
        case K::Aprs:
            return code >= 0 && code <= 44 && !Listed(code, {31, 33, 35, 36, 37, 38});
        case K::GpsZone:
            return code >= 1 && code <= 11;
        default:
            return false;
    }
}

bool IsValueListColumn(PortListKind kind, int16_t code) {
    using K = PortListKind;
    switch (kind) {
        case K::Zone:
            return code == 5 || code == 6;
        case K::ScanList:
            return code == 12 || code == 13;
        case K::GroupCall:
            return code == 3;
        default:
            return false;
    }
}

bool SameCellValues(std::string_view a, std::string_view b) {
    for (;;) {
        const std::size_t aEnd = a.find('|');
        const std::size_t bEnd = b.find('|');
        if (!SameCellValue(a.substr(0, aEnd), b.substr(0, bEnd))) return false;
        if (aEnd == std::string_view::npos || bEnd == std::string_view::npos) return aEnd == bEnd;
        a.remove_prefix(aEnd + 1);
        b.remove_prefix(bEnd + 1);
    }
}

bool SameCellValue(std::string_view a, std::string_view b) {
    const std::string_view x = FieldView(a);
    const std::string_view y = FieldView(b);
    if (SameIgnoringLetterCase(x, y)) return true;
    const auto first = FieldNumber(x);
    if (!first) return false;
    const auto second = FieldNumber(y);
    return second && *first == *second;
}

void AppendCellValueKey(std::string_view cell, std::string& key) {
    const std::string_view text = FieldView(cell);
    if (const auto number = FieldNumber(text)) {
        // Set apart from texts by a byte no cell holds, then the number's bits in 13 digits of five bits
        // each: two numbers give the same text exactly when they are the same number (0 and -0 apart,
        // as their digits are; a cell's number is always finite).
        constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuv";
        const auto bits = std::bit_cast<uint64_t>(*number);
        std::array<char, 14> digits{};
        digits[0] = '\x01';
        for (std::size_t i = 0; i < 13; ++i) digits[13 - i] = kDigits[(bits >> (5 * i)) & 0x1F];
        key.append(digits.data(), digits.size());
        return;
    }
    const std::size_t from = key.size();
    key.append(text);
    for (auto c = key.begin() + static_cast<std::ptrdiff_t>(from); c != key.end(); ++c) {
        if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>(*c - 'A' + 'a');
    }
}

std::string CellValueKey(std::string_view cell) {
    std::string key;
    AppendCellValueKey(cell, key);
    return key;
}
