#include "list_io/columns/list_value_texts.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/program_records.h"
#include "list_io/shared/list_texts.h"

namespace {

struct ValueKey {
    int16_t value;
    int32_t key;
};

// The language text listed for the value, else the one for any other value.
std::string Pick(std::initializer_list<ValueKey> table, int16_t value, int32_t otherKey) {
    for (const auto& entry : table) {
        if (entry.value == value) return ListCellText(entry.key);
    }
    return ListCellText(otherKey);
}

constexpr int32_t kOffKey = 20050;
constexpr int32_t kOnKey = 20085;

std::string ChannelText(int16_t code, int16_t value, int16_t second) {
    switch (code) {
        case 4:
            return Pick({{0, 20053}, {2, 20055}, {3, 20056}}, value, 20054);
        case 5:
            return Pick({{1, 20058}, {2, 20059}, {3, 20060}}, value, 20057);
        case 6:
            return Pick({{1, 20062}}, value, 20061);
        case 11:
            // The busy-lock choices differ with the channel type's bit 0.
            if ((second & 1) == 0) return Pick({{1, 20066}, {2, 20067}}, value, kOffKey);
            return Pick({{1, 20083}, {2, 20084}, {3, 20088}}, value, 20082);
        case 12:
            return Pick({{1, 20069}, {2, 20070}, {3, 20071}, {4, 20072}}, value, 20068);
        case 13:
            return Pick({{1, 20063}, {2, 20064}, {3, 20065}}, value, kOffKey);
        case 17:
            return Pick({{1, 20073}, {2, 20074}, {3, 20075}}, value, kOffKey);
        case 19:
            return value == 1 ? "2" : "1";
        case 21:
        case 27:
            return value == 0 ? ListCellText(kOffKey) : std::to_string(value);
        case 22:
        case 23:
        case 24:
        case 25:
        case 28:
        case 29:
        case 30:
        case 32:
            return Pick({{1, kOnKey}}, value, kOffKey);
        case 26:
            return Pick({{1, 20087}}, value, 20086);
        default:
            return {};
    }
}

constexpr int32_t kScanNoneKey = 2430;
constexpr int32_t kPriorityKey = 2403;
constexpr int32_t kSelectedKey = 2432;
constexpr int32_t kTalkbackKey = 2433;
constexpr std::string_view kPlus = " + ";

std::string Priority(std::string_view which) { return ListCellText(kPriorityKey) + std::string(which); }

std::string ScanListText(int16_t code, int16_t value) {
    switch (code) {
        case 3:
            return Pick({{1, 2431}}, value, kScanNoneKey);
        case 4:
            switch (value) {
                case 1:
                    return Priority("1");
                case 2:
                    return Priority("2");
                case 3:
                    return Priority("1") + std::string(kPlus) + Priority("2");
                default:
                    return ListCellText(kScanNoneKey);
            }
        case 7: {
            const std::string talkback = std::string(kPlus) + ListCellText(kTalkbackKey);
            switch (value) {
                case 1:
                    return ListCellText(kSelectedKey) + talkback;
                case 2:
                    return Priority("1");
                case 3:
                    return Priority("2");
                case 4:
                    return ListCellText(2434);
                case 5:
                    return ListCellText(2435);
                case 6:
                    return Priority("1") + talkback;
                case 7:
                    return Priority("2") + talkback;
                default:
                    return ListCellText(kSelectedKey);
            }
        }
        default:
            return {};
    }
}

std::string ContactText(int16_t code, int16_t value) {
    switch (code) {
        case 8:
            return Pick({{1, 20551}, {2, 20552}}, value, 20550);
        case 9:
            // The vibration accessory widens the ring choices.
            if (OptionBlock.Bytes[OptionBlockData::kVibration] != 0) {
                return Pick({{1, 20554}, {2, 20555}, {3, 20556}}, value, 20553);
            }
            return Pick({{1, 20554}}, value, 20553);
        default:
            return {};
    }
}

constexpr int32_t kOneKeyNoneKey = 30350;
constexpr int kMenuTypeCount = 13;
constexpr int32_t kMenuTypeKeyBase = 30369;

std::string QuickCallText(int16_t code, int16_t value) {
    switch (code) {
        case 1:
            return Pick({{1, 30351}, {2, 30352}, {3, 30353}}, value, kOneKeyNoneKey);
        case 2:
            return value == 0 ? ListCellText(kOneKeyNoneKey) : std::to_string(value);
        default:
            return {};
    }
}

std::string OneTouchText(int16_t code, int16_t value) {
    switch (code) {
        case 1:
            return Pick({{0, 30354}}, value, 30355);
        case 2:
            if (value >= 1 && value <= kMenuTypeCount) return ListCellText(kMenuTypeKeyBase + value);
            return ListCellText(kOneKeyNoneKey);
        case 3:
            return Pick({{1, 30356}, {2, 30357}}, value, kOneKeyNoneKey);
        case 5:
            return Pick({{1, 30358},
                         {2, 30359},
                         {3, 30383},
                         {4, 30360},
                         {5, 30361},
                         {6, 30362},
                         {7, 30384},
                         {8, 30385},
                         {9, 30386}},
                        value, kOneKeyNoneKey);
        default:
            return {};
    }
}

constexpr int16_t kUserStandard = 15;
constexpr int32_t kUserStandardKey = 3102;
constexpr std::array<std::string_view, kUserStandard> kTone5Standards = {
    "ZVEI1", "ZVEI2", "ZVEI3",       "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT",  "EIA",
};

}  // namespace

std::string GetTone5StandardName(int16_t standard) {
    if (standard == kUserStandard) return ListCellText(kUserStandardKey);
    if (standard < 0 || standard > kUserStandard) return {};
    return std::string(kTone5Standards[static_cast<std::size_t>(standard)]);
}

std::string GetListValueText(PortListKind kind, int16_t code, int16_t value, int16_t second) {
    switch (kind) {
        case PortListKind::Channel:
            return ChannelText(code, value, second);
        case PortListKind::ScanList:
            return ScanListText(code, value);
        case PortListKind::Contact:
            return ContactText(code, value);
        case PortListKind::FiveToneCode:
            return code == 2 ? GetTone5StandardName(value) : std::string();
        case PortListKind::QuickCall:
            return QuickCallText(code, value);
        case PortListKind::OneTouch:
            return OneTouchText(code, value);
        default:
            return {};
    }
}
