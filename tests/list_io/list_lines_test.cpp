#include "list_io/export/list_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io_fixture.h"

namespace {

using ListLines = ListIoTest;

std::vector<std::string> Row(const Codeplug& cp, PortListKind kind, int32_t number) {
    return CsvFields(GetListRowLine(cp, kind, number));
}
std::vector<std::string> Header(PortListKind kind) { return CsvFields(GetListHeaderLine(kind)); }

TEST_F(ListLines, HeaderAndRecordLinesHaveTheSameColumnsInEveryOption) {
    FillListFixture(cp);
    const struct {
        PortListKind kind;
        int32_t number;
        std::size_t plain;
        std::size_t full;  // AllowSameName and every option byte set
    } cases[] = {
        {PortListKind::Channel, 1, 33, 34},      {PortListKind::RadioId, 1, 3, 3},
        {PortListKind::Zone, 1, 4, 6},           {PortListKind::ScanList, 1, 12, 18},
        {PortListKind::Contact, 1, 5, 10},       {PortListKind::GroupCall, 1, 3, 4},
        {PortListKind::FiveToneCode, 1, 5, 5},   {PortListKind::TwoToneCode, 1, 4, 4},
        {PortListKind::DtmfCode, 1, 2, 2},       {PortListKind::QuickCall, 1, 3, 3},
        {PortListKind::StatusMessage, 1, 2, 2},  {PortListKind::OneTouch, 1, 7, 8},
        {PortListKind::RoamingChannel, 1, 6, 6}, {PortListKind::RoamingZone, 1, 3, 3},
        {PortListKind::Aprs, 1, 45, 45},         {PortListKind::GpsZone, 1, 11, 11},
    };
    for (const auto& c : cases) {
        AllowSameName = 0;
        OptionBlock = {};
        EXPECT_EQ(Header(c.kind).size(), c.plain) << static_cast<int>(c.kind);
        EXPECT_EQ(Row(cp, c.kind, c.number).size(), c.plain) << static_cast<int>(c.kind);
        AllowSameName = 1;
        for (std::size_t b = 0; b < OptionBlockData::kSize; ++b) OptionBlock.Bytes[b] = 1;
        EXPECT_EQ(Header(c.kind).size(), c.full) << static_cast<int>(c.kind);
        EXPECT_EQ(Row(cp, c.kind, c.number).size(), c.full) << static_cast<int>(c.kind);
    }
}

TEST_F(ListLines, OnlyTheZoneLinesEndWithAComma) {
    FillListFixture(cp);
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<PortListKind>(value);
        if (!HasListFile(kind)) continue;
        const bool comma = kind == PortListKind::Zone;
        EXPECT_EQ(GetListHeaderLine(kind).back() == ',', comma) << value;
        EXPECT_EQ(GetListRowLine(cp, kind, 1).back() == ',', comma) << value;
    }
}

TEST_F(ListLines, KindsWithoutAListFileAndNumbersOutsideTheListGiveNothing) {
    FillListFixture(cp);
    for (const int kind : {4, 6, 7, 19, -1}) {
        EXPECT_EQ(GetListHeaderLine(static_cast<PortListKind>(kind)), "") << kind;
        EXPECT_EQ(GetListRowLine(cp, static_cast<PortListKind>(kind), 1), "") << kind;
    }
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<PortListKind>(value);
        if (!HasListFile(kind)) continue;
        EXPECT_EQ(GetListRowLine(cp, kind, 0), "") << value;
        EXPECT_EQ(GetListRowLine(cp, kind, -1), "") << value;
        EXPECT_EQ(GetListRowLine(cp, kind, GetListCapacity(kind) + 1), "") << value;
    }
}

