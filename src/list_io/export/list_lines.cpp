#include "list_io/export/list_lines.h"

#include "list_io/columns/aprs_geofence_columns.h"
#include "list_io/columns/channel_list_columns.h"
#include "list_io/columns/digital_list_columns.h"
#include "list_io/columns/one_touch_list_columns.h"
#include "list_io/columns/signalling_list_columns.h"
#include "list_io/columns/zone_scan_roaming_columns.h"

namespace {

struct KindLines {
    void (*header)(ListFieldWriter&);
    bool (*row)(const Codeplug&, int32_t, ListRowNotes&, ListFieldWriter&);
    std::unique_ptr<ListRowCells> (*cells)();
};

const KindLines* FindKindLines(PortListKind kind) {
    static constexpr KindLines kChannel{WriteChannelHeader, WriteChannelRow, MakeChannelRowCells};
    static constexpr KindLines kRadioId{WriteRadioIdHeader, WriteRadioIdRow, MakeRadioIdRowCells};
    static constexpr KindLines kZone{WriteZoneHeader, WriteZoneRow, MakeZoneRowCells};
    static constexpr KindLines kScanList{WriteScanListHeader, WriteScanListRow, MakeScanListRowCells};
    static constexpr KindLines kContact{WriteContactHeader, WriteContactRow, MakeContactRowCells};
    static constexpr KindLines kGroupCall{WriteGroupCallHeader, WriteGroupCallRow, MakeGroupCallRowCells};
    static constexpr KindLines kTone5{WriteTone5CodeHeader, WriteTone5CodeRow, MakeTone5CodeRowCells};
    static constexpr KindLines kTone2{WriteTone2CodeHeader, WriteTone2CodeRow, MakeTone2CodeRowCells};
    static constexpr KindLines kDtmf{WriteDtmfCodeHeader, WriteDtmfCodeRow, MakeDtmfCodeRowCells};
    static constexpr KindLines kQuickCall{WriteQuickCallHeader, WriteQuickCallRow, MakeQuickCallRowCells};
    static constexpr KindLines kStatus{WriteStatusMessageHeader, WriteStatusMessageRow, MakeStatusMessageRowCells};
    static constexpr KindLines kOneTouch{WriteOneTouchHeader, WriteOneTouchRow, MakeOneTouchRowCells};
    static constexpr KindLines kRoamChannel{WriteRoamingChannelHeader, WriteRoamingChannelRow, MakeRoamingChannelRowCells};
    static constexpr KindLines kRoamZone{WriteRoamingZoneHeader, WriteRoamingZoneRow, MakeRoamingZoneRowCells};
    static constexpr KindLines kAprs{WriteAprsHeader, WriteAprsRow, MakeAprsRowCells};
    static constexpr KindLines kGpsZone{WriteGpsZoneHeader, WriteGpsZoneRow, MakeGpsZoneRowCells};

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

void WriteListHeaderLine(PortListKind kind, ListFieldWriter& out) {
    const KindLines* lines = FindKindLines(kind);
    if (lines != nullptr) lines->header(out);
}

bool WriteListRowLine(const Codeplug& cp, PortListKind kind, int32_t number, ListRowNotes& notes,
                      ListFieldWriter& out) {
    const KindLines* lines = FindKindLines(kind);
    return lines != nullptr && lines->row(cp, number, notes, out);
}

std::unique_ptr<ListRowCells> MakeListRowCells(PortListKind kind) {
    const KindLines* lines = FindKindLines(kind);
    return lines != nullptr ? lines->cells() : nullptr;
}

std::string GetListHeaderLine(PortListKind kind) {
    std::string line;
    ListFieldWriter out(line, ListLineForm::Text);
    WriteListHeaderLine(kind, out);
    return line;
}

std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number, ListRowNotes& notes) {
    std::string line;
    ListFieldWriter out(line, ListLineForm::Text);
    WriteListRowLine(cp, kind, number, notes, out);
    return line;
}

std::string GetListRowLine(const Codeplug& cp, PortListKind kind, int32_t number) {
    ListRowNotes notes;
    return GetListRowLine(cp, kind, number, notes);
}
