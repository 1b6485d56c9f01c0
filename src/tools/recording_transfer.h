#pragma once

// The radio's voice recordings: kind 4 reads their list ("X" for the count, then "V" for each
// entry), kind 5 the data bytes of one recording ("M", 16 bytes a piece). The transfers fill read
// buffers; the list and the viewer's working copy take them over only at a normal end. The link's
// step machine calls the senders, its reply dispatcher the recognisers, its end the copy
// procedures and the windows (tools/recording_hooks.h installs them).

#include <cstdint>
#include <span>

#include "core/digital_records.h"
#include "core/fixed_list.h"
#include "core/program_records.h"

// One recording entry with its data: the viewer's working copy.
struct RecordingEntry {
    RecordingRecord record;
    RecordingBytes bytes;
};

// Data sizes above this count as no data: a buffer is never sized from a larger radio value.
inline constexpr int32_t kMaxRecordingDataLen = int32_t{128} << 20;

// The read buffers: a slot no transfer wrote holds a zero record, as a fresh record does. A list read
// fills an entry's fields but not its number, so the entries it hands over carry the buffer's.
using RecordingReadSlots = SparseList<RecordingRecord, kRecordingCapacity>;
extern RecordingReadSlots RecReadList;
extern RecordingDataSlots RecReadDataList;
extern int32_t RecListCount;       // entries the radio announced
extern int32_t RecCurIndex;        // 0-based entry being read; -1 before the first entry request
extern int32_t RecDataOffset;      // offset of the data piece asked last; -16 before the first
extern int32_t RecDataLen;         // data size of the recording being read
extern int32_t SelectedRecNumber;  // 1-based entry chosen in the list window
extern RecordingEntry EditRecording;

// Kind 4: the count request, then each entry request, then "END" after the last one.
void SendRecListCountRequest();
void SendRecListEntryRequest();
// Kind 5: the next data piece, or "END" after the last one.
void SendRecDataRequest();

// Recognisers, each taking only replies of its own kind and length. The count is refused above
// 50,000; a data piece needs its checksum.
bool CheckRecListCountReply(std::span<const uint8_t> reply);
bool ParseRecListEntryReply(std::span<const uint8_t> reply);
bool SaveRecDataReply(std::span<const uint8_t> reply);
// The three in the dispatcher's order.
bool CheckRecordingReply(std::span<const uint8_t> reply);

// Normal end of a list read: the read buffers become RadioRecordingList and its data.
void CopyRecordingList();
// Normal end of a data read: the data read become EditRecording's.
void LoadRecordingData();
// Before a data read: the buffers set for EditRecording as entry SelectedRecNumber. False, with
// nothing changed, when that number is outside the list, the entry is absent or has no data (none,
// or more than kMaxRecordingDataLen); the read must not start then.
bool PrepareRecordingRead();
// Retry after three failures: the data piece that went unanswered is asked again.
void RestartRecordingTransfer();

// The buffers, indexes, SelectedRecNumber and EditRecording as at start (test fixtures).
void ResetRecordingTransfer();
