#include "main_window/list_edit.h"

#include <cstddef>
#include <type_traits>

#include "core/codeplug.h"
#include "core/list_clipboard.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "core/unique_names.h"

namespace {

constexpr int16_t kGroupCall = 1;

// The 0-based list position of a grid row.
long long Position(int32_t row) { return static_cast<long long>(row) - 1; }

bool HasBuffer(ListKind kind) {
    return kind == ListKind::Channel || kind == ListKind::Zone || kind == ListKind::ScanList ||
           kind == ListKind::GroupCall;
}

// Only kinds with a buffer reach here, and all of them lie inside the flags.
bool& CopiedFlag(ListKind kind) { return ListClipboard.HasData[static_cast<std::size_t>(kind)]; }

template <class List, class Record>
void CopyRecord(const List& list, int32_t row, Record& buffer, ListKind kind) {
    const long long position = Position(row);
    if (!List::Contains(position)) return;
    buffer = list[static_cast<std::size_t>(position)];
    CopiedFlag(kind) = true;
}

// Valid := 0 and the repairs that follow. False when the kind has no delete or the row lies outside
// the list; the last group-call contact stays present but counts as handled.
bool RemoveRecord(Codeplug& cp, ListKind kind, int32_t row) {
    const long long position = Position(row);
    switch (kind) {
        case ListKind::Channel: {
            ChannelData* channel = cp.ChannelList.Find(position);
            if (channel == nullptr) return false;
            const int16_t oldValid = channel->Valid;
            channel->Valid = 0;
            UpdateChannelRefs(cp, row, oldValid);
            return true;
        }
        case ListKind::RadioId: {
            SelfCodeData* person = cp.RadioIdList.Find(position);
            if (person == nullptr) return false;
            const int16_t oldValid = person->Valid;
            person->Valid = 0;
            UpdatePersonRefs(cp, row, oldValid);
            return true;
        }
        case ListKind::Zone: {
            ZoneData* zone = cp.ZoneList.Find(position);
            if (zone == nullptr) return false;
            zone->Valid = 0;
            UpdateZoneRefs(cp);
            return true;
        }
        case ListKind::ScanList: {
            Scan* scan = cp.ScanLists.Find(position);
            if (scan == nullptr) return false;
            scan->valid = 0;
            UpdateScanListRefs(cp);
            return true;
        }
        case ListKind::Contact: {
            DigiContactData* contact = cp.ContactList.Find(position);
            if (contact == nullptr) return false;
            if (IsLastGroupContact(cp, static_cast<int32_t>(position))) return true;
            const int16_t oldValid = contact->Valid;
            const int16_t oldCallType = contact->Call_Type;
            contact->Valid = 0;
            UpdateContactRefs(cp, row, oldValid, oldCallType);
            return true;
        }
        case ListKind::GroupCall: {
            GCall* list = cp.GroupCallList.Find(position);
            if (list == nullptr) return false;
            const bool wasPresent = IsPresent(*list);
            list->Valid = 0;
            // Channels can only have named a list that was present.
            if (wasPresent) UpdateGCallRefs(cp, true);
            return true;
        }
        default:
            return false;
    }
}

// Copies the buffer over the record of the row and numbers it after the row; nullptr when the row
// lies outside the list.
template <class List, class Record>
Record* OverwriteRecord(List& list, int32_t row, const Record& buffer) {
    Record* target = list.Find(Position(row));
    if (target == nullptr) return nullptr;
    *target = buffer;
    NumberOf(*target) = static_cast<std::remove_reference_t<decltype(NumberOf(*target))>>(row);
    return target;
}

template <class Text>
void MakeNameFree(const Codeplug& cp, ListKind kind, Text& name, int32_t row, int maxBytes) {
    name = MakeUniqueName(cp, static_cast<int>(kind), name.text(), static_cast<int32_t>(Position(row)), maxBytes);
}

}  // namespace

void CopyListItem(Codeplug& cp, ListKind kind, int32_t row) {
    switch (kind) {
        case ListKind::Channel:
            CopyRecord(cp.ChannelList, row, ListClipboard.Channel, kind);
            return;
        case ListKind::Zone:
            CopyRecord(cp.ZoneList, row, ListClipboard.Zone, kind);
            return;
        case ListKind::ScanList:
            CopyRecord(cp.ScanLists, row, ListClipboard.ScanList, kind);
            return;
        case ListKind::GroupCall:
            CopyRecord(cp.GroupCallList, row, ListClipboard.GroupCall, kind);
            return;
        default:
            return;
    }
}