TEST_F(ListLines, ChannelValues) {
    FillListFixture(cp);
    AllowSameName = 1;
    const auto home = Row(cp, PortListKind::Channel, 1);
    EXPECT_EQ(home[0], "1");
    EXPECT_EQ(home[2], "433.00000");
    EXPECT_EQ(home[3], "438.00000");  // plus the offset
    EXPECT_EQ(home[7], "97.4");
    EXPECT_EQ(home[8], "D023N");
    EXPECT_EQ(home[9], "Alpha");
    EXPECT_EQ(home[10], "100");            // the contact's call ID
    EXPECT_EQ(home[15], "1");              // DTMFCode 0 is code 1
    EXPECT_EQ(home[20], "1");              // slot 0 is the first slot
    EXPECT_EQ(home[21], "Scan 1|Scan 2");  // scan list 2 is named "Scan|2"; scan list 6 is not present
    EXPECT_EQ(home[22], "Team");
    EXPECT_EQ(home[32], "251.1");
    EXPECT_EQ(Row(cp, PortListKind::Channel, 2), std::vector<std::string>{});  // a gap

    const auto third = Row(cp, PortListKind::Channel, 3);
    EXPECT_EQ(third[3], "437.50625");  // minus the offset
    EXPECT_EQ(third[7], "88.5");       // the user tone
    EXPECT_EQ(third[9], "");           // the contact is not present
    EXPECT_EQ(third[10], "-1");
    EXPECT_EQ(third[11], "");   // nor the radio ID
    EXPECT_EQ(third[20], "2");  // slot 1 is the second slot
    EXPECT_EQ(third[21], "Scan 2");
    EXPECT_EQ(third[22], T(20089));  // no group list
    EXPECT_EQ(third[28], "3");       // AES key 3

    AllowSameName = 0;
    const auto plain = Row(cp, PortListKind::Channel, 3);
    EXPECT_EQ(plain[9], "");
    EXPECT_EQ(plain[10], "");  // the radio ID follows the contact directly
    EXPECT_EQ(plain[19], "2");
}

TEST_F(ListLines, MemberListsWriteNamesAndGeneralFrequencies) {
    FillListFixture(cp);
    AllowSameName = 1;
    const auto zone = Row(cp, PortListKind::Zone, 1);
    // An absent member is left out of all three columns, so names and frequencies stay paired.
    EXPECT_EQ(zone[2], "Home|频道三|A B");
    EXPECT_EQ(zone[3], "433|438.00625|145.5");
    EXPECT_EQ(zone[4], "438|437.50625|145.5");
    EXPECT_EQ(zone[5], "");  // the empty trailing field

    const auto empty = Row(cp, PortListKind::Zone, 3);
    EXPECT_EQ(empty[2], "");
    EXPECT_EQ(empty[3], "");
    EXPECT_EQ(empty[4], "");

    const auto scan = Row(cp, PortListKind::ScanList, 1);
    EXPECT_EQ(scan[2], "Home|频道三");
    EXPECT_EQ(scan[7], "Home");
    EXPECT_EQ(scan[8], "433");
    EXPECT_EQ(scan[9], "438");
    EXPECT_EQ(scan[10], T(2430));  // no second priority channel
    EXPECT_EQ(scan[11], "-1");
    EXPECT_EQ(scan[12], "-1");
    EXPECT_EQ(scan[14], "0.5");
    EXPECT_EQ(scan[17], "2.5");

    const auto group = Row(cp, PortListKind::GroupCall, 1);
    // The absent member is left out of both columns, so names and numbers stay paired.
    EXPECT_EQ(group[2], "Alpha|Bravo|All Call");
    EXPECT_EQ(group[3], "100|200|16777215");

    EXPECT_EQ(Row(cp, PortListKind::RoamingZone, 1)[2], "Roam 1|R 3||");
}

TEST_F(ListLines, MemberCountsAreBoundedByTheMemberArrays) {
    FillListFixture(cp);
    const auto count = [](const std::string& list) {
        return list.empty() ? 0 : 1 + std::count(list.begin(), list.end(), '|');
    };
    EXPECT_EQ(count(Row(cp, PortListKind::Zone, 4)[2]), 16);       // count 40
    EXPECT_EQ(count(Row(cp, PortListKind::GroupCall, 4)[2]), 64);  // count 70
    EXPECT_EQ(Row(cp, PortListKind::ScanList, 2)[2], "");          // count -3
    EXPECT_EQ(Row(cp, PortListKind::RoamingZone, 2)[2], "");       // count -5
}

