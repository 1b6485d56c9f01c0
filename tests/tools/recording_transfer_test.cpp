// The recording list read (kind 4) and the data read of one recording (kind 5): the replies each
// recogniser takes and how it reads them, and whole transfers against the radio emulator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/recording_file.h"
#include "tools/recording_fixture.h"
#include "tools/recording_list_model.h"
#include "tools/recording_viewer_model.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Fault = RadioEmulator::FaultAction;

Bytes EntryReply(std::initializer_list<std::pair<std::size_t, Bytes>> patches) {
    Bytes reply(34, 0x00);
    reply[0] = 'V';
    reply[33] = 0x06;
    for (const auto& [at, bytes] : patches) std::copy(bytes.begin(), bytes.end(), reply.begin() + at);
    return reply;
}

Bytes DataReply(int32_t index, int32_t offset, uint8_t first) {
    Bytes reply{'M',
                static_cast<uint8_t>(index >> 24),
                static_cast<uint8_t>(index >> 16),
                static_cast<uint8_t>(index >> 8),
                static_cast<uint8_t>(index),
                static_cast<uint8_t>(offset >> 24),
                static_cast<uint8_t>(offset >> 16),
                static_cast<uint8_t>(offset >> 8),
                static_cast<uint8_t>(offset),
                0x10};
    for (uint8_t i = 0; i < 16; ++i) reply.push_back(static_cast<uint8_t>(first + i));
    reply.push_back(GetCheckSum(reply, 1, 25));
    reply.push_back(0x06);
    return reply;
}

class RecordingRepliesTest : public RecordingFixture {};

TEST_F(RecordingRepliesTest, EntryFieldsAreReadInTheirOwnByteOrders) {
    struct Case {
        const char* name;
        Bytes reply;
        std::function<int32_t(const RecordingRecord&)> field;
        int32_t expected;
    };
    const auto recNumber = [](const RecordingRecord& r) { return r.RecNumber; };
    const auto dataLen = [](const RecordingRecord& r) { return r.DataLen; };
    const auto callId = [](const RecordingRecord& r) { return r.CallId; };
    const Case cases[] = {
        {"number, least significant first", EntryReply({{1, {0x10, 0x00, 0x00, 0x00}}}), recNumber, 16},
        {"number with byte 4 at 80", EntryReply({{1, {0x10, 0x00, 0x00, 0x80}}}), recNumber, 0},
        {"number with byte 4 at FF", EntryReply({{1, {0xFF, 0xFF, 0xFF, 0xFF}}}), recNumber, 0},
        {"number with byte 4 at 7F", EntryReply({{1, {0x00, 0x00, 0x00, 0x7F}}}), recNumber, 0x7F000000},
        {"data size", EntryReply({{9, {0x28, 0x01, 0x00, 0x00}}}), dataLen, 296},
        {"data size with byte 12 at 80", EntryReply({{9, {0x28, 0x01, 0x00, 0x80}}}), dataLen, 0},
        {"call ID, most significant first", EntryReply({{25, {0x00, 0x00, 0x30, 0x39}}}), callId, 12345},
        {"no call ID", EntryReply({{25, {0xFF, 0xFF, 0xFF, 0xFF}}}), callId, -1},
        {"duration", EntryReply({{13, {0x2C, 0x01}}}), [](const RecordingRecord& r) { return r.Duration; }, 300},
        {"year", EntryReply({{15, {0xEA, 0x07}}}), [](const RecordingRecord& r) { return int32_t{r.RecYear}; }, 2026},
        {"extra word", EntryReply({{23, {0x34, 0x12}}}), [](const RecordingRecord& r) { return r.ExtraWord; }, 0x1234},
    };
    CurCommKind = kCommReadRecordingList;
    RecCurIndex = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecReadList[7] = RecordingRecord{};
        ASSERT_TRUE(ParseRecListEntryReply(c.reply));
        EXPECT_EQ(c.field(RecReadList[7]), c.expected);
        EXPECT_EQ(RecReadList[7].Valid, 1);
    }
    const Bytes whole = EntryReply({{17, {3, 12, 23, 59, 2, 1}}});
    ASSERT_TRUE(ParseRecListEntryReply(whole));
    const RecordingRecord& r = RecReadList[7];
    EXPECT_EQ((std::vector<int>{r.RecMonth, r.RecDay, r.RecHour, r.RecMinute, r.RxTxType, r.CallType}),
              (std::vector<int>{3, 12, 23, 59, 2, 1}));
    CurCommKind = kCommIdle;
}

