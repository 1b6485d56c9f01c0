#include "link/passes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "core/codeplug.h"
#include "core/ui_host.h"
#include "link/comm_session.h"
#include "link/memory_map.h"
#include "link/protocol.h"
#include "link/session_hooks.h"

int16_t CommPass = 0;
int16_t PassPlanKind = 0;
int32_t ProgressBlocks = 0;
int32_t ProgressDone = 0;
int16_t ProgressShown = 0;

namespace {

ProgressSink progressSink;

struct Range {
    uint32_t address;
    uint32_t length;
};

// The fixed areas a codeplug read fetches in pass 2, in their order.
constexpr Range kSecondPassAreas[] = {
    {kRoamingChannelBitmap, kRoamingChannelBitmapSize},
    {kRoamingZoneBitmap, kRoamingZoneBitmapSize},
    {kTone5CodeBitmap, kTone5CodeBitmapSize},
    {kTone5Settings1, kTone5Settings1Size},
    {kTone5Settings2, kTone5Settings2Size},
    {kDtmfSettings1, kDtmfSettings1Size},
    {kDtmfSettings2, kDtmfSettings2Size},
    {kTone2EncodeBitmap, kTone2EncodeBitmapSize},
    {kTone2Settings, kTone2SettingsSize},
    {kTone2DecodeBitmap, kTone2DecodeBitmapSize},
    {kZoneBitmap, kZoneBitmapSize},
    {kRadioIdBitmap, kRadioIdBitmapSize},
    {kScanListBitmap, kScanListBitmapSize},
    {kAlarmSettings1, kAlarmSettings1Size},
    {kAlarmSettings2, kAlarmSettings2Size},
    {kAlarmSettings3, kAlarmSettings3Size},
    {kEncryptCodes1, kEncryptCodes1Size},
    {kEncryptCodes2, kEncryptCodes2Size},
    {kChannelBitmap, kChannelBitmapSize},
    {kAesKeyArea, kAesKeyAreaSize},
    {kOptionSettings, kOptionSettingsSize},
    {kAprsSettings, kAprsSettingsSize},
    {kAprsComment, kAprsCommentSize},
    {kDtmfSettings3, kDtmfSettings3Size},
    {kGeofenceArea, kGeofenceAreaSize},
    {kOneTouchSettings1, kOneTouchSettings1Size},
    {kOneTouchSettings2, kOneTouchSettings2Size},
    {kGroupCallBitmap, kGroupCallBitmapSize},
};

// A list whose used positions (bit 1) name records of fixed addresses.
struct RecordList {
    uint32_t bitmap;
    int positions;
    uint32_t (*address)(uint32_t position);
    uint32_t length;
};

// Blocks of the range, clipped to the map; nothing for a range that lies wholly outside. The range
// holds the blocks from address / 16 to (address + length - 1) / 16.
bool BlockSpan(int64_t address, int64_t length, uint32_t& first, uint32_t& last) {
    const int64_t begin = address / kBlockSize;
    const int64_t end = (address + length - 1) / kBlockSize;
    const int64_t lo = std::max<int64_t>(begin, 0);
    const int64_t hi = std::min<int64_t>(end, int64_t{kBlockMapSize} - 1);
    if (address < 0 && address + length - 1 < 0) return false;
    if (lo > hi) return false;
    first = static_cast<uint32_t>(lo);
    last = static_cast<uint32_t>(hi);
    return true;
}

void MarkRecords(const RecordList& list) {
    for (int p = 0; p < list.positions; ++p) {
        if (IsBitmapBitSet(list.bitmap, p)) MarkPassRange(list.address(static_cast<uint32_t>(p)), list.length, 1);
    }
}

// The step machine, reached as the reply dispatcher reaches it.
void NextStep() {
    const auto hook = LinkHooks().commNextStep;
    if (hook) hook();
}

void ShowProgress(int32_t percent) {
    if (progressSink) {
        const ProgressSink sink = progressSink;  // a sink may replace itself
        sink(percent);
    }
}

// 100 × done / blocks to the nearest whole number, halves to the even neighbour.
int32_t Percentage(int64_t done, int64_t blocks) {
    if (blocks <= 0) return 100;
    const int64_t scaled = 100 * done;
    int64_t quotient = scaled / blocks;
    const int64_t twiceRemainder = 2 * (scaled % blocks);
    if (twiceRemainder > blocks || (twiceRemainder == blocks && quotient % 2 != 0)) ++quotient;
    return static_cast<int32_t>(std::min<int64_t>(quotient, 100));
}

uint8_t* MapZeroPages(std::size_t bytes) {
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return static_cast<uint8_t*>(pages);
}

}  // namespace

BlockMap::BlockMap() : entries_(MapZeroPages(kEntries)) {}

BlockMap::~BlockMap() { ::munmap(entries_, kEntries); }

