#include "editors/digital_lists/contact_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "core/data_reset.h"
#include "core/program_records.h"
#include "core/record_access.h"
#include "core/record_bytes.h"
#include "editor_test_fixture.h"
#include "support/sample_codeplug.h"

namespace {

using E = ContactEditor;
constexpr int16_t kPrivate = 0;
constexpr int16_t kGroup = 1;
constexpr int16_t kAll = 2;
constexpr int32_t kAllCallId = DigiContactData::kAllCallId;

// Record 1 the only group contact, 2 a private one, 3 the all-call one; the rest empty.
class ContactEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        Fill();
    }
    void Fill() {
        OptionBlock = {};
        ResetContacts(cp);
        Put(0, 100, kGroup, "Dispatch");
        Put(1, 200, kPrivate, "Alice");
        Put(2, kAllCallId, kAll, "Everyone");
        host.messages.clear();
    }
    void TearDown() override {
        OptionBlock = {};
        EditorTest::TearDown();
    }

    void Put(std::size_t index, int32_t code, int16_t type, const std::string& name) {
        PutContact(cp, index, code, type, name);
    }

    ContactEditor& Open(int32_t row) {
        OpenOn(ListKind::Contact, row);
        editor.Load();
        return editor;
    }

    // Types the ID as the user would: entering the box, then leaving it.
    std::optional<Refusal> TypeId(const std::string& text) {
        editor.EnterIdBox();
        editor.texts[E::kIdBox] = text;
        return editor.LeaveIdBox();
    }

    ContactEditor editor{cp};
};

std::vector<uint8_t> BytesOf(const DigiContactData& contact) {
    std::vector<uint8_t> bytes;
    EncodeRecord(contact, bytes);
    return bytes;
}

TEST_F(ContactEditorTest, LeavingTheIdBoxNormalisesAndClamps) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"20000000", "16776415"},
                 {"16776415", "16776415"},
                 {"16776416", "16776415"},
                 {"007", "7"},
                 {"0", "0"},
                 {"abc", ""},
                 {"12a", ""},
                 {"", ""}};
    Open(2);
    for (const auto& c : cases) {
        EXPECT_EQ(TypeId(c.typed), std::nullopt) << c.typed;
        EXPECT_EQ(editor.texts[E::kIdBox], c.shown) << c.typed;
        EXPECT_EQ(editor.callType, kPrivate) << c.typed;
    }
    // The commit applies the rule to whatever the box holds.
    editor.texts[E::kIdBox] = "0042";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.ContactList[1].Code, 42);
}

TEST_F(ContactEditorTest, LoadShowsTheRecordOrAProposalForAnEmptyOne) {
    cp.ContactList[1].City = std::string("Springfield") + '\0';
    cp.ContactList[1].Remarks = "Night shift";
    cp.ContactList[1].Ring = 1;
    Open(2);
    EXPECT_EQ(editor.texts[E::kIdBox], "200");
    EXPECT_EQ(editor.texts[E::kNameBox], "Alice");
    EXPECT_EQ(editor.texts[E::kFirstOptionalBox], "Springfield");
    EXPECT_EQ(editor.texts[E::kFirstOptionalBox + 4], "Night shift");
    EXPECT_EQ(editor.callType, kPrivate);
    EXPECT_EQ(editor.ring, 1);
    EXPECT_TRUE(editor.ringEnabled);
    EXPECT_TRUE(editor.idEnabled);
    EXPECT_EQ(editor.Caption("Contact"), "Contact---2");

    // The all-call contact's ID box is locked.
    Open(3);
    EXPECT_EQ(editor.callType, kAll);
    EXPECT_EQ(editor.texts[E::kIdBox], "16777215");
    EXPECT_FALSE(editor.idEnabled);
    EXPECT_FALSE(editor.ringEnabled);
    EXPECT_EQ(editor.Steps(), (StepButtons{true, true}));

    // Next into an empty record: no ID, no optional text, a free proposed name, a group call.
    Put(4, 500, kPrivate, "Contact 1");
    cp.ContactList[3].City = "Stale";
    EXPECT_EQ(editor.Commit(PendingAction::Next).end, CommitEnd::Moved);
    EXPECT_EQ(editor.texts[E::kIdBox], "");
    EXPECT_EQ(editor.texts[E::kNameBox], "Contact 2");
    EXPECT_EQ(editor.texts[E::kFirstOptionalBox], "");
    EXPECT_EQ(editor.callType, kGroup);
    EXPECT_EQ(editor.ring, 0);
    EXPECT_FALSE(editor.ringEnabled);
    EXPECT_TRUE(editor.idEnabled);

    EXPECT_EQ(Open(1).Steps(), (StepButtons{false, true}));
    EXPECT_EQ(Open(1000).Steps(), (StepButtons{true, false}));
}

