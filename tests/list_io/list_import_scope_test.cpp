// A full codeplug whose channels, contacts, radio IDs and group lists repeat names in groups (as a
// radio read leaves them): each kind's own file imported alone, with the same-name option off and on,
// leaves every other list byte for byte, and the imported list writes the same file again. The whole
// set the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/record_access.h"
#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io/merge/list_merge.h"
#include "list_io_fixture.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

// Answers the repeated-name questions: go on, keep the names as they are; no conflict log.
class KeepNamesUi : public ScriptedUiHost {
  public:
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) override {
        const MsgAnswer shown = ScriptedUiHost::ShowMessage(text, MsgButtons::Ok, icon, title);
        if (buttons == MsgButtons::Ok) return shown;
        if (text.find(T(99009)) != std::string_view::npos) return MsgAnswer::No;  // rename? no
        if (text.find(T(99008)) != std::string_view::npos) return MsgAnswer::Yes;  // go on
        return MsgAnswer::No;
    }
};

// FillForRoundTrip with names repeated in groups of three.
std::unique_ptr<Codeplug> RepeatedNames() {
    auto cp = std::make_unique<Codeplug>();
    FillForRoundTrip(*cp);
    for (std::size_t i = 0; i < kChannelCapacity; ++i) cp->ChannelList[i].Name = "Ch" + std::to_string(i / 3);
    for (std::size_t i = 0; i < kRadioIdCapacity; ++i) cp->RadioIdList[i].Name = "Id" + std::to_string(i / 3);
    for (std::size_t i = 0; i < kContactCapacity; ++i) cp->ContactList[i].Name = "Ct" + std::to_string(i / 3);
    for (std::size_t i = 0; i < kGroupCallCapacity; ++i) cp->GroupCallList[i].G_Name = "G" + std::to_string(i / 3);
    // Each alarm channel of its type, as the alarm page keeps them.
    cp->RadioSet.Alert.AnaChan = 16;  // channels alternate analogue and digital
    cp->RadioSet.Alert.DigiChan = 17;
    return cp;
}

bool Importable(K kind) { return HasListFile(kind) && IsListImported(kind); }

// `cp` with the list of the kind taken from `from`.
std::unique_ptr<Codeplug> WithListOf(const Codeplug& cp, const Codeplug& from, K kind) {
    auto result = std::make_unique<Codeplug>(cp);
    auto staged = std::make_unique<StagedLists>();
    staged->cp = from;
    CopyStagedList(*staged, *result, kind);
    return result;
}

std::string ListFile(const Codeplug& cp, K kind, const TempDir& dir, const std::string& name) {
    EXPECT_EQ(ExportListFile(cp, kind, dir.file(name)).status, ListFileStatus::Written);
    return dir.read(name);
}

// An import that changed nothing has nothing to note: its report is the bare "Import Complete!".
// `roamingNote`: a set's import, whose one note says the roaming channels' file was not read.
void ExpectNoNotes(const ScriptedUiHost& ui, bool roamingNote = false) {
    const auto complete = std::find_if(ui.messages.begin(), ui.messages.end(), [](const ShownMessage& message) {
        return message.text.rfind("Import Complete!", 0) == 0;
    });
    ASSERT_NE(complete, ui.messages.end());
    EXPECT_EQ(complete->text, roamingNote ? "Import Complete! 1 " + T(99200) + "\n" + T(99220) : "Import Complete!");
}

using ImportScope = ListIoTest;

TEST_F(ImportScope, EachKindImportedAloneChangesNoOtherListAndWritesItsFileAgain) {
    for (const int16_t sameName : {0, 1}) {
        AllowSameName = sameName;
        const auto original = RepeatedNames();
        for (int value = 0; value < kPortListKindCount; ++value) {
            const auto kind = static_cast<K>(value);
            if (!Importable(kind)) continue;
            SCOPED_TRACE("same name " + std::to_string(sameName) + ", " + GetListKindName(kind));
            TempDir files;
            const std::string file = ListFile(*original, kind, files, "list.csv");
            auto imported = std::make_unique<Codeplug>(*original);
            KeepNamesUi ui;
            const std::vector<ListImportFile> list{{kind, files.file("list.csv")}};
            ASSERT_TRUE(RunListImport(list, nullptr, *imported));
            ExpectNoNotes(ui);
            EXPECT_EQ(ListDifferences(*imported, *WithListOf(*original, *imported, kind)), "");
            EXPECT_EQ(ListFile(*imported, kind, files, "again.csv"), file);
        }
    }
}

