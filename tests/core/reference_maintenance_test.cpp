#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "core/reference_maintenance.h"
#include "support/scripted_ui_host.h"

namespace {

void SetZone(ZoneData& zone, std::initializer_list<int16_t> channels) {
    zone.Valid = 1;
    zone.Members.Chs.fill(-1);
    std::copy(channels.begin(), channels.end(), zone.Members.Chs.begin());
    zone.Members.CH_Count = static_cast<int16_t>(channels.size());
}

// Members as (channel, zone) pairs.
void SetScan(Scan& scan, std::initializer_list<std::pair<int16_t, int16_t>> members) {
    scan.valid = 1;
    scan.Members.CH_Index.fill(-1);
    scan.Members.Zone_Index.fill(-1);
    int j = 0;
    for (const auto& [channel, zone] : members) {
        scan.Members.CH_Index[j] = channel;
        scan.Members.Zone_Index[j] = zone;
        ++j;
    }
    scan.Members.cH_Count = static_cast<int16_t>(j);
}

void SetGroup(GCall& list, std::initializer_list<int32_t> contacts) {
    list.Valid = 1;
    list.G_List.fill(-1);
    std::copy(contacts.begin(), contacts.end(), list.G_List.begin());
    list.G_Count = static_cast<int16_t>(contacts.size());
}

void SetSlots(ChannelData& channel, std::initializer_list<uint8_t> slots) {
    channel.ScanListSlot.fill(255);
    std::copy(slots.begin(), slots.end(), channel.ScanListSlot.begin());
}

// A small codeplug in which every kind of reference is in use:
//  channels 0-5 present (even analogue, odd digital), 10 absent;
//  zones 0 {0,1,2}, 1 {3}, 2 {2,4,5}; scan lists 0 {(0,z0),(3,z1)}, 1 {(2,z0),(4,z2)}, 2 {(5,z2)};
//  contacts 0 and 4 group, 2 and 6 private; group lists 0 {0,4}, 1 {4}, 2 {2,6}; radio IDs 0 and 1.
std::unique_ptr<Codeplug> MakeWorld() {
    auto cp = std::make_unique<Codeplug>();
    for (int i = 0; i < 6; ++i) {
        auto& channel = cp->ChannelList[i];
        channel.Valid = 1;
        channel.Type = static_cast<int16_t>(i % 2);
        channel.Name = "Ch" + std::to_string(i);
        channel.Call_ID_Index = -1;
        channel.DTMFCode = 2;
        channel.RPGRCODE_2T = 3;
        channel.RPGRCODE_5T = 4;
        SetSlots(channel, {});
    }
    auto& ch = cp->ChannelList;
    ch[1].Call_ID = 4, ch[1].Own_ID = 1, ch[1].GroupID = 2;
    ch[3].Call_ID = 2, ch[3].Own_ID = 0, ch[3].GroupID = 1;
    ch[0].R2ToneDecGroup = 2;
    SetSlots(ch[0], {0, 2, 1});
    SetSlots(ch[2], {1});
    ch[10].Call_ID_Index = -1;
    SetSlots(ch[10], {1});

    for (auto& zone : cp->ZoneList) zone.Members.Chs.fill(-1);
    SetZone(cp->ZoneList[0], {0, 1, 2});
    cp->ZoneList[0].CurWorkCH = 0, cp->ZoneList[0].CurWorkCH_Sub = 1;
    SetZone(cp->ZoneList[1], {3});
    cp->ZoneList[1].CurWorkCH = 3, cp->ZoneList[1].CurWorkCH_Sub = 3;
    SetZone(cp->ZoneList[2], {2, 4, 5});
    cp->ZoneList[2].CurWorkCH = 2, cp->ZoneList[2].CurWorkCH_Sub = 4;

    for (auto& scan : cp->ScanLists) SetScan(scan, {}), scan.valid = 0;
    SetScan(cp->ScanLists[0], {{0, 0}, {3, 1}});
    cp->ScanLists[0].Timing.Scn_PriorityCH1 = 5, cp->ScanLists[0].Timing.Scn_PriorityCH2 = 1;
    SetScan(cp->ScanLists[1], {{2, 0}, {4, 2}});
    cp->ScanLists[1].Timing.Scn_PriorityCH1 = 6;
    SetScan(cp->ScanLists[2], {{5, 2}});
    cp->ScanLists[2].Timing.Scn_PriorityCH1 = 1;

    cp->RadioSet.Option.Work_Zone1 = 1;
    for (auto& fence : cp->GpsZoneList) fence.Zone = 255;
    cp->GpsZoneList[0].Zone = 1;
    cp->GpsZoneList[1].Zone = 2;
    cp->GpsZoneList[3].Zone = 0;

    for (const int i : {0, 2, 4, 6}) {
        cp->ContactList[i].Valid = 1;
        cp->ContactList[i].Call_Type = i % 4 == 0 ? 1 : 0;
    }
    for (std::size_t k = 0; k < cp->GroupCallList.size(); ++k) cp->GroupCallList[k].G_List.fill(-1);
    SetGroup(cp->GroupCallList[0], {0, 4});
    SetGroup(cp->GroupCallList[1], {4});
    SetGroup(cp->GroupCallList[2], {2, 6});
    cp->RadioIdList[0].Valid = 1;
    cp->RadioIdList[1].Valid = 1;

    auto& keys = cp->RadioSet.OneKey.OneKeyList;
    keys[0] = {.CallAttr = 2, .CallList = 5, .CallKind = 1};
    keys[1] = {.CallAttr = 2, .CallList = 3, .CallKind = 8};
    keys[2] = {.CallAttr = 1, .CallList = 5, .CallKind = 1};  // not a contact reference
    keys[3] = {.CallAttr = 2, .CallList = 5, .CallKind = 8};
    keys[4] = {.CallAttr = 2, .CallList = 1, .CallKind = 8};
    keys[5] = {.CallAttr = 2, .CallList = 1, .CallKind = 3};

    auto& alert = cp->RadioSet.Alert;
    alert.AnaChan = 2, alert.DigiChan = 3, alert.ToneType = 1, alert.Tone_ID = 2;
    auto& quick = cp->RadioSet.OneKey.QuickCalls;
    quick = {{{1, 3}, {2, 4}, {3, 2}, {0, 7}}};
    cp->RadioSet.DTMF.DTMFCodes[2].Length = 3;
    cp->RadioSet.DTMF.DTMFCodes[5].Length = 1;
    cp->RadioSet.Tone2.EncodeList[4].Valid = 1;  // position 3
    cp->RadioSet.Tone2.EncodeList[7].Valid = 1;  // position 6
    cp->RadioSet.Tone5.Codes[5].Valid = 1;       // position 4
    cp->RadioSet.Tone5.Codes[10].Valid = 1;      // position 9
    cp->Tone2DecodeList[1].Valid = 1;            // number 2
    return cp;
}

template <class List>
void DiffList(std::vector<std::string>& out, const char* name, const List& a, const List& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) out.push_back(std::string(name) + "[" + std::to_string(i) + "]");
    }
}