TEST_F(RecordingRepliesTest, EachRecogniserTakesOnlyItsOwnKindAndFrame) {
    const Bytes count50000{'X', 0x00, 0x00, 0xC3, 0x50, 0x06};
    const Bytes count50001{'X', 0x00, 0x00, 0xC3, 0x51, 0x06};
    const Bytes countNone{'X', 0xFF, 0xFF, 0xFF, 0xFF, 0x06};
    const Bytes entry = EntryReply({});
    CurCommKind = kCommReadRecordingList;

    EXPECT_TRUE(CheckRecListCountReply(count50000));
    EXPECT_EQ(RecListCount, 50000);
    EXPECT_FALSE(CheckRecListCountReply(count50001));
    EXPECT_EQ(RecListCount, 50000);
    EXPECT_TRUE(CheckRecListCountReply(countNone));
    EXPECT_EQ(RecListCount, -1);
    EXPECT_EQ(RecCurIndex, -1);
    EXPECT_FALSE(ParseRecListEntryReply(entry)) << "no entry was asked for";
    RecCurIndex = 0;
    for (const Bytes& broken : {Bytes(entry.begin(), entry.end() - 1), Bytes{'X', 0, 0, 0, 0, 0x00}}) {
        EXPECT_FALSE(CheckRecordingReply(broken));
    }
    Bytes wrongEnd = entry;
    wrongEnd[33] = 0x00;
    EXPECT_FALSE(ParseRecListEntryReply(wrongEnd));
    EXPECT_TRUE(ParseRecListEntryReply(entry));

    // The data piece belongs to a data read only, and needs its checksum.
    RecDataLen = 20;
    RecDataOffset = 16;
    RecReadDataList[0].Data.assign(20, 0);
    const Bytes piece = DataReply(0, 16, 0xA0);
    EXPECT_FALSE(SaveRecDataReply(piece)) << "not in a list read";
    CurCommKind = kCommReadRecording;
    EXPECT_FALSE(CheckRecListCountReply(count50000)) << "no count in a data read";
    EXPECT_FALSE(ParseRecListEntryReply(entry));
    Bytes badSum = piece;
    ++badSum[26];
    EXPECT_FALSE(SaveRecDataReply(badSum));
    EXPECT_TRUE(SaveRecDataReply(piece));
    EXPECT_EQ(RecReadDataList[0].Data, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0xA1, 0xA2, 0xA3}))
        << "bytes beyond the data size are skipped";
    CurCommKind = kCommIdle;
}

TEST_F(RecordingRepliesTest, ADataReadStartsOnlyForAPresentEntryWithData) {
    RadioRecordingList[4].Valid = 1;
    RadioRecordingList[4].DataLen = 40;
    struct Case {
        const char* name;
        int32_t number;
        int16_t valid;
        int32_t dataLen;
        bool prepared;
    };
    const Case cases[] = {
        {"present with data", 5, 1, 40, true},
        {"absent", 5, 0, 40, false},
        {"no data", 5, 1, 0, false},
        {"a size above 128 MiB", 5, 1, (128 << 20) + 1, false},
        {"exactly 128 MiB", 5, 1, 128 << 20, true},
        {"number 0", 0, 1, 40, false},
        {"number 50,001", 50001, 1, 40, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetRecordingTransfer();
        SelectedRecNumber = c.number;
        EditRecording.record.Valid = c.valid;
        EditRecording.record.DataLen = c.dataLen;
        EXPECT_EQ(PrepareRecordingRead(), c.prepared);
        if (c.prepared) {
            EXPECT_EQ(RecCurIndex, c.number - 1);
            EXPECT_EQ(RecDataOffset, -16);
            EXPECT_EQ(RecReadDataList[4].Loaded, 1);
            EXPECT_EQ(RecReadDataList[4].Data.size(), static_cast<std::size_t>(c.dataLen));
        } else {
            EXPECT_EQ(RecCurIndex, -1) << "nothing set";
        }
    }
    ResetRecordingTransfer();
}

class RecordingListReadTest : public RecordingFixture {
  protected:
    // Reads the list as the window's Read button and timer do.
    void ReadList() {
        RecordListModel model;
        ui_.QueueAnswer(MsgAnswer::Ok);
        ASSERT_TRUE(model.CommandRead());
        model.Tick();
        EXPECT_FALSE(model.busy());
    }
};

TEST_F(RecordingListReadTest, ACountOfNoneEndsWithoutEntryRequests) {
    for (int32_t count : {0, -1}) {
        SCOPED_TRACE(count);
        radio_.ClearLog();
        ui_.messages.clear();
        windowsShown.clear();
        RadioRecordingList[3].Valid = 1;
        radio_.SetRecordingCountOverride(count);

        ReadList();

        EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 'X', 'E'}));
        EXPECT_EQ(Frames('X').front().frame, (Bytes{0x58, 0, 0, 0, 0, 0x06}));
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
        EXPECT_EQ(windowsShown, (std::vector<std::string>{"list shown"}));
        EXPECT_EQ(CountPresentRows(), 0) << "the list was replaced";
        ExpectIdle();
    }
}

