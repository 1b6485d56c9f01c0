#include "list_io/shared/list_import_staging.h"

#include <gtest/gtest.h>

#include <memory>

#include "list_io/shared/list_column_map.h"
#include "list_io_fixture.h"

namespace {

using K = PortListKind;
using ListImportStaging = ListIoTest;

TEST_F(ListImportStaging, ResetsStartFromNumberedRecordsThatAreNotPresent) {
    FillListFixture(cp);
    auto staged = std::make_unique<StagedLists>();
    staged->ListImported.fill(true);
    staged->StagedChScanNames[0][0] = "stale";
    staged->StagedChScanNamesGiven[0] = true;
    ResetAllStagedLists(*staged, cp);
    const Codeplug& s = staged->cp;

    EXPECT_EQ(staged->ListImported, (std::array<bool, kPortListKindCount>{}));
    EXPECT_EQ(staged->StagedChScanNames[0][0], "");
    EXPECT_FALSE(staged->StagedChScanNamesGiven[0]);
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        EXPECT_EQ(s.ChannelList[i].ID, static_cast<int16_t>(i + 1));
        EXPECT_EQ(s.ChannelList[i].Valid, 0);
        EXPECT_EQ(s.ChannelList[i].Call_ID_Index, -1);
        EXPECT_EQ(staged->StagedChContactNo[i], -1);
    }
    EXPECT_NE(s.ChannelList[0].Name.text(), "Home");  // made unique among the live channels
    for (std::size_t z = 0; z < kZoneCapacity; ++z) {
        EXPECT_EQ(s.ZoneList[z].CurWorkCH, 0);
        EXPECT_EQ(s.ZoneList[z].CurWorkCH_Sub, 1);
        EXPECT_EQ(s.ZoneList[z].Members.Chs[15], -1);
        EXPECT_EQ(s.ZoneList[z].ZoneName.raw(), std::string(16, ' '));
        EXPECT_EQ(staged->StagedZoneRefs[z].memberTx[3], -1);
    }
    for (std::size_t i = 0; i < kContactCapacity; ++i) {
        EXPECT_EQ(s.ContactList[i].Code, static_cast<int32_t>(i + 1));
        EXPECT_EQ(s.ContactList[i].Name.units()[0], u'\0');
        EXPECT_EQ(s.ContactList[i].Name.text(), "");
    }
    const auto& keys = s.RadioSet.OneKey.OneKeyList;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].MenuType, static_cast<int16_t>(i % 13 + 1));
        EXPECT_EQ(keys[i].Call_ID_Index, -1);
    }
    EXPECT_EQ(s.RadioSet.Tone5.Codes[100].ToneLong, 70);
    EXPECT_EQ(s.RadioSet.Tone5.Codes[100].ID, 100);
    EXPECT_EQ(s.RadioSet.Tone2.EncodeList[24].ID, 24);
    EXPECT_EQ(staged->StagedGroupMembers[249].numbers[63], -1);
    // The lists whose files do not carry every field start from the live ones.
    EXPECT_EQ(s.AprsInfo, cp.AprsInfo);
    EXPECT_EQ(s.GpsZoneList[0].GpsName.text(), "Not written");
    EXPECT_EQ(s.RoamingZoneList[0].Valid, 0);
    EXPECT_EQ(s.RoamingZoneList[63].ID, 64);
}

// Scan-list names left in the staging copy by an earlier import: a later channel file must start from
// none of them, however the reset finds the rows to clear.
TEST_F(ListImportStaging, AChannelResetDropsTheScanListNamesAnEarlierImportLeft) {
    FillListFixture(cp);
    auto staged = std::make_unique<StagedLists>();
    ResetAllStagedLists(*staged, cp);
    for (std::size_t i = 0; i < kChannelCapacity; i += 7) {
        staged->StagedChScanNames[i][0] = "Written";
        staged->StagedChScanNamesGiven[i] = true;
    }

    ResetStagedList(*staged, K::Channel, cp);
    for (std::size_t i = 0; i < kChannelCapacity; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(staged->StagedChScanNames[i], (std::array<std::string, kChannelScanSlots>{}));
        EXPECT_FALSE(staged->StagedChScanNamesGiven[i]);
    }
}

TEST_F(ListImportStaging, ARoamingZoneResetDropsWhatAnEarlierImportStaged) {
    auto staged = std::make_unique<StagedLists>();
    staged->cp.RoamingZoneList[5].Valid = 1;
    staged->StagedRoamZoneMembers[5][0] = "old";
    ResetStagedList(*staged, K::RoamingZone, cp);
    EXPECT_EQ(staged->cp.RoamingZoneList[5].Valid, 0);
    EXPECT_EQ(staged->StagedRoamZoneMembers[5][0], "");
}

