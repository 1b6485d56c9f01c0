#include "list_io/reading/list_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io_fixture.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

// A quoted line of fields.
std::string Line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + ("\"" + fields[i] + "\"");
    return line + "\r\n";
}

class ListImport : public ListIoTest {
  protected:
    ListImportResult Import(K kind, const std::string& text, const char* name = "list.csv") {
        folder.write(name, text);
        session.reset();  // its texts stay as read while it lives
        session = std::make_unique<ListImportSession>(*staged, cp, hooks);
        return ImportListFromFile(*session, kind, folder.file(name));
    }
    bool Imported(K kind) const { return staged->ListImported[static_cast<std::size_t>(kind)]; }

    TempDir folder;
    std::unique_ptr<StagedLists> staged = std::make_unique<StagedLists>();
    ListImportHooks hooks;
    std::unique_ptr<ListImportSession> session;
};

const std::string kChannelHeader = Line({T(10000), T(20001), T(20010), T(20034)});
const std::string kAprsHeader = Line({T(29945), T(29935), "LatiDegree"});

TEST_F(ListImport, BadFilesAreRefusedNamingTheirLine) {
    const std::string many = [] {
        std::string line;
        for (int i = 0; i < 101; ++i) line += (i > 0 ? "," : "") + std::string("\"x\"");
        return line + "\r\n";
    }();
    const struct {
        const char* what;
        K kind;
        std::string text;
        std::string where;  // in the message
    } cases[] = {
        {"fewer fields than the header", K::Channel, kChannelHeader + Line({"1", "A", "433"}), "Line 2:"},
        {"more fields than the header", K::Channel, kChannelHeader + Line({"1", "A", "433", "1", "x"}), "Line 2:"},
        {"a record number that is no number", K::Channel, kChannelHeader + Line({"abc", "A", "433", "1"}),
         "Line 2, column 1"},
        {"a record number beyond the list", K::Channel, kChannelHeader + Line({"257", "A", "433", "1"}),
         "Line 2, column 1"},
        {"record number 0", K::Channel, kChannelHeader + Line({"0", "A", "433", "1"}), "Line 2, column 1"},
        {"a negative record number", K::Channel, kChannelHeader + Line({"-1", "A", "433", "1"}), "Line 2, column 1"},
        {"a repeated record number", K::Channel,
         kChannelHeader + Line({"4", "A", "433", "1"}) + "\r\n" + Line({"4", "B", "434", "1"}), "Line 4, column 1"},
        {"a record number repeated after others", K::Channel,
         kChannelHeader + Line({"4", "A", "433", "1"}) + Line({"5", "B", "434", "1"}) + Line({"4", "C", "435", "1"}),
         "Line 4, column 1 (\"" + T(10000) + "\"): record 4 was already given in line 2."},
        {"a line's own number given by an earlier line", K::Channel,
         kChannelHeader + Line({"2", "A", "433", "1"}) + Line({"", "B", "434", "1"}), "Line 3: record 2 was already given in line 2."},
        {"a repeated record number in a later column", K::Channel,
         Line({T(20001), T(20010), T(10000), T(20034)}) + Line({"A", "433", "4", "1"}) + Line({"B", "434", "4", "1"}),
         "Line 3, column 3"},
        {"a repeated record number after a line with a quote left open", K::Channel,
         kChannelHeader + "\"1\",\"A,\"433\",\"1\"\r\n" + Line({"5", "B", "434", "1"}) + Line({"6", "C", "435", "1"}) +
             Line({"5", "D", "436", "1"}),
         "Line 5, column 1 (\"" + T(10000) + "\"): record 5 was already given in line 3."},
        {"a colour code that overflows", K::Channel, kChannelHeader + Line({"1", "A", "433", "40000"}),
         "Line 2, column 4 (\"T20034\")"},
        {"a colour code written in hex that overflows", K::Channel, kChannelHeader + Line({"1", "A", "433", "&HFFFFF"}),
         "Line 2, column 4"},
        {"a quote left open", K::Channel, kChannelHeader + "\"1\",\"A,\"433\",\"1\"\r\n", "Line 2, column 2"},
        {"more than 100 fields", K::Channel, kChannelHeader + many, "Line 2, column 101"},
        {"no heading recognised", K::Channel, Line({"No", "Name"}) + Line({"1", "A"}), "Line 1:"},
        {"headings of another language", K::Channel, Line({"No.", "Channel Name"}), "Line 1:"},
        {"an empty file", K::Channel, "", ""},
        {"only empty lines", K::Channel, "\r\n\r\n", "Line 2:"},
        {"a 17th zone member", K::Zone,
         Line({T(10200), T(20211), T(20202)}) + Line({"1", "Z", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17"}),
         "Line 2, column 3"},
        {"a scan time of 25.6 s", K::ScanList, Line({T(10300), T(20301), T(2407)}) + Line({"1", "S", "25.6"}),
         "Line 2, column 3"},
        {"an empty APRS cell", K::Aprs, kAprsHeader + Line({"1", "", "22"}), "Line 2, column 2"},
        {"a second APRS record", K::Aprs, kAprsHeader + Line({"1", "6", "22"}) + Line({"1", "6", "22"}), "Line 3:"},
        {"a geofence cell that is no number", K::GpsZone, Line({T(22000), T(22005)}) + Line({"1", "N"}),
         "Line 2, column 2"},
        {"a seventeenth geofence row", K::GpsZone,
         Line({T(22000)}) +
             [] {
                 std::string rows;
                 for (int i = 0; i < 17; ++i) rows += Line({"1"});
                 return rows;
             }(),
         "Line 18:"},
        {"a key that does not exist", K::OneTouch, Line({T(30330), T(30331)}) + Line({"Key 99", "x"}),
         "Line 2, column 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        staged = std::make_unique<StagedLists>();
        const ListImportResult result = Import(c.kind, c.text);
        EXPECT_EQ(result.status, ListImportStatus::Refused);
        EXPECT_TRUE(result.continueImport());
        EXPECT_NE(result.message.find("ImportFromFileError"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.where), std::string::npos) << result.message;
        EXPECT_FALSE(Imported(c.kind));
    }
}

// A line ends at CR LF, CR or LF; the lines are counted so, whichever ends the lines before.
TEST_F(ListImport, LinesEndAtCrLfCrOrLf) {
    const std::string header = kChannelHeader.substr(0, kChannelHeader.size() - 2);
    const std::string good = "\"1\",\"A\",\"433\",\"1\"";
    const std::string bad = "\"2\",\"B\",\"433\",\"40000\"";
    const struct {
        std::string text;
        const char* where;
    } cases[] = {
        {header + "\r\n" + good + "\r\n" + bad, "Line 3, column 4"},
        {header + "\r" + good + "\r" + bad + "\r", "Line 3, column 4"},
        {header + "\n" + good + "\n" + bad + "\n", "Line 3, column 4"},
        {header + "\n\r" + good + "\r\r\n" + bad, "Line 5, column 4"},  // LF CR and CR CR LF are two ends each
        {header + "\r\n\n" + good + "\n\r\n" + bad, "Line 5, column 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        staged = std::make_unique<StagedLists>();
        const ListImportResult result = Import(K::Channel, c.text);
        EXPECT_EQ(result.status, ListImportStatus::Refused);
        EXPECT_NE(result.message.find(c.where), std::string::npos) << result.message;
    }
}

// A channel of another band would reach the radio through the next write: its line refuses the file,
// whichever of the two frequencies lies outside and whichever family the codeplug is of.
TEST_F(ListImport, ChannelsOutsideTheBandRefuseTheFile) {
    const std::string header = Line({T(10000), T(20001), T(20010), T(10002)});
    const struct {
        int16_t band;
        const char* rx;
        const char* tx;
        const char* where;  // "": imported
        const char* frequency;
    } cases[] = {
        {0, "433.5", "438.5", "", ""},
        {0, "145.5", "145.5", "Line 2, column 3", "receive frequency 145.5 MHz"},
        {0, "433.5", "145.5", "Line 2, column 4", "transmit frequency 145.5 MHz"},
        {0, "433.5", "480.5", "Line 2, column 4", "transmit frequency 480.5 MHz"},
        {32, "145.5", "144.9", "", ""},
        {32, "433.5", "433.5", "Line 2, column 3", "receive frequency 433.5 MHz"},
        {32, "145.5", "433", "Line 2, column 4", "transmit frequency 433 MHz"},
        {32, "135.9", "145.5", "Line 2, column 3", "receive frequency 135.9 MHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + " " + c.rx + " " + c.tx);
        BandCode = c.band;
        BandText = GetBandText(c.band);
        ASSERT_TRUE(SetBandLimits());
        staged = std::make_unique<StagedLists>();
        const ListImportResult result = Import(K::Channel, header + Line({"1", "A", c.rx, c.tx}), "channels.csv");
        if (*c.where == '\0') {
            EXPECT_EQ(result.status, ListImportStatus::Read) << result.message;
            EXPECT_TRUE(Imported(K::Channel));
            continue;
        }
        EXPECT_EQ(result.status, ListImportStatus::Refused);
        EXPECT_FALSE(Imported(K::Channel));
        for (const std::string& part : {std::string("channels.csv"), std::string(c.where), std::string(c.frequency),
                                       "outside the band " + BandText}) {
            EXPECT_NE(result.message.find(part), std::string::npos) << part << " in " << result.message;
        }
    }
}

TEST_F(ListImport, RecordsLandWhereTheirNumberSays) {
    const std::string text = "\r\n" + kChannelHeader + "\r\n" + Line({"12", "Twelve", "433", "1"}) + ",,,\r\n" +
                             Line({"", "ByLine", "434", "2"}) + "\n" + Line({" 2.5 ", "Half", "435", "3"});
    int steps = 0;
    hooks.stepProgress = [&steps] { ++steps; };
    const ListImportResult result = Import(K::Channel, text);
    ASSERT_EQ(result.status, ListImportStatus::Read) << result.message;
    EXPECT_TRUE(Imported(K::Channel));
    EXPECT_EQ(result.records, 3);
    EXPECT_EQ(steps, 4);  // the empty-field line counts as a line
    const auto& list = staged->cp.ChannelList;
    EXPECT_EQ(list[11].Name.text(), "Twelve");
    EXPECT_EQ(list[11].Valid, 1);
    EXPECT_EQ(list[2].Name.text(), "ByLine");  // no number: the third record line
    EXPECT_EQ(list[2].CC, 2);
    EXPECT_EQ(list[1].Name.text(), "Half");  // 2.5 rounds to the even 2
    EXPECT_EQ(list[0].Valid, 0);
}

TEST_F(ListImport, ColumnsAreFoundByTheirHeadings) {
    const std::string text = Line({T(20010), "extra", T(20001), T(10000)}) + Line({"438.5", "ignored", "Back", "5"});
    ASSERT_EQ(Import(K::Channel, text).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[4].Name.text(), "Back");
    EXPECT_EQ(staged->cp.ChannelList[4].RX_Fre, 438.5);
}

// The codes of a kind's last header line are kept for the next file of that kind: a header that
// differs from it in any cell, or the same cells under another kind, must be looked up afresh.
TEST_F(ListImport, EachHeaderLineNamesItsOwnColumnsWhateverTheFileBeforeIt) {
    const struct {
        const char* what;
        K kind;
        std::string text;
        bool read;
        const char* name;  // of channel 5, when read
        double receive;
    } cases[] = {
        {"the usual order", K::Channel, kChannelHeader + Line({"5", "First", "433", "1"}), true, "First", 433},
        {"the same header again", K::Channel, kChannelHeader + Line({"5", "Again", "434", "1"}), true, "Again", 434},
        {"two columns exchanged", K::Channel, Line({T(10000), T(20010), T(20001), T(20034)}) + Line({"5", "435", "Swap", "1"}),
         true, "Swap", 435},
        {"a column more", K::Channel,
         Line({T(10000), T(20010), T(20001), T(20034), "extra"}) + Line({"5", "436", "More", "1", "x"}), true, "More", 436},
        // A colour code that overflows would refuse the file, were the cell taken for one.
        {"a heading changed", K::Channel, Line({T(10000), T(20010), T(20001), "Renamed"}) + Line({"5", "437", "Kept", "40000"}),
         true, "Kept", 437},
        {"the channel header as a zone file", K::Zone, kChannelHeader + Line({"5", "Zone", "433", "1"}), false, "", 0},
        {"the usual order once more", K::Channel, kChannelHeader + Line({"5", "Last", "438", "1"}), true, "Last", 438},
    };
    // One session: the language file stays one state for all of them, so what it keeps is used.
    session = std::make_unique<ListImportSession>(*staged, cp, hooks);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("list.csv", c.text);
        const ListImportResult result = ImportListFromFile(*session, c.kind, folder.file("list.csv"));
        ASSERT_EQ(result.status == ListImportStatus::Read, c.read) << result.message;
        if (!c.read) continue;
        const ChannelData& channel = staged->cp.ChannelList[4];
        EXPECT_EQ(channel.Name.text(), c.name);
        EXPECT_EQ(channel.RX_Fre, c.receive);
    }
}

TEST_F(ListImport, KindsWithoutFilesAreSkipped) {
    for (const K kind : {K::AddressBook, K::PresetMessage, K::FmRadio, K::RoamingChannel}) {
        const ListImportResult result = Import(kind, kChannelHeader);
        EXPECT_EQ(result.status, ListImportStatus::Skipped);
        EXPECT_TRUE(result.message.empty());
    }
    const ListImportResult outside = Import(static_cast<K>(19), kChannelHeader);
    EXPECT_EQ(outside.status, ListImportStatus::Refused);
    EXPECT_EQ(outside.message.rfind("ImportFromFileError---19--", 0), 0u);
}

TEST_F(ListImport, AMissingFileIsRefused) {
    session = std::make_unique<ListImportSession>(*staged, cp);
    const ListImportResult result = ImportListFromFile(*session, K::Channel, folder.file("none.csv"));
    EXPECT_EQ(result.status, ListImportStatus::Refused);
    EXPECT_NE(result.message.find("ImportFromFileErrorr---0--"), std::string::npos);
}

TEST_F(ListImport, OneTouchEntriesByKeyName) {
    const std::string key = T(30304);
    const std::string text = Line({T(30330), T(30331)}) + Line({key + "#", T(30354)}) + Line({"3", T(30354)});
    ASSERT_EQ(Import(K::OneTouch, text).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[17].Kind, 0);
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[2].Kind, 0);
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[0].Kind, 1);
}

// Headings and key names are kept from one import to the next only while the language file and the
// language stay as they were.
TEST_F(ListImport, HeadingsAndKeyNamesFollowTheLanguageFileBetweenImports) {
    const std::string english = dirs.programDir().read("language/english.ini");
    const auto with = [&english](const std::string& line, const std::string& replacement) {
        std::string text = english;
        text.replace(text.find(line), line.size(), replacement);
        return text;
    };
    const std::string renamed = Line({T(10000), "Renamed", T(20010)}) + Line({"1", "A", "433"});
    EXPECT_EQ(Import(K::Channel, renamed).status, ListImportStatus::Refused);
    dirs.programDir().write("language/english.ini", with("20001=T20001\n", "20001=Renamed\n"));
    ASSERT_EQ(Import(K::Channel, renamed).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "A");
    EXPECT_EQ(Import(K::Channel, kChannelHeader + Line({"1", "B", "433", "1"})).status, ListImportStatus::Refused);

    const std::string chineseKey = Line({T(30330), T(30331)}) + Line({"键#", T(30354)});
    dirs.programDir().write("language/chinese.ini", with("30304=T30304\n", "30304=键\n"));
    EXPECT_EQ(Import(K::OneTouch, chineseKey).status, ListImportStatus::Refused);
    SetLanguage(2);
    ASSERT_EQ(Import(K::OneTouch, chineseKey).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.RadioSet.OneKey.OneKeyList[17].Kind, 0);
    SetLanguage(1);
    EXPECT_EQ(Import(K::OneTouch, chineseKey).status, ListImportStatus::Refused);
}

// The headings of a language other than the user's are kept between imports only while that language's
// file stays as it was.
TEST_F(ListImport, AnotherLanguagesHeadingsFollowItsFileBetweenImports) {
    const std::string english = dirs.programDir().read("language/english.ini");
    const auto chineseNamed = [&](const std::string& heading) {
        std::string text = english;
        text.replace(text.find("20001=T20001\n"), 13, "20001=" + heading + "\n");
        dirs.programDir().write("language/chinese.ini", text);
    };
    const auto named = [](const std::string& heading) {
        return Line({T(10000), heading, T(20010)}) + Line({"1", "A", "433"});
    };
    chineseNamed("Renamed");
    ASSERT_EQ(Import(K::Channel, named("Renamed")).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "A");
    chineseNamed("Named again");
    EXPECT_EQ(Import(K::Channel, named("Renamed")).status, ListImportStatus::Refused);
    ASSERT_EQ(Import(K::Channel, named("Named again")).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "A");
}

TEST_F(ListImport, AprsFirstColumnIsItsTransmitPower) {
    ASSERT_EQ(Import(K::Aprs, kAprsHeader + Line({"2", "6", "22"})).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.AprsInfo.AprsTxPower, 2);
    EXPECT_EQ(staged->cp.AprsInfo.AprsTxSpace, 6);
    EXPECT_EQ(staged->cp.AprsInfo.LatiDegree, 22);
}

TEST_F(ListImport, WideGroupListLayout) {
    const std::string text = Line({T(11500), T(11501), T(11516) + " 1", T(11516) + "2", T(11515)}) +
                             Line({"2", "Wide", "Alpha", "Bravo", ""});
    ASSERT_EQ(Import(K::GroupCall, text).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.GroupCallList[1].G_Count, 2);
    EXPECT_EQ(staged->StagedGroupMembers[1].names[1], "Bravo");
}

TEST_F(ListImport, DownloadedContactList) {
    const std::string complete = "Radio ID, Name<br/>101, Alpha<br/>102, \"Beta, B\"<br/>";
    ASSERT_EQ(Import(K::Contact, complete, "list.cgi").status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ContactList[0].Code, 101);
    EXPECT_EQ(staged->cp.ContactList[1].Name.text(), "Beta, B");
    EXPECT_EQ(staged->cp.ContactList[1].Valid, 1);

    staged = std::make_unique<StagedLists>();
    ASSERT_EQ(Import(K::Contact, "Radio ID, Name<br/>101, Alpha<br/>102, Beta", "list.cgi").status,
              ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ContactList[0].Valid, 1);
    EXPECT_EQ(staged->cp.ContactList[1].Valid, 0);

    // Several records in one value are all read.
    staged = std::make_unique<StagedLists>();
    ASSERT_EQ(Import(K::Contact, "Radio ID<br/>7<br/>8<br/>", "more.cgi").status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ContactList[1].Code, 8);

    // Upper case is no downloaded list: the line is one header line of comma-separated cells.
    staged = std::make_unique<StagedLists>();
    const ListImportResult upper = Import(K::Contact, "Radio ID, Name<br/>101, Alpha<br/>", "list.CGI");
    EXPECT_EQ(upper.status, ListImportStatus::Read);
    EXPECT_EQ(upper.records, 0);
    EXPECT_EQ(staged->cp.ContactList[0].Valid, 0);
}

// A record number is read as the general number reading and rounding give it, whatever form the cell
// has; digits alone, the usual form, included.
TEST_F(ListImport, RecordNumbersReadAsNumbers) {
    const auto general = [](K kind, std::string_view cell) {
        const auto number = ParseNumber(TrimNullView(cell));
        if (!number || *number > GetListCapacity(kind)) return -1;
        return RoundToInt32(*number).value_or(-1);
    };
    std::vector<std::string> cells{"", "0", "1", "007", "250", "251", "999", "1000", "1001", "000000001",
                                   "999999999", "1000000000", "4294967297", "99999999999999999999", " 12 ",
                                   "12.5", "13.5", "1e2", "&H10", "-1", "+3", "1,0", "12a", std::string("4\0 9", 4),
                                   "\xef\xbc\x91"};
    for (int n = 0; n < 1200; n += 7) cells.push_back(std::to_string(n));
    const std::array<std::string, 18> keyNames{};
    for (const K kind : {K::Channel, K::RadioId, K::Contact, K::GroupCall, K::QuickCall, K::StatusMessage}) {
        for (const std::string& cell : cells) {
            EXPECT_EQ(ParseRecordNumber(kind, cell, keyNames), general(kind, cell))
                << "kind " << static_cast<int>(kind) << " \"" << cell << "\"";
        }
    }
}

TEST_F(ListImport, TheRecordCheckSeesRecordsBeforeTheyAreStoredAndMayStop) {
    std::vector<int32_t> seen;
    hooks.checkRecord = [&seen](K, int32_t number, const ColumnMap&, ListRecordCells& fields) {
        seen.push_back(number);
        fields.Replace(1, "Renamed");
        return number != 2;
    };
    const std::string text = kChannelHeader + Line({"1", "A", "433", "1"}) + Line({"2", "B", "433", "1"});
    const ListImportResult result = Import(K::Channel, text);
    EXPECT_EQ(result.status, ListImportStatus::Stopped);
    EXPECT_FALSE(result.continueImport());
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "Renamed");
    EXPECT_EQ(staged->cp.ChannelList[1].Valid, 0);
}

TEST_F(ListImport, ARenamedCellHoldsForItsRecordOnly) {
    // Record 1 renamed to a name past the short-string room, record 2 left, record 3 renamed twice.
    hooks.checkRecord = [](K, int32_t number, const ColumnMap&, ListRecordCells& fields) {
        if (number == 1) fields.Replace(1, "A name that is longer than that room");
        if (number == 3) {
            fields.Replace(1, "First");
            fields.Replace(2, "433.5");
            fields.Replace(1, std::string(fields[1]) + " and second");
        }
        return true;
    };
    // Record 2's name has a doubled quote: its text is not the line's, and is kept beside it.
    const std::string text = kChannelHeader + Line({"1", "A", "433", "1"}) + "\"2\",\"B\"\"x\",\"433\",\"1\"\r\n" +
                             Line({"3", "C", "433", "1"});
    ASSERT_EQ(Import(K::Channel, text).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "A name that is l");
    EXPECT_EQ(staged->cp.ChannelList[1].Name.text(), "B\"x");
    EXPECT_EQ(staged->cp.ChannelList[2].Name.text(), "First and second");
    EXPECT_DOUBLE_EQ(staged->cp.ChannelList[2].RX_Fre, 433.5);
    EXPECT_DOUBLE_EQ(staged->cp.ChannelList[1].RX_Fre, 433);
}

// A line that reads as its record of before, cell for cell, changes only where the check replaced a cell.
TEST_F(ListImport, ACellReplacedOnALineAsItsRecordWasIsStored) {
    for (int i = 0; i < 3; ++i) {
        ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(i)];
        channel.Valid = 1;
        channel.Name = "Channel " + std::to_string(i + 1);
        channel.RX_Fre = 433 + i;
    }
    ASSERT_EQ(ExportListFile(cp, K::Channel, folder.file("own.csv")).status, ListFileStatus::Written);
    hooks.checkRecord = [](K, int32_t number, const ColumnMap& columns, ListRecordCells& fields) {
        const auto name = static_cast<std::size_t>(std::find(columns.begin(), columns.end(), 1) - columns.begin());
        if (number == 2 && name < fields.size()) fields.Replace(name, "Renamed");
        return true;
    };
    ASSERT_EQ(Import(K::Channel, folder.read("own.csv")).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "Channel 1");
    EXPECT_EQ(staged->cp.ChannelList[1].Name.text(), "Renamed");
    EXPECT_EQ(staged->cp.ChannelList[2].Name.text(), "Channel 3");
    EXPECT_DOUBLE_EQ(staged->cp.ChannelList[1].RX_Fre, 434);
}

