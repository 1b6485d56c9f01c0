// The merge's notes of member names that matched nothing, byte for byte and in order: each names the
// file, line or record, and column the name was given in, or the list's record where the file gave no
// place, in whatever order the language's phrases put their parts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "list_io/columns/list_kind_table.h"
#include "list_io/merge/list_merge.h"
#include "list_io/shared/list_reference_columns.h"
#include "list_io_fixture.h"
#include "merge_records.h"

namespace {

using K = PortListKind;

class MergeNotes : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        cp.ContactList[0] = Contact("Alpha", 101);
        cp.ContactList[1] = Contact("Private", 102, 0);  // a private call: never an added member
        cp.RoamingChannelList[3].Valid = 1;
        cp.RoamingChannelList[3].WCName = "North";
        ResetAllStagedLists(*staged, cp);
    }

    StagedFileOrigin& Imported(K kind) {
        staged->ListImported[static_cast<std::size_t>(kind)] = true;
        return staged->Origins[static_cast<std::size_t>(kind)];
    }

    // Group list g, present, naming `members` in the file.
    void StageGroup(std::size_t g, std::vector<std::string> members) {
        GCall& group = staged->cp.GroupCallList[g];
        group.Valid = 1;
        group.ID = static_cast<int16_t>(g + 1);
        group.G_Name = "List " + std::to_string(g + 1);
        for (std::size_t j = 0; j < members.size(); ++j) staged->StagedGroupMembers[g].names[j] = members[j];
    }

    // Roaming zone z, present, naming `members` in the file.
    void StageRoamZone(std::size_t z, std::vector<std::string> members) {
        staged->cp.RoamingZoneList[z].Valid = 1;
        staged->cp.RoamingZoneList[z].RomaCH_Count = static_cast<int16_t>(members.size());
        for (std::size_t j = 0; j < members.size(); ++j) staged->StagedRoamZoneMembers[z][j] = members[j];
    }

    // Group lists 1 and 2 of a file: the first names two members nobody carries around a contact's
    // name and a private call's, the second one more.
    void StageTwoGroups() {
        StageGroup(0, {"Zulu", "Alpha", "Private", "Yankee"});
        StageGroup(1, {"Xray"});
    }

    std::unique_ptr<StagedLists> staged = std::make_unique<StagedLists>();
};