// The marks are cleared before each import while the origins keep their storage: an origin an earlier
// import filled must describe nothing, as a fresh one does.
TEST_F(ListImportStaging, ClearedMarksLeaveEveryOriginAsAFreshOne) {
    auto staged = std::make_unique<StagedLists>();
    for (StagedFileOrigin& origin : staged->Origins) {
        origin.path = "old.csv";
        origin.unit = RecordUnit::Record;
        origin.placeOfRecord.assign(4, 7);
        origin.numberGiven.assign(4, true);
        origin.previousOf.assign(4, 0);
        origin.unchangedCodes.assign(4, {1, 2});
        origin.columns = {0, 1, 2};
        origin.headings = {"No.", "Name", "Call ID"};
        origin.groupListWideLayout = true;
    }
    staged->ListImported.fill(true);
    ASSERT_EQ(staged->Origins[0].Describe(1, 1), "old.csv, record 7, column 2 (\"Name\")");

    ClearStagedImportMarks(*staged);

    EXPECT_EQ(staged->ListImported, (std::array<bool, kPortListKindCount>{}));
    const StagedFileOrigin fresh;
    for (const StagedFileOrigin& origin : staged->Origins) {
        EXPECT_EQ(origin.path, fresh.path);
        EXPECT_EQ(origin.unit, fresh.unit);
        EXPECT_EQ(origin.placeOfRecord, fresh.placeOfRecord);
        EXPECT_EQ(origin.columns, fresh.columns);
        EXPECT_EQ(origin.headings, fresh.headings);
        EXPECT_EQ(origin.groupListWideLayout, fresh.groupListWideLayout);
        EXPECT_EQ(origin.Describe(1, 1), "");
        EXPECT_EQ(origin.Previous(1), fresh.Previous(1));
        for (std::size_t index = 0; index < 4; ++index) EXPECT_FALSE(origin.Unchanged(index, 1)) << index;
    }
    // The next file of a kind starts with no code unchanged for any of its records.
    StagedFileOrigin& next = staged->Origins[0];
    next.unchangedCodes[2] = {5};
    next.ClearUnchangedCodes(6);
    ASSERT_GE(next.unchangedCodes.size(), 6u);
    for (const auto& codes : next.unchangedCodes) EXPECT_TRUE(codes.empty());
}

// A note of a value no column gave (code -1) names the record's place only, even where the header
// has an unrecognised heading, whose code is -1 too.
TEST_F(ListImportStaging, AValueNoColumnGaveNamesNoColumn) {
    StagedFileOrigin origin;
    origin.path = "channels.csv";
    origin.placeOfRecord.assign(4, 3);
    origin.columns = {-1, 0, 1};
    origin.headings = {"Nummer", "No.", "Name"};
    EXPECT_EQ(origin.Describe(1, -1), "channels.csv, line 3");
    EXPECT_EQ(origin.Describe(1, 1), "channels.csv, line 3, column 3 (\"Name\")");
}

TEST_F(ListImportStaging, ColumnMapSizes) {
    const struct {
        K kind;
        std::size_t plain, sameName;
    } cases[] = {
        {K::Channel, 33, 34}, {K::RadioId, 3, 3},     {K::Zone, 5, 11},          {K::ScanList, 12, 18},
        {K::Contact, 10, 10}, {K::GroupCall, 3, 4},   {K::OneTouch, 7, 8},       {K::Aprs, 45, 45},
        {K::GpsZone, 11, 11}, {K::AddressBook, 0, 0}, {K::RoamingChannel, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const ColumnMap plain = InitColumnMap(c.kind, 0);
        EXPECT_EQ(plain.size(), c.plain);
        EXPECT_EQ(InitColumnMap(c.kind, 1).size(), c.sameName);
        for (const int16_t code : plain) EXPECT_EQ(code, kUnknownColumn);
    }
    EXPECT_EQ(InitColumnMap(K::GroupCall, 0, true).size(), 16u);
    EXPECT_EQ(InitColumnMap(K::GroupCall, 1, true).size(), 30u);
}

TEST_F(ListImportStaging, HeadingsGiveTheirCodes) {
    const ListHeaderTables tables = ListHeaderTables::Build();
    const struct {
        K kind;
        std::string cell;
        bool wide;
        int16_t code;
    } cases[] = {
        {K::Channel, T(10000), false, 0},
        {K::Channel, "  " + T(20001) + " ", false, 1},
        {K::Channel, T(20001) + std::string("\0junk", 5), false, 1},
        {K::Channel, "t20001", false, -1},
        {K::Channel, T(20027) + "/" + T(20081), false, 11},
        {K::Channel, T(20025) + " " + T(20510), false, 32},
        {K::Channel, T(20025) + "  " + T(20510), false, -1},
        {K::Channel, T(20049), false, 33},
        {K::Channel, "", false, -1},
        {K::Contact, "Callsign", false, 2},
        {K::Contact, T(10503), false, 3},
        {K::GroupCall, T(11503) + " " + T(20510), false, 3},
        {K::GroupCall, T(11516) + " 3", true, 4},
        {K::GroupCall, T(11516) + "3", true, 4},
        {K::GroupCall, T(11516) + "3 " + T(20510), true, 18},
        {K::GroupCall, T(11516) + " 15", true, -1},
        {K::GroupCall, T(11503), true, -1},
        {K::FiveToneCode, "T60079", false, 1},
        {K::Aprs, T(29945), false, 0},
        {K::Aprs, "slot8", false, 27},
        {K::Aprs, T(299402), false, 11},
        {K::GpsZone, T(22003), false, 7},
        {K::GpsZone, T(22003) + "1", false, 8},
        {K::GpsZone, T(22010), false, 11},
        {K::RoamingChannel, T(10000), false, -1},
        {static_cast<K>(19), T(10000), false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + c.cell);
        EXPECT_EQ(tables.GetColumnCode(c.kind, c.cell, c.wide), c.code);
    }
}

}  // namespace
