// Columns are found by their headings wherever they stand: a file whose columns a spreadsheet reversed,
// one with a column of its own in front, and one written with the same-name columns import to the same
// lists as the file the program wrote. A file without its record-number column is numbered by line,
// and the report says so first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/list_import_run.h"
#include "list_io/shared/list_column_map.h"
#include "list_io_fixture.h"
#include "main_window/grid/main_combos.h"
#include "merge_records.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

using Rewrite = std::function<std::vector<std::string>(std::vector<std::string>)>;

// One line of a file: the cells quoted, joined by commas, ended by CR LF.
std::string QuotedLine(std::initializer_list<std::string> cells) {
    std::string out;
    for (const std::string& cell : cells) out += (out.empty() ? "\"" : ",\"") + cell + "\"";
    return out + "\r\n";
}

// The file with every line's cells rewritten (quoted again, joined by commas, CR LF).
std::string RewriteLines(const std::string& text, const Rewrite& rewrite) {
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::vector<std::string> cells = rewrite(CsvFields(text.substr(start, end - start)));
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i > 0 ? ",\"" : "\"") + cells[i] + "\"";
        out += "\r\n";
        start = end + 2;
    }
    return out;
}

// Values other than the reset's in the plain fields of a few channels and scan lists, so that a column
// left out shows in them.
void VaryPlainFields(Codeplug& cp) {
    for (std::size_t i = 0; i < 8; ++i) {
        ChannelData& c = cp.ChannelList[i];
        const auto odd = static_cast<int16_t>(i % 2);
        c.WN = 1;
        c.Invert = 1;
        c.OVIE = odd;
        c.OacsuSet = 1;
        c.TalkAround = 1;
        c.Dec_Type = 1;
        c.Dec_CTCSS = static_cast<int16_t>(3 + i);
        c.Enc_Type = 2;
        c.Enc_DCS = 23;
        c.Define_CTCSS = static_cast<int16_t>(1000 + i);
        c.Ptt_ID = 1;
        c.RepLock = 1;
        c.SQLCON = 1;
        c.RPGA = static_cast<int16_t>(1 + i % 3);
        c.RPGRCODE_2T = 1;
        c.RPGRCODE_5T = 2;
        c.DTMFCode = 3;
        c.CC = static_cast<int16_t>(5 + i);
        c.Slot = 1;
        c.TDMA = 1;
        c.TRUNK = 1;
        c.EMG_Key = 1;
        c.Alone = 1;
        c.EMG_Kind = 1;
        c.GPS_Report = 1;
    }
    for (std::size_t s = 0; s < 4; ++s) {
        ScanTiming& t = cp.ScanLists[s].Timing;
        t.Scn_Mode = 1;
        t.Scn_PriorityCh = 1;
        t.Scn_RevertCh = 2;
        t.Scn_LookBackTimeA = static_cast<uint8_t>(15 + s);
        t.Scn_LookBackTimeB = 25;
        t.Scn_DropoutDelay = 7;
        t.Scn_DwellTime = 9;
    }
}

class ImportColumns : public ListIoTest, public ::testing::WithParamInterface<int16_t> {
  protected:
    // The codeplug after importing the file alone into a copy of `start`.
    std::unique_ptr<Codeplug> ImportInto(const Codeplug& start, K kind, const std::filesystem::path& file) {
        auto imported = std::make_unique<Codeplug>(start);
        const std::vector<ListImportFile> list{{kind, file}};
        EXPECT_TRUE(RunListImport(list, {}, *imported)) << (ui.messages.empty() ? "" : ui.messages.back().text);
        return imported;
    }

    ScriptedUiHost ui;
    TempDir files;
};