// The records in which two codeplugs differ, by name.
std::vector<std::string> Differences(const Codeplug& a, const Codeplug& b) {
    std::vector<std::string> out;
    DiffList(out, "ChannelList", a.ChannelList, b.ChannelList);
    DiffList(out, "ZoneList", a.ZoneList, b.ZoneList);
    DiffList(out, "ScanLists", a.ScanLists, b.ScanLists);
    DiffList(out, "GpsZoneList", a.GpsZoneList, b.GpsZoneList);
    DiffList(out, "RadioIdList", a.RadioIdList, b.RadioIdList);
    DiffList(out, "ContactList", a.ContactList, b.ContactList);
    DiffList(out, "GroupCallList", a.GroupCallList, b.GroupCallList);
    DiffList(out, "OneKeyList", a.RadioSet.OneKey.OneKeyList, b.RadioSet.OneKey.OneKeyList);
    DiffList(out, "QuickCalls", a.RadioSet.OneKey.QuickCalls, b.RadioSet.OneKey.QuickCalls);
    if (!(a.RadioSet.Option == b.RadioSet.Option)) out.push_back("Option");
    if (!(a.RadioSet.Alert == b.RadioSet.Alert)) out.push_back("Alert");
    if (out.empty() && !(a == b)) out.push_back("elsewhere");
    return out;
}

using Step = std::function<void(Codeplug&)>;
const Step kNothing = [](Codeplug&) {};

