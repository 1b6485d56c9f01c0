#pragma once

// Transfer passes and block maps. Every 16-byte block of the memory image has an entry in a block
// map naming the pass in which it is transferred; a transfer runs pass 3, then 2, then 1, each in
// ascending address order. A read learns from the blocks of one pass which blocks the next one
// needs; a write reads the password block, builds the image (which marks every block it fills)
// and writes exactly those blocks. The block schedulers send the frames; progress goes to a
// callback the transfer sets while its progress window is shown.

#include <bitset>
#include <cstdint>
#include <functional>
#include <span>

#include "link/comm_session.h"
#include "link/memory_image.h"

inline constexpr uint32_t kBlockSize = 16;
inline constexpr uint32_t kBlockMapSize = kCommDataSize / kBlockSize;  // 8,388,608 entries

// Transfer kinds that make a block plan: the transfer kinds' own codes.
inline constexpr int16_t kPlanReadCodeplug = kCommReadCodeplug;
inline constexpr int16_t kPlanWriteCodeplug = kCommWriteCodeplug;
inline constexpr int16_t kPlanReadRadioInfo = kCommReadRadioInfo;

// One byte per block of the image (entry n covers addresses 16n to 16n + 15). Allocated zeroed on
// first use; only pages holding marks cost memory, a clear hands them back, and the searches skip
// pages that were never marked, so a pass costs what it marks rather than 8 Mi entries.
class BlockMap {
  public:
    static constexpr uint32_t kEntries = kBlockMapSize;

    BlockMap();
    BlockMap(const BlockMap&) = delete;
    BlockMap& operator=(const BlockMap&) = delete;
    ~BlockMap();

    uint8_t operator[](uint32_t entry) const { return entry < kEntries ? entries_[entry] : 0; }
    // Entries first to last (inclusive, clipped to the map) take the value.
    void Set(uint32_t first, uint32_t last, uint8_t value);
    // Every entry 0.
    void Clear();
    // The first entry at or after `from` holding the value; -1 when there is none.
    int64_t FindFrom(uint32_t from, uint8_t value) const;
    // The number of entries holding the value.
    int64_t Count(uint8_t value) const;
    // All entries in order (the production export writes them out).
    std::span<const uint8_t, kEntries> Entries() const {
        return std::span<const uint8_t, kEntries>(entries_, kEntries);
    }

  private:
    static constexpr uint32_t kChunk = 4096;
    static constexpr uint32_t kChunks = kEntries / kChunk;

    uint8_t* entries_;
    std::bitset<kChunks> marked_;  // chunks that may hold a non-zero entry
};

// The pass of every block of the running plan: 0 not transferred, 1, 2 or 3.
BlockMap& PassMap();
// The marks of the image builders while MarkPassBlocks is false (the production export).
BlockMap& EpmBlockMap();

// The running pass, 3, 2 or 1 (0 with no plan).
extern int16_t CommPass;
// The kind the running plan was made for (InitPassMap), 0 with none.
extern int16_t PassPlanKind;
// Blocks of the running counted pass, blocks requested or sent of it, and the percentage last
// shown (never reset).
extern int32_t ProgressBlocks;
extern int32_t ProgressDone;
extern int16_t ProgressShown;

// Where the percentages go: the transfer sets it while its progress window is shown and clears it
// (an empty function) otherwise.
using ProgressSink = std::function<void(int32_t percent)>;
void SetProgressSink(ProgressSink sink);

// Starts a plan: PassMap cleared, the pass-3 blocks of the kind marked, CommPass 3, BlockAddr -16.
// Called before the handshake of kinds 1 to 3 and again by Retry.
void InitPassMap(int16_t kind);
// Pass 3: the password block; a codeplug read adds the contact bitmap.
void MarkFirstPass(int16_t kind);
// Pass 2 of a codeplug read: the index entries of used contacts and the fixed areas; of a radio-
// information read: the embedded information as pass 1.
void MarkSecondPass(int16_t kind);
// Pass 1 of a codeplug read: the records the in-use bitmaps and contact index entries name.
void MarkUsedRecordBlocks();

// Marks (value 1) the blocks of `length` bytes from `address`, in PassMap while MarkPassBlocks is
// set, else in EpmBlockMap. Called by the image builders for every range they fill.
void MarkUsedBlocks(int64_t address, int64_t length);
// The blocks of the range take the pass in PassMap, whatever they held.
void MarkPassRange(int64_t address, int64_t length, int pass);

// The block schedulers, run by the step machine at steps 3 (reads) and 4 (writes): each sends the
// next block of the running pass, changes pass when it is exhausted, and ends the exchange with
// "END" after pass 1.
void SendReadRequest();
void SendWriteBlock();

// Lowers the pass and prepares the new one; false when pass 1 was done.
bool NextPass(int16_t kind);
// The address of the first block at or after `address` in the running pass; -16 when none.
int32_t GetNextBlockAddr(int32_t address);
// Pass 1 of kinds 1 and 2 and pass 2 of kind 1 drive the progress window.
bool IsCountedPass(int16_t kind);
void StepProgress();
void ResetProgressCount();

// No plan, no progress, PassMap and EpmBlockMap cleared, no sink (test fixtures).
void ResetPassState();
