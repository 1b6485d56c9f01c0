#include "link/scan_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "core/default_names.h"
#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/image_text.h"
#include "core/list_checks.h"
#include "core/unicode.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr int32_t kScanListText = 12003;

constexpr std::size_t kEpmScanCategory = 3;
constexpr int kScanMembers = 32;
constexpr std::size_t kNameOffset = 15;
constexpr std::size_t kNameSize = 16;
constexpr std::size_t kNameReadSize = 17;  // the name and the 0 after it
constexpr std::size_t kMemberOffset = 32;
constexpr std::size_t kMemberZoneOffset = 132;
constexpr int kNameChars = 16;

void PutWord(uint32_t address, uint16_t value) {
    CommData()[address] = static_cast<uint8_t>(value & 0xFF);
    CommData()[address + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t GetWord(uint32_t address) {
    return static_cast<uint16_t>(CommData()[address] | (CommData()[address + 1] << 8));
}

// A 1-based priority channel as its 0-based index, 0xFFFF for none.
uint16_t PriorityToWord(int16_t channel) { return channel > 0 ? static_cast<uint16_t>(channel - 1) : uint16_t{0xFFFF}; }

// Stored 0 is the selected channel and k the channel at index k - 1, so 256 still names the last of
// the 256 channels; anything beyond names none.
int16_t PriorityFromWord(uint16_t stored) {
    return stored <= kChannelPositions ? static_cast<int16_t>(stored + 1) : int16_t{0};
}

void PutScanList(const Scan& list, uint32_t slot) {
    const ScanTiming& t = list.Timing;
    CommData()[slot + 0] = t.Scn_Mode;
    CommData()[slot + 1] = t.Scn_PriorityCh;
    PutWord(slot + 2, PriorityToWord(t.Scn_PriorityCH1));
    PutWord(slot + 4, PriorityToWord(t.Scn_PriorityCH2));
    CommData()[slot + 6] = t.Scn_LookBackTimeA;
    CommData()[slot + 8] = t.Scn_LookBackTimeB;
    CommData()[slot + 10] = t.Scn_DropoutDelay;
    CommData()[slot + 12] = t.Scn_DwellTime;
    CommData()[slot + 14] = t.Scn_RevertCh;
    PutStrAnsi(ImageBytes(slot + kNameOffset, kNameSize), list.name.text());
    CommData()[slot + kNameOffset + kNameSize] = 0;
    const int count = UsedMembers(list.Members.cH_Count, list.Members.CH_Index.size());
    for (int j = 0; j < kScanMembers; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const bool used = j < count;
        PutWord(slot + kMemberOffset + 2 * k, used ? static_cast<uint16_t>(list.Members.CH_Index[k]) : 0xFFFF);
        CommData()[slot + kMemberZoneOffset + k] = used ? CheckedByte(list.Members.Zone_Index[k], "Zone_Index") : uint8_t{0xFF};
    }
}

void ReadScanList(Codeplug& staging, int s, uint32_t slot) {
    Scan& list = staging.ScanLists[static_cast<std::size_t>(s)];
    ScanTiming& t = list.Timing;
    t.Scn_Mode = CommData()[slot + 0];
    t.Scn_PriorityCh = CommData()[slot + 1];
    t.Scn_PriorityCH1 = PriorityFromWord(GetWord(slot + 2));
    t.Scn_PriorityCH2 = PriorityFromWord(GetWord(slot + 4));
    t.Scn_LookBackTimeA = CommData()[slot + 6];
    t.Scn_LookBackTimeB = CommData()[slot + 8];
    t.Scn_DropoutDelay = CommData()[slot + 10];
    t.Scn_DwellTime = CommData()[slot + 12];
    t.Scn_RevertCh = CommData()[slot + 14];

    std::u16string units = Utf8ToUtf16(GetStrAnsi(ImageBytes(slot + kNameOffset, kNameReadSize)));
    if (units.size() > kNameChars) units.resize(kNameChars);
    std::string name = CutNullStr(Utf16ToUtf8(units));
    if (name.empty()) {
        name = GetDefaultScanName(staging, s);
    }
    list.name = name;

    int16_t count = 0;
    for (int j = 0; j < kScanMembers; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const uint16_t member = GetWord(slot + kMemberOffset + 2 * k);
        if (member > 255) break;
        list.Members.CH_Index[k] = static_cast<int16_t>(member);
        list.Members.Zone_Index[k] = CommData()[slot + kMemberZoneOffset + k];
        ++count;
    }
    list.Members.cH_Count = count;
    if (count < 1) list.valid = 0;
}

}  // namespace

void SetCommDataByScan(const Codeplug& cp) {
    RunImageBuild(kScanImageErrorText, kScanListText, [&] {
        const bool mark = IsPackCategoryOn(EpmWriteFlags[kEpmScanCategory]);
        for (int s = 0; s < kScanListPositions; ++s) {
            const Scan& list = cp.ScanLists[static_cast<std::size_t>(s)];
            if (list.valid <= 0) continue;
            // One bit per list, whatever the flag's value.
            SetBitmapBit(kScanListBitmap, s);
            const uint32_t slot = ScanListAddress(static_cast<uint32_t>(s));
            PackImagePlace(kScanListText, s + 1, list.name, [&] { PutScanList(list, slot); });
            if (mark) {
                MarkUsedBlocks(slot, kScanListHeadSize);
                MarkUsedBlocks(slot + kScanListTailOffset, kScanListTailSize);
            }
        }
        if (mark) MarkUsedBlocks(kScanListBitmap, kScanListBitmapSize);
    });
}

bool GetScanFromCommData(Codeplug& staging) {
    for (int s = 0; s < kScanListPositions; ++s) {
        Scan& list = staging.ScanLists[static_cast<std::size_t>(s)];
        list.valid = IsBitmapBitSet(kScanListBitmap, s) ? 1 : 0;
        if (list.valid == 1) ReadScanList(staging, s, ScanListAddress(static_cast<uint32_t>(s)));
    }
    return true;
}