TEST_F(ListLines, AMemberNameWithABarIsWrittenWithABlankAndNoted) {
    FillListFixture(cp);
    const struct {
        PortListKind kind;
        int32_t number;
        bool noted;
    } cases[] = {
        {PortListKind::Channel, 1, true},  // its scan list "Scan|2"
        {PortListKind::Channel, 3, true},
        {PortListKind::Channel, 5, false},  // its own name is no member
        {PortListKind::Zone, 1, true},      // member "A|B"
        {PortListKind::Zone, 4, false},
        {PortListKind::ScanList, 1, false},
        {PortListKind::ScanList, 2, false},  // its own name and its priority channel are no members
        {PortListKind::GroupCall, 1, true},  // member "All|Call"
        {PortListKind::GroupCall, 4, false},
        {PortListKind::RoamingZone, 1, true},  // member "R|3"
        {PortListKind::RoamingChannel, 3, false},
    };
    for (const auto& c : cases) {
        ListRowNotes notes;
        GetListRowLine(cp, c.kind, c.number, notes);
        EXPECT_EQ(notes.memberNameHadBar, c.noted) << static_cast<int>(c.kind) << " record " << c.number;
    }
    EXPECT_EQ(Row(cp, PortListKind::Channel, 5)[1], "A|B");
    EXPECT_EQ(Row(cp, PortListKind::ScanList, 2)[1], "Scan|2");
    EXPECT_EQ(Row(cp, PortListKind::ScanList, 2)[5], T(10320));
    EXPECT_EQ(Row(cp, PortListKind::ScanList, 2)[6], "A|B");
    EXPECT_EQ(Row(cp, PortListKind::RoamingChannel, 3)[5], "R|3");
}

TEST_F(ListLines, ContactColumnsFollowTheOptionBytes) {
    FillListFixture(cp);
    EXPECT_EQ(Header(PortListKind::Contact),
              (std::vector<std::string>{T(10500), "Radio ID", "Name", T(10505), T(10502)}));
    EXPECT_EQ(Row(cp, PortListKind::Contact, 1), (std::vector<std::string>{"1", "100", "Alpha", T(20551), T(20553)}));

    OptionBlock.Bytes[OptionBlockData::kRemarksColumn] = 1;
    EXPECT_EQ(Header(PortListKind::Contact),
              (std::vector<std::string>{T(10500), "Radio ID", "Name", "Remarks", T(10505), T(10502)}));
    EXPECT_EQ(Row(cp, PortListKind::Contact, 1)[3], "say \"hi\", ok");

    for (std::size_t b = 0; b <= OptionBlockData::kRemarksColumn; ++b) OptionBlock.Bytes[b] = 1;
    OptionBlock.Bytes[OptionBlockData::kVibration] = 1;
    EXPECT_EQ(Header(PortListKind::Contact),
              (std::vector<std::string>{T(10500), "Radio ID", "Callsign", "Name", "City", "State", "Country", "Remarks",
                                        T(10505), T(10502)}));
    EXPECT_EQ(Row(cp, PortListKind::Contact, 1),
              (std::vector<std::string>{"1", "100", "AB1CD", "Alpha", "Town", "State", "Land", "say \"hi\", ok",
                                        T(20551), T(20555)}));
}

TEST_F(ListLines, SignallingCodes) {
    FillListFixture(cp);
    EXPECT_EQ(Row(cp, PortListKind::FiveToneCode, 1),
              (std::vector<std::string>{"1", "12345", "EURO SIGNAL", "70", "Five1"}));
    EXPECT_EQ(Row(cp, PortListKind::FiveToneCode, 3)[2], T(3102));
    EXPECT_EQ(Row(cp, PortListKind::FiveToneCode, 4)[2], "");
    EXPECT_EQ(GetListRowLine(cp, PortListKind::FiveToneCode, 2), "");
    EXPECT_EQ(Row(cp, PortListKind::TwoToneCode, 1), (std::vector<std::string>{"1", "1000.0", "0.5", "Two1"}));
    EXPECT_EQ(Row(cp, PortListKind::DtmfCode, 1), (std::vector<std::string>{"1", "123"}));
    EXPECT_EQ(Row(cp, PortListKind::DtmfCode, 2), (std::vector<std::string>{"2", "E0F"}));
    EXPECT_EQ(GetListRowLine(cp, PortListKind::DtmfCode, 3), "");  // Length 0
    EXPECT_EQ(Row(cp, PortListKind::DtmfCode, 16), (std::vector<std::string>{"16", "1"}));
    EXPECT_EQ(Header(PortListKind::FiveToneCode)[0], T(60053));  // section OPTION, where these keys also read "T..."
}

