// Feeds arbitrary radio memory to the complete conversion of a codeplug read: whatever the radio's
// memory holds, the readers neither crash nor read out of bounds, and a codeplug they accept has
// its member counts and references inside their lists.
//
// The input lands on the blocks a read fetches: those of a codeplug with every list full and the
// fixed areas every read takes. Its first byte picks the memory underneath (never written,
// erased, or the full codeplug's image); the rest are chunks of a block number (two bytes, taken
// modulo the number of blocks), a length and that many bytes written from the block on, as far as
// the blocks run on without a gap. fuzz/seeds/image_read keeps inputs that once found a fault.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "fuzz_config_folder.h"
#include "link/memory_image.h"
#include "link/passes.h"
#include "platform/paths.h"
#include "support/sample_codeplug.h"

namespace {

SilentUiHost ui;

// The blocks a read may fetch, ascending, with the full codeplug's bytes in them.
std::vector<uint32_t> blocks;
std::vector<std::array<uint8_t, 16>> fullImage;
std::unique_ptr<Codeplug> staging;
std::unique_ptr<const Codeplug> emptyCodeplug;

void CollectMarkedBlocks(std::vector<uint32_t>& into) {
    for (uint8_t pass = 1; pass <= 3; ++pass) {
        for (int64_t entry = PassMap().FindFrom(0, pass); entry >= 0;
             entry = PassMap().FindFrom(static_cast<uint32_t>(entry + 1), pass)) {
            into.push_back(static_cast<uint32_t>(entry) * kBlockSize);
        }
    }
}

void Check(bool condition) {
    if (!condition) std::abort();
}

template <class List>
void CheckValidFlags(const List& list) {
    for (const auto& record : list) Check(record.Valid == 0 || record.Valid == 1);
}

bool Within(long long value, long long low, long long high) { return value >= low && value <= high; }

// What a codeplug the readers accepted promises its users.
void CheckAccepted(const Codeplug& cp) {
    CheckValidFlags(cp.ChannelList);
    CheckValidFlags(cp.ContactList);
    CheckValidFlags(cp.RadioIdList);
    CheckValidFlags(cp.ZoneList);
    CheckValidFlags(cp.GroupCallList);
    CheckValidFlags(cp.RoamingChannelList);
    CheckValidFlags(cp.RoamingZoneList);
    for (const auto& c : cp.ChannelList) {
        if (c.Valid == 0) continue;
        Check(Within(c.Call_ID, 0, kContactCapacity - 1));
        Check(Within(c.GroupID, 0, kGroupCallCapacity));
        Check(Within(c.R2ToneDecGroup, 0, kTone2DecodeCapacity));
    }
    for (const auto& z : cp.ZoneList) {
        Check(Within(z.Members.CH_Count, 0, static_cast<long long>(z.Members.Chs.size())));
        for (int k = 0; k < z.Members.CH_Count; ++k) {
            Check(Within(z.Members.Chs[static_cast<std::size_t>(k)], 0, kChannelCapacity - 1));
        }
    }
    for (const auto& s : cp.ScanLists) {
        Check(Within(s.Members.cH_Count, 0, static_cast<long long>(s.Members.CH_Index.size())));
        for (int k = 0; k < s.Members.cH_Count; ++k) {
            Check(Within(s.Members.CH_Index[static_cast<std::size_t>(k)], 0, kChannelCapacity - 1));
            Check(Within(s.Members.Zone_Index[static_cast<std::size_t>(k)], 0, kZoneCapacity - 1));
        }
        Check(Within(s.Timing.Scn_PriorityCH1, 0, kChannelCapacity + 1));
        Check(Within(s.Timing.Scn_PriorityCH2, 0, kChannelCapacity + 1));
    }
    for (const auto& g : cp.GroupCallList) {
        Check(Within(g.G_Count, 0, static_cast<long long>(g.G_List.size())));
        for (int k = 0; k < g.G_Count; ++k)
            Check(Within(g.G_List[static_cast<std::size_t>(k)], 0, kContactCapacity - 1));
    }
    for (const auto& z : cp.RoamingZoneList) {
        Check(Within(z.RomaCH_Count, 0, static_cast<long long>(z.RomaCH_Index.size())));
        for (int k = 0; k < z.RomaCH_Count; ++k) {
            Check(Within(z.RomaCH_Index[static_cast<std::size_t>(k)], 0, kRoamingChannelCapacity - 1));
        }
    }
    for (const auto& fence : cp.GpsZoneList) Check(fence.Zone < kZoneCapacity || fence.Zone == 255);
    // Counts within the digits their records hold.
    const auto& tone5 = cp.RadioSet.Tone5;
    for (const auto* code : {&tone5.PttIdBegin, &tone5.PttIdEnd}) Check(code->ToneCount <= 40);
    for (const auto& code : tone5.Codes.items) Check(code.Valid == 0 || code.ToneCount <= 40);
    for (const auto& info : tone5.InfoCode.items) Check(info.ToneCount <= 13);
    // An odd last byte above 0F gives two digits.
    for (const auto& key : cp.AesKeyList)
        Check(key.aes_key_num <= 64 && key.EMG_Key.text().size() <= key.aes_key_num + 1u);
    for (const auto& code : cp.RadioSet.DTMF.DTMFCodes) Check(Within(code.Length, 0, 16));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseTemporaryConfigFolder("image-read-fuzz");
    SetUiHost(&ui);
    CommObjects = {0, 1};
    BandCode = 0;
    BandText = GetBandText(0);
    if (!SetBandLimits()) std::abort();

    // The full codeplug's image, and the blocks its build fills ...
    auto full = std::make_unique<Codeplug>();
    FillCodeplug(*full);
    full->RadioSet = RadioSetData{};
    // Every entry with an in-use bit in use, so that their records are among the blocks fed.
    for (auto& code : full->RadioSet.Tone5.Codes.items) code.Valid = 1;
    for (auto& entry : full->RadioSet.Tone2.EncodeList.items) entry.Valid = 1;
    for (auto& entry : full->Tone2DecodeList) entry.Valid = 1;
    for (auto& status : full->RadioSet.OneKey.StatusList) status.Valid = 1;
    ClearCommData();
    PassMap().Clear();
    SetCommDataAll(*full);
    std::vector<uint32_t> found;
    CollectMarkedBlocks(found);
    // ... with those a read of it fetches: the fixed areas, the index entries and the records.
    InitPassMap(kPlanReadCodeplug);
    MarkSecondPass(kPlanReadCodeplug);
    MarkUsedRecordBlocks();
    CollectMarkedBlocks(found);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    blocks = std::move(found);
    for (const uint32_t address : blocks) {
        std::array<uint8_t, 16> bytes{};
        std::copy_n(CommData().begin() + address, 16, bytes.begin());
        fullImage.push_back(bytes);
    }
    ResetPassState();
    ClearCommData();
    staging = std::make_unique<Codeplug>();
    emptyCodeplug = std::make_unique<const Codeplug>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1 || blocks.empty()) return 0;
    // Only the blocks are ever written, so laying the base over them clears what the last input
    // left, without the page faults of handing the whole image back.
    const auto image = CommData();
    const int base = data[0] % 3;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (base == 2) {
            std::copy_n(fullImage[i].begin(), 16, image.begin() + blocks[i]);
        } else {
            std::fill_n(image.begin() + blocks[i], 16, base == 1 ? uint8_t{0xFF} : uint8_t{0});
        }
    }
    std::span<const uint8_t> rest(data + 1, size - 1);
    while (rest.size() >= 3) {
        const std::size_t block = (std::size_t{rest[0]} << 8 | rest[1]) % blocks.size();
        const std::size_t length = std::min<std::size_t>(rest[2], rest.size() - 3);
        const auto bytes = rest.subspan(3, length);
        // Within the block list: from the block on, as far as the blocks run without a gap.
        std::size_t written = 0;
        for (std::size_t b = block; b < blocks.size() && written < length; ++b) {
            if (b > block && blocks[b] != blocks[b - 1] + 16) break;
            const std::size_t piece = std::min<std::size_t>(16, length - written);
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(written), piece, image.begin() + blocks[b]);
            written += piece;
        }
        rest = rest.subspan(3 + length);
    }

    *staging = *emptyCodeplug;
    if (GetAllFromCommData(*staging)) CheckAccepted(*staging);
    return 0;
}
