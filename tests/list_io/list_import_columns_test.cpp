// Columns are found by their headings wherever they stand: a file whose columns a spreadsheet reversed,
// one with a column of its own in front, and one written with the same-name columns import to the same
// lists as the file the program wrote. A file without its record-number column is numbered by line,
// and the report says so first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "csv_fields.h"
#include "list_io/list_export.h"
#include "list_io/list_import_run.h"
#include "list_io/list_kind_table.h"
#include "list_io_fixture.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

using Rewrite = std::function<std::vector<std::string>(std::vector<std::string>)>;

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
// ".rdt" file can hold one, and the program's own file of it must import back), with a note; a new
// one is refused as before.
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
    EXPECT_TRUE(ui.Showed(files.file("channels.csv").string() + ", Line 2, column 4 (\"" + T(10002) +
                          "\"): transmit frequency 523.5 MHz lies outside the band"));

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

}  // namespace
