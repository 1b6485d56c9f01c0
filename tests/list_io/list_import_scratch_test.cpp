#include "list_io/reading/list_import_scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io/merge/list_merge.h"
#include "list_io/reading/list_import.h"
#include "list_io/reading/list_import_conflicts.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io_fixture.h"
#include "support/scripted_ui_host.h"

namespace {

using K = PortListKind;

// Records in every part no list kind carries, so a working copy that leaves them out shows it.
void FillFileOnlyParts(Codeplug& cp, int seed) {
    for (std::size_t i = 0; i < 40; ++i) {
        auto& recording = cp.RecordingList[i * 7];
        recording.ID = static_cast<int32_t>(i + 1);
        recording.Valid = 1;
        recording.RecNumber = seed + static_cast<int32_t>(i);
        cp.RecordingDataList[i * 7].Loaded = 1;
        cp.RecordingDataList[i * 7].Data.assign(16, static_cast<uint8_t>(seed + static_cast<int>(i)));
    }
    cp.AddressBook[3].Valid = 1;
    cp.AddressBook[3].CBName = "Book " + std::to_string(seed);
    cp.SmsList1[0].Valid = 1;
    cp.SmsList2[1].Valid = 1;
    cp.SmsList3[2].Valid = 1;
    cp.PrefabSmsList[4].Valid = 1;
    cp.SmsList2[1].Seq = static_cast<int16_t>(seed);
    cp.CallLogList1[0].Valid = 1;
    cp.CallLogList2[5].PeerId = seed;
    cp.CallLogList3[9].Valid = 1;
}

class ImportScratchTest : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        auto source = std::make_unique<Codeplug>();
        FillForRoundTrip(*source);
        BuildListSetTable();
        ASSERT_TRUE(ExportListSet(*source, files.file("all.LST")).ok());
        for (const auto& entry : ListSetTable) {
            if (IsListImported(entry.kind)) set.push_back({entry.kind, files.file(entry.fileName)});
        }
        ASSERT_GE(set.size(), 15u);
        FillListFixture(cp);
        // Roaming zones name roaming channels, which no file brings: the target has the source's.
        cp.RoamingChannelList = source->RoamingChannelList;
    }

    // The import as it was made before the working copy left parts out: the files staged against a
    // copy of the whole codeplug, merged into it, with the same conflict checks.
    static std::unique_ptr<Codeplug> ImportOnWholeCopy(const Codeplug& start,
                                                       std::span<const ListImportFile> listFiles) {
        auto whole = std::make_unique<Codeplug>(start);
        auto staged = std::make_unique<StagedLists>();
        ResetAllStagedLists(*staged, *whole);
        ImportConflictState state;
        ListImportHooks hooks;
        const int16_t allowSameName = AllowSameName;
        hooks.checkRecord = [&](PortListKind kind, int32_t number, const ColumnMap& columns, ListRecordCells& fields) {
            return ReactToImportConflicts(*staged, allowSameName, kind, number, columns, fields, state);
        };
        ListImportSession session(*staged, *whole, std::move(hooks));
        for (const auto& file : listFiles) {
            const ListImportResult result = ImportListFromFile(session, file.kind, file.path);
            EXPECT_EQ(result.status, ListImportStatus::Read) << file.path;
        }
        MergeStagedLists(*staged, *whole, session.allowSameName());
        return whole;
    }

    // The import through RunListImport into a copy of `start`, held against the whole-copy import.
    void ExpectSameAsWholeCopy(const Codeplug& start, std::span<const ListImportFile> listFiles) {
        const auto expected = ImportOnWholeCopy(start, listFiles);
        auto imported = std::make_unique<Codeplug>(start);
        ASSERT_TRUE(RunListImport(listFiles, {}, *imported));
        EXPECT_TRUE(*imported == *expected);
        // The parts no import touches are the start's, not an earlier import's.
        EXPECT_TRUE(imported->RecordingList == start.RecordingList);
        EXPECT_TRUE(imported->RecordingDataList == start.RecordingDataList);
        EXPECT_TRUE(imported->AddressBook == start.AddressBook);
        EXPECT_TRUE(imported->SmsList2 == start.SmsList2);
        EXPECT_TRUE(imported->CallLogList2 == start.CallLogList2);
    }

    TempDir files;
    ScriptedUiHost ui;
    std::vector<ListImportFile> set;
};

TEST_F(ImportScratchTest, EachKindAndTheWholeSetMergeAsOnACopyOfTheWholeCodeplug) {
    for (const int16_t sameName : {int16_t{0}, int16_t{1}}) {
        AllowSameName = sameName;
        // Starts with and without the file-only parts, in turn, so an import that followed one with
        // recordings would show any of them it carried over.
        int seed = 0;
        for (const auto& file : set) {
            SCOPED_TRACE(file.path.filename().string() + (sameName > 0 ? ", same names allowed" : ""));
            auto start = std::make_unique<Codeplug>(cp);
            if (++seed % 2 == 0) FillFileOnlyParts(*start, seed);
            ExpectSameAsWholeCopy(*start, std::span<const ListImportFile>(&file, 1));
        }
        SCOPED_TRACE(sameName > 0 ? "whole set, same names allowed" : "whole set");
        auto start = std::make_unique<Codeplug>(cp);
        FillFileOnlyParts(*start, 99);
        ExpectSameAsWholeCopy(*start, set);
        ExpectSameAsWholeCopy(cp, set);
    }
}

TEST_F(ImportScratchTest, AFailedImportLeavesTheFileOnlyPartsAndEveryListAsTheyWere) {
    FillFileOnlyParts(cp, 5);
    // A successful import first, so the kept working copy holds merged lists.
    auto other = std::make_unique<Codeplug>(cp);
    ASSERT_TRUE(RunListImport(set, {}, *other));

    const auto contacts =
        std::find_if(set.begin(), set.end(), [](const auto& file) { return file.kind == K::Contact; });
    ASSERT_NE(contacts, set.end());
    const std::string name = contacts->path.filename().string();
    files.write(name, files.read(name) + "\"1\",\"oops\"\r\n");  // a repeated record with too few fields
    const auto before = std::make_unique<Codeplug>(cp);
    EXPECT_FALSE(RunListImport(set, {}, cp));
    EXPECT_TRUE(ui.Showed(contacts->path.string()));
    EXPECT_TRUE(cp == *before);

    // Stopped at a name conflict: the same.
    files.write("ids.csv", "\"T10100\",\"T10101\",\"T10103\"\r\n\"1\",\"11\",\"Same\"\r\n\"2\",\"12\",\"Same\"\r\n");
    ui.QueueAnswer(MsgAnswer::No);  // do not continue
    ui.QueueAnswer(MsgAnswer::No);  // no log
    const std::vector<ListImportFile> ids{{K::RadioId, files.file("ids.csv")}};
    EXPECT_FALSE(RunListImport(ids, {}, cp));
    EXPECT_TRUE(cp == *before);
}

}  // namespace