TEST_F(ImportScope, TheWholeSetImportedIntoItsOwnCodeplugWritesTheSameSet) {
    for (const int16_t sameName : {0, 1}) {
        SCOPED_TRACE(sameName);
        AllowSameName = sameName;
        const auto original = RepeatedNames();
        TempDir files;
        BuildListSetTable();
        ASSERT_TRUE(ExportListSet(*original, files.file("all.LST")).ok());
        auto imported = std::make_unique<Codeplug>(*original);
        KeepNamesUi ui;
        ASSERT_TRUE(RunListSetImport(files.file("all.LST"), nullptr, *imported));
        ExpectNoNotes(ui, true);
        for (int value = 0; value < kPortListKindCount; ++value) {
            const auto kind = static_cast<K>(value);
            if (!Importable(kind)) continue;
            SCOPED_TRACE(GetListKindName(kind));
            EXPECT_EQ(ListFile(*imported, kind, files, "again.csv"), ListFile(*original, kind, files, "first.csv"));
        }
        EXPECT_TRUE(imported->RadioSet.Alert == original->RadioSet.Alert);
        EXPECT_EQ(imported->RadioSet.Option.Work_Zone1, original->RadioSet.Option.Work_Zone1);
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// The members of the zone as a list of channel indexes.
std::vector<int> Members(const ZoneData& zone) {
    return {zone.Members.Chs.begin(), zone.Members.Chs.begin() + std::max<int>(zone.Members.CH_Count, 0)};
}

class SpreadsheetEdits : public ListIoTest {
  protected:
    // Imports the text as the channel file into a copy of `original`.
    std::unique_ptr<Codeplug> ImportChannels(const Codeplug& original, const std::string& text) {
        TempDir files;
        files.write("channels.csv", text);
        auto imported = std::make_unique<Codeplug>(original);
        const std::vector<ListImportFile> list{{K::Channel, files.file("channels.csv")}};
        EXPECT_TRUE(RunListImport(list, nullptr, *imported));
        return imported;
    }

    KeepNamesUi ui;
};

// Three channels renamed and the rows sorted by name, record numbers kept: the renamed channels stay
// in their zones and scan lists (the records keep their numbers and their frequencies), and as nothing
// moved, nothing is noted.
TEST_F(SpreadsheetEdits, RenamedChannelsInSortedRowsStayInTheirZonesAndScanLists) {
    const auto original = RepeatedNames();
    TempDir files;
    std::vector<std::string> lines = Lines(ListFile(*original, K::Channel, files, "channels.csv"));
    // All three channels of one name, so none of them is taken for another of its old name; two are in
    // zone 2, one in zone 1.
    const std::vector<int> renamed = {15, 16, 17};
    for (auto& line : lines) {
        const std::vector<std::string> fields = CsvFields(line);
        for (const int channel : renamed) {
            if (fields.empty() || fields[0] != std::to_string(channel + 1)) continue;
            const std::string name = "\"" + original->ChannelList[static_cast<std::size_t>(channel)].Name.text() + "\"";
            line.replace(line.find(name), name.size(), "\"Renamed" + std::to_string(channel) + "\"");
        }
    }
    std::sort(lines.begin() + 1, lines.end(), [](const std::string& a, const std::string& b) {
        return CsvFields(a).at(1) > CsvFields(b).at(1);
    });
    const auto imported = ImportChannels(*original, Joined(lines));
    for (const int channel : renamed) {
        EXPECT_EQ(imported->ChannelList[static_cast<std::size_t>(channel)].Name.text(),
                  "Renamed" + std::to_string(channel));
    }
    EXPECT_TRUE(imported->ZoneList == original->ZoneList);
    EXPECT_TRUE(imported->ScanLists == original->ScanLists);
    EXPECT_FALSE(ui.Showed("Renamed"));
}

// A repeated channel's line deleted: the members that remain keep their channels.
TEST_F(SpreadsheetEdits, ADeletedDuplicateLineLeavesTheOtherMembersInPlace) {
    const auto original = RepeatedNames();
    TempDir files;
    std::vector<std::string> lines = Lines(ListFile(*original, K::Channel, files, "channels.csv"));
    const int deleted = 1;  // "Ch0", like channels 0 and 2
    std::erase_if(lines, [&](const std::string& line) { return CsvFields(line).at(0) == std::to_string(deleted + 1); });
    const auto imported = ImportChannels(*original, Joined(lines));
    for (std::size_t z = 0; z < kZoneCapacity; ++z) {
        if (!IsPresent(original->ZoneList[z])) continue;
        const std::vector<int> now = Members(imported->ZoneList[z]);
        for (const int member : Members(original->ZoneList[z])) {
            if (member == deleted || !IsPresent(original->ChannelList[static_cast<std::size_t>(member)])) continue;
            EXPECT_NE(std::find(now.begin(), now.end(), member), now.end()) << "zone " << z + 1 << " channel " << member;
        }
    }
}

// A zone file written with the same-name option off (names without frequencies) imported with it on.
TEST_F(SpreadsheetEdits, AFileWrittenWithTheOptionOffImportsWithItOn) {
    AllowSameName = 0;
    const auto original = RepeatedNames();
    original->ChannelList[3].Valid = 1;  // no absent member, which a file cannot give back
    TempDir files;
    ListFile(*original, K::Zone, files, "zones.csv");
    ListFile(*original, K::ScanList, files, "scans.csv");
    AllowSameName = 1;
    auto imported = std::make_unique<Codeplug>(*original);
    const std::vector<ListImportFile> list{{K::Zone, files.file("zones.csv")}, {K::ScanList, files.file("scans.csv")}};
    ASSERT_TRUE(RunListImport(list, nullptr, *imported));
    EXPECT_TRUE(imported->ZoneList == original->ZoneList);
    EXPECT_TRUE(imported->ScanLists == original->ScanLists);
}

}  // namespace