struct Case {
    const char* name;
    Step setup;   // the world of this case
    Step edit;    // what the user did to the record
    Step repair;  // the maintenance that follows
    Step expect;  // what the repair must change, applied to a copy taken after the edit
    std::vector<ListKind> grids;
};

void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        auto actual = MakeWorld();
        c.setup(*actual);
        c.edit(*actual);
        auto expected = std::make_unique<Codeplug>(*actual);
        c.expect(*expected);

        ScriptedUiHost ui;
        c.repair(*actual);
        EXPECT_EQ(Differences(*actual, *expected), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(ui.refreshedGrids, c.grids) << c.name;
    }
}

TEST(ReferenceMaintenance, Channels) {
    RunCases({
        {"delete channel 1: zone and scan list lose it, the zone's working channel moves",
         kNothing,
         [](Codeplug& cp) { cp.ChannelList[0].Valid = 0; },
         [](Codeplug& cp) { UpdateChannelRefs(cp, 1, 1); },
         [](Codeplug& cp) {
             SetZone(cp.ZoneList[0], {1, 2});
             cp.ZoneList[0].CurWorkCH = 1;
             SetScan(cp.ScanLists[0], {{3, 1}});
         },
         {ListKind::Zone}},
        {"delete channel 2: the zone's second working channel moves past the first",
         kNothing,
         [](Codeplug& cp) { cp.ChannelList[1].Valid = 0; },
         [](Codeplug& cp) { UpdateChannelRefs(cp, 2, 1); },
         [](Codeplug& cp) {
             SetZone(cp.ZoneList[0], {0, 2});
             cp.ZoneList[0].CurWorkCH_Sub = 2;
         },
         {ListKind::Zone}},
        {"delete channel 4: its zone goes, and with it the working zone, geofence and priority channel",
         kNothing,
         [](Codeplug& cp) { cp.ChannelList[3].Valid = 0; },
         [](Codeplug& cp) { UpdateChannelRefs(cp, 4, 1); },
         [](Codeplug& cp) {
             SetZone(cp.ZoneList[1], {});
             cp.ZoneList[1].Valid = 0;
             SetScan(cp.ScanLists[0], {{0, 0}});
             cp.ScanLists[0].Timing.Scn_PriorityCH1 = 0;
             cp.RadioSet.Option.Work_Zone1 = 0;
             cp.GpsZoneList[0].Zone = 255;
             cp.RadioSet.Alert.DigiChan = 1;
         },
         {ListKind::Zone}},
        {"delete channel 6: its scan list goes and channels stop naming it",
         kNothing,
         [](Codeplug& cp) { cp.ChannelList[5].Valid = 0; },
         [](Codeplug& cp) { UpdateChannelRefs(cp, 6, 1); },
         [](Codeplug& cp) {
             SetZone(cp.ZoneList[2], {2, 4});
             SetScan(cp.ScanLists[2], {});
             cp.ScanLists[2].valid = 0;
             cp.ScanLists[2].Timing.Scn_PriorityCH1 = 0;
             SetSlots(cp.ChannelList[0], {0, 1});
         },
         {ListKind::Zone}},
        {"create channel 12: nothing points at it yet",
         kNothing,
         [](Codeplug& cp) { cp.ChannelList[11].Valid = 1; },
         [](Codeplug& cp) { UpdateChannelRefs(cp, 12, 0); },
         kNothing,
         {ListKind::Zone}},
        {"any store puts the alarm channels on present channels of their type",
         [](Codeplug& cp) {
             cp.RadioSet.Alert.AnaChan = 1;    // digital
             cp.RadioSet.Alert.DigiChan = 77;  // absent
         },
         kNothing,
         [](Codeplug& cp) { UpdateChannelRefs(cp, 6, 1); },
         [](Codeplug& cp) {
             cp.RadioSet.Alert.AnaChan = 0;
             cp.RadioSet.Alert.DigiChan = 1;
         },
         {}},
        {"a channel number outside the list only checks the alarm channels",
         kNothing,
         kNothing,
         [](Codeplug& cp) {
             UpdateChannelRefs(cp, 0, 1);
             UpdateChannelRefs(cp, 300, 1);
         },
         kNothing,
         {}},
    });
}

