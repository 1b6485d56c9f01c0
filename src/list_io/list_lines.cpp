#include "list_io/list_lines.h"

#include "list_io/aprs_geofence_columns.h"
#include "list_io/channel_list_columns.h"
#include "list_io/digital_list_columns.h"
#include "list_io/one_touch_list_columns.h"
#include "list_io/signalling_list_columns.h"
#include "list_io/zone_scan_roaming_columns.h"

namespace {

struct KindLines {
    std::string (*header)();
    std::string (*row)(const Codeplug&, int32_t, ListRowNotes&);
};

const KindLines* FindKindLines(PortListKind kind) {
    static constexpr KindLines kChannel{GetChannelHeaderLine, GetChannelRowLine};
    static constexpr KindLines kRadioId{GetRadioIdHeaderLine, GetRadioIdRowLine};
    static constexpr KindLines kZone{GetZoneHeaderLine, GetZoneRowLine};
    static constexpr KindLines kScanList{GetScanListHeaderLine, GetScanListRowLine};
    static constexpr KindLines kContact{GetContactHeaderLine, GetContactRowLine};
    static constexpr KindLines kGroupCall{GetGroupCallHeaderLine, GetGroupCallRowLine};
    static constexpr KindLines kTone5{GetTone5CodeHeaderLine, GetTone5CodeRowLine};
    static constexpr KindLines kTone2{GetTone2CodeHeaderLine, GetTone2CodeRowLine};
    static constexpr KindLines kDtmf{GetDtmfCodeHeaderLine, GetDtmfCodeRowLine};
    static constexpr KindLines kQuickCall{GetQuickCallHeaderLine, GetQuickCallRowLine};
    static constexpr KindLines kStatus{GetStatusMessageHeaderLine, GetStatusMessageRowLine};
    static constexpr KindLines kOneTouch{GetOneTouchHeaderLine, GetOneTouchRowLine};
    static constexpr KindLines kRoamChannel{GetRoamingChannelHeaderLine, GetRoamingChannelRowLine};
    static constexpr KindLines kRoamZone{GetRoamingZoneHeaderLine, GetRoamingZoneRowLine};
    static constexpr KindLines kAprs{GetAprsHeaderLine, GetAprsRowLine};
    static constexpr KindLines kGpsZone{GetGpsZoneHeaderLine, GetGpsZoneRowLine};

    switch (kind) {
        case PortListKind::Channel:
            return &kChannel;
        case PortListKind::RadioId:
            return &kRadioId;
        case PortListKind::Zone:
            return &kZone;
        case PortListKind::ScanList:
            return &kScanList;
        case PortListKind::Contact:
            return &kContact;
        case PortListKind::GroupCall:
            return &kGroupCall;
        case PortListKind::FiveToneCode:
            return &kTone5;
        case PortListKind::TwoToneCode:
            return &kTone2;
        case PortListKind::DtmfCode:
            return &kDtmf;
        case PortListKind::QuickCall:
            return &kQuickCall;
        case PortListKind::StatusMessage:
            return &kStatus;
        case PortListKind::OneTouch:
            return &kOneTouch;
        case PortListKind::RoamingChannel:
            return &kRoamChannel;
        case PortListKind::RoamingZone:
            return &kRoamZone;
        case PortListKind::Aprs:
            return &kAprs;
        case PortListKind::GpsZone:
            return &kGpsZone;
        default:
            return nullptr;
    }
}

}  // namespace

std::string GetListHeaderLine(PortListKind kind) {
    const KindLines* lines = FindKindLines(kind);
    return lines != nullptr ? lines->header() : std::string();
}

std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number, ListRowNotes& notes) {
    const KindLines* lines = FindKindLines(kind);
    return lines != nullptr ? lines->row(cp, number, notes) : std::string();
}

std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number) {
    ListRowNotes notes;
    return GetListRowLine(cp, kind, number, notes);
}
