#include "link/roaming_image.h"

#include <string_view>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "core/epm_categories.h"
#include "core/freq_codec.h"
#include "core/image_text.h"
#include "core/list_checks.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr std::size_t kEpmRoamCategory = 4;
constexpr int32_t kRoamChannelText = 12007;
constexpr int32_t kRoamZoneText = 12006;
constexpr uint32_t kChannelNameOffset = 10;
constexpr std::size_t kNameSize = 16;
constexpr int kZoneMembers = 64;
constexpr uint32_t kZoneNameOffset = 64;
constexpr uint8_t kLastChannelIndex = 249;

std::span<uint8_t, 4> FreqField(uint32_t address) { return CommData().subspan(address).first<4>(); }

void PutFreq(uint32_t address, double mhz, std::string_view field) {
    if (!PutFreqBcd(FreqField(address), mhz)) throw ImageValueError(field, "roaming frequency");
}

void ReadFreq(uint32_t address, double& mhz) {
    const std::optional<double> stored = GetFreqBcd(FreqField(address));
    if (stored) mhz = *stored;
}

void PutChannel(const Wander_Channel& channel, uint32_t at) {
    PutFreq(at, channel.RX_Freq, "RX_Freq");
    PutFreq(at + 4, channel.TX_Freq, "TX_Freq");
    CommData()[at + 8] = channel.CC;
    CommData()[at + 9] = channel.Slot;
    PutStrAnsi(CommData().subspan(at + kChannelNameOffset, kNameSize), channel.WCName.text());
    CommData()[at + kChannelNameOffset + kNameSize] = 0;
}

void PutZone(const RomaZone& zone, uint32_t at) {
    const int count = UsedMembers(zone.RomaCH_Count, zone.RomaCH_Index.size());
    for (int j = 0; j < kZoneMembers; ++j) {
        uint8_t member = 0xFF;
        if (j < count) {
            const int16_t index = zone.RomaCH_Index[static_cast<std::size_t>(j)];
            if (index < 0 || index > 255) throw ImageValueError("RomaCH_Index", "roaming zone member");
            member = static_cast<uint8_t>(index);
        }
        CommData()[at + static_cast<uint32_t>(j)] = member;
    }
    PutStrAnsi(CommData().subspan(at + kZoneNameOffset, kNameSize), zone.Name.text());
    CommData()[at + kZoneNameOffset + kNameSize] = 0;
}

void ReadChannel(Wander_Channel& channel, uint32_t at) {
    ReadFreq(at, channel.RX_Freq);
    ReadFreq(at + 4, channel.TX_Freq);
    channel.CC = CommData()[at + 8];
    channel.Slot = CommData()[at + 9];
    channel.WCName = GetStrAnsi(CommData().subspan(at + kChannelNameOffset, kNameSize));
}

void ReadZone(RomaZone& zone, uint32_t at) {
    int16_t count = 0;
    for (int j = 0; j < kZoneMembers; ++j) {
        const uint8_t member = CommData()[at + static_cast<uint32_t>(j)];
        if (member > kLastChannelIndex) break;
        zone.RomaCH_Index[static_cast<std::size_t>(j)] = member;
        ++count;
    }
    zone.RomaCH_Count = count;
    zone.Name = GetStrAnsi(CommData().subspan(at + kZoneNameOffset, kNameSize));
}

}  // namespace

void SetCommDataByRoam(const Codeplug& cp) {
    RunImageBuild(kRoamImageErrorText, kRoamChannelText, [&] {
        const bool mark = IsPackCategoryOn(EpmWriteFlags[kEpmRoamCategory]);
        for (int v = 0; v < kRoamingChannelPositions; ++v) {
            const Wander_Channel& channel = cp.RoamingChannelList[static_cast<std::size_t>(v)];
            if (channel.Valid < 1) continue;
            // One bit per record, whatever the flag's value.
            SetBitmapBit(kRoamingChannelBitmap, v);
            const uint32_t at = RoamingChannelAddress(static_cast<uint32_t>(v));
            PackImagePlace(kRoamChannelText, v + 1, channel.WCName, [&] { PutChannel(channel, at); });
            if (mark) MarkUsedBlocks(at, kRoamingChannelSize);
        }
        std::fill_n(CommData().begin() + kRoamingZoneBitmap, kRoamingZoneBitmapSize, uint8_t{0});
        for (int z = 0; z < kRoamingZonePositions; ++z) {
            const RomaZone& zone = cp.RoamingZoneList[static_cast<std::size_t>(z)];
            if (zone.Valid <= 0) continue;
            SetBitmapBit(kRoamingZoneBitmap, z);
            const uint32_t at = RoamingZoneAddress(static_cast<uint32_t>(z));
            PackImagePlace(kRoamZoneText, z + 1, zone.Name, [&] { PutZone(zone, at); });
            if (mark) MarkUsedBlocks(at, kRoamingZoneSize);
        }
        if (mark) {
            MarkUsedBlocks(kRoamingChannelBitmap, kRoamingChannelBitmapSize);
            MarkUsedBlocks(kRoamingZoneBitmap, kRoamingZoneBitmapSize);
        }
    });
}

bool GetRoamFromCommData(Codeplug& staging) {
    for (int v = 0; v < kRoamingChannelPositions; ++v) {
        Wander_Channel& channel = staging.RoamingChannelList[static_cast<std::size_t>(v)];
        channel.Valid = IsBitmapBitSet(kRoamingChannelBitmap, v) ? 1 : 0;
        if (channel.Valid == 1) ReadChannel(channel, RoamingChannelAddress(static_cast<uint32_t>(v)));
    }
    for (int z = 0; z < kRoamingZonePositions; ++z) {
        RomaZone& zone = staging.RoamingZoneList[static_cast<std::size_t>(z)];
        zone.ID = static_cast<int16_t>(z + 1);
        zone.Valid = IsBitmapBitSet(kRoamingZoneBitmap, z) ? 1 : 0;
        if (zone.Valid == 1) ReadZone(zone, RoamingZoneAddress(static_cast<uint32_t>(z)));
    }
    return true;
}