TEST(ReferenceMaintenance, RadioIds) {
    RunCases({
        {"delete radio ID 2: its channels take the first present one",
         kNothing,
         [](Codeplug& cp) { cp.RadioIdList[1].Valid = 0; },
         [](Codeplug& cp) { UpdatePersonRefs(cp, 2, 1); },
         [](Codeplug& cp) { cp.ChannelList[1].Own_ID = 0; },
         {ListKind::Channel}},
        {"delete radio ID 1",
         kNothing,
         [](Codeplug& cp) { cp.RadioIdList[0].Valid = 0; },
         [](Codeplug& cp) { UpdatePersonRefs(cp, 1, 1); },
         [](Codeplug& cp) {
             for (const int c : {0, 2, 3, 4, 5}) cp.ChannelList[c].Own_ID = 1;
         },
         {ListKind::Channel}},
        {"create the first radio ID: every present channel takes it",
         [](Codeplug& cp) { cp.RadioIdList[0].Valid = cp.RadioIdList[1].Valid = 0; },
         [](Codeplug& cp) { cp.RadioIdList[7].Valid = 1; },
         [](Codeplug& cp) { UpdatePersonRefs(cp, 8, 0); },
         [](Codeplug& cp) {
             for (int c = 0; c < 6; ++c) cp.ChannelList[c].Own_ID = 7;
         },
         {ListKind::Channel}},
        {"create a further radio ID",
         kNothing,
         [](Codeplug& cp) { cp.RadioIdList[7].Valid = 1; },
         [](Codeplug& cp) { UpdatePersonRefs(cp, 8, 0); },
         kNothing,
         {}},
        {"delete the last radio ID",
         [](Codeplug& cp) { cp.RadioIdList[1].Valid = 0; },
         [](Codeplug& cp) { cp.RadioIdList[0].Valid = 0; },
         [](Codeplug& cp) { UpdatePersonRefs(cp, 1, 1); },
         kNothing,
         {}},
        {"a radio-ID number outside the list",
         kNothing,
         kNothing,
         [](Codeplug& cp) {
             UpdatePersonRefs(cp, 0, 1);
             UpdatePersonRefs(cp, 251, 0);
         },
         kNothing,
         {}},
    });
}

TEST(ReferenceMaintenance, ZonesAndScanLists) {
    RunCases({
        {"delete zone 1: a scan member held only there goes, a geofence on it names none",
         kNothing,
         [](Codeplug& cp) { cp.ZoneList[0].Valid = 0; },
         [](Codeplug& cp) { UpdateZoneRefs(cp); },
         [](Codeplug& cp) {
             SetScan(cp.ScanLists[0], {{3, 1}});
             cp.ScanLists[1].Members.Zone_Index[0] = 2;  // channel 2 is still held by zone 3
             cp.GpsZoneList[3].Zone = 255;
         },
         {}},
        {"delete the working zone",
         kNothing,
         [](Codeplug& cp) { cp.ZoneList[1].Valid = 0; },
         [](Codeplug& cp) { UpdateZoneRefs(cp); },
         [](Codeplug& cp) {
             cp.RadioSet.Option.Work_Zone1 = 0;
             SetScan(cp.ScanLists[0], {{0, 0}});
             cp.ScanLists[0].Timing.Scn_PriorityCH1 = 0;  // channel 3 left the list
             cp.GpsZoneList[0].Zone = 255;
         },
         {}},
        {"delete zone 3: a scan list it empties goes and channels stop naming it",
         kNothing,
         [](Codeplug& cp) { cp.ZoneList[2].Valid = 0; },
         [](Codeplug& cp) { UpdateZoneRefs(cp); },
         [](Codeplug& cp) {
             SetScan(cp.ScanLists[1], {{2, 0}});
             cp.ScanLists[1].Timing.Scn_PriorityCH1 = 0;
             SetScan(cp.ScanLists[2], {});
             cp.ScanLists[2].valid = 0;
             cp.ScanLists[2].Timing.Scn_PriorityCH1 = 0;
             SetSlots(cp.ChannelList[0], {0, 1});
             cp.GpsZoneList[1].Zone = 255;
         },
         {}},
        {"delete every zone",
         kNothing,
         [](Codeplug& cp) {
             for (auto& zone : cp.ZoneList) zone.Valid = 0;
         },
         [](Codeplug& cp) { UpdateZoneRefs(cp); },
         [](Codeplug& cp) {
             cp.RadioSet.Option.Work_Zone1 = 0;
             for (int s = 0; s < 3; ++s) {
                 SetScan(cp.ScanLists[s], {});
                 cp.ScanLists[s].valid = 0;
                 cp.ScanLists[s].Timing = {};
             }
             SetSlots(cp.ChannelList[0], {});
             SetSlots(cp.ChannelList[2], {});
             for (auto& fence : cp.GpsZoneList) fence.Zone = 255;
         },
         {}},
        {"zones 1 and 2 swap places",
         kNothing,
         [](Codeplug& cp) { std::swap(cp.ZoneList[0], cp.ZoneList[1]); },
         [](Codeplug& cp) { SwapZoneRefs(cp, 0, 1); },
         [](Codeplug& cp) {
             cp.RadioSet.Option.Work_Zone1 = 0;
             cp.ScanLists[0].Members.Zone_Index[0] = 1;
             cp.ScanLists[0].Members.Zone_Index[1] = 0;
             cp.ScanLists[1].Members.Zone_Index[0] = 1;
             cp.GpsZoneList[0].Zone = 0;
             cp.GpsZoneList[3].Zone = 1;
         },
         {}},
        {"a swap with a zone outside the list changes nothing",
         kNothing,
         kNothing,
         [](Codeplug& cp) { SwapZoneRefs(cp, 1, 16); },
         kNothing,
         {}},
        {"delete scan list 2: channels keep their other lists packed to the front",
         [](Codeplug& cp) {
             SetSlots(cp.ChannelList[4], {200, 2});
         },
         [](Codeplug& cp) { cp.ScanLists[1].valid = 0; },
         [](Codeplug& cp) { UpdateScanListRefs(cp); },
         [](Codeplug& cp) {
             SetSlots(cp.ChannelList[0], {0, 2});
             SetSlots(cp.ChannelList[2], {});
             SetSlots(cp.ChannelList[4], {2});  // 200 names no scan list
         },
         {}},
    });
}