bool CutListItem(Codeplug& cp, ListKind kind, int32_t row) {
    if (HasBuffer(kind)) CopyListItem(cp, kind, row);
    return RemoveRecord(cp, kind, row);
}

void DeleteListItem(Codeplug& cp, ListKind kind, int32_t row) { RemoveRecord(cp, kind, row); }

bool PasteListItem(Codeplug& cp, ListKind kind, int32_t row) {
    if (!HasBuffer(kind) || !CopiedFlag(kind)) return false;
    switch (kind) {
        case ListKind::Channel: {
            const ChannelData* target = cp.ChannelList.Find(Position(row));
            if (target == nullptr) return false;
            const int16_t oldValid = target->Valid;
            ChannelData* channel = OverwriteRecord(cp.ChannelList, row, ListClipboard.Channel);
            RepairPastedChannel(cp, *channel);
            UpdateChannelRefs(cp, row, oldValid);
            MakeNameFree(cp, kind, channel->Name, row, kRecordNameBytes);
            return true;
        }
        case ListKind::Zone: {
            ZoneData* zone = OverwriteRecord(cp.ZoneList, row, ListClipboard.Zone);
            if (zone == nullptr) return false;
            RepairPastedZone(cp, *zone);
            UpdateZoneRefs(cp);
            MakeNameFree(cp, kind, zone->ZoneName, row, kRecordNameBytes);
            return true;
        }
        case ListKind::ScanList: {
            Scan* scan = OverwriteRecord(cp.ScanLists, row, ListClipboard.ScanList);
            if (scan == nullptr) return false;
            RepairPastedScanList(cp, *scan);
            UpdateScanListRefs(cp);
            MakeNameFree(cp, kind, scan->name, row, kRecordNameBytes);
            return true;
        }
        case ListKind::GroupCall: {
            GCall* list = OverwriteRecord(cp.GroupCallList, row, ListClipboard.GroupCall);
            if (list == nullptr) return false;
            RepairPastedGroupList(cp, *list);
            UpdateGCallRefs(cp, true);
            MakeNameFree(cp, kind, list->G_Name, row, kGroupListNameBytes);
            return true;
        }
        default:
            return false;
    }
}

bool IsLastGroupContact(const Codeplug& cp, int32_t index) {
    const DigiContactData* contact = FindPresentRecord(cp.ContactList, index);
    if (contact == nullptr || contact->Call_Type != kGroupCall) return false;
    for (std::size_t i = 0; i < cp.ContactList.size(); ++i) {
        const DigiContactData& other = cp.ContactList[i];
        if (static_cast<int32_t>(i) != index && IsPresent(other) && other.Call_Type == kGroupCall) return false;
    }
    return true;
}

ListEditMenuState EnableListEditMenu(const Codeplug& cp, ListKind kind, int32_t row) {
    const long long position = Position(row);
    const auto withBuffer = [kind, position](const auto& list) {
        if (!list.Contains(position)) return ListEditMenuState{};
        const bool present = FindPresentRecord(list, position) != nullptr;
        return ListEditMenuState{.copy = true, .cut = present, .paste = CopiedFlag(kind), .remove = present};
    };
    switch (kind) {
        case ListKind::Channel:
            return withBuffer(cp.ChannelList);
        case ListKind::Zone:
            return withBuffer(cp.ZoneList);
        case ListKind::ScanList:
            return withBuffer(cp.ScanLists);
        case ListKind::GroupCall:
            return withBuffer(cp.GroupCallList);
        case ListKind::RadioId:
            return {.remove = FindPresentRecord(cp.RadioIdList, position) != nullptr};
        case ListKind::Contact:
            return {.remove = FindPresentRecord(cp.ContactList, position) != nullptr &&
                              !IsLastGroupContact(cp, static_cast<int32_t>(position))};
        default:
            return {};
    }
}

GridKeyAction GetGridKeyAction(GridKey key, bool ctrl, bool shift, bool alt) {
    if (ctrl && !shift && !alt) {
        switch (key) {
            case GridKey::C:
                return GridKeyAction::Copy;
            case GridKey::V:
                return GridKeyAction::Paste;
            case GridKey::X:
                return GridKeyAction::Cut;
            default:
                return GridKeyAction::None;
        }
    }
    if (key == GridKey::Delete) return GridKeyAction::Delete;
    if (key == GridKey::Enter && !ctrl && !alt) return GridKeyAction::OpenEditor;
    return GridKeyAction::None;
}
