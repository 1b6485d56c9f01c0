#include "editors/channel_plan/roam_zone_editor.h"

#include "core/default_names.h"

RoamZoneEditor::RoamZoneEditor(Codeplug& cp)
    : MemberRecordEditor(cp, ListKind::RoamingZone, kMaxMembers, static_cast<int>(kRoamingChannelCapacity)) {}

MemberRecordEditor::StoredParts RoamZoneEditor::Stored() {
    RomaZone& zone = EntryOf(&Codeplug::RoamingZoneList);
    return {zone.Valid, zone.RomaCH_Count, zone.RomaCH_Index, zone.Name, "RomaCH_Index"};
}

std::string RoamZoneEditor::DefaultName() { return GetDefaultRoamZoneName(Data(), Index()); }

ListViewItems RoamZoneEditor::AllItems() const { return ShowRoamChannelListView(Data()); }

void RoamZoneEditor::SplitItems(int count, std::span<const int16_t> entries, ListViewItems& available,
                                ListViewItems& shown) const {
    ShowRoamZoneChannelLists(Data(), count, entries, available, shown);
}