TEST_F(ListLines, EachDtmfCodeIsWrittenFromItsOwnEntry) {
    for (int i = 0; i < 16; ++i) {
        cp.RadioSet.DTMF.DTMFCodes[static_cast<std::size_t>(i)] = DtmfCode(std::to_string(100 + i), 3);
    }
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(Row(cp, PortListKind::DtmfCode, n)[1], std::to_string(99 + n)) << n;
}

TEST_F(ListLines, OneTouchTargets) {
    FillListFixture(cp);
    AllowSameName = 1;
    const struct {
        int32_t number;
        std::string target;
        std::string id;
    } cases[] = {
        {1, T(30350), ""},                      // quick call 2 is slot 1, which is not in use
        {2, "QuickCall 1", ""},                 // quick call 1 is slot 0, which is
        {3, "Bravo", "200"},    {4, "", "-1"},  // contact 5 is not present
        {5, "QuickCall 4", ""},                 // the last slot
        {6, T(30350), ""},                      // CallList 0
    };
    for (const auto& c : cases) {
        const auto row = Row(cp, PortListKind::OneTouch, c.number);
        EXPECT_EQ(row[4], c.target) << c.number;
        EXPECT_EQ(row[5], c.id) << c.number;
    }
    EXPECT_EQ(Row(cp, PortListKind::OneTouch, 1)[2], T(30382));  // menu type 13
    EXPECT_EQ(Row(cp, PortListKind::OneTouch, 4)[2], T(30350));  // 14
}

TEST_F(ListLines, EveryQuickCallAndOneTouchEntryWritesALineInANewCodeplug) {
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Row(cp, PortListKind::QuickCall, n),
                  (std::vector<std::string>{std::to_string(n), T(30350), T(30350)}));
    for (int n = 1; n <= 18; ++n) EXPECT_NE(GetListRowLine(cp, PortListKind::OneTouch, n), "") << n;
    for (int n = 1; n <= 16; ++n) EXPECT_NE(GetListRowLine(cp, PortListKind::GpsZone, n), "") << n;
    EXPECT_NE(GetListRowLine(cp, PortListKind::Aprs, 1), "");
    EXPECT_EQ(GetListRowLine(cp, PortListKind::Aprs, 2), "");
    EXPECT_EQ(GetListRowLine(cp, PortListKind::StatusMessage, 1), "");
}

TEST_F(ListLines, AprsAndGeofenceValues) {
    FillListFixture(cp);
    const auto header = Header(PortListKind::Aprs);
    EXPECT_EQ(header[11], T(299402));
    EXPECT_EQ(header[12], "channel1");
    EXPECT_EQ(header[13], "slot1");
    EXPECT_EQ(header[26], "channel8");
    EXPECT_EQ(header[27], "slot8");
    const auto aprs = Row(cp, PortListKind::Aprs, 1);
    EXPECT_EQ(aprs[26], "256");
    EXPECT_EQ(aprs[27], "1");
    EXPECT_EQ(aprs[36], "");  // an empty symbol
    EXPECT_EQ(aprs[38], "Hello, \"world\"");
    EXPECT_EQ(aprs[39], "144.39");
    EXPECT_EQ(aprs[40], "60");
    EXPECT_EQ(aprs[44], "50");

    EXPECT_EQ(Header(PortListKind::GpsZone)[7], T(22003) + "1");
    EXPECT_EQ(Row(cp, PortListKind::GpsZone, 1), (std::vector<std::string>{"1", "2", "22", "0", "114", "1", "07.00",
                                                                           "45.00", "23.00", "00.00", "100000"}));
    EXPECT_EQ(Row(cp, PortListKind::GpsZone, 16)[1], "255");
}

}  // namespace