void BlockMap::Set(uint32_t first, uint32_t last, uint8_t value) {
    if (first >= kEntries || first > last) return;
    last = std::min(last, kEntries - 1);
    std::memset(entries_ + first, value, last - first + 1);
    for (uint32_t chunk = first / kChunk; chunk <= last / kChunk; ++chunk) marked_.set(chunk);
}

void BlockMap::Clear() {
    if (marked_.none()) return;
    // Handing the pages back makes them read as zero again at no cost; should the kernel refuse,
    // clear what may have been written.
    if (::madvise(entries_, kEntries, MADV_DONTNEED) != 0) {
        for (uint32_t chunk = 0; chunk < kChunks; ++chunk) {
            if (marked_.test(chunk)) std::memset(entries_ + std::size_t{chunk} * kChunk, 0, kChunk);
        }
    }
    marked_.reset();
}

int64_t BlockMap::FindFrom(uint32_t from, uint8_t value) const {
    for (uint32_t chunk = from / kChunk; chunk < kChunks; ++chunk) {
        const uint32_t begin = std::max(from, chunk * kChunk);
        const uint32_t end = (chunk + 1) * kChunk;
        if (!marked_.test(chunk)) {
            if (value == 0) return begin;
            continue;
        }
        const void* hit = std::memchr(entries_ + begin, value, end - begin);
        if (hit != nullptr) return static_cast<const uint8_t*>(hit) - entries_;
    }
    return -1;
}

int64_t BlockMap::Count(uint8_t value) const {
    int64_t count = 0;
    for (uint32_t chunk = 0; chunk < kChunks; ++chunk) {
        if (!marked_.test(chunk)) {
            if (value == 0) count += kChunk;
            continue;
        }
        const uint8_t* begin = entries_ + std::size_t{chunk} * kChunk;
        count += std::count(begin, begin + kChunk, value);
    }
    return count;
}

BlockMap& PassMap() {
    static BlockMap map;
    return map;
}

BlockMap& EpmBlockMap() {
    static BlockMap map;
    return map;
}

void SetProgressSink(ProgressSink sink) { progressSink = std::move(sink); }

void InitPassMap(int16_t kind) {
    PassMap().Clear();
    PassPlanKind = kind;
    MarkFirstPass(kind);
    CommPass = 3;
    BlockAddr = -static_cast<int32_t>(kBlockSize);
}

void MarkFirstPass(int16_t kind) {
    MarkPassRange(kPasswordBlock, kPasswordBlockSize, 3);
    if (kind == kPlanReadCodeplug) MarkPassRange(kContactBitmap, kContactBitmapReadSize, 3);
}

void MarkSecondPass(int16_t kind) {
    if (kind == kPlanReadRadioInfo) {
        MarkPassRange(kEmbeddedInfoArea, kEmbeddedInfoSize, 1);
        return;
    }
    if (kind != kPlanReadCodeplug) return;
    for (int p = 0; p < kContactPositions; ++p) {
        if (!IsBitmapBitSet(kContactBitmap, p)) {
            MarkPassRange(ContactIndexAddress(static_cast<uint32_t>(p)), kContactIndexEntrySize, 2);
        }
    }
    for (const Range& area : kSecondPassAreas) MarkPassRange(area.address, area.length, 2);
}

void MarkUsedRecordBlocks() {
    // Contacts: a used bit (0) and an index entry that names a record of the list.
    for (int p = 0; p < kContactPositions; ++p) {
        if (IsBitmapBitSet(kContactBitmap, p)) continue;
        if (const auto record = ContactRecordNumber(p)) {
            MarkPassRange(ContactRecordAddress(*record), kContactRecordSize, 1);
        }
    }
    MarkRecords({kTone5CodeBitmap, kTone5CodePositions, Tone5CodeAddress, kTone5CodeSize});
    MarkRecords({kTone2EncodeBitmap, kTone2EncodePositions, Tone2EncodeAddress, kTone2EncodeSize});
    MarkRecords({kTone2DecodeBitmap, kTone2DecodePositions, Tone2DecodeAddress, kTone2DecodeSize});
    for (int p = 0; p < kZonePositions; ++p) {
        if (!IsBitmapBitSet(kZoneBitmap, p)) continue;
        MarkPassRange(ZoneMemberAddress(static_cast<uint32_t>(p)), kZoneMemberSize, 1);
        MarkPassRange(ZoneNameAddress(static_cast<uint32_t>(p)), kZoneNameSize, 1);
    }
    MarkRecords({kRadioIdBitmap, kRadioIdPositions, RadioIdAddress, kRadioIdSize});
    for (int p = 0; p < kScanListPositions; ++p) {
        if (!IsBitmapBitSet(kScanListBitmap, p)) continue;
        const uint32_t base = ScanListAddress(static_cast<uint32_t>(p));
        MarkPassRange(base, kScanListHeadSize, 1);
        MarkPassRange(base + kScanListTailOffset, kScanListTailSize, 1);
    }
    MarkRecords({kChannelBitmap, kChannelPositions, ChannelAddress, kChannelRecordSize});
    MarkRecords({kGroupCallBitmap, kGroupCallPositions, GroupCallAddress, kGroupCallSize});
    MarkRecords({kRoamingChannelBitmap, kRoamingChannelPositions, RoamingChannelAddress, kRoamingChannelSize});
    MarkRecords({kRoamingZoneBitmap, kRoamingZonePositions, RoamingZoneAddress, kRoamingZoneSize});
}

