// What the recording windows show without the windows: the list rows, the viewer's boxes and its
// hexadecimal dump, and the recording file the viewer exports.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/write_failures.h"
#include "tools/recording_file.h"
#include "tools/recording_fixture.h"
#include "tools/recording_list_model.h"
#include "tools/recording_viewer_model.h"

namespace {

using Bytes = std::vector<uint8_t>;

class RecordingViewTest : public RecordingFixture {};

Bytes Counting(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

TEST_F(RecordingViewTest, TheViewerShowsTheFirst64BytesSixteenALine) {
    const std::string line0 = "000102030405060708090A0B0C0D0E0F\r\n";
    const std::string line1 = "101112131415161718191A1B1C1D1E1F\r\n";
    const std::string line2 = "202122232425262728292A2B2C2D2E2F\r\n";
    const std::string line3 = "303132333435363738393A3B3C3D3E3F\r\n";
    struct Case {
        std::size_t length;
        int16_t loaded;
        std::string dump;
    };
    const Case cases[] = {
        {16, 1, line0},
        {20, 1, line0 + "10111213"},
        {200, 1, line0 + line1 + line2 + line3},
        {20, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        RecordingEntry entry;
        entry.record.Valid = 1;
        entry.bytes = RecordingBytes{c.loaded, Counting(c.length)};
        EXPECT_EQ(ShowRecordingFields(entry).texts[4], c.dump);
    }
}

TEST_F(RecordingViewTest, TheViewerAndTheRowShowTheEntryFields) {
    RecordingEntry entry;
    entry.record = RecordingRecord{.Valid = 1,
                                   .RecNumber = 77,
                                   .DataLen = 40,
                                   .Duration = 9,
                                   .RecYear = 2025,
                                   .RecMonth = 12,
                                   .RecDay = 3,
                                   .RecHour = 8,
                                   .RecMinute = 7,
                                   .RxTxType = 1,
                                   .CallType = 2,
                                   .CallId = 12345};
    RecordingFields shown = ShowRecordingFields(entry);
    EXPECT_TRUE(shown.filled);
    EXPECT_EQ(shown.texts, (std::array<std::string, 6>{"77", "40", "2025-12-03 08:07:00", "9", "", "12345"}));
    EXPECT_EQ(shown.items, (std::array<int, 3>{1, 0, 2}));

    // Codes outside their texts and a missing call ID show nothing; the lists fall back to item 0.
    entry.record.RxTxType = 3;
    entry.record.CallType = -1;
    entry.record.CallId = -1;
    entry.bytes.Loaded = 2;
    shown = ShowRecordingFields(entry);
    EXPECT_EQ(shown.texts[5], "");
    EXPECT_EQ(shown.items, (std::array<int, 3>{0, 0, 0}));
    RadioRecordingList[0] = entry.record;
    RadioRecordingDataList[0] = entry.bytes;
    const auto row = RecordRowTexts(1);
    EXPECT_EQ(row[4], "");
    EXPECT_EQ(row[5], "");
    EXPECT_EQ(row[6], "");
    EXPECT_EQ(row[7], "");
    EXPECT_EQ(RecordRowTexts(0), (std::array<std::string, 8>{}));

    entry.record.Valid = 0;
    EXPECT_FALSE(ShowRecordingFields(entry).filled);
}

TEST_F(RecordingViewTest, TheViewerOffersNothingForANumberOutsideTheList) {
    for (int32_t number : {0, -3, 50001}) {
        SCOPED_TRACE(number);
        SelectedRecNumber = number;
        RecordingViewerModel viewer;
        EXPECT_FALSE(viewer.hasEntry());
        EXPECT_FALSE(viewer.ReadData());
        viewer.Export();
        EXPECT_FALSE(viewer.Ok(false));
        EXPECT_TRUE(ui_.messages.empty());
        EXPECT_TRUE(ui_.fileDialogs.empty());
    }
    SelectedRecNumber = 50000;
    RecordingViewerModel last;
    EXPECT_TRUE(last.hasEntry());
    EXPECT_EQ(last.Caption(), GetLanguageText(21400) + "---50000");
}

TEST_F(RecordingViewTest, OkStoresTheWorkingCopyPresentUnlessTheNumberWasEmptied) {
    RadioRecordingList[1] = RecordingRecord{.ID = 2, .Valid = 1, .RecNumber = 5};
    SelectedRecNumber = 2;
    {
        RecordingViewerModel viewer;
        EditRecording.bytes = RecordingBytes{1, Bytes{1, 2, 3}};
        EXPECT_TRUE(viewer.Ok(false));
        EXPECT_EQ(RadioRecordingDataList[1].Data, (Bytes{1, 2, 3}));
        EXPECT_EQ(RadioRecordingList[1].Valid, 1);
    }
    RecordingViewerModel viewer;
    EXPECT_EQ(EditRecording.bytes.Data, (Bytes{1, 2, 3}));
    EXPECT_TRUE(viewer.Ok(true));
    EXPECT_EQ(RadioRecordingList[1].Valid, 0);
    EXPECT_EQ(RadioRecordingList[1].RecNumber, 5);
}

Bytes Le(uint32_t value, int bytes) {
    Bytes out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return out;
}

TEST_F(RecordingViewTest, TheRecordingFileHoldsTheEntryTheFlagAndTheFramedData) {
    RecordingEntry entry;
    entry.record = RecordingRecord{.ID = 3,
                                   .Valid = 1,
                                   .RecNumber = 0x01020304,
                                   .DataLen = 5,
                                   .Duration = 60,
                                   .RecYear = 2026,
                                   .RecMonth = 1,
                                   .RecDay = 2,
                                   .RecHour = 3,
                                   .RecMinute = 4,
                                   .RxTxType = 1,
                                   .CallType = 2,
                                   .ExtraWord = 0xBEEF,
                                   .CallId = -1};
    Bytes expected;
    for (const Bytes& field :
         {Le(3, 4), Le(1, 2), Le(0x01020304, 4), Le(5, 4), Le(60, 4), Le(2026, 2), Le(1, 2), Le(2, 2), Le(3, 2),
          Le(4, 2), Le(1, 2), Le(2, 2), Le(0xBEEF, 4), Le(0xFFFFFFFF, 4), Bytes(6, 0)}) {
        expected.insert(expected.end(), field.begin(), field.end());
    }
    ASSERT_EQ(expected.size(), kRecordingFileEntrySize);
    Bytes notRead = expected;
    notRead.insert(notRead.end(), {0, 0, 0, 0});
    EXPECT_EQ(RecordingFileBytes(entry), notRead) << "no data: an array without dimensions";

    entry.bytes = RecordingBytes{1, Bytes{9, 8, 7, 6, 5}};
    for (const Bytes& field : {Le(1, 2), Le(1, 2), Le(5, 4), Le(0, 4), Bytes{9, 8, 7, 6, 5}}) {
        expected.insert(expected.end(), field.begin(), field.end());
    }
    EXPECT_EQ(RecordingFileBytes(entry), expected);

    // The export replaces a longer file with exactly these bytes, and says nothing.
    EditRecording = entry;
    dirs_.userDir().write("old.rec", std::string(500, 'x'));
    EXPECT_TRUE(SaveRecordingFile(dirs_.userDir().file("old.rec")));
    const std::string written = dirs_.userDir().read("old.rec");
    EXPECT_EQ(Bytes(written.begin(), written.end()), expected);
    EXPECT_TRUE(ui_.messages.empty());

    EXPECT_FALSE(SaveRecordingFile(dirs_.userDir().file("no-such-folder/x.rec")));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{GetLanguageText(99126) + "\n" +
                                                     dirs_.userDir().file("no-such-folder/x.rec").string() +
                                                     "\nNo such file or directory"}));
}

TEST_F(RecordingViewTest, AnExportThatCannotBeWrittenNamesTheFileAndWhy) {
    EditRecording.bytes = RecordingBytes{1, Bytes{9, 8, 7}};
    ExpectWriteFailuresNameTheFileAndWhy([](const std::filesystem::path& file) { EXPECT_FALSE(SaveRecordingFile(file)); });
}

TEST_F(RecordingViewTest, TheExportAsksForAFileNameWithoutAFilter) {
    RadioRecordingList[0] = RecordingRecord{.ID = 1, .Valid = 1, .RecNumber = 8};
    SelectedRecNumber = 1;
    RecordingViewerModel viewer;
    ui_.QueueFileName(std::nullopt);
    ui_.QueueFileName(dirs_.userDir().file("one.rec").string());
    viewer.Export();
    viewer.Export();
    ASSERT_EQ(ui_.fileDialogs.size(), 2u);
    EXPECT_EQ(ui_.fileDialogs[0].mode, FileDialogMode::Save);
    EXPECT_EQ(ui_.fileDialogs[0].filter, "");
    EXPECT_EQ(dirs_.userDir().read("one.rec").size(), kRecordingFileEntrySize + 4);
    EXPECT_TRUE(ui_.messages.empty());
}

}  // namespace