TEST_F(RecordingListReadTest, EntriesAreAskedInOrderAndReplaceTheListWithoutOldData) {
    radio_.SetRecordings({Sample(0, 40), Sample(1), Sample(2, 7)});
    // What an earlier read left: entry 2 with data of another recording, entry 5 present.
    RecReadDataList[1] = RecordingBytes{1, Bytes(30, 0xEE)};
    RadioRecordingList[5].Valid = 1;

    ReadList();

    std::vector<uint32_t> asked;
    for (const auto& frame : Frames('V')) asked.push_back(frame.address);
    EXPECT_EQ(asked, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(Frames('V')[2].frame, (Bytes{0x56, 0, 0, 0, 2, 0x06}));
    EXPECT_EQ(FrameTypes().back(), 'E');
    const RecordingRecord& first = RadioRecordingList[0];
    EXPECT_EQ(first.Valid, 1);
    EXPECT_EQ(first.RecNumber, 100);
    EXPECT_EQ(first.DataLen, 40);
    EXPECT_EQ(first.Duration, 30);
    EXPECT_EQ(first.CallId, 5000);
    EXPECT_EQ(first.ExtraWord, 0xA000);
    EXPECT_EQ(RadioRecordingList[2].DataLen, 7);
    EXPECT_EQ(RadioRecordingList[5].Valid, 0);
    EXPECT_EQ(RadioRecordingDataList[1], RecordingBytes{}) << "no data of another recording";
    EXPECT_EQ(RecordRowTexts(1), (std::array<std::string, 8>{"100", "40", "2026-03-01 14:05:00", "30", Text(11450),
                                                             Text(91000), Text(11461), "5000"}));
    EXPECT_EQ(ui_.texts().back(), Text(2004));
    ExpectIdle();
}

TEST_F(RecordingListReadTest, ManyEntriesFillTheShownRowsAndAreAllHeld) {
    std::vector<RadioEmulator::Recording> many;
    for (int i = 0; i < 25000; ++i) many.push_back(Sample(i));
    radio_.SetRecordings(std::move(many));

    ReadList();

    EXPECT_EQ(Frames('V').size(), 25000u);
    EXPECT_EQ(CountPresentRows(), kRecordRows);
    EXPECT_EQ(RecordRowTexts(20000)[0], "20099");
    EXPECT_EQ(RecordRowTexts(20001)[0], "") << "beyond the grid";
    EXPECT_EQ(RadioRecordingList[24999].RecNumber, 25099) << "held, not shown";
    EXPECT_EQ(RadioRecordingList[25000].Valid, 0);
    ExpectIdle();
}

// The read fills an entry's fields but not its number: every entry the list held takes the number its
// read buffer holds, 0 for a buffer no read has numbered, and the viewer's export writes that number.
TEST_F(RecordingListReadTest, EntriesTakeTheNumberOfTheirReadBufferIntoTheListAndTheExport) {
    radio_.SetRecordings({Sample(0), Sample(1, 20)});
    RadioRecordingList[4].Valid = 1;  // from an earlier read, beyond the new count

    ReadList();

    for (const std::size_t i : {0u, 1u, 4u}) EXPECT_EQ(RadioRecordingList[i].ID, 0) << i;
    EXPECT_EQ(RadioRecordingList[4].Valid, 0);
    RecordListModel list;
    ASSERT_EQ(list.DoubleClickRow(2), RecordListModel::DoubleClick::OpenViewer);
    const RecordingViewerModel viewer;
    const Bytes file = RecordingFileBytes(EditRecording);
    ASSERT_GE(file.size(), 6u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 6), (Bytes{0, 0, 0, 0, 1, 0})) << "number 0, present";
    ExpectIdle();
}

TEST_F(RecordingListReadTest, AnUnansweredEntryEndsTheReadAndKeepsTheList) {
    SetLinkTimeScale(0.05);
    radio_.SetRecordings({Sample(0), Sample(1)});
    radio_.AddFault({.type = 'V', .address = 1, .action = Fault::Silent});
    RadioRecordingList[9].Valid = 1;
    const auto before = RadioRecordingList[9];

    ReadList();

    EXPECT_EQ(Frames('V').size(), 4u) << "entry 1 asked three times";
    EXPECT_EQ(Count('E'), 0);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99105), Text(99017), Text(2006)}));
    EXPECT_EQ(RadioRecordingList[9], before);
    EXPECT_EQ(RadioRecordingList[0].Valid, 0);
    EXPECT_TRUE(windowsShown.empty());
    ExpectIdle();
}