TEST(ReferenceMaintenance, ContactsAndGroupLists) {
    RunCases({
        {"delete group contact 5: it leaves its lists, an emptied list goes, channels and one-touch follow",
         kNothing,
         [](Codeplug& cp) { cp.ContactList[4].Valid = 0; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 5, 1, 1); },
         [](Codeplug& cp) {
             SetGroup(cp.GroupCallList[0], {0});
             SetGroup(cp.GroupCallList[1], {});
             cp.GroupCallList[1].Valid = 0;
             cp.ChannelList[1].GroupID = 0;
             cp.ChannelList[1].Call_ID = 0;
             cp.RadioSet.OneKey.OneKeyList[0].CallList = 0;
             cp.RadioSet.OneKey.OneKeyList[3].CallList = 0;
         },
         {ListKind::Channel, ListKind::GroupCall, ListKind::Channel}},
        {"delete private contact 3: it leaves the group lists too",
         kNothing,
         [](Codeplug& cp) { cp.ContactList[2].Valid = 0; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 3, 1, 0); },
         [](Codeplug& cp) {
             SetGroup(cp.GroupCallList[2], {6});
             cp.ChannelList[3].Call_ID = 0;
             cp.RadioSet.OneKey.OneKeyList[1].CallList = 0;
         },
         {ListKind::Channel, ListKind::GroupCall, ListKind::Channel}},
        {"delete the only contact: channels keep it, no grid is refilled",
         [](Codeplug& cp) {
             for (const int i : {0, 4, 6}) cp.ContactList[i].Valid = 0;
             cp.GroupCallList[2].Valid = 0;
         },
         [](Codeplug& cp) { cp.ContactList[2].Valid = 0; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 3, 1, 0); },
         [](Codeplug& cp) { cp.RadioSet.OneKey.OneKeyList[1].CallList = 0; },
         {}},
        {"group contact 5 becomes an all call",
         kNothing,
         [](Codeplug& cp) { cp.ContactList[4].Call_Type = 2; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 5, 1, 1); },
         [](Codeplug& cp) {
             SetGroup(cp.GroupCallList[0], {0});
             SetGroup(cp.GroupCallList[1], {});
             cp.GroupCallList[1].Valid = 0;
             cp.ChannelList[1].GroupID = 0;
             cp.RadioSet.OneKey.OneKeyList[0].CallKind = 3;
             cp.RadioSet.OneKey.OneKeyList[3].CallKind = 3;
         },
         {ListKind::Channel, ListKind::GroupCall}},
        {"group contact 1 becomes private: one-touch kinds 7-9 stay",
         kNothing,
         [](Codeplug& cp) { cp.ContactList[0].Call_Type = 0; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 1, 1, 1); },
         [](Codeplug& cp) {
             SetGroup(cp.GroupCallList[0], {4});
             cp.RadioSet.OneKey.OneKeyList[5].CallKind = 2;
         },
         {ListKind::Channel, ListKind::GroupCall}},
        {"create the first contact: every present channel calls it",
         [](Codeplug& cp) {
             for (const int i : {0, 2, 4, 6}) cp.ContactList[i].Valid = 0;
         },
         [](Codeplug& cp) { cp.ContactList[9].Valid = 1; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 10, 0, 0); },
         [](Codeplug& cp) {
             for (int c = 0; c < 6; ++c) cp.ChannelList[c].Call_ID = 9;
         },
         {ListKind::Channel}},
        {"create a further contact",
         kNothing,
         [](Codeplug& cp) { cp.ContactList[9].Valid = 1; },
         [](Codeplug& cp) { UpdateContactRefs(cp, 10, 0, 0); },
         kNothing,
         {}},
        {"a contact number outside the list",
         kNothing,
         kNothing,
         [](Codeplug& cp) { UpdateContactRefs(cp, 1001, 1, 1); },
         kNothing,
         {}},
        {"a contact read from the radio moves from 7 to 3",
         [](Codeplug& cp) {
             cp.ChannelList[1].Call_ID_Index = 7;
             cp.ChannelList[10].Call_ID_Index = 7;  // absent: stays
             cp.RadioSet.OneKey.OneKeyList[1].CallList = 8;
             SetGroup(cp.GroupCallList[2], {7, 6});
         },
         kNothing,
         [](Codeplug& cp) { ChangeContactRef(cp, 7, 3); },
         [](Codeplug& cp) {
             cp.ChannelList[1].Call_ID = 3;
             cp.ChannelList[1].Call_ID_Index = -1;
             cp.RadioSet.OneKey.OneKeyList[1].CallList = 4;
             cp.GroupCallList[2].G_List[0] = 3;
         },
         {}},
        {"delete group list 1: channels on it, or on no list at all, name none",
         [](Codeplug& cp) { cp.ChannelList[5].GroupID = 300; },
         [](Codeplug& cp) { cp.GroupCallList[0].Valid = 0; },
         [](Codeplug& cp) { UpdateGCallRefs(cp, true); },
         [](Codeplug& cp) {
             cp.ChannelList[3].GroupID = 0;
             cp.ChannelList[5].GroupID = 0;
         },
         {ListKind::Channel}},
        {"group lists checked without a redraw",
         kNothing,
         [](Codeplug& cp) { cp.GroupCallList[0].Valid = 0; },
         [](Codeplug& cp) { UpdateGCallRefs(cp, false); },
         [](Codeplug& cp) { cp.ChannelList[3].GroupID = 0; },
         {}},
    });
}

