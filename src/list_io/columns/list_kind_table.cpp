#include "list_io/columns/list_kind_table.h"

#include <tuple>

#include "core/codeplug.h"
#include "core/language.h"

namespace {

constexpr int32_t kCaptionKeyBase = 29110;

template <class Array>
constexpr int32_t CountOf() {
    return static_cast<int32_t>(std::tuple_size_v<Array>);
}

template <class Indexed>
constexpr int32_t IndexedCount() {
    return Indexed::kLast - Indexed::kFirst + 1;
}

bool IsKind(PortListKind kind) {
    const int value = static_cast<int>(kind);
    return value >= 0 && value < kPortListKindCount;
}

}  // namespace

int32_t GetListCapacity(PortListKind kind) {
    switch (kind) {
        case PortListKind::Channel:
            return kChannelCapacity;
        case PortListKind::RadioId:
            return kRadioIdCapacity;
        case PortListKind::Zone:
            return kZoneCapacity;
        case PortListKind::ScanList:
            return kScanListCapacity;
        case PortListKind::AddressBook:
            return kAddressBookCapacity;
        case PortListKind::Contact:
            return kContactCapacity;
        case PortListKind::PresetMessage:
            return kSmsCapacity;
        case PortListKind::FmRadio:
            return -1;
        case PortListKind::GroupCall:
            return kGroupCallCapacity;
        case PortListKind::FiveToneCode:
            return IndexedCount<decltype(Tone5Data::Codes)>();
        case PortListKind::TwoToneCode:
            return IndexedCount<decltype(Tone2Data::EncodeList)>();
        case PortListKind::DtmfCode:
            return CountOf<decltype(DTMFData::DTMFCodes)>();
        case PortListKind::QuickCall:
            return CountOf<decltype(OneKeySettings::QuickCalls)>();
        case PortListKind::StatusMessage:
            return CountOf<decltype(OneKeySettings::StatusList)>();
        case PortListKind::OneTouch:
            return CountOf<decltype(OneKeySettings::OneKeyList)>();
        case PortListKind::RoamingChannel:
            return kRoamingChannelCapacity;
        case PortListKind::RoamingZone:
            return kRoamingZoneCapacity;
        case PortListKind::Aprs:
            return 1;
        case PortListKind::GpsZone:
            return kGpsZoneCapacity;
    }
    return -1;
}

bool HasListFile(PortListKind kind) {
    return IsKind(kind) && kind != PortListKind::AddressBook && kind != PortListKind::PresetMessage &&
           kind != PortListKind::FmRadio;
}

bool IsListImported(PortListKind kind) {
    return kind != PortListKind::AddressBook && kind != PortListKind::PresetMessage && kind != PortListKind::FmRadio &&
           kind != PortListKind::RoamingChannel;
}

std::string GetListKindCaption(PortListKind kind) {
    return GetLanguageText(kCaptionKeyBase + static_cast<int32_t>(kind));
}

std::string GetListKindName(PortListKind kind) { return WithoutAccelerator(GetListKindCaption(kind)); }

std::string WithoutAccelerator(std::string caption) {
    // The Chinese captions put the key in brackets after the name: "信道(&C)".
    const std::size_t open = caption.rfind("(&");
    if (open != std::string::npos && open + 4 == caption.size() && caption[open + 2] != '&' && caption.back() == ')') {
        caption.erase(open);
    }
    // As a label shows it: "&&" is a literal "&", any other "&" marks the next character (a last one
    // marks nothing).
    std::size_t kept = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size()) break;
        caption[kept++] = caption[i];
    }
    caption.resize(kept);
    return caption;
}