class RecordingDataReadTest : public RecordingFixture {
  protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        auto recording = Sample(2, 48);
        recording.dataLen = 40;  // the radio holds more than the entry says
        radio_.SetRecordings({Sample(0), Sample(1), recording});
        RadioRecordingList[2] = RecordingRecord{.ID = 3, .Valid = 1, .RecNumber = 102, .DataLen = 40};
        SelectedRecNumber = 3;
    }

    static Bytes Expected() {
        const Bytes held = Sample(2, 48).data;
        return Bytes(held.begin(), held.begin() + 40);
    }

    std::vector<uint32_t> Offsets() const {
        std::vector<uint32_t> offsets;
        for (const auto& frame : Frames('M')) offsets.push_back(frame.offset);
        return offsets;
    }
};

TEST_F(RecordingDataReadTest, PiecesOfSixteenBytesFillTheDataUpToItsSize) {
    RecordingViewerModel viewer;
    ui_.QueueAnswer(MsgAnswer::Ok);
    EXPECT_TRUE(viewer.ReadData());

    EXPECT_EQ(Offsets(), (std::vector<uint32_t>{0, 16, 32}));
    EXPECT_EQ(Frames('M')[1].frame, (Bytes{0x4D, 0, 0, 0, 2, 0, 0, 0, 0x10, 0x10}));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 'M', 'M', 'M', 'E'}));
    EXPECT_EQ(EditRecording.bytes.Loaded, 1);
    EXPECT_EQ(EditRecording.bytes.Data, Expected()) << "8 bytes of the last piece kept";
    EXPECT_EQ(windowsShown, (std::vector<std::string>{"recording shown"}));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99105), Text(2004)}));
    EXPECT_EQ(RadioRecordingDataList[2], RecordingBytes{}) << "the list changes only on OK";
    ExpectIdle();

    EXPECT_TRUE(viewer.Ok(false));
    EXPECT_EQ(RadioRecordingDataList[2].Data, Expected());
}

TEST_F(RecordingDataReadTest, RetryAfterThreeSilencesAsksForThePieceThatFailed) {
    SetLinkTimeScale(0.05);
    radio_.AddFault({.type = 'M', .address = 2, .attempts = 3, .action = Fault::Silent});
    RecordingViewerModel viewer;
    ui_.QueueAnswer(MsgAnswer::Ok);
    ui_.QueueAnswer(MsgAnswer::Retry);

    EXPECT_TRUE(viewer.ReadData());

    // Offset 0 asked three times, then again after the retry's handshake.
    EXPECT_EQ(Offsets(), (std::vector<uint32_t>{0, 0, 0, 0, 16, 32}));
    EXPECT_EQ(Count('P'), 2);
    EXPECT_EQ(EditRecording.bytes.Data, Expected());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99105), Text(2003), Text(2004)}));
    ExpectIdle();
}

TEST_F(RecordingDataReadTest, ACancelledOrRefusedReadLeavesTheWorkingCopyAlone) {
    SetLinkTimeScale(0.05);
    RadioRecordingDataList[2] = RecordingBytes{1, Bytes(40, 0x33)};
    radio_.AddFault({.type = 'M', .address = 2, .action = Fault::CorruptChecksum});
    RecordingViewerModel viewer;
    const RecordingEntry before = EditRecording;
    ui_.QueueAnswer(MsgAnswer::Ok);
    ui_.QueueAnswer(MsgAnswer::Cancel);

    EXPECT_FALSE(viewer.ReadData());

    EXPECT_EQ(Offsets(), (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_EQ(Count('E'), 0);
    EXPECT_EQ(EditRecording.record, before.record);
    EXPECT_EQ(EditRecording.bytes, before.bytes);
    EXPECT_EQ(ui_.texts().back(), Text(2006));
    ExpectIdle();

    // Cancelled question, an entry without data: no port opened.
    radio_.ClearLog();
    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_FALSE(viewer.ReadData());
    EditRecording.record.DataLen = 0;
    ui_.QueueAnswer(MsgAnswer::Ok);
    EXPECT_FALSE(viewer.ReadData());
    EXPECT_TRUE(radio_.Log().empty());
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(99105), Text(99105)}));
    ExpectIdle();
}

}  // namespace