void MarkUsedBlocks(int64_t address, int64_t length) {
    uint32_t first = 0;
    uint32_t last = 0;
    if (!BlockSpan(address, length, first, last)) return;
    (MarkPassBlocks ? PassMap() : EpmBlockMap()).Set(first, last, 1);
}

void MarkPassRange(int64_t address, int64_t length, int pass) {
    uint32_t first = 0;
    uint32_t last = 0;
    if (!BlockSpan(address, length, first, last)) return;
    PassMap().Set(first, last, static_cast<uint8_t>(pass));
}

int32_t GetNextBlockAddr(int32_t address) {
    // Entry value 0 means "not transferred"; without a running pass there is nothing to find.
    if (CommPass < 1 || CommPass > 3) return -static_cast<int32_t>(kBlockSize);
    const int64_t from = std::max<int64_t>(address, 0) / kBlockSize;
    if (from >= kBlockMapSize) return -static_cast<int32_t>(kBlockSize);
    const int64_t entry = PassMap().FindFrom(static_cast<uint32_t>(from), static_cast<uint8_t>(CommPass));
    return entry < 0 ? -static_cast<int32_t>(kBlockSize) : static_cast<int32_t>(entry * kBlockSize);
}

bool IsCountedPass(int16_t kind) {
    return (CommPass == 1 && (kind == kPlanReadCodeplug || kind == kPlanWriteCodeplug)) ||
           (CommPass == 2 && kind == kPlanReadCodeplug);
}

void StepProgress() {
    ++ProgressDone;
    const int32_t percent = Percentage(ProgressDone, ProgressBlocks);
    if (percent != ProgressShown) {
        ProgressShown = static_cast<int16_t>(percent);
        ShowProgress(percent);
    }
}

void ResetProgressCount() {
    ProgressBlocks = static_cast<int32_t>(PassMap().Count(static_cast<uint8_t>(CommPass)));
    ProgressDone = 0;
    ShowProgress(0);
}

bool NextPass(int16_t kind) {
    const int16_t remembered = CommPass;
    CommPass = static_cast<int16_t>(CommPass - 1);
    if (remembered <= 1) return false;
    if (kind == kPlanWriteCodeplug && remembered == 2) {
        // From a cleared image, so that a retried write builds and sends the same bytes as the first
        // attempt; the password block read in pass 3 lives on in the kept block bytes.
        ClearCommData();
        SetCommDataAll(CurrentCodeplug);
        // The build compacted the contacts and re-linked what points at them: the grids show them
        // where they are now, whatever the rest of the write does.
        Ui().Notify(UiEvent::CodeplugReplaced);
    } else if (remembered == 3) {
        MarkSecondPass(kind);
    } else if (kind == kPlanReadCodeplug && remembered == 2) {
        MarkUsedRecordBlocks();
    }
    if (IsCountedPass(kind)) ResetProgressCount();
    return true;
}

void SendReadRequest() {
    const int16_t kind = PassPlanKind;
    BlockAddr = GetNextBlockAddr(BlockAddr + static_cast<int32_t>(kBlockSize));
    if (BlockAddr >= 0) {
        if (IsCountedPass(kind)) StepProgress();
        SendCommData(BuildReadFrame(static_cast<uint32_t>(BlockAddr)), kBlockReplyLen);
        return;
    }
    if (!NextPass(kind)) {
        EndComm(true);
        return;
    }
    if (kind == kPlanWriteCodeplug && CommPass == 1) {
        if (ImageReady) {
            CommStep = static_cast<int16_t>(CommStep + 1);
            NextStep();
        } else {
            EndComm(false);
        }
        return;
    }
    NextStep();
}

void SendWriteBlock() {
    const int16_t kind = PassPlanKind;
    BlockAddr = GetNextBlockAddr(BlockAddr + static_cast<int32_t>(kBlockSize));
    if (BlockAddr < 0) {
        if (NextPass(kind)) {
            NextStep();
        } else {
            EndComm(true);
        }
        return;
    }
    if (IsCountedPass(kind)) StepProgress();
    const auto block = CommData().subspan(static_cast<std::size_t>(BlockAddr)).first<kBlockSize>();
    SendCommData(BuildWriteFrame(static_cast<uint32_t>(BlockAddr), block), kAckReplyLen);
}

void ResetPassState() {
    PassMap().Clear();
    EpmBlockMap().Clear();
    CommPass = 0;
    PassPlanKind = 0;
    ProgressBlocks = 0;
    ProgressDone = 0;
    ProgressShown = 0;
    progressSink = nullptr;
}
