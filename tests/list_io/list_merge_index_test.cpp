#include "list_io/merge/list_merge_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"
#include "list_io_fixture.h"
#include "main_window/grid/lookups.h"

namespace {

// The merge's look-ups answer as the scans of the whole list they stand in for, on lists where names
// repeat (the first record in list order counts), some records are not present, names differ only in
// length or in their last byte, and both halves of the contact list are stored.
class MergeIndexTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        std::mt19937 random(1213);
        for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
            if (random() % 5 == 0) continue;  // not present
            ChannelData& c = cp.ChannelList[i];
            c.Valid = 1;
            c.Name = names[random() % names.size()];
            c.RX_Fre = 430.0 + 0.025 * static_cast<double>(random() % 4);
            c.Type = static_cast<int16_t>(random() % 2);
        }
        for (std::size_t i = 0; i < 900; ++i) {
            if (random() % 4 == 0) continue;
            DigiContactData& c = cp.ContactList[i];
            c.Valid = 1;
            c.Name = names[random() % names.size()];
            c.Code = static_cast<int32_t>(100 + random() % 6);
            c.Call_Type = static_cast<int16_t>(random() % 3);
        }
        for (std::size_t i = 0; i < cp.ScanLists.size(); ++i) {
            if (random() % 3 == 0) continue;
            Scan& s = cp.ScanLists[i];
            s.valid = 1;
            s.name = names[random() % names.size()];
        }
        // Zones that share channels, one not present, counts past the members or below none, and
        // members outside the channel list.
        const int16_t counts[] = {-1, 0, 3, 16, 20};
        for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
            ZoneData& zone = cp.ZoneList[z];
            zone.Valid = z % 5 == 2 ? 0 : 1;
            zone.Members.CH_Count = counts[random() % std::size(counts)];
            for (int16_t& member : zone.Members.Chs) member = static_cast<int16_t>(static_cast<int>(random() % 40) - 2);
            zone.Members.Chs[0] = static_cast<int16_t>(random() % 2 == 0 ? 300 : random() % 256);
        }
        for (std::size_t i = 0; i < cp.RoamingChannelList.size(); ++i) {
            if (random() % 4 == 0) continue;
            Wander_Channel& r = cp.RoamingChannelList[i];
            r.Valid = 1;
            r.WCName = names[random() % names.size()];
        }
        for (std::size_t i = 0; i < 200; ++i) {
            if (random() % 3 == 0) continue;
            GCall& g = cp.GroupCallList[i];
            g.Valid = 1;
            g.G_Name = names[random() % names.size()];
        }
    }

    // Names that repeat, differ only at their end, are empty, or are longer than the name field holds.
    const std::vector<std::string> names{"A",
                                         "A ",
                                         "AB",
                                         "Ab",
                                         "Alpha",
                                         "Alpha1",
                                         "",
                                         "Zulu",
                                         "\xe9\xa2\x91\xe9\x81\x93",
                                         "Sixteen chars ok",
                                         "Seventeen chars!!"};

    // Each look-up of `lookups` gives what the scan of the whole list gives.
    void ExpectScansAnswers(MergeLookups& lookups) {
        std::vector<std::string> wanted = names;
        wanted.emplace_back("None");
        wanted.emplace_back(std::string("A\0", 2));
        wanted.emplace_back(std::string("Zulu\0x", 6));
        for (const std::string& name : wanted) {
            EXPECT_EQ(lookups.Channel(name), FindChannelByName(cp, name)) << "\"" << name << "\"";
            for (const double rx : {430.0, 430.05, 431.0}) {
                for (const double tx : {430.0, 430.05}) {
                    EXPECT_EQ(lookups.ChannelWithFreqs(name, rx, tx), FindChannelByNameFreq(cp, name, rx, tx))
                        << "\"" << name << "\" " << rx << " " << tx;
                }
            }
            // A scan-list member: the first channel with the name (blanks around it dropped) and its first
            // present zone.
            const int channel = FindChannelByName(cp, TrimNullStr(name));
            const int zone = channel >= 0 ? FindChannelZone(cp, channel) : -1;
            const auto member = lookups.ScanMember(name, std::nullopt);
            EXPECT_EQ(member.has_value(), zone >= 0) << "\"" << name << "\"";
            if (member && zone >= 0) {
                EXPECT_EQ(*member, std::pair(channel, zone)) << "\"" << name << "\"";
            }
            std::vector<int> roam;
            lookups.RoamChannelsCarrying(name, roam);
            EXPECT_EQ(roam.empty() ? -1 : roam.front(), FindRoamChannelByName(cp, name)) << "\"" << name << "\"";
            EXPECT_EQ(lookups.GroupList(name, 0), FindGCallByName(cp, name, 0)) << "\"" << name << "\"";
            EXPECT_EQ(lookups.ScanList(name, 255), FindScanListByName(cp, name, 255)) << "\"" << name << "\"";
            EXPECT_EQ(lookups.GroupList(name, -7), FindGCallByName(cp, name, -7)) << "\"" << name << "\"";
            for (const int32_t callId : {-1, 0, 101, 105, 999}) {
                for (const bool first : {false, true}) {
                    EXPECT_EQ(lookups.Contact(name, -3, first, callId), FindContactByName(cp, name, -3, first, callId))
                        << "\"" << name << "\" " << callId << " " << first;
                }
                // A group-call contact: the first present one with the name, of call type 1 (and the ID).
                int32_t scan = -1;
                for (std::size_t i = 0; i < cp.ContactList.size() && scan < 0; ++i) {
                    const DigiContactData* c = FindPresentRecord(cp.ContactList, static_cast<long long>(i));
                    if (c != nullptr && c->Name.text() == CutNullStr(name) && c->Call_Type == 1 &&
                        (callId < 0 || c->Code == callId)) {
                        scan = static_cast<int32_t>(i);
                    }
                }
                const auto id = callId < 0 ? std::nullopt : std::optional<int32_t>(callId);
                EXPECT_EQ(lookups.GroupContact(name, id), scan) << "\"" << name << "\" " << callId;
            }
        }
    }

    // The contacts' names as the conflict check would hand them over.
    StagedRecordNames ContactNames() const {
        StagedRecordNames learned;
        learned.bySlot.resize(cp.ContactList.StoredSize());
        for (std::size_t i = 0; i < learned.bySlot.size(); ++i) {
            const DigiContactData* record = FindPresentRecord(cp.ContactList, static_cast<long long>(i));
            if (record == nullptr) continue;
            learned.bySlot[i] = {record->Name.text(), ImportKeyTable<std::string_view>::HashOf(record->Name.text()), true};
        }
        return learned;
    }
};

TEST_F(MergeIndexTest, LookUpsAnswerAsTheScans) {
    MergeLookups lookups(cp);
    ExpectScansAnswers(lookups);
}

TEST_F(MergeIndexTest, LookUpsFromLearnedContactNamesAnswerAsTheScans) {
    const StagedRecordNames learned = ContactNames();
    MergeLookups lookups(cp, &learned);
    ExpectScansAnswers(lookups);
}

// Names that do not say which contacts are present (one present contact missing, or one too many)
// are not used: the contacts' own names are.
TEST_F(MergeIndexTest, LearnedNamesThatMissAContactAreNotUsed) {
    const std::size_t first = static_cast<std::size_t>(FindContactByName(cp, "A", -1, false, -1));
    ASSERT_GE(FindContactByName(cp, "A", -1, false, -1), 0);
    StagedRecordNames missing = ContactNames();
    missing.bySlot[first] = {};  // as a contact never learned
    StagedRecordNames extra = ContactNames();
    extra.bySlot.push_back({"A", ImportKeyTable<std::string_view>::HashOf("A"), true});
    for (const StagedRecordNames* learned : {&missing, &extra}) {
        MergeLookups lookups(cp, learned);
        ExpectScansAnswers(lookups);
    }
}

}  // namespace