TEST(ReferenceMaintenance, SignalCodes) {
    RunCases({
        {"references to absent codes move to the first present code; quick calls to none",
         [](Codeplug& cp) {
             cp.ChannelList[0].DTMFCode = 1;         // length 0
             cp.ChannelList[0].RPGRCODE_5T = 7;      // not in use
             cp.ChannelList[0].R2ToneDecGroup = 3;   // decode entry 3 not present
             cp.ChannelList[4].R2ToneDecGroup = 40;  // beyond the 16 entries
             cp.ChannelList[10].DTMFCode = 1;        // absent channel: stays
             cp.RadioSet.Alert.ToneType = 2;
             cp.RadioSet.Alert.Tone_ID = 9;
         },
         kNothing,
         [](Codeplug& cp) { UpdateSignalCodeRefs(cp); },
         [](Codeplug& cp) {
             cp.ChannelList[0].DTMFCode = 2;
             cp.ChannelList[0].RPGRCODE_5T = 4;
             cp.ChannelList[0].R2ToneDecGroup = 0;
             cp.ChannelList[4].R2ToneDecGroup = 0;
             cp.RadioSet.OneKey.QuickCalls[2].Call_ID = 0;
         },
         {ListKind::Channel}},
        {"no code present: every reference names none",
         [](Codeplug& cp) {
             cp.RadioSet.DTMF.DTMFCodes = {};
             cp.RadioSet.Tone2.EncodeList = {};
             cp.RadioSet.Tone5.Codes = {};
         },
         kNothing,
         [](Codeplug& cp) { UpdateSignalCodeRefs(cp); },
         [](Codeplug& cp) {
             for (int c = 0; c < 6; ++c) {
                 cp.ChannelList[c].DTMFCode = cp.ChannelList[c].RPGRCODE_2T = cp.ChannelList[c].RPGRCODE_5T = 0;
             }
             cp.RadioSet.Alert.Tone_ID = 0;
             for (int q = 0; q < 3; ++q) cp.RadioSet.OneKey.QuickCalls[q].Call_ID = 0;
         },
         {ListKind::Channel}},
    });
}