TEST_F(ContactEditorTest, TheAllCallIdGoesToOneContactOnly) {
    const struct {
        const char* name;
        bool holderPresent;  // record 3 holds the all-call ID
        int32_t row;         // row 4: a second contact stored as an all-call one
        const char* typed;   // typed into the ID box, or nullptr
        int chosen;          // the call type chosen instead, or -1
        int16_t type;
        const char* id;
        bool idEnabled;
        bool ringEnabled;
        bool refused;
    } cases[] = {
        {"typed while free", false, 2, "16777215", -1, kAll, "16777215", false, false, false},
        {"typed while taken", true, 2, "16777215", -1, kPrivate, "200", true, true, true},
        {"typed by a group while taken", true, 1, "016777215", -1, kGroup, "100", true, false, true},
        {"chosen while free", false, 2, nullptr, kAll, kAll, "16777215", false, false, false},
        {"chosen while taken", true, 2, nullptr, kAll, kGroup, "200", true, false, false},
        {"all call made private", true, 3, nullptr, kPrivate, kPrivate, "", true, true, false},
        {"all call made a group", true, 3, nullptr, kGroup, kGroup, "", true, false, false},
        {"a second all call loads", true, 4, nullptr, -1, kGroup, "", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        if (!c.holderPresent) cp.ContactList[2].Valid = 0;
        if (c.row == 4) Put(3, kAllCallId, kAll, "Second");
        const Codeplug before = cp;
        Open(c.row);
        if (c.typed != nullptr) {
            editor.EnterIdBox();
            const std::string entered = editor.texts[E::kIdBox];
            editor.texts[E::kIdBox] = c.typed;
            const auto refusal = editor.LeaveIdBox();
            EXPECT_EQ(refusal.has_value(), c.refused);
            if (refusal) {
                EXPECT_EQ(*refusal, (Refusal{99001, E::kIdBox}));
                EXPECT_EQ(editor.texts[E::kIdBox], entered);
            }
        }
        if (c.chosen >= 0) editor.ChooseCallType(c.chosen);
        EXPECT_EQ(editor.callType, c.type);
        EXPECT_EQ(editor.texts[E::kIdBox], c.id);
        EXPECT_EQ(editor.idEnabled, c.idEnabled);
        EXPECT_EQ(editor.ringEnabled, c.ringEnabled);
        EXPECT_EQ(editor.ring, 0);
        EXPECT_TRUE(cp == before);
    }
}

TEST_F(ContactEditorTest, ATakenAllCallIdAtTheCommitIsRefusedAndTheContactKept) {
    Open(2);
    editor.texts[E::kIdBox] = "16777215";  // still in the box as OK is pressed
    const Codeplug before = cp;
    const CommitResult refused = editor.Commit(PendingAction::Ok);
    EXPECT_EQ(refused.end, CommitEnd::Refused);
    EXPECT_EQ(refused.refusal, (Refusal{99001, E::kIdBox}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"The ID is already used. Enter another ID."});
    EXPECT_TRUE(cp == before);
    EXPECT_EQ(editor.texts[E::kIdBox], "200");
    EXPECT_EQ(editor.callType, kPrivate);

    // The next OK stores the contact with the ID it had: nothing was deleted.
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.ContactList[1].Valid, 1);
    EXPECT_EQ(cp.ContactList[1].Code, 200);
}

TEST_F(ContactEditorTest, ACallIdRepeatsOnlyWithinItsCallType) {
    const struct {
        int type;
        const char* id;
        int32_t key;
    } cases[] = {
        {kPrivate, "200", 99001},                             // Alice
        {kGroup, "100", 99001},                               // Dispatch
        {kPrivate, "100", 0},                                 // a private contact may share the group's ID
        {kGroup, "200", 0},       {kPrivate, "0200", 99001},  // compared as numbers once the leave rule has run
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + std::string(" type ") + std::to_string(c.type));
        Fill();
        Open(5);
        editor.ChooseCallType(c.type);
        editor.texts[E::kIdBox] = c.id;
        editor.texts[E::kNameBox] = "Fresh";
        const Codeplug before = cp;
        const CommitResult result = editor.Commit(PendingAction::Ok);
        if (c.key == 0) {
            EXPECT_EQ(result.end, CommitEnd::Close);
            EXPECT_EQ(cp.ContactList[4].Call_Type, c.type);
            EXPECT_EQ(cp.ContactList[4].Valid, 1);
        } else {
            EXPECT_EQ(result.end, CommitEnd::Refused);
            EXPECT_EQ(result.refusal, (Refusal{c.key, E::kIdBox}));
            EXPECT_TRUE(cp == before);
        }
    }
}

