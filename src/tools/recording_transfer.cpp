#include "tools/recording_transfer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "link/comm_session.h"
#include "link/protocol.h"

RecordingReadSlots RecReadList;
RecordingDataSlots RecReadDataList;
int32_t RecListCount = 0;
int32_t RecCurIndex = -1;
int32_t RecDataOffset = -16;
int32_t RecDataLen = 0;
int32_t SelectedRecNumber = 0;
RecordingEntry EditRecording;

namespace {

constexpr int32_t kPiece = 16;
constexpr int32_t kMaxCount = static_cast<int32_t>(kRecordingCapacity);

constexpr uint8_t kCountCmd = 'X';
constexpr uint8_t kEntryCmd = 'V';
constexpr uint8_t kDataCmd = 'M';
constexpr std::size_t kCountReplyLen = 6;
constexpr std::size_t kEntryReplyLen = 34;
constexpr std::size_t kDataReplyLen = 28;
constexpr std::size_t kDataAt = 10;

// A data piece was asked and not yet answered: a restart asks it again.
bool pieceInFlight = false;

// Requests carry numbers most significant byte first.
void PutBigEndian(std::span<uint8_t> frame, std::size_t at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) frame[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

int32_t BigEndian32(std::span<const uint8_t> bytes, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | bytes[at + i];
    return static_cast<int32_t>(v);
}

// Entry fields come least significant byte first.
uint32_t LittleEndian(std::span<const uint8_t> bytes, std::size_t at, std::size_t count) {
    uint32_t v = 0;
    for (std::size_t i = count; i-- > 0;) v = (v << 8) | bytes[at + i];
    return v;
}

// A 32-bit size or number the radio gives; its top byte at 80 or above reads as 0.
int32_t NonNegative32(std::span<const uint8_t> bytes, std::size_t at) {
    if (bytes[at + 3] >= 0x80) return 0;
    return static_cast<int32_t>(LittleEndian(bytes, at, 4));
}

bool IsEntryIndex(int32_t index) { return index >= 0 && index < kMaxCount; }

}  // namespace

void SendRecListCountRequest() {
    const std::array<uint8_t, 6> frame{kCountCmd, 0, 0, 0, 0, kAck};
    SendCommData(frame, kCountReplyLen);
}

void SendRecListEntryRequest() {
    ++RecCurIndex;
    if (RecCurIndex >= RecListCount || !IsEntryIndex(RecCurIndex)) {
        EndComm(true);
        return;
    }
    std::array<uint8_t, 6> frame{kEntryCmd, 0, 0, 0, 0, kAck};
    PutBigEndian(frame, 1, RecCurIndex);
    SendCommData(frame, kEntryReplyLen);
}

void SendRecDataRequest() {
    RecDataOffset += kPiece;
    if (RecDataOffset >= RecDataLen || !IsEntryIndex(RecCurIndex)) {
        pieceInFlight = false;
        EndComm(true);
        return;
    }
    std::array<uint8_t, 10> frame{kDataCmd};
    PutBigEndian(frame, 1, RecCurIndex);
    PutBigEndian(frame, 5, RecDataOffset);
    frame[9] = kBlockLength;
    pieceInFlight = true;
    SendCommData(frame, kDataReplyLen);
}

bool CheckRecListCountReply(std::span<const uint8_t> reply) {
    if (CurCommKind != kCommReadRecordingList) return false;
    if (reply.size() != kCountReplyLen || reply[0] != kCountCmd || reply[5] != kAck) return false;
    const int32_t count = BigEndian32(reply, 1);
    if (count > kMaxCount) return false;
    RecCurIndex = -1;
    RecListCount = count;
    for (std::size_t i = 0; i < RecReadList.StoredSize(); ++i) RecReadList[i].Valid = 0;
    // The data of whatever entry had an index before belong to another recording now.
    RecReadDataList = {};
    return true;
}

bool ParseRecListEntryReply(std::span<const uint8_t> reply) {
    if (CurCommKind != kCommReadRecordingList || !IsEntryIndex(RecCurIndex)) return false;
    if (reply.size() != kEntryReplyLen || reply[0] != kEntryCmd || reply[kEntryReplyLen - 1] != kAck) return false;
    RecordingRecord& entry = RecReadList[static_cast<std::size_t>(RecCurIndex)];
    entry.RecNumber = NonNegative32(reply, 1);
    entry.DataLen = NonNegative32(reply, 9);
    entry.Duration = static_cast<int32_t>(LittleEndian(reply, 13, 2));
    entry.RecYear = static_cast<int16_t>(LittleEndian(reply, 15, 2));
    entry.RecMonth = reply[17];
    entry.RecDay = reply[18];
    entry.RecHour = reply[19];
    entry.RecMinute = reply[20];
    entry.RxTxType = reply[21];
    entry.CallType = reply[22];
    entry.ExtraWord = static_cast<int32_t>(LittleEndian(reply, 23, 2));
    entry.CallId = BigEndian32(reply, 25);
    entry.Valid = 1;
    return true;
}

bool SaveRecDataReply(std::span<const uint8_t> reply) {
    if (CurCommKind != kCommReadRecording || !IsEntryIndex(RecCurIndex) || RecDataOffset < 0) return false;
    if (reply.size() != kDataReplyLen || reply[0] != kDataCmd || reply[kDataReplyLen - 1] != kAck) return false;
    if (!IsCheckSumOK(reply, 1, 0, 0)) return false;
    auto& data = RecReadDataList[static_cast<std::size_t>(RecCurIndex)].Data;
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(std::max(RecDataLen, 0)), data.size());
    for (std::size_t i = 0; i < kPiece; ++i) {
        const std::size_t at = static_cast<std::size_t>(RecDataOffset) + i;
        if (at < end) data[at] = reply[kDataAt + i];
    }
    pieceInFlight = false;
    return true;
}

