// A record editor's commit stores only what the user changed: without an edit the record stays byte
// for byte as stored (texts without their NUL, codes and digit counts the boxes cannot show, unused
// member entries, the members' order), and with an edit the fields the user left keep their stored
// values, except where a call-type or accessory rule corrects them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_reset.h"
#include "editor_test_fixture.h"
#include "editors/channel_plan/roam_channel_editor.h"
#include "editors/channel_plan/roam_zone_editor.h"
#include "editors/channel_plan/scan_list_editor.h"
#include "editors/digital_lists/address_book_editor.h"
#include "editors/digital_lists/aes_key_editor.h"
#include "editors/digital_lists/contact_editor.h"
#include "editors/digital_lists/encrypt_code_editor.h"
#include "editors/digital_lists/gcall_editor.h"
#include "core/signalling_records.h"
#include "core/settings_records.h"
#include "editors/edited_record.h"
#include "support/sample_codeplug.h"

namespace {

// The merge on its own, on a group-call list: name "Team" with members 10, 11, 12 stored, and an
// editor that wrote them after its load as 11, 10, 12 with a NUL after the name.
TEST(EditedFields, OnlyTheFieldsTheUserEditedReachTheRecord) {
    GCall stored;
    stored.Valid = 1;
    stored.G_Name = "Team";
    stored.G_Count = 3;
    stored.G_List.fill(0);
    stored.G_List[0] = 10, stored.G_List[1] = 11, stored.G_List[2] = 12;
    GCall loaded = stored;
    loaded.G_Name = std::string("Team") + '\0';
    loaded.G_List.fill(-1);
    loaded.G_List[0] = 11, loaded.G_List[1] = 10, loaded.G_List[2] = 12;

    const struct {
        const char* what;
        std::string name;  // what the commit wrote
        std::vector<int32_t> members;
        bool present;  // the stored record was present
        std::vector<std::string_view> marked;
        bool edited;
        std::string storedName;  // the name's raw characters afterwards
        std::vector<int32_t> storedMembers;
    } cases[] = {
        {"nothing changed", std::string("Team") + '\0', {11, 10, 12}, true, {}, false, "Team", {10, 11, 12}},
        {"the name changed", std::string("Crew") + '\0', {11, 10, 12}, true, {}, true, std::string("Crew") + '\0',
         {10, 11, 12}},
        {"a member removed: the count goes with the list", std::string("Team") + '\0', {11, 12}, true, {}, true,
         "Team", {11, 12}},
        {"a new record stands whole", std::string("Crew") + '\0', {11, 10, 12}, false, {}, true,
         std::string("Crew") + '\0', {11, 10, 12}},
        {"a new record left as loaded stays absent", std::string("Team") + '\0', {11, 10, 12}, false, {}, false,
         "Team", {10, 11, 12}},
        {"a marked field is written though its form did not change", std::string("Team") + '\0', {11, 10, 12}, true,
         {"G_List"}, true, "Team", {11, 10, 12}},
    };
    for (const auto& c : cases) {
        GCall original = stored;
        original.Valid = static_cast<int16_t>(c.present ? 1 : 0);
        GCall entry = original;
        GCall base = loaded;
        base.Valid = original.Valid;
        EditedRecordOf<GCall> record([&entry]() -> GCall& { return entry; });
        record.TakeStored();
        entry = base;
        record.TakeLoaded();
        EXPECT_TRUE(entry == original) << c.what;

        entry.Valid = c.present || c.edited ? 1 : 0;
        entry.G_Name = c.name;
        entry.G_List.fill(-1);
        entry.G_Count = static_cast<int16_t>(c.members.size());
        for (std::size_t i = 0; i < c.members.size(); ++i) entry.G_List[i] = c.members[i];
        EditedFields edits{true};
        for (const std::string_view field : c.marked) edits.Mark(field);

        EXPECT_EQ(record.Keep(edits), c.edited) << c.what;
        EXPECT_EQ(entry.G_Name.raw().substr(0, c.storedName.size()), c.storedName) << c.what;
        EXPECT_EQ(entry.G_Count, static_cast<int16_t>(c.storedMembers.size())) << c.what;
        for (std::size_t i = 0; i < c.storedMembers.size(); ++i) EXPECT_EQ(entry.G_List[i], c.storedMembers[i]) << c.what;
        if (!c.edited) {
            EXPECT_TRUE(entry == original) << c.what;
        }
    }
}

// Fields written together are named once and apply in every record holding all of them, at any depth:
// a DTMF code's digits and length, entry by entry; the alarm's ID code with its tone type.
TEST(EditedFields, AGroupIsWrittenWholeInTheRecordThatHoldsIt) {
    DTMFData stored;
    for (auto& code : stored.DTMFCodes) {
        code.Code = "12 ";
        code.Length = 3;
    }
    DTMFData loaded = stored;
    for (auto& code : loaded.DTMFCodes) code.Code = "12";  // the form the page writes
    DTMFData written = loaded;
    written.DTMFCodes[4].Length = 2;  // the user shortened code 5 only
    written.DTMFCodes[4].Code = "12";
    EditedFields().Keep(written, stored, loaded);
    EXPECT_TRUE(written.DTMFCodes[4].Code == FixedText<16>("12")) << "written with its length";
    EXPECT_EQ(written.DTMFCodes[4].Length, 2);
    EXPECT_TRUE(written.DTMFCodes[3] == stored.DTMFCodes[3]) << "another code keeps its stored form";

    Alert_Information alarm;
    alarm.ToneType = 0;
    alarm.Tone_ID = 7;
    Alert_Information shown = alarm;
    shown.Tone_ID = 0;  // no code listed for "none": the box writes the first
    Alert_Information edited = shown;
    edited.ToneType = 1;  // the user picked DTMF; its list shows code 1
    EditedFields().Keep(edited, alarm, shown);
    EXPECT_EQ(edited.ToneType, 1);
    EXPECT_EQ(edited.Tone_ID, 0);
    Alert_Information untouched = shown;
    EditedFields().Keep(untouched, alarm, shown);
    EXPECT_TRUE(untouched == alarm);
}

class UntouchedCommitTest : public EditorTest {};

TEST_F(UntouchedCommitTest, AnEncryptionCodeZeroStaysZero) {
    ResetEncryptCodes(cp);
    cp.EncryptCodeList[2] = {0, 0x1234};
    EncryptCodeEditor editor{cp};
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
        OpenOn(ListKind::EncryptCode, 3);
        editor.Load();
        EXPECT_EQ(editor.normalText, "0000");
        editor.Commit(action);
        EXPECT_TRUE((cp.EncryptCodeList[2] == EMG_Code{0, 0x1234}));
    }
    // The enhanced code changed: the normal code the user left stays 0.
    OpenOn(ListKind::EncryptCode, 3);
    editor.Load();
    editor.EnterEnhancedBox();
    editor.enhancedText = "42";
    editor.Commit(PendingAction::Ok);
    EXPECT_TRUE((cp.EncryptCodeList[2] == EMG_Code{0, 0x42}));
}