TEST_F(ContactEditorTest, TheOnlyGroupContactKeepsItsIdNameAndType) {
    const struct {
        const char* name;
        const char* id;
        const char* contactName;
        int type;
        int box;
    } cases[] = {
        {"empty ID", "", "Dispatch", kGroup, E::kIdBox},
        {"ID not a number", "abc", "Dispatch", kGroup, E::kIdBox},
        {"empty name", "100", "", kGroup, E::kNameBox},
        {"blank name", "100", "   ", kGroup, E::kNameBox},
        {"private call", "100", "Dispatch", kPrivate, E::kCallTypeBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        Open(1);
        editor.texts[E::kIdBox] = c.id;
        editor.texts[E::kNameBox] = c.contactName;
        editor.ChooseCallType(c.type);
        const Codeplug before = cp;
        const CommitResult result = editor.Commit(PendingAction::Ok);
        EXPECT_EQ(result.end, CommitEnd::Refused);
        EXPECT_EQ(result.refusal, (Refusal{99006, c.box}));
        EXPECT_TRUE(cp == before);
        EXPECT_EQ(host.messages.size(), 1u);
    }
    // All call is out of reach while another holds it: the choice falls back to a group call.
    Fill();
    Open(1);
    editor.ChooseCallType(kAll);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);

    // With a second group contact either of them may go.
    Put(4, 500, kGroup, "Team");
    Open(1);
    editor.texts[E::kNameBox] = "";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(cp.ContactList[0].Valid, 0);
    EXPECT_EQ(cp.ContactList[0].Name.text(), "Dispatch");  // the other fields keep their values
    EXPECT_EQ(cp.ContactList[0].Code, 100);
}

TEST_F(ContactEditorTest, RepeatedNamesAreRefusedUnlessAllowed) {
    for (const int16_t allow : {int16_t{0}, int16_t{-1}, int16_t{1}}) {
        SCOPED_TRACE(allow);
        Fill();
        AllowSameName = allow;
        Open(5);
        editor.ChooseCallType(kPrivate);
        editor.texts[E::kIdBox] = "300";
        editor.texts[E::kNameBox] = "Alice ";
        const CommitResult result = editor.Commit(PendingAction::Ok);
        if (allow > 0) {
            EXPECT_EQ(result.end, CommitEnd::Close);
            EXPECT_EQ(cp.ContactList[4].Name.text(), "Alice");
        } else {
            EXPECT_EQ(result.end, CommitEnd::Refused);
            EXPECT_EQ(result.refusal, (Refusal{99000, E::kNameBox}));
            EXPECT_FALSE(IsPresent(cp.ContactList[4]));
        }
    }
    AllowSameName = 0;
}

TEST_F(ContactEditorTest, HiddenTextsAndRingsOutOfReachAreWrittenAsTheRulesSay) {
    DigiContactData& alice = cp.ContactList[1];
    alice.City = "Springfield";
    alice.CallSign = "AB1CD";
    alice.Prov = "Ohio";
    alice.Country = "Freedonia";
    alice.Remarks = "Night shift";
    for (int box = 0; box < E::kBoxes; ++box) EXPECT_EQ(E::IsBoxShown(box), box < E::kFirstOptionalBox) << box;
    OptionBlock.Bytes[OptionBlockData::kStateColumn] = 1;
    EXPECT_TRUE(E::IsBoxShown(E::kFirstOptionalBox + 2));
    EXPECT_FALSE(E::IsBoxShown(E::kFirstOptionalBox + 3));
    OptionBlock.Bytes[OptionBlockData::kStateColumn] = 0;

    const struct {
        int16_t type;
        int16_t storedRing;
        uint8_t vibration;
        int items;
        int16_t shown;
        int16_t written;
    } cases[] = {
        {kPrivate, 1, 0, 2, 1, 1},  {kPrivate, 3, 0, 2, 0, 0}, {kPrivate, 3, 1, 4, 3, 3},
        {kPrivate, -1, 1, 4, 0, 0}, {kGroup, 3, 1, 4, 0, 0},   {kPrivate, 2, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " ring " + std::to_string(c.storedRing));
        OptionBlock.Bytes[OptionBlockData::kVibration] = c.vibration;
        alice.Call_Type = c.type;
        alice.Ring = c.storedRing;
        Open(2);
        EXPECT_EQ(E::RingItems(), c.items);
        EXPECT_EQ(editor.ring, c.shown);
        EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
        EXPECT_EQ(alice.Ring, c.written);
        EXPECT_EQ(alice.City.text(), "Springfield");
        EXPECT_EQ(alice.CallSign.text(), "AB1CD");
        EXPECT_EQ(alice.Prov.text(), "Ohio");
        EXPECT_EQ(alice.Country.text(), "Freedonia");
        EXPECT_EQ(alice.Remarks.text(), "Night shift");
    }
}