TEST_F(MergeNotes, AMemberLeftOutIsNotedAtItsPlaceInEveryFormAPlaceTakes) {
    const std::string groups = GetListKindName(K::GroupCall);
    const auto group = [](const std::string& place, const char* name) {
        return place + ": no group-call contact \"" + name + "\"; it is left out.";
    };
    const auto roaming = [](const std::string& place, const char* name) {
        return place + ": no roaming channel \"" + name + "\"; it is left out.";
    };
    struct Case {
        const char* what;
        std::function<void()> stage;
        std::vector<std::string> notes;  // all of them, in order
    };
    const Case cases[] = {
        {"group lists, one column of members, by line",
         [&] {
             StageTwoGroups();
             StagedFileOrigin& origin = Imported(K::GroupCall);
             origin.path = "dir/groups.csv";
             origin.placeOfRecord = {2, 4};
             origin.columns = {kRecordNumberColumn, kMembersColumn};
             origin.headings = {"No.", "Members"};
         },
         {group("dir/groups.csv, line 2, column 2 (\"Members\")", "Zulu"),
          group("dir/groups.csv, line 2, column 2 (\"Members\")", "Private"),
          group("dir/groups.csv, line 2, column 2 (\"Members\")", "Yankee"),
          group("dir/groups.csv, line 4, column 2 (\"Members\")", "Xray")}},
        {"group lists, a column per member",
         [&] {
             StageTwoGroups();
             StagedFileOrigin& origin = Imported(K::GroupCall);
             origin.path = "groups.csv";
             origin.placeOfRecord = {2, 3};
             origin.groupListWideLayout = true;
             origin.columns = {kRecordNumberColumn, kMembersColumn, kMembersColumn + 1, kMembersColumn + 2,
                               kMembersColumn + 3};
             origin.headings = {"No.", "Member 1", "Member 2", "Member 3", "Member 4"};
         },
         {group("groups.csv, line 2, column 2 (\"Member 1\")", "Zulu"),
          group("groups.csv, line 2, column 4 (\"Member 3\")", "Private"),
          group("groups.csv, line 2, column 5 (\"Member 4\")", "Yankee"),
          group("groups.csv, line 3, column 2 (\"Member 1\")", "Xray")}},
        {"a downloaded list: records, and a column without a heading",
         [&] {
             StageTwoGroups();
             StagedFileOrigin& origin = Imported(K::GroupCall);
             origin.path = "radio.lst";
             origin.unit = RecordUnit::Record;
             origin.placeOfRecord = {7, 12};
             origin.columns = {kRecordNumberColumn, kMembersColumn};
             origin.headings = {"No."};
         },
         {group("radio.lst, record 7, column 2", "Zulu"), group("radio.lst, record 7, column 2", "Private"),
          group("radio.lst, record 7, column 2", "Yankee"), group("radio.lst, record 12, column 2", "Xray")}},
        {"a header without the members' column, and a list the file gave no line",
         [&] {
             StageTwoGroups();
             StagedFileOrigin& origin = Imported(K::GroupCall);
             origin.path = "groups.csv";
             origin.placeOfRecord = {5};
             origin.columns = {kRecordNumberColumn};
             origin.headings = {"No."};
         },
         {group("groups.csv, line 5", "Zulu"), group("groups.csv, line 5", "Private"),
          group("groups.csv, line 5", "Yankee"), group(groups + " 2", "Xray")}},
        {"marks in a path, a heading and a name are not filled again",
         [&] {
             StageGroup(0, {"Zulu%1", "%2"});
             StagedFileOrigin& origin = Imported(K::GroupCall);
             origin.path = "100%2.csv";
             origin.placeOfRecord = {2};
             origin.columns = {kRecordNumberColumn, kMembersColumn};
             origin.headings = {"No.", "Mem%1"};
         },
         {group("100%2.csv, line 2, column 2 (\"Mem%1\")", "Zulu%1"),
          group("100%2.csv, line 2, column 2 (\"Mem%1\")", "%2")}},
        {"roaming zones",
         [&] {
             StageRoamZone(2, {"Gone", "North", "Lost"});
             StageRoamZone(3, {"Gone"});
             StagedFileOrigin& origin = Imported(K::RoamingZone);
             origin.path = "roaming.csv";
             origin.placeOfRecord = {0, 0, 4, 6};
             origin.columns = {kRecordNumberColumn, 1, kMembersColumn};
             origin.headings = {"No.", "Name", "Members"};
         },
         {roaming("roaming.csv, line 4, column 3 (\"Members\")", "Gone"),
          roaming("roaming.csv, line 4, column 3 (\"Members\")", "Lost"),
          roaming("roaming.csv, line 6, column 3 (\"Members\")", "Gone")}},
        {"roaming zones and group lists in one import: the group lists first",
         [&] {
             StageRoamZone(0, {"Gone"});
             StagedFileOrigin& roam = Imported(K::RoamingZone);
             roam.path = "roaming.csv";
             roam.placeOfRecord = {2};
             roam.columns = {kRecordNumberColumn, kMembersColumn};
             roam.headings = {"No.", "Members"};
             StageGroup(0, {"Zulu"});
             StagedFileOrigin& origin = Imported(K::GroupCall);
             origin.path = "groups.csv";
             origin.placeOfRecord = {3};
             origin.columns = {kRecordNumberColumn, kMembersColumn};
             origin.headings = {"No.", "Members"};
         },
         {group("groups.csv, line 3, column 2 (\"Members\")", "Zulu"),
          roaming("roaming.csv, line 2, column 2 (\"Members\")", "Gone")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *owned = Codeplug();
        staged = std::make_unique<StagedLists>();
        SetUp();
        c.stage();
        EXPECT_EQ(MergeStagedLists(*staged, cp, 0).notes, c.notes);
    }
}

// A language may order a phrase's parts otherwise, repeat one, or hold a mark no part fills: each note
// is its phrases filled in the language's order.
TEST_F(MergeNotes, ANoteFollowsTheLanguagesOwnOrderOfItsParts) {
    dirs.programDir().write("language/english.ini",
                            "[OTHER]\n"
                            "99202=%2 in %1\n"
                            "99203=L%1\n"
                            "99205=col %1 [%2] %1\n"
                            "99206=col %1\n"
                            "99210=%3 <%2> %4%%1 @ %1\n"
                            "99215=gc\n"
                            "99221=rc\n"
                            "99226=%2 not %1\n"
                            "99229=out%\n");
    StageGroup(0, {"Zulu"});
    StagedFileOrigin& groups = Imported(K::GroupCall);
    groups.path = "g.csv";
    groups.placeOfRecord = {2};
    groups.columns = {kRecordNumberColumn, kMembersColumn};
    groups.headings = {"No.", "Members"};
    StageRoamZone(1, {"Gone"});
    StagedFileOrigin& roaming = Imported(K::RoamingZone);
    roaming.path = "r.csv";
    roaming.placeOfRecord = {0, 9};
    roaming.columns = {kRecordNumberColumn};
    const std::string groupPlace = "col 2 [Members] 2 in L2 in g.csv";
    const std::string roamingPlace = "L9 in r.csv";
    const std::vector<std::string> expected = {
        "out% <Zulu not gc> %" + groupPlace + " @ " + groupPlace,
        "out% <Gone not rc> %" + roamingPlace + " @ " + roamingPlace,
    };
    EXPECT_EQ(MergeStagedLists(*staged, cp, 0).notes, expected);
}

// A language file without the phrase that places a line within its file (a partial translation)
// gives a file's line no place: the note names the list's record instead, as every other note does.
TEST_F(MergeNotes, ANoteWhoseFilePlaceReadsEmptyNamesTheRecord) {
    dirs.programDir().write("language/english.ini",
                            "[OTHER]\n"
                            "29118=Groups\n"
                            "99203=line %1\n"
                            "99205=column %1 (\"%2\")\n"
                            "99210=%1: %2; %3.\n"
                            "99215=gc\n"
                            "99226=no %1 \"%2\"\n"
                            "99229=left out\n");
    StageGroup(0, {"Zulu"});
    StagedFileOrigin& origin = Imported(K::GroupCall);
    origin.path = "g.csv";
    origin.placeOfRecord = {2};
    origin.columns = {kRecordNumberColumn, kMembersColumn};
    origin.headings = {"No.", "Members"};
    const std::string record = GetListKindName(K::GroupCall) + " 1";
    ASSERT_EQ(MergeReport::Place(*staged, K::GroupCall, 0, kMembersColumn), record);
    const std::vector<std::string> expected = {record + ": no gc \"Zulu\"; left out."};
    EXPECT_EQ(MergeStagedLists(*staged, cp, 0).notes, expected);
}

}  // namespace
