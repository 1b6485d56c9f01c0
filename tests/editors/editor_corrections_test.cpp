// Record editors opened on values the radio cannot hold: each shows them corrected from its load on, OK
// stores what it showed without a refusal, the list's image builds afterwards, and opening and closing
// the record again changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/roam_channel_editor.h"
#include "editors/channel_plan/roam_zone_editor.h"
#include "editors/channel_plan/scan_list_editor.h"
#include "editors/channel_plan/zone_bars_editor.h"
#include "editors/channel_plan/zone_editor.h"
#include "editors/digital_lists/aes_key_editor.h"
#include "editors/digital_lists/contact_editor.h"
#include "editors/digital_lists/encrypt_code_editor.h"
#include "editors/digital_lists/person_editor.h"
#include "link/aes_key_image.h"
#include "link/contact_image.h"
#include "link/encrypt_code_image.h"
#include "link/gps_zone_image.h"
#include "link/memory_image.h"
#include "link/radio_id_zone_image.h"
#include "link/roaming_image.h"
#include "link/scan_image.h"

namespace {

class EditorCorrections : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        CommObjects = {0, 1};  // the codeplug is written, so every list builder runs
        for (int i = 0; i < 4; ++i) {
            ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(i)];
            channel.Valid = 1;
            channel.Name = "Ch " + std::to_string(i + 1);
            Wander_Channel& roaming = cp.RoamingChannelList[static_cast<std::size_t>(i)];
            roaming.Valid = 1;
            roaming.RX_Freq = 430 + i;
            roaming.TX_Freq = 435 + i;
            roaming.WCName = "Roam " + std::to_string(i + 1);
        }
        ZoneData& zone = cp.ZoneList[0];
        zone.Valid = 1;
        zone.ZoneName = "Hills";
        zone.Members.Chs = {0, 1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        zone.Members.CH_Count = 4;
    }

    // Runs one image builder on the codeplug; whether it built.
    bool Builds(const std::function<void(const Codeplug&)>& build) {
        ImageReady = true;
        build(cp);
        return ImageReady;
    }

    // The editor opened on the row and closed with OK: accepted without a message.
    void OpenAndOk(RecordEditorModel& editor, ListKind kind, int32_t row) {
        OpenOn(kind, row);
        editor.Load();
        Ok(editor);
    }
    void Ok(RecordEditorModel& editor) {
        host.messages.clear();
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_TRUE(host.messages.empty()) << Messages().front();
    }
    // Opened and closed again: the codeplug stays as the first OK left it.
    void SecondOkChangesNothing(RecordEditorModel& editor, ListKind kind, int32_t row) {
        const Codeplug corrected = cp;
        OpenAndOk(editor, kind, row);
        EXPECT_TRUE(cp == corrected);
    }
};

std::vector<int16_t> Members(const ZoneMembers& members) {
    return {members.Chs.begin(), members.Chs.begin() + members.CH_Count};
}