TEST_F(ContactEditorTest, EveryCommitRepairsWhatNamesTheContact) {
    Put(4, 500, kGroup, "Team");
    GCall& list = cp.GroupCallList[0];
    list.Valid = 1;
    list.G_Name = "Crew";
    list.G_Count = 2;
    list.G_List[0] = 0;
    list.G_List[1] = 4;
    OneKey& key = cp.RadioSet.OneKey.OneKeyList[0];
    key.CallAttr = 2;
    key.CallList = 5;  // Team
    key.CallKind = 1;
    for (const std::size_t channel : {0u, 1u}) {
        cp.ChannelList[channel].Valid = 1;
        cp.ChannelList[channel].Call_ID = 4;
    }

    // Team becomes a private contact: it leaves the group list and its key calls it privately.
    Open(5);
    editor.ChooseCallType(kPrivate);
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_EQ(list.G_Count, 1);
    EXPECT_EQ(list.G_List[0], 0);
    EXPECT_EQ(key.CallList, 5);
    EXPECT_EQ(key.CallKind, 2);
    EXPECT_EQ(cp.ChannelList[0].Call_ID, 4);
    EXPECT_EQ(host.refreshedGrids, (std::vector<ListKind>{ListKind::Channel, ListKind::GroupCall}));

    // Deleted by an empty ID: the key names no contact and the channels take the first one.
    host.refreshedGrids.clear();
    Open(5);
    editor.texts[E::kIdBox] = "";
    EXPECT_EQ(editor.Commit(PendingAction::Ok).end, CommitEnd::Close);
    EXPECT_FALSE(IsPresent(cp.ContactList[4]));
    EXPECT_EQ(key.CallList, 0);
    EXPECT_EQ(cp.ChannelList[0].Call_ID, 0);
    EXPECT_EQ(cp.ChannelList[1].Call_ID, 0);
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});
}

// Contacts as a file may hold them, every byte arbitrary: the load shows the lists' items or the stored
// call type in an item of its own (brought into its byte's 0 to 255), and OK without an edit writes only
// those corrections and the call-type rule's and leaves every other byte as it was.
TEST_F(ContactEditorTest, AContactOfArbitraryBytesLoadsWithinTheListsAndOkKeepsTheOtherBytes) {
    uint32_t seed = 2024;
    std::vector<uint8_t> bytes(StoredSize<DigiContactData>());
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        Fill();
        for (auto& byte : bytes) {
            seed = seed * 1103515245u + 12345u;
            byte = static_cast<uint8_t>(seed >> 16);
        }
        DigiContactData& contact = cp.ContactList[4];
        ASSERT_TRUE(DecodeRecord(bytes, contact));
        if (round % 3 == 0) contact.Call_Type = static_cast<int16_t>(round % 4);  // now and then a type in range
        if (round % 5 == 0) cp.ContactList[2].Valid = 0;                          // the all-call ID free
        OptionBlock.Bytes[OptionBlockData::kVibration] = static_cast<uint8_t>(round % 2);
        const DigiContactData stored = contact;
        const int heldType = std::clamp<int>(stored.Call_Type, 0, 255);
        Open(5);
        EXPECT_TRUE((editor.callType >= kPrivate && editor.callType <= kAll) ||
                    (IsPresent(stored) && editor.callType == heldType))
            << editor.callType;
        EXPECT_TRUE(editor.ring >= 0 && editor.ring < E::RingItems()) << editor.ring;
        EXPECT_EQ(BytesOf(contact), BytesOf(stored));  // the load writes nothing

        if (editor.Commit(PendingAction::Ok).end != CommitEnd::Close) {
            EXPECT_EQ(BytesOf(contact), BytesOf(stored));
            continue;
        }
        // Nothing was edited: only the call-type rule's corrections, the ID and the ring, are written.
        DigiContactData expected = stored;
        expected.Code = contact.Code;
        expected.Ring = contact.Ring;
        if (IsPresent(contact)) {
            expected.Call_Type = static_cast<int16_t>(heldType == stored.Call_Type ? stored.Call_Type : editor.callType);
            if (editor.callType == kAll) {
                EXPECT_EQ(contact.Code, kAllCallId);
            }
            // A stored call type the list lacks has no ring rule: its ring stays.
            const bool ownType = editor.callType < kPrivate || editor.callType > kAll;
            EXPECT_TRUE(contact.Ring == 0 || (editor.callType == kPrivate && contact.Ring < E::RingItems()) ||
                        (ownType && contact.Ring == stored.Ring))
                << contact.Ring;
        } else {
            EXPECT_EQ(BytesOf(contact), BytesOf(stored));
        }
        EXPECT_EQ(BytesOf(contact), BytesOf(expected));
    }
}

}  // namespace