TEST_F(UntouchedCommitTest, AnAesKeyKeepsItsNulAndItsDigits) {
    EMG_Code32& key = cp.AesKeyList[4];
    key.key_id = 5;
    key.EMG_Key = std::string("0A1B") + '\0';
    key.aes_key_num = 4;
    const EMG_Code32 stored = key;
    AesKeyEditor editor{cp};
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
        OpenOn(ListKind::AesKey, 5);
        editor.Load();
        editor.Commit(action);
        EXPECT_TRUE(key == stored);
    }
    // Only the key number changed: the key's text stays in its stored form.
    OpenOn(ListKind::AesKey, 5);
    editor.Load();
    ASSERT_TRUE(editor.ChooseKeyId(9));
    editor.Commit(PendingAction::Ok);
    EXPECT_EQ(key.key_id, 9);
    EXPECT_TRUE(key.EMG_Key == stored.EMG_Key);
    EXPECT_EQ(key.aes_key_num, 4);
}

class GroupListCommitTest : public UntouchedCommitTest {
  protected:
    void SetUp() override {
        UntouchedCommitTest::SetUp();
        ResetContacts(cp);
        ResetGroupCallLists(cp);
        // Contacts 10, 11 and 12 sort by name as 11, 10, 12.
        PutContact(cp, 10, 910, 1, "Bravo");
        PutContact(cp, 11, 911, 1, "Alpha");
        PutContact(cp, 12, 912, 1, "Charlie");
        GCall& list = cp.GroupCallList[10];
        list.Valid = 1;
        list.G_Name = std::string("Team") + '\0';
        list.G_Count = 3;
        list.G_List.fill(0);  // a radio read's unused entries
        list.G_List[0] = 10, list.G_List[1] = 11, list.G_List[2] = 12;
        // Lists 1, 4 and 7 share its name.
        for (const std::size_t other : {0, 3, 6}) cp.GroupCallList[other] = list;
    }
};

TEST_F(GroupListCommitTest, PreviousNextAndOkKeepTheMembersInTheirOrder) {
    const GCall stored = cp.GroupCallList[10];
    GCallEditor editor{cp};
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
        OpenOn(ListKind::GroupCall, 11);
        editor.Load();
        EXPECT_EQ(editor.members, (std::vector<int32_t>{11, 10, 12}));  // shown in name order
        EXPECT_NE(editor.Commit(action).end, CommitEnd::Refused);
        EXPECT_TRUE(cp.GroupCallList[10] == stored);
    }
    EXPECT_TRUE(host.messages.empty());
    // Renamed only: the members keep the stored order.
    OpenOn(ListKind::GroupCall, 11);
    editor.Load();
    editor.nameText = "Crew";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.GroupCallList[10].G_Name.text(), "Crew");
    EXPECT_EQ(cp.GroupCallList[10].G_List, stored.G_List);
}