TEST(ReferenceMaintenance, CodeReferenceChecks) {
    const auto cp = MakeWorld();
    // DTMF codes 2 and 5 present.
    EXPECT_EQ(CheckDTMFCodeRef(*cp, 5, 0, true), 5);
    EXPECT_EQ(CheckDTMFCodeRef(*cp, 4, 0, true), 2);
    EXPECT_EQ(CheckDTMFCodeRef(*cp, 4, 0, false), 0);
    EXPECT_EQ(CheckDTMFCodeRef(*cp, 6, 1, false), 6);
    EXPECT_EQ(CheckDTMFCodeRef(*cp, -1, 0, true), 2);
    // 2-Tone entries at positions 3 and 6, 5-Tone codes at positions 4 and 9.
    EXPECT_EQ(Check2ToneCodeRef(*cp, 6, 0, true), 6);
    EXPECT_EQ(Check2ToneCodeRef(*cp, 3, 1, true), 4);
    EXPECT_EQ(Check5ToneCodeRef(*cp, 10, 1, false), 10);
    EXPECT_EQ(Check5ToneCodeRef(*cp, 99, 0, true), 4);

    EXPECT_EQ(GetOneKeyCallType(1), 0);
    EXPECT_EQ(GetOneKeyCallType(2), 2);
    EXPECT_EQ(GetOneKeyCallType(0), 1);
    EXPECT_EQ(GetOneKeyCallType(9), 1);
}

TEST(ReferenceMaintenance, FindChannelZoneTakesTheLowestPresentZone) {
    auto cp = MakeWorld();
    EXPECT_EQ(FindChannelZone(*cp, 2), 0);
    EXPECT_EQ(FindChannelZone(*cp, 5), 2);
    EXPECT_EQ(FindChannelZone(*cp, 10), -1);  // absent channel
    EXPECT_EQ(FindChannelZone(*cp, -1), -1);
    EXPECT_EQ(FindChannelZone(*cp, 256), -1);
    cp->ZoneList[0].Valid = 0;
    EXPECT_EQ(FindChannelZone(*cp, 2), 2);
    EXPECT_EQ(FindChannelZone(*cp, 1), -1);
    cp->ZoneList[2].Members.CH_Count = 2;  // channel 5 stands past the count
    EXPECT_EQ(FindChannelZone(*cp, 5), -1);
    cp->ZoneList[2].Members.CH_Count = 255;  // never read past the members
    EXPECT_EQ(FindChannelZone(*cp, 5), 2);
}

TEST(ReferenceMaintenance, ChannelComboListsPresentChannelsOfTheType) {
    auto cp = MakeWorld();
    cp->ChannelList[255].Valid = 1;
    cp->ChannelList[255].Type = 3;
    cp->ChannelList[255].Name = "Last  ";
    const std::vector<ComboItem> digital = {{"x", 0}, {"Ch1", 2}, {"Ch3", 4}, {"Ch5", 6}, {"Last", 256}};
    EXPECT_EQ(FillChannelCombo(*cp, 1, "x"), digital);
    const std::vector<ComboItem> analogue = {{"Ch0", 1}, {"Ch2", 3}, {"Ch4", 5}};
    EXPECT_EQ(FillChannelCombo(*cp, 0, ""), analogue);
    EXPECT_EQ(FillChannelCombo(*cp, -1, "").size(), 7u);
    EXPECT_TRUE(FillChannelCombo(*cp, 2, "").empty());
}

}  // namespace