TEST_P(ImportColumns, ReversedExtraAndSameNameColumnsImportTheSameLists) {
    const int16_t option = GetParam();
    AllowSameName = option;
    auto start = std::make_unique<Codeplug>();
    FillForRoundTrip(*start);
    // A channel whose transmit frequency lies below its receive frequency, so that the order of the two
    // columns shows.
    start->ChannelList[0].Dup = 2;
    start->ChannelList[0].Offset_Fre = 7.0;

    const Rewrite reversed = [](std::vector<std::string> cells) {
        std::reverse(cells.begin(), cells.end());
        return cells;
    };
    bool header = true;
    const Rewrite unknownInFront = [&header](std::vector<std::string> cells) {
        cells.insert(cells.begin(), header ? "Remarks of mine" : "anything");
        header = false;
        return cells;
    };
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<K>(value);
        if (!HasListFile(kind) || !IsListImported(kind)) continue;
        SCOPED_TRACE(GetListKindName(kind));
        const auto original = files.file("original.csv");
        ASSERT_EQ(ExportListFile(*start, kind, original).status, ListFileStatus::Written);
        const auto expected = ImportInto(*start, kind, original);

        header = true;
        for (const Rewrite* rewrite : {&reversed, &unknownInFront}) {
            files.write("variant.csv", RewriteLines(files.read("original.csv"), *rewrite));
            EXPECT_EQ(*ImportInto(*start, kind, files.file("variant.csv")), *expected)
                << (rewrite == &reversed ? "reversed" : "unknown column in front");
        }
        if (option == 0) {
            // Written with the same-name columns, read without the option: the extra columns are
            // passed over and every other column is still read.
            AllowSameName = 1;
            ASSERT_EQ(ExportListFile(*start, kind, files.file("same_name.csv")).status, ListFileStatus::Written);
            AllowSameName = 0;
            EXPECT_EQ(*ImportInto(*start, kind, files.file("same_name.csv")), *expected) << "same-name columns";
        }
    }
    EXPECT_FALSE(ui.Showed("numbered by line"));
}

// A column deleted from a file the program wrote: each record the file names by its number keeps what
// it held there, so the file imports to the same lists as the whole file. A record the file adds
// starts from the reset.
TEST_P(ImportColumns, AColumnLeftOutKeepsEachNumberedRecordsOwnValue) {
    AllowSameName = GetParam();
    auto start = std::make_unique<Codeplug>();
    FillForRoundTrip(*start);
    start->ChannelList[0].Dup = 2;
    start->ChannelList[0].Offset_Fre = 7.0;
    start->ChannelList[0].Power = 2;
    VaryPlainFields(*start);
    const ListHeaderTables tables = ListHeaderTables::Build();
    int columnsLeftOut = 0;
    for (int value = 0; value < kPortListKindCount; ++value) {
        const auto kind = static_cast<K>(value);
        if (!HasListFile(kind) || !IsListImported(kind)) continue;
        const auto original = files.file("original.csv");
        ASSERT_EQ(ExportListFile(*start, kind, original).status, ListFileStatus::Written);
        const auto expected = ImportInto(*start, kind, original);
        const std::string text = files.read("original.csv");
        const std::vector<std::string> headings = CsvFields(text.substr(0, text.find("\r\n")));
        if (kind == K::Aprs || kind == K::GpsZone) continue;  // one record per line, no record numbers
        for (std::size_t column = 0; column < headings.size(); ++column) {
            const int16_t code = tables.GetColumnCode(kind, headings[column], false);
            if (code <= kRecordNumberColumn || IsPresenceColumn(kind, code, false)) continue;
            SCOPED_TRACE(GetListKindName(kind) + ", without \"" + headings[column] + "\"");
            ++columnsLeftOut;
            files.write("variant.csv", RewriteLines(text, [&](std::vector<std::string> cells) {
                            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(column));
                            return cells;
                        }));
            const auto imported = ImportInto(*start, kind, files.file("variant.csv"));
            // A contact's kept text is the record's own, where the file's is padded the import's way.
            for (std::size_t c = 0; c < imported->ContactList.size(); ++c) {
                auto& contact = imported->ContactList[c];
                const auto& other = expected->ContactList[c];
                if (contact.Name.text() == other.Name.text()) contact.Name = other.Name;
            }
            // Kept members are the record's own, including one the file could not name (a channel named
            // only blanks, say).
            if (code == 2 && (kind == K::Zone || kind == K::ScanList)) {
                for (std::size_t z = 0; z < imported->ZoneList.size(); ++z) {
                    EXPECT_EQ(imported->ZoneList[z].Members, start->ZoneList[z].Members) << "zone " << z + 1;
                    imported->ZoneList[z].Members = expected->ZoneList[z].Members;
                }
                for (std::size_t z = 0; z < imported->ScanLists.size(); ++z) {
                    EXPECT_EQ(imported->ScanLists[z].Members, start->ScanLists[z].Members) << "scan list " << z + 1;
                    imported->ScanLists[z].Members = expected->ScanLists[z].Members;
                }
            }
            EXPECT_EQ(*imported, *expected) << ListDifferences(*imported, *expected);
        }
    }
    EXPECT_GT(columnsLeftOut, 50);

    // A record the file adds has nothing to keep, nor has one numbered by line: both start from the reset.
    const std::string byLine = "\"" + T(20001) + "\",\"" + T(20010) + "\"\r\n\"Kept\",\"438.50000\"\r\n";
    files.write("channels.csv", byLine);
    const auto reset = ImportInto(*start, K::Channel, files.file("channels.csv"));
    ASSERT_NE(reset->ChannelList[0].Power, start->ChannelList[0].Power) << "the fixture shows no keeping";
    const std::string numbered = "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\"\r\n" +
                                 "\"1\",\"Kept\",\"438.50000\"\r\n\"256\",\"New\",\"438.50000\"\r\n";
    files.write("channels.csv", numbered);
    auto without256 = std::make_unique<Codeplug>(*start);
    without256->ChannelList[255] = ChannelData{};
    const auto imported = ImportInto(*without256, K::Channel, files.file("channels.csv"));
    EXPECT_EQ(imported->ChannelList[0].Power, start->ChannelList[0].Power);
    EXPECT_EQ(imported->ChannelList[0].Slot, start->ChannelList[0].Slot);
    EXPECT_NEAR(imported->ChannelList[0].RX_Fre, 438.5, 1e-9);
    EXPECT_EQ(imported->ChannelList[0].Name.text(), "Kept");
    EXPECT_EQ(imported->ChannelList[255].Power, reset->ChannelList[0].Power);
}

