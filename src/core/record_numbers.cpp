#include "core/record_numbers.h"

#include <cstdio>

#include "core/language.h"
#include "core/list_cursors.h"

namespace {

constexpr int32_t kLastChannelNumber = 256;

// 257 is VFO A, 258 VFO B; letters run on to Z, beyond that the plain number.
std::string VfoText(int64_t number) {
    const int64_t letter = number - (kLastChannelNumber + 1);
    if (letter > 'Z' - 'A') return std::to_string(number);
    return std::string("VFO ") + static_cast<char>('A' + letter);
}

}  // namespace

std::string GetRecordNumText(ListKind kind, int32_t number, int16_t subIndex) {
    switch (kind) {
        case ListKind::Channel: {
            if (number > kLastChannelNumber) return VfoText(number);
            char text[16];
            std::snprintf(text, sizeof text, "%03d", number);
            return text;
        }
        case ListKind::Unused13:
            return {};
        default:
            return std::to_string(int64_t{subIndex} * 20000 + number);
    }
}

std::vector<int32_t> GetGridColTitleKeys(ListKind kind, int columnCount) {
    const int titled = kind == ListKind::Unused17 ? static_cast<int>(ListKind::Contact) : static_cast<int>(kind);
    std::vector<int32_t> keys;
    for (int c = 0; c <= columnCount - 2; ++c) keys.push_back(10000 + titled * 100 + c);
    return keys;
}

std::vector<std::string> GetGridColTitles(ListKind kind, int columnCount) {
    std::vector<std::string> titles;
    for (const int32_t key : GetGridColTitleKeys(kind, columnCount)) titles.push_back(GetLanguageText(key, "OTHER"));
    return titles;
}

std::string GetGridRowNumText(ListKind kind, int row) { return GetGridRowNumText(kind, row, CurSubList); }

std::string GetGridRowNumText(ListKind kind, int row, int16_t subList) {
    switch (kind) {
        case ListKind::Channel:
            return row > kLastChannelNumber ? VfoText(row) : std::to_string(row);
        case ListKind::Unused13:
            return {};
        case ListKind::Unused17:
            return std::to_string(int64_t{row} + int64_t{subList} * 20000);
        default:
            return std::to_string(row);
    }
}
