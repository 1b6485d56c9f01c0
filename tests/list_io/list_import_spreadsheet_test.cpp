// A whole list set as a spreadsheet gives it back: saved as UTF-8 (with or without a byte-order mark)
// it imports like the code page 936 original; saved as UTF-16, or with a header that does not name
// the list, it is refused and nothing changes; a reference that names nothing is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/data_reset.h"
#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_lines.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_texts.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "spreadsheet_saves.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

class SpreadsheetImport : public ListIoTest {
  protected:
    ScriptedUiHost ui;
    ConflictLogViewer viewer = [](const std::vector<std::string>&) { ADD_FAILURE() << "no conflict expected"; };
};

// Writes every file of the folder again, converted, into `to`.
void ConvertSet(const TempDir& from, const TempDir& to, const std::function<std::string(const std::string&)>& convert) {
    for (const auto& name : FolderEntries(from.path())) to.write(name, convert(from.read(name)));
}

TEST_F(SpreadsheetImport, AChineseSetSavedAsUtf8ImportsAsTheCodePage936OriginalAndUtf16IsRefused) {
    auto src = std::make_unique<Codeplug>();
    FillForRoundTrip(*src);
    src->ChannelList[1].Name = "站一";  // valid UTF-8 as code page 936 bytes
    src->ZoneList[2].ZoneName = "站一";
    TempDir original;
    BuildListSetTable();
    ASSERT_TRUE(ExportListSet(*src, original.file("all.LST")).ok());

    InitAllData();
    CurrentCodeplug.RoamingChannelList = src->RoamingChannelList;
    const auto before = std::make_unique<Codeplug>(CurrentCodeplug);
    ASSERT_TRUE(RunListSetImport(original.file("all.LST"), viewer, CurrentCodeplug));
    const auto expected = std::make_unique<Codeplug>(CurrentCodeplug);
    EXPECT_EQ(expected->ChannelList[1].Name.text(), "站一");
    EXPECT_EQ(expected->ZoneList[2].ZoneName.text(), "站一");
    EXPECT_EQ(expected->ChannelList[0].Name.text(), src->ChannelList[0].Name.text());  // "频道0"

    const struct {
        const char* what;
        std::function<std::string(const std::string&)> convert;
    } saves[] = {
        {"UTF-8", [](const std::string& bytes) { return Cp936ToUtf8(bytes); }},
        {"UTF-8 with a mark", [](const std::string& bytes) { return WithUtf8Mark(Cp936ToUtf8(bytes)); }},
        {"code page 936 with a mark", [](const std::string& bytes) { return WithUtf8Mark(bytes); }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        TempDir saved;
        ConvertSet(original, saved, save.convert);
        CurrentCodeplug = *before;
        ASSERT_TRUE(RunListSetImport(saved.file("all.LST"), viewer, CurrentCodeplug));
        EXPECT_EQ(CurrentCodeplug, *expected);
    }

    // UTF-16: the index itself, and list files under an index the spreadsheet did not touch.
    TempDir utf16;
    ConvertSet(original, utf16, [](const std::string& bytes) { return Utf16LittleEndianWithMark(Cp936ToUtf8(bytes)); });
    CurrentCodeplug = *before;
    ui.messages.clear();
    EXPECT_FALSE(RunListSetImport(utf16.file("all.LST"), viewer, CurrentCodeplug));
    EXPECT_EQ(CurrentCodeplug, *before);
    EXPECT_TRUE(ui.Showed("UTF-16 little-endian"));
    utf16.write("all.LST", original.read("all.LST"));
    ui.messages.clear();
    EXPECT_FALSE(RunListSetImport(utf16.file("all.LST"), viewer, CurrentCodeplug));
    EXPECT_EQ(CurrentCodeplug, *before);
    EXPECT_TRUE(ui.Showed("UTF-16 little-endian"));
    EXPECT_FALSE(ui.Showed("Import Complete!"));
}

TEST_F(SpreadsheetImport, AHeaderThatDoesNotNameTheListIsRefusedAndNothingChanges) {
    FillListFixture(cp);
    const auto before = std::make_unique<Codeplug>(cp);
    TempDir files;
    for (const K kind : ImportedKinds()) {
        const std::string header = GetListHeaderLine(kind);
        // The headings without the column the kind's records stand on.
        std::string others;
        {
            const ListTextScope texts;
            const ListHeaderTables tables = ListHeaderTables::Build();
            for (const auto& heading : CsvFields(header)) {
                if (IsPresenceColumn(kind, tables.GetColumnCode(kind, heading, false), false)) continue;
                others += (others.empty() ? "\"" : ",\"") + heading + "\"";
            }
        }
        ASSERT_EQ(ExportListFile(cp, kind, files.file("export.csv")).status, ListFileStatus::Written);
        const std::string exported = files.read("export.csv");
        const std::string records = exported.substr(exported.find("\r\n") + 2);
        const struct {
            const char* what;
            std::string bytes;
        } cases[] = {
            {"only an empty heading", "\"\"\r\n" + records},
            {"only headings other than the presence column", others + "\r\n" + records},
            {"UTF-16 little-endian read as code page 936", Utf16LittleEndian(Cp936ToUtf8(exported))},
            {"UTF-16 big-endian read as code page 936", Utf16BigEndian(Cp936ToUtf8(exported))},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(GetListKindName(kind) + ": " + c.what);
            files.write("list.csv", c.bytes);
            ui.messages.clear();
            const std::vector<ListImportFile> list{{kind, files.file("list.csv")}};
            EXPECT_FALSE(RunListImport(list, viewer, cp));
            EXPECT_EQ(cp, *before);
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_NE(ui.messages.back().text.find(files.file("list.csv").string()), std::string::npos);
            EXPECT_NE(ui.messages.back().text.find("Line 1:"), std::string::npos) << ui.messages.back().text;
            EXPECT_FALSE(ui.Showed("Import Complete!"));
        }
    }
}

TEST_F(SpreadsheetImport, ReferencesThatNameNothingAreListedInTheCompletionReport) {
    FillListFixture(cp);
    TempDir files;
    const std::string header =
        "\"" + T(10000) + "\",\"" + T(20001) + "\",\"" + T(20025) + "\",\"" + T(20026) + "\",\"" + T(20037) + "\"\r\n";
    const std::string contact = cp.ContactList[0].Name.text();
    const std::string radioId = cp.RadioIdList[0].Name.text();
    files.write("channels.csv",
                Utf8ToCp936(header + "\"1\",\"New A\",\"" + contact + "\",\"" + radioId + "\",\"\"\r\n" +
                            "\"2\",\"New B\",\"0101 gone\",\"" + radioId + "\",\"\"\r\n" + "\"3\",\"New C\",\"" +
                            contact + "\",\"No such ID\",\"Lost group\"\r\n"));
    const std::vector<ListImportFile> list{{K::Channel, files.file("channels.csv")}};
    ASSERT_TRUE(RunListImport(list, viewer, cp));
    ASSERT_FALSE(ui.messages.empty());
    const std::string& report = ui.messages.back().text;
    EXPECT_EQ(report.rfind("Import Complete!", 0), 0u) << report;
    const std::string where = files.file("channels.csv").string();
    for (const std::string& line :
         {where + ", line 3, column 3 (\"T20025\"): no contact \"0101 gone\"; contact \"" + contact +
              "\" is used instead.",
          where + ", line 4, column 4 (\"T20026\"): no radio ID \"No such ID\"; radio ID \"" + radioId +
              "\" is used instead.",
          where + ", line 4, column 5 (\"T20037\"): no group list \"Lost group\"; none is used."}) {
        EXPECT_NE(report.find(line), std::string::npos) << report << "\n-- wanted: " << line;
    }
    EXPECT_EQ(report.find(where + ", line 2"), std::string::npos) << report;
    // Lists that were not imported lose members the new channels lack; their notes name the record.
    EXPECT_NE(report.find("\nT29112 1: no channel \""), std::string::npos) << report;
    EXPECT_EQ(cp.ChannelList[1].Call_ID, 0);
    EXPECT_EQ(cp.ChannelList[2].Own_ID, 0);
    EXPECT_EQ(cp.ChannelList[2].GroupID, 0);
}

}  // namespace