// The program's file of the kind cut to the columns of `codes` (in its order), with the number cell of
// its second record line emptied: that line is numbered by line.
std::string CutToColumns(const std::string& text, K kind, const std::vector<int16_t>& codes) {
    const ListHeaderTables tables = ListHeaderTables::Build();
    std::vector<std::size_t> kept;
    int line = 0;
    return RewriteLines(text, [&](std::vector<std::string> cells) {
        if (line == 0) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const int16_t code = tables.GetColumnCode(kind, cells[i], false);
                if (std::find(codes.begin(), codes.end(), code) != codes.end()) kept.push_back(i);
            }
        }
        std::vector<std::string> out;
        for (const std::size_t i : kept) out.push_back(cells[i]);
        if (line == 2) {
            EXPECT_EQ(out.front(), "2") << "the second record line is not record 2";
            out.front().clear();
            // A name no record had: the line describes a new record.
            out[1] = "Fresh line";
        }
        ++line;
        return out;
    });
}

// A line whose record-number cell is empty is numbered by line; when its name describes no record of
// before it starts from the import's reset in every column the file leaves out, references as much as
// plain fields: importing it over the record its line names gives what importing it over an empty slot
// gives.
TEST_F(ImportColumns, ALineNumberedByLineKeepsNothingOfTheRecordItLandsOn) {
    auto start = std::make_unique<Codeplug>();
    FillForRoundTrip(*start);
    struct Case {
        K kind;
        std::vector<int16_t> columns;  // the number, the name, and a channel's receive frequency
        std::function<void(Codeplug&)> empty;     // record 2 not present
        std::function<bool(const Codeplug&, const Codeplug&)> same;
    };
    const Case cases[] = {
        {K::Channel, {0, 1, 2}, [](Codeplug& c) { c.ChannelList[1] = ChannelData{}; },
         [](const Codeplug& a, const Codeplug& b) { return a.ChannelList[1] == b.ChannelList[1]; }},
        {K::Zone, {0, 1}, [](Codeplug& c) { c.ZoneList[1] = ZoneData{}; },
         [](const Codeplug& a, const Codeplug& b) { return a.ZoneList[1] == b.ZoneList[1]; }},
        {K::ScanList, {0, 1}, [](Codeplug& c) { c.ScanLists[1] = Scan{}; },
         [](const Codeplug& a, const Codeplug& b) { return a.ScanLists[1] == b.ScanLists[1]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetListKindName(c.kind));
        ASSERT_EQ(ExportListFile(*start, c.kind, files.file("whole.csv")).status, ListFileStatus::Written);
        files.write("cut.csv", CutToColumns(files.read("whole.csv"), c.kind, c.columns));
        auto emptied = std::make_unique<Codeplug>(*start);
        c.empty(*emptied);
        const auto overRecord = ImportInto(*start, c.kind, files.file("cut.csv"));
        const auto overEmpty = ImportInto(*emptied, c.kind, files.file("cut.csv"));
        EXPECT_TRUE(c.same(*overRecord, *overEmpty)) << "record 2 kept some of what it held";
    }
}

// Where names may repeat, a reference the file names keeps to that name when the file leaves out the
// reference's number column: the number the record's old target had does not turn the file's name
// into another target (or none).
TEST_F(ImportColumns, AReferenceTheFileNamesIsNotHeldToTheOldTargetsNumber) {
    AllowSameName = 1;
    cp.ContactList[0] = Contact("Alpha", 101);
    cp.ContactList[1] = Contact("Bravo", 102);
    cp.ChannelList[0] = Channel("Ch", 438.5, 1);
    cp.ChannelList[0].Call_ID = 0;
    OneKey& key = cp.RadioSet.OneKey.OneKeyList[0];
    key.Kind = 1;
    key.MenuType = 1;
    key.CallAttr = 2;  // a contact
    key.CallList = 1;  // 1-based: Alpha
    struct Case {
        K kind;
        int32_t nameKey;  // the reference's heading; its number column adds " " and T(20510)
        std::function<int32_t(const Codeplug&)> contact;  // 0-based
    };
    const Case cases[] = {
        {K::Channel, 20025, [](const Codeplug& c) { return c.ChannelList[0].Call_ID; }},
        {K::OneTouch, 30334, [](const Codeplug& c) { return c.RadioSet.OneKey.OneKeyList[0].CallList - 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetListKindName(c.kind));
        ASSERT_EQ(ExportListFile(cp, c.kind, files.file("whole.csv")).status, ListFileStatus::Written);
        std::size_t name = 0;
        std::size_t number = 0;
        bool header = true;
        files.write("renamed.csv", RewriteLines(files.read("whole.csv"), [&](std::vector<std::string> cells) {
                        if (header) {
                            header = false;
                            name = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), T(c.nameKey)) - cells.begin());
                            number = static_cast<std::size_t>(
                                std::find(cells.begin(), cells.end(), T(c.nameKey) + " " + T(20510)) - cells.begin());
                            EXPECT_LT(name, cells.size());
                            EXPECT_LT(number, cells.size());
                        } else if (cells.front() == "1") {
                            EXPECT_EQ(cells[name], "Alpha");
                            cells[name] = "Bravo";
                        }
                        if (number < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(number));
                        return cells;
                    }));
        ui.messages.clear();
        const auto imported = ImportInto(cp, c.kind, files.file("renamed.csv"));
        EXPECT_EQ(c.contact(*imported), 1) << (ui.messages.empty() ? "" : ui.messages.back().text);
    }
}