bool CheckRecordingReply(std::span<const uint8_t> reply) {
    return CheckRecListCountReply(reply) || ParseRecListEntryReply(reply) || SaveRecDataReply(reply);
}

void CopyRecordingList() {
    // Every slot either list stores takes the buffer's record; the slots past both were never
    // written by a read nor shown, and stay absent.
    const std::size_t stored = std::max(RecReadList.StoredSize(), RadioRecordingList.StoredSize());
    RadioRecordingList = {};
    for (std::size_t i = 0; i < stored; ++i) RadioRecordingList[i] = std::as_const(RecReadList)[i];
    RadioRecordingDataList = RecReadDataList;
}

void LoadRecordingData() {
    if (!IsEntryIndex(RecCurIndex)) return;
    const RecordingBytes& read = RecReadDataList[static_cast<std::size_t>(RecCurIndex)];
    EditRecording.bytes.Loaded = read.Loaded;
    EditRecording.bytes.Data = read.Data;
    EditRecording.bytes.Data.resize(static_cast<std::size_t>(std::max(RecDataLen, 0)));
}

bool PrepareRecordingRead() {
    const int32_t index = SelectedRecNumber - 1;
    if (!IsEntryIndex(index) || EditRecording.record.Valid < 1) return false;
    const int32_t length = EditRecording.record.DataLen;
    if (length < 1 || length > kMaxRecordingDataLen) return false;
    RecCurIndex = index;
    RecReadList[static_cast<std::size_t>(index)] = EditRecording.record;
    RecDataOffset = -kPiece;
    RecDataLen = length;
    pieceInFlight = false;
    RecordingBytes& data = RecReadDataList[static_cast<std::size_t>(index)];
    data.Loaded = 1;
    data.Data.assign(static_cast<std::size_t>(length), 0);
    return true;
}

void RestartRecordingTransfer() {
    if (pieceInFlight && RecDataOffset >= 0) RecDataOffset -= kPiece;
    pieceInFlight = false;
}

void ResetRecordingTransfer() {
    RecReadList = {};
    RecReadDataList = {};
    RecListCount = 0;
    RecCurIndex = -1;
    RecDataOffset = -kPiece;
    RecDataLen = 0;
    SelectedRecNumber = 0;
    EditRecording = RecordingEntry{};
    pieceInFlight = false;
}
