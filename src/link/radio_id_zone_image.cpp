#include "link/radio_id_zone_image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "core/default_names.h"
#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/image_text.h"
#include "core/unicode.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr int32_t kRadioIdListText = 12001;
constexpr int32_t kZoneListText = 12002;

constexpr std::size_t kEpmRadioIdCategory = 1;
constexpr std::size_t kEpmZoneCategory = 2;

constexpr std::size_t kIdCodeOffset = 0;
constexpr std::size_t kIdOptionOffset = 4;
constexpr std::size_t kIdNameOffset = 5;
constexpr std::size_t kNameSize = 16;
constexpr std::size_t kNameReadSize = 17;  // the name and the 0 after it
constexpr std::size_t kNameChars = 16;
constexpr int kZoneMembers = 16;
constexpr uint16_t kNoMember = 0xFFFF;
constexpr uint16_t kFirstNonChannel = 256;

// The text of a name field read over `size` bytes, cut to the record's 16 characters; the NUL the
// text codec ends it with stays when there is room for it.
std::string ReadName(uint32_t address, std::size_t size) {
    std::u16string units = Utf8ToUtf16(GetStrAnsi(ImageBytes(address, size)));
    if (units.size() > kNameChars) units.resize(kNameChars);
    return Utf16ToUtf8(units);
}

void PutRadioId(const SelfCodeData& id, uint32_t address) {
    const std::span<uint8_t> r = ImageBytes(address, kRadioIdSize);
    if (id.Code < 0 || !PutBcd8(r.subspan(kIdCodeOffset).first<4>(), static_cast<uint32_t>(id.Code))) {
        throw ImageValueError("Code", "radio ID is not eight decimal digits");
    }
    r[kIdOptionOffset] = CheckedByte(id.CC, "CC");
    PutStrAnsi(r.subspan(kIdNameOffset, kNameSize), id.Name.text());
    r[kIdNameOffset + kNameSize] = 0;
}

void PutZone(const ZoneData& zone, int z) {
    const std::span<uint8_t> header = ImageBytes(ZoneNameAddress(static_cast<uint32_t>(z)), kZoneNameSize);
    PutStrAnsi(header.first(kNameSize), zone.ZoneName.text());
    header[kNameSize] = 0;
    const std::span<uint8_t> members = ImageBytes(ZoneMemberAddress(static_cast<uint32_t>(z)), kZoneMemberSize);
    for (int j = 0; j < kZoneMembers; ++j) {
        const auto k = static_cast<std::size_t>(j);
        uint16_t word = kNoMember;
        if (j < zone.Members.CH_Count) {
            // A negative member names no channel; as 0xFFFF it would end the list unseen.
            if (zone.Members.Chs[k] < 0) throw ImageValueError("Chs", "zone member is no channel position");
            word = static_cast<uint16_t>(zone.Members.Chs[k]);
        }
        members[2 * k] = static_cast<uint8_t>(word & 0xFF);
        members[2 * k + 1] = static_cast<uint8_t>(word >> 8);
    }
}

}  // namespace

void SetCommDataByPerson(const Codeplug& cp) {
    RunImageBuild(kPersonImageErrorText, kRadioIdListText, [&] {
        const bool mark = IsPackCategoryOn(EpmWriteFlags[kEpmRadioIdCategory]);
        for (int i = 0; i < kRadioIdPositions; ++i) {
            const SelfCodeData& id = cp.RadioIdList[static_cast<std::size_t>(i)];
            if (id.Valid <= 0) continue;
            // One bit per ID, whatever the flag's value.
            SetBitmapBit(kRadioIdBitmap, i);
            const uint32_t address = RadioIdAddress(static_cast<uint32_t>(i));
            PackImagePlace(kRadioIdListText, i + 1, id.Name, [&] { PutRadioId(id, address); });
            if (mark) MarkUsedBlocks(address, kRadioIdSize);
        }
        if (mark) MarkUsedBlocks(kRadioIdBitmap, kRadioIdBitmapSize);
    });
}

bool GetPersonFromCommData(Codeplug& staging) {
    try {
        for (int i = 0; i < kRadioIdPositions; ++i) {
            SelfCodeData& id = staging.RadioIdList[static_cast<std::size_t>(i)];
            id.Valid = IsBitmapBitSet(kRadioIdBitmap, i) ? 1 : 0;
            if (id.Valid != 1) continue;
            const uint32_t address = RadioIdAddress(static_cast<uint32_t>(i));
            const std::span<const uint8_t> r = ImageBytes(address, kRadioIdSize);
            const std::optional<uint32_t> code = GetBcd8(r.subspan(kIdCodeOffset).first<4>());
            // An ID that is not decimal digits is no radio ID: the read fails before anything is adopted.
            if (!code) return false;
            id.Code = static_cast<int32_t>(*code);
            id.CC = r[kIdOptionOffset];
            id.Name = ReadName(address + kIdNameOffset, kNameReadSize);
        }
        return true;
    } catch (...) {
        return false;
    }
}

void SetCommDataByZone(const Codeplug& cp) {
    RunImageBuild(kZoneImageErrorText, kZoneListText, [&] {
        const bool mark = IsPackCategoryOn(EpmWriteFlags[kEpmZoneCategory]);
        for (int z = 0; z < kZonePositions; ++z) {
            const ZoneData& zone = cp.ZoneList[static_cast<std::size_t>(z)];
            if (zone.Valid <= 0) continue;
            // One bit per zone, whatever the flag's value.
            SetBitmapBit(kZoneBitmap, z);
            PackImagePlace(kZoneListText, z + 1, zone.ZoneName, [&] { PutZone(zone, z); });
            if (mark) {
                MarkUsedBlocks(ZoneNameAddress(static_cast<uint32_t>(z)), kZoneNameSize);
                MarkUsedBlocks(ZoneMemberAddress(static_cast<uint32_t>(z)), kZoneMemberSize);
            }
        }
        if (mark) MarkUsedBlocks(kZoneBitmap, kZoneBitmapSize);
    });
}

bool GetZoneFromCommData(Codeplug& staging) {
    try {
        for (int z = 0; z < kZonePositions; ++z) {
            ZoneData& zone = staging.ZoneList[static_cast<std::size_t>(z)];
            zone.Valid = IsBitmapBitSet(kZoneBitmap, z) ? 1 : 0;
            if (zone.Valid != 1) continue;
            zone.ZoneName = ReadName(ZoneNameAddress(static_cast<uint32_t>(z)), kNameReadSize);
            const std::span<const uint8_t> members =
                ImageBytes(ZoneMemberAddress(static_cast<uint32_t>(z)), kZoneMemberSize);
            int16_t count = 0;
            for (int j = 0; j < kZoneMembers; ++j) {
                const auto k = static_cast<std::size_t>(j);
                const auto word = static_cast<uint16_t>(members[2 * k] | (members[2 * k + 1] << 8));
                if (word >= kFirstNonChannel) break;
                zone.Members.Chs[k] = static_cast<int16_t>(word);
                ++count;
            }
            zone.Members.CH_Count = count;
            if (count < 1) {
                zone.Valid = 0;
                continue;
            }
            std::string name = zone.ZoneName.text();
            if (name.empty()) {
                name = GetDefaultZoneName(staging, z);
            }
            zone.ZoneName = name;
        }
        return true;
    } catch (...) {
        return false;
    }
}
