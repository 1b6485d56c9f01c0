#include "main_window/grid/uniqueness_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/codeplug.h"

namespace {

class Uniqueness : public ::testing::Test {
  protected:
    std::unique_ptr<Codeplug> owned = std::make_unique<Codeplug>();
    Codeplug& cp = *owned;

    // Puts a record named `name` at the index of the kind's list.
    void PutNamed(ListKind kind, int index, const char* name, bool present = true) {
        const int16_t valid = present ? 1 : 0;
        const auto i = static_cast<std::size_t>(index);
        switch (kind) {
            case ListKind::Channel:
                cp.ChannelList[i].Valid = valid, cp.ChannelList[i].Name = name;
                break;
            case ListKind::RadioId:
                cp.RadioIdList[i].Valid = valid, cp.RadioIdList[i].Name = name;
                break;
            case ListKind::Zone:
                cp.ZoneList[i].Valid = valid, cp.ZoneList[i].ZoneName = name;
                break;
            case ListKind::ScanList:
                cp.ScanLists[i].valid = valid, cp.ScanLists[i].name = name;
                break;
            case ListKind::AddressBook:
                cp.AddressBook[i].Valid = valid, cp.AddressBook[i].CBName = name;
                break;
            case ListKind::Contact:
                cp.ContactList[i].Valid = valid, cp.ContactList[i].Name = name;
                break;
            case ListKind::RoamingZone:
                cp.RoamingZoneList[i].Valid = valid, cp.RoamingZoneList[i].Name = name;
                break;
            case ListKind::RoamingChannel:
                cp.RoamingChannelList[i].Valid = valid, cp.RoamingChannelList[i].WCName = name;
                break;
            case ListKind::GroupCall:
                cp.GroupCallList[i].Valid = valid, cp.GroupCallList[i].G_Name = name;
                break;
            default:
                FAIL() << "no name field";
        }
    }
};

TEST_F(Uniqueness, NameRepeatInEveryListWithNames) {
    const ListKind kinds[] = {ListKind::Channel,     ListKind::RadioId,        ListKind::Zone,
                              ListKind::ScanList,    ListKind::AddressBook,    ListKind::Contact,
                              ListKind::RoamingZone, ListKind::RoamingChannel, ListKind::GroupCall};
    const struct {
        const char* what;
        const char* name;
        int32_t ownIndex;
        bool free;
    } cases[] = {
        {"another present record has it", "Base", 0, false},
        {"the own record has it", "Base", 1, true},
        {"only an absent record has it", "Ghost", 0, true},
        {"letter case differs", "base", 0, true},
        {"trailing blanks do not count", "Base   ", 0, false},
        {"leading blanks count", " Base", 0, true},
        {"an own index outside the list skips nothing", "Base", -1, false},
    };
    for (const ListKind kind : kinds) {
        cp = Codeplug{};
        PutNamed(kind, 1, "Base");
        PutNamed(kind, 2, "Ghost", false);
        for (const auto& c : cases) {
            EXPECT_EQ(CheckNameRepeat(cp, c.ownIndex, kind, c.name), c.free)
                << "kind " << static_cast<int>(kind) << ": " << c.what;
        }
    }
    // The group-call list name has 35 characters, and all of them count.
    PutNamed(ListKind::GroupCall, 3, "A group call list of 35 characters");
    EXPECT_FALSE(CheckNameRepeat(cp, 0, ListKind::GroupCall, "A group call list of 35 characters"));
    EXPECT_TRUE(CheckNameRepeat(cp, 0, ListKind::GroupCall, "A group call list of 35 character"));
}

TEST_F(Uniqueness, KindsWithoutNamesAreAlwaysFree) {
    PutNamed(ListKind::Channel, 1, "Base");
    for (const ListKind kind : {ListKind::CallLog3, ListKind::GpsZone, ListKind::EncryptCode, ListKind::AesKey,
                                static_cast<ListKind>(-1), static_cast<ListKind>(40)}) {
        EXPECT_TRUE(CheckNameRepeat(cp, 0, kind, "Base")) << static_cast<int>(kind);
    }
}

TEST_F(Uniqueness, IdRepeat) {
    cp.RadioIdList[0].Valid = 1;
    cp.RadioIdList[0].Code = 100;
    cp.RadioIdList[1].Code = 200;  // absent
    cp.ContactList[0].Valid = 1;
    cp.ContactList[0].Code = 100;
    cp.ContactList[0].Call_Type = 0;
    cp.AddressBook[0].Valid = 1;
    cp.AddressBook[0].CallID = "0123";
    cp.AddressBook[0].Num = 3;
    cp.AddressBook[1].Valid = 1;
    cp.AddressBook[1].CallID = "abc";
    cp.AddressBook[1].Num = 3;

    const struct {
        ListKind kind;
        int32_t ownIndex;
        const char* id;
        int16_t callType;
        bool free;
    } cases[] = {
        {ListKind::RadioId, 5, "100", 0, false},
        {ListKind::RadioId, 0, "100", 0, true},  // the own record
        {ListKind::RadioId, 5, "200", 0, true},  // only an absent record has it
        {ListKind::RadioId, 5, "100   ", 0, false},
        {ListKind::RadioId, 5, "100.4", 0, false},  // read as the whole number 100
        {ListKind::RadioId, 5, "12a", 0, false},
        {ListKind::RadioId, 5, "", 0, false},
        {ListKind::RadioId, 5, "99999999999", 0, false},  // beyond what the field holds
        {ListKind::Contact, 5, "100", 0, false},
        {ListKind::Contact, 5, "100", 1, true},  // a group call may share a private call's ID
        {ListKind::Contact, 0, "100", 0, true},
        {ListKind::Contact, 5, "12a", 0, false},
        {ListKind::AddressBook, 5, "012", 0, false},
        {ListKind::AddressBook, 5, "12", 0, true},  // compared as texts
        {ListKind::AddressBook, 0, "012", 0, true},
        {ListKind::AddressBook, 5, "abc", 0, false},  // numbers need not be numeric here
        {ListKind::AddressBook, 5, "abd", 0, true},
        {ListKind::Zone, 5, "5", 0, true},
        {ListKind::Zone, 5, "x", 0, false},  // not a number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckIdRepeat(cp, c.ownIndex, c.kind, c.id, c.callType), c.free)
            << "kind " << static_cast<int>(c.kind) << " id '" << c.id << "' type " << c.callType;
    }
}

ChannelData MakeChannel(const char* name, double rx, int16_t dup, double offset) {
    ChannelData channel;
    channel.Valid = 1;
    channel.Name = name;
    channel.RX_Fre = rx;
    channel.Dup = dup;
    channel.Offset_Fre = offset;
    return channel;
}

TEST_F(Uniqueness, ChannelRepeatComparesNameAndFrequencyTexts) {
    cp.ChannelList[0] = MakeChannel("Alpha", 438.5, 0, 0);
    cp.ChannelList[1] = MakeChannel("Gamma", 440, 1, 5);
    cp.ChannelList[2] = MakeChannel("Ghost", 438.5, 0, 0);
    cp.ChannelList[2].Valid = 0;
    const struct {
        const char* what;
        ChannelData edited;
        int32_t ownIndex;
        bool free;
    } cases[] = {
        {"same name and frequencies", MakeChannel("Alpha", 438.5, 0, 0), 9, false},
        {"the own channel", MakeChannel("Alpha", 438.5, 0, 0), 0, true},
        {"another receive frequency", MakeChannel("Alpha", 438.50001, 0, 0), 9, true},
        {"the same 10 Hz text", MakeChannel("Alpha", 438.500004, 0, 0), 9, false},
        {"another transmit frequency", MakeChannel("Alpha", 438.5, 1, 5), 9, true},
        {"another name", MakeChannel("Beta", 438.5, 0, 0), 9, true},
        {"same transmit through another duplex", MakeChannel("Gamma", 440, 2, -5), 9, false},
        {"only an absent channel matches", MakeChannel("Ghost", 438.5, 0, 0), 9, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckChannelRepeat(cp, c.ownIndex, c.edited.Name.text(), c.edited), c.free) << c.what;
    }
}

TEST_F(Uniqueness, EditorsRefuseAsTheSameNameOptionSays) {
    cp.ChannelList[0] = MakeChannel("Alpha", 438.5, 0, 0);
    PutNamed(ListKind::RadioId, 0, "Me");
    cp.RadioIdList[0].Code = 100;
    PutNamed(ListKind::Contact, 0, "Bob");
    cp.ContactList[0].Code = 100;
    PutNamed(ListKind::AddressBook, 0, "Home");
    cp.AddressBook[0].CallID = "123";
    cp.AddressBook[0].Num = 3;
    for (const ListKind kind :
         {ListKind::Zone, ListKind::ScanList, ListKind::RoamingZone, ListKind::RoamingChannel, ListKind::GroupCall}) {
        PutNamed(kind, 0, "Taken");
    }

    const auto candidate = [](const char* name, const char* id = "", int16_t callType = 0) {
        RepeatCandidate c;
        c.name = name;
        c.id = id;
        c.callType = callType;
        return c;
    };
    RepeatCandidate sameChannel = candidate("Alpha");
    sameChannel.channel = MakeChannel("Alpha", 438.5, 0, 0);
    RepeatCandidate otherFreq = candidate("Alpha");
    otherFreq.channel = MakeChannel("Alpha", 439.5, 0, 0);

    const struct {
        const char* what;
        ListKind kind;
        RepeatCandidate edited;
        int32_t refusedWithOptionOff;
        int32_t refusedWithOptionOn;
    } cases[] = {
        {"channel with the same name and frequencies", ListKind::Channel, sameChannel, 0, kChannelRepeatKey},
        {"channel with the same name, other frequency", ListKind::Channel, otherFreq, 0, 0},
        {"contact with a taken name", ListKind::Contact, candidate("Bob", "200"), kNameRepeatKey, 0},
        {"contact with a taken ID", ListKind::Contact, candidate("Carl", "100"), kIdRepeatKey, kIdRepeatKey},
        {"contact with a taken ID of another call type", ListKind::Contact, candidate("Carl", "100", 1), 0, 0},
        {"contact with a taken name and ID", ListKind::Contact, candidate("Bob", "100"), kIdRepeatKey, kIdRepeatKey},
        {"radio ID with a taken name", ListKind::RadioId, candidate("Me", "200"), kNameRepeatKey, kNameRepeatKey},
        {"radio ID with a taken ID", ListKind::RadioId, candidate("You", "100"), kIdRepeatKey, kIdRepeatKey},
        {"radio ID that is not a number", ListKind::RadioId, candidate("You", "1x"), kIdRepeatKey, kIdRepeatKey},
        {"address-book entry with a taken number", ListKind::AddressBook, candidate("Work", "123"), kIdRepeatKey,
         kIdRepeatKey},
        {"address-book entry with a taken name", ListKind::AddressBook, candidate("Home", "456"), kNameRepeatKey,
         kNameRepeatKey},
        {"zone", ListKind::Zone, candidate("Taken"), kNameRepeatKey, kNameRepeatKey},
        {"scan list", ListKind::ScanList, candidate("Taken"), kNameRepeatKey, kNameRepeatKey},
        {"roaming zone", ListKind::RoamingZone, candidate("Taken"), kNameRepeatKey, kNameRepeatKey},
        {"roaming channel", ListKind::RoamingChannel, candidate("Taken"), kNameRepeatKey, kNameRepeatKey},
        {"group-call list", ListKind::GroupCall, candidate("Taken"), kNameRepeatKey, kNameRepeatKey},
        {"free zone name", ListKind::Zone, candidate("Free"), 0, 0},
        {"a kind no editor checks", ListKind::CallLog3, candidate("Taken"), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckRecordRepeat(cp, c.kind, 5, c.edited, 0), c.refusedWithOptionOff) << c.what << ", option off";
        EXPECT_EQ(CheckRecordRepeat(cp, c.kind, 5, c.edited, 1), c.refusedWithOptionOn) << c.what << ", option on";
        // Record 0 holds every taken value, so saving it unchanged passes.
        if (std::string_view(c.what) != "radio ID that is not a number") {
            EXPECT_EQ(CheckRecordRepeat(cp, c.kind, 0, c.edited, 1), 0) << c.what << ", the own record";
        }
    }
}

// A record that shares its name (its ID, a channel its name and frequencies) with others, as a radio
// read or an import leaves it, saves with them unchanged; changing to a name another record holds is
// refused. Records 0, 1 and 2 of every list are "Team" with ID 100; record 3 is "Solo" with ID 300.
TEST_F(Uniqueness, OnlyWhatTheUserChangedIsTested) {
    const ListKind kinds[] = {ListKind::Channel,     ListKind::RadioId,        ListKind::Zone,
                              ListKind::ScanList,    ListKind::AddressBook,    ListKind::Contact,
                              ListKind::RoamingZone, ListKind::RoamingChannel, ListKind::GroupCall};
    for (const ListKind kind : kinds) {
        for (int i = 0; i < 4; ++i) PutNamed(kind, i, i < 3 ? "Team" : "Solo");
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const int32_t id = i < 3 ? 100 : 300;
        cp.ChannelList[i].RX_Fre = 438.5;
        cp.RadioIdList[i].Code = id;
        cp.ContactList[i].Code = id;
        cp.AddressBook[i].CallID = std::to_string(id);
        cp.AddressBook[i].Num = 3;
    }
    const auto candidate = [&](ListKind kind, const char* name, const char* id) {
        RepeatCandidate c;
        c.name = name;
        c.id = kind == ListKind::RadioId || kind == ListKind::Contact || kind == ListKind::AddressBook ? id : "";
        c.channel = cp.ChannelList[0];
        c.channel.Name = name;
        return c;
    };
    const auto nameKey = [](ListKind kind) { return kind == ListKind::Channel ? kChannelRepeatKey : kNameRepeatKey; };
    const auto hasId = [](ListKind kind) {
        return kind == ListKind::RadioId || kind == ListKind::Contact || kind == ListKind::AddressBook;
    };
    for (const ListKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The contact's name test runs with the duplicate-name option off, the channel's with it on.
        const int16_t option = kind == ListKind::Channel ? 1 : 0;
        EXPECT_EQ(CheckRecordRepeat(cp, kind, 1, candidate(kind, "Team", "100"), option), 0) << "unchanged";
        EXPECT_EQ(CheckRecordRepeat(cp, kind, 3, candidate(kind, "Team", "300"), option), nameKey(kind))
            << "changed to a name others hold";
        EXPECT_EQ(CheckRecordRepeat(cp, kind, 1, candidate(kind, "Solo", "100"), option),
                  hasId(kind) ? kNameRepeatKey : nameKey(kind))
            << "changed to the name of another";
        EXPECT_EQ(CheckRecordRepeat(cp, kind, 1, candidate(kind, "Duo", "100"), option), 0) << "changed to a free name";
        if (hasId(kind)) {
            EXPECT_EQ(CheckRecordRepeat(cp, kind, 1, candidate(kind, "Team", "300"), option), kIdRepeatKey)
                << "the ID changed to a taken one";
            EXPECT_EQ(CheckRecordRepeat(cp, kind, 3, candidate(kind, "Solo", "100"), option), kIdRepeatKey)
                << "the ID changed to one others share";
        }
        // An absent record is a new one: its name is tested.
        PutNamed(kind, 5, "Team", false);
        EXPECT_EQ(CheckRecordRepeat(cp, kind, 5, candidate(kind, "Team", "500"), option), nameKey(kind)) << "new";
    }
}

}  // namespace