// The file's own cells are stored over the kept ones: where a column the file leaves out and one it
// gives set the same field (a tone column and the user-defined tone), the file's cell stands.
TEST_F(ImportColumns, AKeptCellNeverOverwritesTheFilesOwnCell) {
    ChannelData& channel = cp.ChannelList[0];
    channel = Channel("A", 438.5);
    channel.Dec_Type = 1;
    channel.Dec_CTCSS = static_cast<int16_t>(GetCTCSSComboTexts().size() - 1);  // the user-defined tone
    channel.Define_CTCSS = 1234;                                                 // 123.4 Hz, no standard tone
    const std::string header = "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\",\"";
    const std::string line = "\"\r\n\"1\",\"A\",\"438.50000\",\"150.5\"\r\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"the user-defined tone given, the decode tone left out", header + T(20002) + line},
        {"the decode tone given, the user-defined tone left out", header + T(20023) + line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.write("channels.csv", c.text);
        const auto imported = ImportInto(cp, K::Channel, files.file("channels.csv"));
        EXPECT_EQ(imported->ChannelList[0].Define_CTCSS, 1505);
        EXPECT_EQ(imported->ChannelList[0].Dec_Type, 1);
    }
}

// A numbered group-list file without the name column keeps each list's own name, in the wide layout
// (one column per member) as in the usual one.
TEST_F(ImportColumns, AGroupListKeepsItsNameInEitherLayout) {
    cp.ContactList[0] = Contact("Alpha", 101);
    cp.ContactList[1] = Contact("Bravo", 102);
    GCall& group = cp.GroupCallList[1];
    group.ID = 2;
    group.Valid = 1;
    group.G_Name = "Kept";
    group.G_List.fill(-1);
    group.G_List[0] = 0;
    group.G_List[1] = 1;
    group.G_Count = 2;
    const struct {
        const char* layout;
        std::string text;
    } cases[] = {
        {"one column of members", QuotedLine({T(11500), T(11503)}) + QuotedLine({"2", "Alpha|Bravo"})},
        {"a column per member", QuotedLine({T(11500), T(11516) + " 1", T(11516) + "2", T(11515)}) +
                                    QuotedLine({"2", "Alpha", "Bravo", ""})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        files.write("groups.csv", c.text);
        const auto imported = ImportInto(cp, K::GroupCall, files.file("groups.csv"));
        ASSERT_EQ(imported->GroupCallList[1].G_Count, 2);
        EXPECT_EQ(imported->GroupCallList[1].G_Name.text(), "Kept");
    }
}

// Members no contact carries are each left out with a note naming the member cell, in the order of the
// lists and of their members: one cell for all of a list's members, in the wide layout each its own.
TEST_F(ImportColumns, EachMemberLeftOutIsNotedAtItsOwnCell) {
    cp.ContactList[0] = Contact("Alpha", 101);
    const struct {
        const char* layout;
        std::string text;
        std::vector<std::string> notes;  // in order
    } cases[] = {
        {"one column of members",
         QuotedLine({T(11500), T(11503)}) + QuotedLine({"1", "Zulu|Alpha|Yankee"}) + QuotedLine({"2", "Xray"}),
         {"line 2, column 2 (\"T11503\"): no group-call contact \"Zulu\"; it is left out.",
          "line 2, column 2 (\"T11503\"): no group-call contact \"Yankee\"; it is left out.",
          "line 3, column 2 (\"T11503\"): no group-call contact \"Xray\"; it is left out."}},
        {"a column per member",
         QuotedLine({T(11500), T(11516) + " 1", T(11516) + "2", T(11516) + "3", T(11515)}) +
             QuotedLine({"1", "Zulu", "Alpha", "Yankee", ""}) + QuotedLine({"2", "Xray", "", "", ""}),
         {"line 2, column 2 (\"T11516 1\"): no group-call contact \"Zulu\"; it is left out.",
          "line 2, column 4 (\"T115163\"): no group-call contact \"Yankee\"; it is left out.",
          "line 3, column 2 (\"T11516 1\"): no group-call contact \"Xray\"; it is left out."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        files.write("groups.csv", c.text);
        ImportInto(cp, K::GroupCall, files.file("groups.csv"));
        ASSERT_FALSE(ui.messages.empty());
        const std::string& report = ui.messages.back().text;
        std::size_t from = 0;
        for (const std::string& note : c.notes) {
            const std::size_t at = report.find(note, from);
            ASSERT_NE(at, std::string::npos) << note << "\n" << report;
            from = at + note.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSameNameValues, ImportColumns, ::testing::Values(int16_t{0}, int16_t{1}),
                         [](const auto& param) { return param.param > 0 ? "SameNameAllowed" : "SameNameRefused"; });

TEST_F(ImportColumns, TheTransmitFrequencyIsReadAgainstTheLinesReceiveFrequencyWhereverItStands) {
    const std::string line = "\"1\",\"A\",\"438.5\",\"431.5\"\r\n";
    for (const bool txFirst : {false, true}) {
        SCOPED_TRACE(txFirst ? "transmit column first" : "receive column first");
        const std::string header = txFirst ? "\"" + T(10002) + "\",\"" + T(10000) + "\",\"" + T(20001) + "\",\"" +
                                                 T(20010) + "\"\r\n\"431.5\",\"1\",\"A\",\"438.5\"\r\n"
                                           : "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\",\"" +
                                                 T(10002) + "\"\r\n" + line;
        files.write("channels.csv", header);
        const auto imported = ImportInto(cp, K::Channel, files.file("channels.csv"));
        EXPECT_EQ(imported->ChannelList[0].Dup, 2);
        EXPECT_NEAR(imported->ChannelList[0].Offset_Fre, 7.0, 1e-9);
        EXPECT_NEAR(imported->ChannelList[0].RX_Fre, 438.5, 1e-9);
    }
}

// Without the record-number column, records are numbered by line: deleting a line moves every record
// after it. The report's first line says so and names the headings that were not recognised.
TEST_F(ImportColumns, AFileWithoutItsRecordNumberColumnIsNumberedByLineAndTheReportSaysSoFirst) {
    const std::string header = "\"Nr.\",\"Radio ID\",\"Name\",\"Rufart\"\r\n";
    files.write("contacts.csv", header + "\"1\",\"101\",\"Alpha\",\"x\"\r\n\"5\",\"105\",\"Echo\",\"x\"\r\n");
    const auto imported = ImportInto(cp, K::Contact, files.file("contacts.csv"));
    EXPECT_EQ(imported->ContactList[1].Code, 105);  // the second line is record 2, whatever its "Nr." says
    ASSERT_FALSE(ui.messages.empty());
    const std::string& report = ui.messages.back().text;
    ASSERT_EQ(report.rfind("Import Complete! ", 0), 0u) << report;
    const std::size_t begin = report.find('\n') + 1;
    const std::size_t end = report.find('\n', begin);
    const std::string firstNote = report.substr(begin, end == std::string::npos ? end : end - begin);
    EXPECT_NE(firstNote.find(files.file("contacts.csv").string() + " has no \"" + T(10500) + "\" column"),
              std::string::npos)
        << report;
    EXPECT_NE(firstNote.find("numbered by line"), std::string::npos) << report;
    EXPECT_NE(firstNote.find("headings not recognised: \"Nr.\", \"Rufart\""), std::string::npos) << report;

    // With the column, a number outside the list still refuses the file.
    ui.messages.clear();
    files.write("contacts.csv", "\"" + T(10500) + "\",\"Radio ID\",\"Name\"\r\n\"1001\",\"101\",\"Alpha\"\r\n");
    auto untouched = std::make_unique<Codeplug>(cp);
    const std::vector<ListImportFile> list{{K::Contact, files.file("contacts.csv")}};
    EXPECT_FALSE(RunListImport(list, {}, *untouched));
    EXPECT_EQ(*untouched, cp);
    EXPECT_TRUE(ui.Showed("Line 2, column 1"));
}

// A channel outside the band is taken when the record of that number already holds it (a radio or a
// ".rdt" file can hold one, and the program's own file of it must import back): the cell reads as the
// export wrote it, so nothing changed and nothing is noted; a new one is refused as before.
TEST_F(ImportColumns, AFrequencyOutsideTheBandIsTakenOnlyWhereTheRecordAlreadyHoldsIt) {
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Name = "Far";
    cp.ChannelList[0].RX_Fre = 433.5;
    cp.ChannelList[0].Dup = 1;
    cp.ChannelList[0].Offset_Fre = 90.0;  // transmits on 523.5 MHz
    const std::string header =
        "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\",\"" + T(10002) + "\"\r\n";
    files.write("channels.csv", header + "\"1\",\"Far\",\"433.50000\",\"523.50000\"\r\n");
    const auto imported = ImportInto(cp, K::Channel, files.file("channels.csv"));
    EXPECT_EQ(imported->ChannelList[0].Dup, 1);
    EXPECT_NEAR(imported->ChannelList[0].Offset_Fre, 90.0, 1e-9);
    EXPECT_FALSE(ui.Showed("outside the band"));

    for (const char* line : {"\"2\",\"New\",\"433.50000\",\"523.50000\"\r\n",   // no such channel before
                             "\"1\",\"Far\",\"433.50000\",\"524.50000\"\r\n"}) {  // not what it held
        SCOPED_TRACE(line);
        ui.messages.clear();
        files.write("channels.csv", header + line);
        auto untouched = std::make_unique<Codeplug>(cp);
        const std::vector<ListImportFile> list{{K::Channel, files.file("channels.csv")}};
        EXPECT_FALSE(RunListImport(list, {}, *untouched));
        EXPECT_EQ(*untouched, cp);
        EXPECT_TRUE(ui.Showed("is outside the band"));
    }
}

// A record's own value that names nothing (a code number a radio left outside the list) is kept where
// its column is left out, and then pointed at a code in use as every code number is, with a note.
TEST_F(ImportColumns, AKeptCodeNumberThatNamesNoCodeIsPointedAtOneWithANote) {
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].Name = "Odd";
    cp.ChannelList[0].RX_Fre = 438.5;
    cp.ChannelList[0].DTMFCode = -1;  // written as code number 0
    cp.ChannelList[0].Power = 2;
    const std::string header = "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20010) + "\"\r\n";
    files.write("channels.csv", header + "\"1\",\"Odd\",\"438.50000\"\r\n");
    const auto imported = ImportInto(cp, K::Channel, files.file("channels.csv"));
    EXPECT_EQ(imported->ChannelList[0].Power, 2);
    EXPECT_EQ(imported->ChannelList[0].DTMFCode, 0);
    EXPECT_TRUE(ui.Showed(files.file("channels.csv").string() +
                          ", line 2: the DTMF code number 0 names no code in use; none is in use, so number 1 is stored"))
        << (ui.messages.empty() ? "" : ui.messages.back().text);
}

}  // namespace