TEST_F(EditorCorrections, TheZoneEditorDropsMembersTheRadioCannotHold) {
    const struct {
        const char* what;
        std::vector<int16_t> entries;
        int16_t count;
        std::vector<int16_t> kept;  // empty: the zone is stored not present
        bool refused;               // by the image builder as stored (300 it takes, but reads as the end)
    } cases[] = {
        {"a member -1", {0, -1, 2}, 3, {0, 2}, true},
        {"a member beyond the channel list", {3, 300, 1}, 3, {3, 1}, false},
        {"a count beyond the entries", {1, 2}, 256, {1, 2}, true},
        {"a negative count", {1, 2}, -3, {}, false},
        {"no member the radio holds", {-1, -5}, 2, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZoneData& zone = cp.ZoneList[1];
        zone.Valid = 1;
        zone.ZoneName = "Lake";
        zone.Members.Chs.fill(-1);
        std::copy(c.entries.begin(), c.entries.end(), zone.Members.Chs.begin());
        zone.Members.CH_Count = c.count;
        ASSERT_EQ(Builds(SetCommDataByZone), !c.refused);
        ZoneEditor editor{cp};
        OpenOn(ListKind::Zone, 2);
        editor.Load();
        EXPECT_EQ(editor.members, c.kept);
        Ok(editor);
        EXPECT_EQ(zone.Valid, c.kept.empty() ? 0 : 1);
        if (!c.kept.empty()) {
            EXPECT_EQ(Members(zone.Members), c.kept);
        }
        EXPECT_EQ(zone.ZoneName.text(), "Lake");
        EXPECT_TRUE(Builds(SetCommDataByZone));
        SecondOkChangesNothing(editor, ListKind::Zone, 2);
    }
}

TEST_F(EditorCorrections, TheRoamingZoneEditorDropsMembersTheRadioCannotHold) {
    const struct {
        const char* what;
        std::vector<int16_t> entries;
        int16_t count;
        std::vector<int16_t> kept;
        bool refused;
    } cases[] = {
        {"a member -1", {2, -1, 0}, 3, {2, 0}, true},
        {"a member beyond the roaming channels", {1, 250, 3}, 3, {1, 3}, false},
        {"a count beyond the entries", {0, 1}, 100, {0, 1}, true},
        {"no member the radio holds", {-1}, 1, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RomaZone& zone = cp.RoamingZoneList[0];
        zone.Valid = 1;
        zone.Name = "Coast";
        zone.RomaCH_Index.fill(-1);
        std::copy(c.entries.begin(), c.entries.end(), zone.RomaCH_Index.begin());
        zone.RomaCH_Count = c.count;
        ASSERT_EQ(Builds(SetCommDataByRoam), !c.refused);
        RoamZoneEditor editor{cp};
        OpenOn(ListKind::RoamingZone, 1);
        editor.Load();
        EXPECT_EQ(editor.members, c.kept);
        Ok(editor);
        EXPECT_EQ(zone.Valid, c.kept.empty() ? 0 : 1);
        if (!c.kept.empty()) {
            EXPECT_EQ(std::vector<int16_t>(zone.RomaCH_Index.begin(), zone.RomaCH_Index.begin() + zone.RomaCH_Count),
                      c.kept);
        }
        EXPECT_TRUE(Builds(SetCommDataByRoam));
        SecondOkChangesNothing(editor, ListKind::RoamingZone, 1);
    }
}

TEST_F(EditorCorrections, TheScanListEditorDropsMembersTheRadioCannotHold) {
    const struct {
        const char* what;
        std::vector<int16_t> channels;
        std::vector<int16_t> zones;
        int16_t count;
        std::vector<int16_t> kept;
        bool refused;
    } cases[] = {
        {"a count beyond the entries", {0, 2}, {0, 0}, 256, {0, 2}, true},
        {"a count one beyond the members", {1, 3}, {0, 0}, 3, {1, 3}, true},
        {"a member -1", {0, -1, 3}, {0, 0, 0}, 3, {0, 3}, false},
        {"a zone beyond the zone list", {2, 1}, {300, 0}, 2, {2, 1}, true},  // the zone that holds it
        {"a channel beyond the channel list", {999, 1}, {0, 0}, 2, {1}, false},
        {"no member the radio holds", {-1}, {0}, 1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scan& scan = cp.ScanLists[0];
        scan.valid = 1;
        scan.name = "Patrol";
        scan.Timing.Scn_LookBackTimeA = 20;
        scan.Members.CH_Index.fill(-1);
        scan.Members.Zone_Index.fill(-1);
        std::copy(c.channels.begin(), c.channels.end(), scan.Members.CH_Index.begin());
        std::copy(c.zones.begin(), c.zones.end(), scan.Members.Zone_Index.begin());
        scan.Members.cH_Count = c.count;
        ASSERT_EQ(Builds(SetCommDataByScan), !c.refused);
        ScanListEditor editor{cp};
        OpenOn(ListKind::ScanList, 1);
        editor.Load();
        std::vector<int16_t> shown;
        for (const ScanMemberRef& member : editor.members) shown.push_back(member.channel);
        EXPECT_EQ(shown, c.kept);
        Ok(editor);
        EXPECT_EQ(scan.valid, c.kept.empty() ? 0 : 1);
        if (!c.kept.empty()) {
            const ScanMembers& m = scan.Members;
            EXPECT_EQ(std::vector<int16_t>(m.CH_Index.begin(), m.CH_Index.begin() + m.cH_Count), c.kept);
            EXPECT_TRUE(std::all_of(m.Zone_Index.begin(), m.Zone_Index.begin() + m.cH_Count,
                                    [](int16_t zone) { return zone == 0; }));
        }
        EXPECT_EQ(scan.Timing.Scn_LookBackTimeA, 20);
        EXPECT_TRUE(Builds(SetCommDataByScan));
        SecondOkChangesNothing(editor, ListKind::ScanList, 1);
    }
}

TEST_F(EditorCorrections, TheContactEditorShowsAndStoresWhatTheRadioTakes) {
    const struct {
        const char* what;
        int16_t callType;
        int32_t code;
        int shownType;
        const char* shownId;
        int32_t storedCode;
        bool refused;
    } cases[] = {
        {"call type -1", -1, 100, 0, "100", 100, true},
        {"call type beyond its byte", 300, 100, 255, "100", 100, true},
        {"call ID -1", 0, -1, 0, "0", 0, true},
        {"call ID beyond eight digits", 1, 123456789, 1, "16776415", 16776415, true},
        // The ID box's rule, which every OK applies, is shown from the load on.
        {"call ID between the highest and all call", 1, 16777000, 1, "16776415", 16776415, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DigiContactData& contact = cp.ContactList[1];
        contact.Valid = 1;
        contact.Name = "Depot";
        contact.Call_Type = c.callType;
        contact.Code = c.code;
        ASSERT_EQ(Builds(SetCommDataByContact), !c.refused);
        ContactEditor editor{cp};
        OpenOn(ListKind::Contact, 2);
        editor.Load();
        EXPECT_EQ(editor.callType, c.shownType);
        EXPECT_EQ(editor.texts[ContactEditor::kIdBox], c.shownId);
        Ok(editor);
        EXPECT_EQ(contact.Valid, 1);
        EXPECT_EQ(contact.Call_Type, c.shownType);
        EXPECT_EQ(contact.Code, c.storedCode);
        EXPECT_TRUE(Builds(SetCommDataByContact));
        SecondOkChangesNothing(editor, ListKind::Contact, 2);
    }

    // New's first contact holds ID 0, which the radio holds: OK keeps it.
    DigiContactData& first = cp.ContactList[0];
    first.Valid = 1;
    first.Call_Type = 1;
    first.Name = "Contact 1";
    first.Code = 0;
    const Codeplug before = cp;
    ContactEditor editor{cp};
    OpenAndOk(editor, ListKind::Contact, 1);
    EXPECT_TRUE(cp == before);
}

TEST_F(EditorCorrections, TheRadioIdEditorShowsAndStoresWhatTheRadioTakes) {
    const struct {
        const char* what;
        int32_t code;
        int16_t cc;
        const char* shownNumber;
        int shownCc;
        int32_t storedCode;
        bool refused;
    } cases[] = {
        {"number -1", -1, 3, "1", 3, 1, true},
        {"number 0", 0, 3, "1", 3, 1, false},
        {"number beyond eight digits", 123456789, 3, "16776415", 3, 16776415, true},
        {"colour code -1", 1001, -1, "1001", 0, 1001, true},
        {"colour code beyond 15", 1001, 20, "1001", 15, 1001, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SelfCodeData& id = cp.RadioIdList[0];
        id.Valid = 1;
        id.Name = "Mobile";
        id.Code = c.code;
        id.CC = c.cc;
        ASSERT_EQ(Builds(SetCommDataByPerson), !c.refused);
        PersonEditor editor{cp};
        OpenOn(ListKind::RadioId, 1);
        editor.Load();
        EXPECT_EQ(editor.numberText, c.shownNumber);
        EXPECT_EQ(editor.colourCode, c.shownCc);
        Ok(editor);
        EXPECT_EQ(id.Valid, 1);
        EXPECT_EQ(id.Code, c.storedCode);
        EXPECT_EQ(id.CC, c.shownCc);
        EXPECT_TRUE(Builds(SetCommDataByPerson));
        SecondOkChangesNothing(editor, ListKind::RadioId, 1);
    }

    // A corrected number another radio ID holds moves on to the nearest free one: OK is not refused
    // as a repeat of a number the user never typed.
    const struct {
        int32_t code;
        std::vector<int32_t> others;
        const char* shown;
    } taken[] = {
        {-1, {1}, "2"},
        {-1, {1, 2, 3}, "4"},
        {123456789, {16776415}, "16776414"},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.shown);
        for (std::size_t i = 0; i < c.others.size(); ++i) {
            SelfCodeData& other = cp.RadioIdList[i + 1];
            other.Valid = 1;
            other.Name = "Other " + std::to_string(i);
            other.Code = c.others[i];
        }
        cp.RadioIdList[0].Code = c.code;
        PersonEditor editor{cp};
        OpenOn(ListKind::RadioId, 1);
        editor.Load();
        EXPECT_EQ(editor.numberText, c.shown);
        Ok(editor);
        EXPECT_EQ(std::to_string(cp.RadioIdList[0].Code), c.shown);
        SecondOkChangesNothing(editor, ListKind::RadioId, 1);
        for (std::size_t i = 0; i < c.others.size(); ++i) cp.RadioIdList[i + 1] = {};
    }
}

TEST_F(EditorCorrections, TheRoamingChannelEditorShowsAChoicePastItsListsAsTheNearestItAndStoresIt) {
    const struct {
        uint8_t cc;
        uint8_t slot;
        int shownCc;
        int shownSlot;
    } cases[] = {
        {17, 1, 16, 1},  // past "any" colour code
        {200, 3, 16, 2},
        {15, 9, 15, 2},  // past "either slot"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cc));
        Wander_Channel& roaming = cp.RoamingChannelList[0];
        roaming.CC = c.cc;
        roaming.Slot = c.slot;
        RoamChannelEditor editor{cp};
        OpenOn(ListKind::RoamingChannel, 1);
        editor.Load();
        EXPECT_EQ(editor.colourCode, c.shownCc);
        EXPECT_EQ(editor.slot, c.shownSlot);
        Ok(editor);
        EXPECT_EQ(roaming.CC, c.shownCc);
        EXPECT_EQ(roaming.Slot, c.shownSlot);
        EXPECT_EQ(roaming.RX_Freq, 430);
        EXPECT_TRUE(Builds(SetCommDataByRoam));
        SecondOkChangesNothing(editor, ListKind::RoamingChannel, 1);
    }
}

TEST_F(EditorCorrections, TheKeyEditorsShowAndStoreWhatTheRadioTakes) {
    const struct {
        const char* stored;
        const char* shown;
    } keys[] = {{"1x2", "12"}, {" AB CD ", "ABCD"}, {"-1", "1"}, {"zz", ""}};
    for (const auto& c : keys) {
        SCOPED_TRACE(c.stored);
        EMG_Code32& key = cp.AesKeyList[4];
        key.key_id = 7;
        key.EMG_Key = c.stored;
        key.aes_key_num = 3;
        ASSERT_FALSE(Builds(SetCommDataByAesKey));
        AesKeyEditor editor{cp};
        OpenOn(ListKind::AesKey, 5);
        editor.Load();
        EXPECT_EQ(editor.keyText, c.shown);
        Ok(editor);
        EXPECT_EQ(key.EMG_Key.text(), c.shown);
        EXPECT_EQ(key.aes_key_num, std::string(c.shown).size());
        EXPECT_EQ(key.key_id, 7);
        EXPECT_TRUE(Builds(SetCommDataByAesKey));
        SecondOkChangesNothing(editor, ListKind::AesKey, 5);
    }

    const struct {
        int32_t normal, enhanced;
        const char* shownNormal;
        const char* shownEnhanced;
        int32_t storedNormal, storedEnhanced;
    } codes[] = {
        {-1, 0x1234, "0000", "1234", 0, 0x1234},
        {0x10000, -70000, "FFFF", "0000", 0xFFFF, 0},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.normal);
        EMG_Code& code = cp.EncryptCodeList[2];
        code.Code_N = c.normal;
        code.Code_E = c.enhanced;
        ASSERT_FALSE(Builds(SetCommDataByEMG_Code));
        EncryptCodeEditor editor{cp};
        OpenOn(ListKind::EncryptCode, 3);
        editor.Load();
        EXPECT_EQ(editor.normalText, c.shownNormal);
        EXPECT_EQ(editor.enhancedText, c.shownEnhanced);
        Ok(editor);
        EXPECT_EQ(code.Code_N, c.storedNormal);
        EXPECT_EQ(code.Code_E, c.storedEnhanced);
        EXPECT_TRUE(Builds(SetCommDataByEMG_Code));
        SecondOkChangesNothing(editor, ListKind::EncryptCode, 3);
    }
}

TEST_F(EditorCorrections, ThePositionZoneEditorShowsAndStoresWhatTheRadioTakes) {
    using Coord = std::array<int16_t, 8>;
    const struct {
        const char* what;
        Coord stored;
        Coord kept;
        const char* shownLatitude;  // the decimal box the dialog opens on
        bool refused;
    } cases[] = {
        {"every part -1", {-1, -1, -1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0, 0, 0}, "0.00000", true},
        // Corrected past the pole and the date line, the position is held to them as the boxes hold it.
        {"parts beyond their ranges", {95, 75, 120, 2, 200, 10, 50, 3}, {90, 0, 0, 1, 180, 0, 0, 1}, "90.00000",
         false},
        {"minutes beyond theirs", {45, 61, -2, 0, 10, 30, 0, 0}, {45, 59, 0, 0, 10, 30, 0, 0}, "45.98333", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GpsZoneRec& entry = cp.GpsZoneList[0];
        entry.OnOff = 1;
        entry.Zone = 0;
        entry.Distance = -1;
        entry.Coord = c.stored;
        ASSERT_EQ(Builds(SetCommDataByGpsZone), !c.refused);
        ZoneBarsEditor editor{cp};
        OpenOn(ListKind::GpsZone, 1);
        editor.Load();
        EXPECT_EQ(editor.coordinates[ZoneBarsEditor::Latitude].decimalText, c.shownLatitude);
        EXPECT_EQ(editor.distanceText, "10");
        Ok(editor);
        EXPECT_EQ(entry.Coord, c.kept);
        EXPECT_EQ(entry.Distance, 10);
        EXPECT_TRUE(Builds(SetCommDataByGpsZone));
        SecondOkChangesNothing(editor, ListKind::GpsZone, 1);
    }
}

}  // namespace
