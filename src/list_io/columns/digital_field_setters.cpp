// The fields of radio IDs, zones, scan lists, contacts, group-call lists and roaming zones. Members are
// kept as names (and numbers or frequencies) for the merge; the member index fields are not written.
#include <array>
#include <string>
#include <string_view>

#include "core/unicode.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/columns/list_import_fields.h"
#include "list_io/shared/list_reason_texts.h"
#include "list_io/shared/list_texts.h"

namespace {

constexpr int32_t kPriorityKey = 2403;
constexpr int32_t kNoPriorityKey = 2430;  // also a scan list's mode 0
constexpr int32_t kSelectedKey = 2432;
constexpr int32_t kTalkbackKey = 2433;

template <class List>
std::size_t IndexIn(const List& list, int32_t number) {
    RequireRecordNumber(number, static_cast<int32_t>(list.size()));
    return static_cast<std::size_t>(number - 1);
}

void RequireMemberCount(std::size_t count, std::size_t capacity) {
    if (count > capacity) {
        throw ImportFieldFailure(
            ReasonText(reason_key::kMemberCountKey, {std::to_string(count), std::to_string(capacity)}));
    }
}

// Member names, piece by piece; the number of pieces.
template <std::size_t N>
int16_t StoreNames(std::array<std::string, N>& names, std::string_view text) {
    // Counted first: a cell of too many members stores none of them.
    const std::size_t count = CountMembers(text);
    RequireMemberCount(count, N);
    std::size_t k = 0;
    ForEachMember(text, [&](std::string_view piece) { names[k++] = piece; });
    return static_cast<int16_t>(count);
}

// A piece of a member cell that must be a number; a failure names the whole cell as well.
double PieceNumber(std::string_view piece, std::string_view cell) {
    try {
        return RequireNumber(piece);
    } catch (const ImportFieldFailure& failure) {
        throw ImportFieldFailure("\"" + std::string(cell) + "\": " + failure.what());
    }
}

// Frequencies piece by piece (empty pieces are dropped, as everywhere in a member cell); a piece that
// is not a number fails, as it would otherwise shift the frequencies after it to other members.
template <std::size_t N>
void StoreFrequencies(std::array<double, N>& mhz, std::string_view text) {
    std::size_t k = 0;
    ForEachMember(text, [&](std::string_view piece) {
        const double value = PieceNumber(piece, text);
        RequireMemberCount(k + 1, N);
        mhz[k++] = value;
    });
}

void StoreFrequency(double& mhz, std::string_view text) {
    if (const auto value = NumberCell(text)) mhz = *value;
}

// A time in seconds stored in tenths; an empty cell leaves the value.
void StoreTenths(uint8_t& tenths, std::string_view field, std::string_view text) {
    if (!text.empty()) tenths = RangedCell<uint8_t>(text, *FieldRangeOf<ScanTiming>(field));
}

// A radio ID or a contact's call ID: the record is present only with one. A cell that is not a number
// fails: taken as no ID it would drop the record, and whatever called it would be pointed elsewhere.
void StoreCallId(int32_t& code, int16_t& valid, const FieldRange& range, std::string_view text) {
    code = RangedCellOr<int32_t>(text, range, 0);
    valid = text.empty() ? 0 : 1;
}

void SetRadioId(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    SelfCodeData& id = staged.cp.RadioIdList[IndexIn(staged.cp.RadioIdList, number)];
    if (code == 1) {
        StoreCallId(id.Code, id.Valid, *FieldRangeOf<SelfCodeData>("Code"), text);
    } else if (code == 2) {
        id.Name = text;
    }
}

void SetZone(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    const std::size_t index = IndexIn(staged.cp.ZoneList, number);
    ZoneData& zone = staged.cp.ZoneList[index];
    ZoneChannelRefs& refs = staged.StagedZoneRefs[index];
    switch (code) {
        case 1:
            zone.ZoneName = text;
            zone.Valid = text.empty() ? 0 : 1;
            break;
        case 2:
            zone.Members.CH_Count = StoreNames(refs.memberNames, text);
            break;
        case 3:
        case 4:
            refs.singleNames[static_cast<std::size_t>(code - 3)] = text;
            break;
        case 5:
            StoreFrequencies(refs.memberRx, text);
            break;
        case 6:
            StoreFrequencies(refs.memberTx, text);
            break;
        case 7:
            StoreFrequency(refs.singleRx[0], text);
            break;
        case 8:
            StoreFrequency(refs.singleTx[0], text);
            break;
        case 9:
            StoreFrequency(refs.singleRx[1], text);
            break;
        case 10:
            StoreFrequency(refs.singleTx[1], text);
            break;
        default:
            break;
    }
}

std::string Priority(std::string_view which) { return ListCellText(kPriorityKey) + std::string(which); }

// The value whose text (what the export writes for it) the cell names, ignoring the letter case; the
// empty cell gives 0. Any other text fails.
template <std::size_t N>
uint8_t PickComposed(std::string_view text, const std::array<std::string, N>& texts) {
    if (text.empty()) return 0;
    for (std::size_t v = 0; v < N; ++v) {
        if (text == texts[v]) return static_cast<uint8_t>(v);
    }
    for (std::size_t v = 0; v < N; ++v) {
        if (SameIgnoringLetterCase(text, texts[v])) return static_cast<uint8_t>(v);
    }
    FailUnknownChoice(text);
}

uint8_t PriorityChannels(std::string_view text) {
    const std::array<std::string, 4> texts = {ListCellText(kNoPriorityKey), Priority("1"), Priority("2"),
                                              Priority("1") + " + " + Priority("2")};
    return PickComposed(text, texts);
}

uint8_t RevertChannel(std::string_view text) {
    const std::string talkback = " + " + ListCellText(kTalkbackKey);
    const std::array<std::string, 8> texts = {ListCellText(kSelectedKey),
                                              ListCellText(kSelectedKey) + talkback,
                                              Priority("1"),
                                              Priority("2"),
                                              ListCellText(2434),
                                              ListCellText(2435),
                                              Priority("1") + talkback,
                                              Priority("2") + talkback};
    return PickComposed(text, texts);
}

void SetScanList(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    const std::size_t index = IndexIn(staged.cp.ScanLists, number);
    Scan& scan = staged.cp.ScanLists[index];
    ScanTiming& timing = scan.Timing;
    ScanChannelRefs& refs = staged.StagedScanRefs[index];
    switch (code) {
        case 1:
            scan.name = text;
            scan.valid = text.empty() ? 0 : 1;
            break;
        case 2:
            scan.Members.cH_Count = StoreNames(refs.memberNames, text);
            break;
        case 3:
            timing.Scn_Mode = static_cast<uint8_t>(PickByText(text, {{kNoPriorityKey, 0}, {2431, 1}}, 0));
            break;
        case 4:
            timing.Scn_PriorityCh = PriorityChannels(text);
            break;
        case 5:
        case 6:
            refs.singleNames[static_cast<std::size_t>(code - 5)] = text;
            break;
        case 7:
            timing.Scn_RevertCh = RevertChannel(text);
            break;
        case 8:
            StoreTenths(timing.Scn_LookBackTimeA, "Scn_LookBackTimeA", text);
            break;
        case 9:
            StoreTenths(timing.Scn_LookBackTimeB, "Scn_LookBackTimeB", text);
            break;
        case 10:
            StoreTenths(timing.Scn_DropoutDelay, "Scn_DropoutDelay", text);
            break;
        case 11:
            StoreTenths(timing.Scn_DwellTime, "Scn_DwellTime", text);
            break;
        case 12:
            StoreFrequencies(refs.memberRx, text);
            break;
        case 13:
            StoreFrequencies(refs.memberTx, text);
            break;
        case 14:
            StoreFrequency(refs.singleRx[0], text);
            break;
        case 15:
            StoreFrequency(refs.singleTx[0], text);
            break;
        case 16:
            StoreFrequency(refs.singleRx[1], text);
            break;
        case 17:
            StoreFrequency(refs.singleTx[1], text);
            break;
        default:
            break;
    }
}

// A contact text ends with a NUL unless it fills the field (as if the text and a NUL were assigned;
// a NUL never completes a UTF-8 character, so the text's units come out the same).
template <std::size_t N>
void SetContactText(FixedText<N>& field, std::string_view text) {
    auto& units = field.units();
    std::size_t length = Utf8ToUtf16(text, units);
    if (length < N) units[length++] = u'\0';
    for (; length < N; ++length) units[length] = u' ';
}

void SetContact(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    DigiContactData& p = staged.cp.ContactList[IndexIn(staged.cp.ContactList, number)];
    switch (code) {
        case 1:
            StoreCallId(p.Code, p.Valid, *FieldRangeOf<DigiContactData>("Code"), text);
            break;
        case 2:
            SetContactText(p.CallSign, text);
            break;
        case 3:
            SetContactText(p.Name, text);
            break;
        case 4:
            SetContactText(p.City, text);
            break;
        case 5:
            SetContactText(p.Prov, text);
            break;
        case 6:
            SetContactText(p.Country, text);
            break;
        case 7:
            SetContactText(p.Remarks, text);
            break;
        case 8:
            p.Call_Type = PickByText(text, {{20550, 0}, {20551, 1}, {20552, 2}}, 0);
            break;
        case 9:
            p.Ring = PickByText(text, {{20553, 0}, {20554, 1}, {20555, 2}, {20556, 3}}, 0);
            break;
        default:
            break;
    }
}

void SetGroupListNarrow(const ImportFieldTarget& target, GCall& group, GroupMemberRefs& members, int16_t code,
                        std::string_view text) {
    const bool sameName = target.allowSameName > 0;
    if (code == 2) {
        int16_t count = 0;
        if (!text.empty()) {
            group.Valid = 1;
            count = StoreNames(members.names, text);
        }
        if (!sameName) group.G_Count = count;
    } else if (code == 3 && sameName) {
        const std::size_t count = CountMembers(text);
        RequireMemberCount(count, kGroupMemberCapacity);
        std::size_t k = 0;
        ForEachMember(text, [&](std::string_view piece) {
            members.numbers[k] = Whole32(PieceNumber(piece, text));
            ++k;
        });
        if (count > 0) group.Valid = 1;
    }
}

void SetGroupListWide(const ImportFieldTarget& target, GCall& group, GroupMemberRefs& members, int16_t code,
                      std::string_view text) {
    const bool sameName = target.allowSameName > 0;
    if (code >= 2 && code <= 15) {
        if (text.empty()) return;
        group.Valid = 1;
        members.names[static_cast<std::size_t>(code - 2)] = text;
        if (!sameName) group.G_Count = Whole16(group.G_Count + 1.0);
    } else if (code >= 16 && code <= 29 && sameName) {
        const auto value = NumberCell(text);
        if (!value) return;
        group.Valid = 1;
        members.numbers[static_cast<std::size_t>(code - 16)] = Whole32(*value);
    }
}

void SetGroupList(const ImportFieldTarget& target, int32_t number, int16_t code, std::string_view text) {
    StagedLists& staged = target.staged;
    const std::size_t index = IndexIn(staged.cp.GroupCallList, number);
    GCall& group = staged.cp.GroupCallList[index];
    if (code == 1) {
        group.G_Name = text;
    } else if (target.groupListWideLayout) {
        SetGroupListWide(target, group, staged.StagedGroupMembers[index], code, text);
    } else {
        SetGroupListNarrow(target, group, staged.StagedGroupMembers[index], code, text);
    }
}

void SetRoamZone(StagedLists& staged, int32_t number, int16_t code, std::string_view text) {
    const std::size_t index = IndexIn(staged.cp.RoamingZoneList, number);
    RomaZone& zone = staged.cp.RoamingZoneList[index];
    if (code == 1) {
        zone.Name = text;
    } else if (code == 2) {
        if (text.empty()) {
            zone.RomaCH_Count = 0;
            return;
        }
        zone.Valid = 1;
        zone.RomaCH_Count = StoreNames(staged.StagedRoamZoneMembers[index], text);
    }
}

}  // namespace

void SetDigitalListField(const ImportFieldTarget& target, PortListKind kind, int32_t number, int16_t code,
                         std::string_view text) {
    switch (kind) {
        case PortListKind::RadioId:
            SetRadioId(target.staged, number, code, text);
            break;
        case PortListKind::Zone:
            SetZone(target.staged, number, code, text);
            break;
        case PortListKind::ScanList:
            SetScanList(target.staged, number, code, text);
            break;
        case PortListKind::Contact:
            SetContact(target.staged, number, code, text);
            break;
        case PortListKind::GroupCall:
            SetGroupList(target, number, code, text);
            break;
        case PortListKind::RoamingZone:
            SetRoamZone(target.staged, number, code, text);
            break;
        default:
            break;
    }
}