TEST_F(UntouchedCommitTest, ARoamingChannelKeepsItsNameAsStored) {
    Wander_Channel& channel = cp.RoamingChannelList[1];
    channel.Valid = 1;
    channel.RX_Freq = 431.5;
    channel.TX_Freq = 436.5;
    channel.CC = 3;
    channel.Slot = 1;
    channel.WCName = std::string("Hill") + '\0';
    const Wander_Channel stored = channel;
    RoamChannelEditor editor{cp};
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
        OpenOn(ListKind::RoamingChannel, 2);
        editor.Load();
        EXPECT_NE(editor.Commit(action).end, CommitEnd::Refused);
        EXPECT_TRUE(channel == stored);
    }
}

TEST_F(UntouchedCommitTest, AnAddressBookEntryWithoutDigitsStays) {
    CommunicationUnit& entry = cp.AddressBook[0];
    entry.Valid = 1;
    entry.CallID = "5551234";
    entry.Num = 0;
    entry.CBName = "Home";
    const CommunicationUnit stored = entry;
    AddressBookEditor editor{cp};
    for (const PendingAction action : {PendingAction::Ok, PendingAction::Next}) {
        OpenOn(ListKind::AddressBook, 1);
        editor.Load();
        EXPECT_NE(editor.Commit(action).end, CommitEnd::Refused);
        EXPECT_TRUE(entry == stored);
    }
}

TEST_F(UntouchedCommitTest, ScanListsAndRoamingZonesKeepTheirUnusedEntries) {
    for (int i = 0; i < 4; ++i) {
        cp.ChannelList[static_cast<std::size_t>(i)].Valid = 1;
        cp.ChannelList[static_cast<std::size_t>(i)].Name = "Ch " + std::to_string(i);
    }
    ZoneData& zone = cp.ZoneList[0];
    zone.Valid = 1;
    zone.ZoneName = "Town";
    zone.Members.CH_Count = 3;
    zone.Members.Chs = {2, 0, 1};
    Scan& scan = cp.ScanLists[1];
    scan.valid = 1;
    scan.name = "All";
    scan.Members.cH_Count = 2;
    scan.Members.CH_Index.fill(0);  // as a radio read leaves them
    scan.Members.Zone_Index.fill(0);
    scan.Members.CH_Index[0] = 2, scan.Members.CH_Index[1] = 1;
    const Scan storedScan = scan;
    ScanListEditor scanEditor{cp};

    for (int i = 0; i < 3; ++i) {
        cp.RoamingChannelList[static_cast<std::size_t>(i)].Valid = 1;
        cp.RoamingChannelList[static_cast<std::size_t>(i)].WCName = "Hop " + std::to_string(i);
    }
    RomaZone& roam = cp.RoamingZoneList[1];
    roam.Valid = 1;
    roam.Name = "Roam";
    roam.RomaCH_Count = 2;
    roam.RomaCH_Index.fill(0);
    roam.RomaCH_Index[0] = 2, roam.RomaCH_Index[1] = 1;
    const RomaZone storedRoam = roam;
    RoamZoneEditor roamEditor{cp};

    for (const PendingAction action : {PendingAction::Ok, PendingAction::Previous, PendingAction::Next}) {
        OpenOn(ListKind::ScanList, 2);
        scanEditor.Load();
        EXPECT_NE(scanEditor.Commit(action).end, CommitEnd::Refused);
        EXPECT_TRUE(scan == storedScan);
        OpenOn(ListKind::RoamingZone, 2);
        roamEditor.Load();
        EXPECT_NE(roamEditor.Commit(action).end, CommitEnd::Refused);
        EXPECT_TRUE(roam == storedRoam);
    }
    // Renamed only: the members and their unused entries stay as stored.
    OpenOn(ListKind::ScanList, 2);
    scanEditor.Load();
    scanEditor.nameText = "Some";
    scanEditor.Commit(PendingAction::Ok);
    EXPECT_EQ(scan.name.text(), "Some");
    EXPECT_TRUE(scan.Members == storedScan.Members);
    OpenOn(ListKind::RoamingZone, 2);
    roamEditor.Load();
    roamEditor.nameText = "Other";
    roamEditor.Commit(PendingAction::Ok);
    EXPECT_EQ(roam.Name.text(), "Other");
    EXPECT_EQ(roam.RomaCH_Index, storedRoam.RomaCH_Index);
}

// The call-type rule's corrections are stored by every commit; the fields the user left stay as stored.
TEST_F(UntouchedCommitTest, AContactKeepsTheCallTypeRulesCorrections) {
    ResetContacts(cp);
    DigiContactData& group = cp.ContactList[1];
    PutContact(cp, 1, 4321, 1, "Crew");
    group.Ring = 1;  // a group call has no ring
    group.City = "Town";  // stored without its NUL
    const DigiContactData stored = group;
    ContactEditor editor{cp};
    OpenOn(ListKind::Contact, 2);
    editor.Load();
    editor.Commit(PendingAction::Ok);
    DigiContactData corrected = stored;
    corrected.Ring = 0;
    EXPECT_TRUE(group == corrected);

    OpenOn(ListKind::Contact, 2);
    editor.Load();
    editor.texts[ContactEditor::kNameBox] = "Crew 2";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(group.Name.text(), "Crew 2");
    EXPECT_EQ(group.Ring, 0);
    EXPECT_TRUE(group.City == stored.City);
}

}  // namespace