// A cell whose text is not the line's own (a doubled quote read as one) is that line's on every line,
// the last one's as much as the first one's.
TEST_F(ListImport, CellsWithDoubledQuotesKeepTheirLinesTexts) {
    const std::string text = kChannelHeader + "\"1\",\"A\"\"1\",\"433\",\"1\"\r\n" +
                             "\"2\",\"B\"\"22\",\"434\",\"1\"\r\n" + "\"3\",\"\"\"C\",\"435\",\"1\"\r\n";
    ASSERT_EQ(Import(K::Channel, text).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "A\"1");
    EXPECT_EQ(staged->cp.ChannelList[1].Name.text(), "B\"22");
    EXPECT_EQ(staged->cp.ChannelList[2].Name.text(), "\"C");
}

TEST_F(ListImport, CellsAreTrimmedAndCutAtANulWhereverTheyStand) {
    // Line 1 has no NUL; line 2 has one inside its name cell; record 3's name is replaced by the check
    // with a text holding a NUL.
    hooks.checkRecord = [](K, int32_t number, const ColumnMap&, ListRecordCells& fields) {
        if (number == 3) {
            fields.Replace(1, std::string("  Re\0placed", 11));
            fields.Replace(2, std::string("434.5\0x", 7));
        }
        return true;
    };
    const std::string text = kChannelHeader + "\"1\",\"  Both ends  \",\" 433 \",\"1\"\r\n" +
                             std::string("\"2\",\" Na\0me \",\"433.25\0x\",\"1\"\r\n", 30) + Line({"3", "C", "434", "1"});
    ASSERT_EQ(Import(K::Channel, text).status, ListImportStatus::Read);
    EXPECT_EQ(staged->cp.ChannelList[0].Name.text(), "Both ends");
    EXPECT_DOUBLE_EQ(staged->cp.ChannelList[0].RX_Fre, 433);
    EXPECT_EQ(staged->cp.ChannelList[1].Name.text(), "Na");
    EXPECT_DOUBLE_EQ(staged->cp.ChannelList[1].RX_Fre, 433.25);
    EXPECT_EQ(staged->cp.ChannelList[2].Name.text(), "Re");
    EXPECT_DOUBLE_EQ(staged->cp.ChannelList[2].RX_Fre, 434.5);
}

TEST_F(ListImport, TheLiveCodeplugIsNeverTouched) {
    FillListFixture(cp);
    const auto before = std::make_unique<Codeplug>(cp);
    TempDir out;
    ASSERT_EQ(ExportListFile(cp, K::Channel, out.file("c.csv")).status, ListFileStatus::Written);
    session = std::make_unique<ListImportSession>(*staged, cp);
    ASSERT_EQ(ImportListFromFile(*session, K::Channel, out.file("c.csv")).status, ListImportStatus::Read);
    Import(K::Channel, kChannelHeader + Line({"1", "A", "433", "40000"}));
    EXPECT_TRUE(*before == cp);
}

}  // namespace
