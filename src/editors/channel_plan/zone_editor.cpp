#include "editors/channel_plan/zone_editor.h"

#include <algorithm>

#include "core/default_names.h"
#include "core/reference_maintenance.h"

ZoneEditor::ZoneEditor(Codeplug& cp)
    : MemberRecordEditor(cp, ListKind::Zone, kMaxMembers, static_cast<int>(kChannelCapacity)) {}

MemberRecordEditor::StoredParts ZoneEditor::Stored() {
    ZoneData& zone = EntryOf(&Codeplug::ZoneList);
    return {zone.Valid, zone.Members.CH_Count, zone.Members.Chs, zone.ZoneName, "Chs"};
}

std::string ZoneEditor::DefaultName() { return GetDefaultZoneName(Data(), Index()); }

ListViewItems ZoneEditor::AllItems() const { return ShowChannelListView(Data()); }

void ZoneEditor::SplitItems(int count, std::span<const int16_t> entries, ListViewItems& available,
                            ListViewItems& shown) const {
    ZoneMembers zone;
    zone.CH_Count = static_cast<int16_t>(count);
    std::copy(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), zone.Chs.size())),
              zone.Chs.begin());
    ShowZoneChannelLists(Data(), zone, available, shown);
}

void ZoneEditor::MaintainReferences() { UpdateZoneRefs(Data()); }
