#include "link/group_call_image.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/list_checks.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr std::size_t kEpmGCallCategory = 16;
constexpr int kMembers = 64;
constexpr uint32_t kNameOffset = 256;
constexpr std::size_t kNameSize = 35;
constexpr uint32_t kContactLimit = 1000;

void PutLong(uint32_t address, uint32_t value) {
    for (uint32_t b = 0; b < 4; ++b) CommData()[address + b] = static_cast<uint8_t>(value >> (8 * b));
}

uint32_t GetLong(uint32_t address) {
    uint32_t value = 0;
    for (uint32_t b = 0; b < 4; ++b) value |= static_cast<uint32_t>(CommData()[address + b]) << (8 * b);
    return value;
}

void PutGroupCall(const GCall& list, uint32_t slot) {
    const int count = UsedMembers(list.G_Count, list.G_List.size());
    for (int j = 0; j < kMembers; ++j) {
        const uint32_t member =
            j < count ? static_cast<uint32_t>(list.G_List[static_cast<std::size_t>(j)]) : 0xFFFFFFFFU;
        PutLong(slot + 4 * static_cast<uint32_t>(j), member);
    }
    PutStrAnsi(CommData().subspan(slot + kNameOffset, kNameSize), list.G_Name.text());
    CommData()[slot + kNameOffset + kNameSize] = 0;
}

void ReadGroupCall(GCall& list, uint32_t slot) {
    int16_t count = 0;
    for (int j = 0; j < kMembers; ++j) {
        const uint32_t member = GetLong(slot + 4 * static_cast<uint32_t>(j));
        if ((member & 0x80000000U) != 0 || member >= kContactLimit) break;
        list.G_List[static_cast<std::size_t>(j)] = static_cast<int32_t>(member);
        ++count;
    }
    list.G_Count = count;
    list.G_Name = GetStrAnsi(CommData().subspan(slot + kNameOffset, kNameSize));
}

}  // namespace

void SetCommDataByGCall(const Codeplug& cp) {
    RunImageBuild(kGCallImageErrorText, 12015, [&] {
        const bool mark = IsPackCategoryOn(EpmWriteFlags[kEpmGCallCategory]);
        for (int g = 0; g < kGroupCallPositions; ++g) {
            const GCall& list = cp.GroupCallList[static_cast<std::size_t>(g)];
            if (list.Valid <= 0) continue;
            // One bit per list, whatever the flag's value.
            SetBitmapBit(kGroupCallBitmap, g);
            const uint32_t slot = GroupCallAddress(static_cast<uint32_t>(g));
            PutGroupCall(list, slot);
            if (mark) MarkUsedBlocks(slot, kGroupCallSize);
        }
        if (mark) MarkUsedBlocks(kGroupCallBitmap, kGroupCallBitmapSize);
    });
}

bool GetGCallFromCommData(Codeplug& staging) {
    for (int g = 0; g < kGroupCallPositions; ++g) {
        GCall& list = staging.GroupCallList[static_cast<std::size_t>(g)];
        list.Valid = IsBitmapBitSet(kGroupCallBitmap, g) ? 1 : 0;
        if (list.Valid == 1) ReadGroupCall(list, GroupCallAddress(static_cast<uint32_t>(g)));
    }
    return true;
}
