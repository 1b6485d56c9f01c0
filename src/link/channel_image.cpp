#include "link/channel_image.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/data_reset.h"
#include "core/default_names.h"
#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/image_text.h"
#include "core/reference_codecs.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr std::size_t kEpmChannelCategory = 0;
constexpr int32_t kChannelListText = 12000;
constexpr std::size_t kNameOffset = 43;
constexpr std::size_t kNameSize = 8;
constexpr int kGroupCallMaxIndex = 249;
constexpr int kTone2DecodeMaxIndex = 15;

ChannelSummaryHook summaryHook;

// The 16-bit fields travel as their bit pattern, so whatever a read gave goes back unchanged.
void PutWord(std::span<uint8_t> record, std::size_t offset, int16_t value) {
    const auto word = static_cast<uint16_t>(value);
    record[offset] = static_cast<uint8_t>(word & 0xFF);
    record[offset + 1] = static_cast<uint8_t>(word >> 8);
}

int16_t GetWord(std::span<const uint8_t> record, std::size_t offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(record[offset] | (record[offset + 1] << 8)));
}

int Bits(uint8_t byte, int shift, int mask) { return (byte >> shift) & mask; }

std::span<uint8_t, kChannelRecordSize> RecordAt(uint32_t address) {
    if (!IsInImage(address, kChannelRecordSize)) throw std::out_of_range("channel record outside the image");
    return CommData().subspan(address).first<kChannelRecordSize>();
}

// The contact of bytes 20-23: none when the top byte is 0x7F or above, and none as well when the
// number names no position of the contact list.
void ReadContact(std::span<const uint8_t> record, ChannelData& channel) {
    const uint32_t value = static_cast<uint32_t>(record[20]) | (static_cast<uint32_t>(record[21]) << 8) |
                           (static_cast<uint32_t>(record[22]) << 16) | (static_cast<uint32_t>(record[23]) << 24);
    if (record[23] >= 0x7F || value >= kContactCapacity) {
        channel.Call_ID = 0;
        channel.Call_ID_Index = -1;
        return;
    }
    channel.Call_ID = static_cast<int32_t>(value);
    channel.Call_ID_Index = static_cast<int32_t>(value);
}

}  // namespace

void PackChannelRecord(const ChannelData& c, uint32_t address) {
    const std::span<uint8_t, kChannelRecordSize> r = RecordAt(address);
    if (!PutFreqBcd(r.subspan<0, 4>(), c.RX_Fre)) throw ImageValueError("RX_Fre", "receive frequency");
    if (!PutFreqBcd(r.subspan<4, 4>(), c.Offset_Fre)) throw ImageValueError("Offset_Fre", "offset frequency");
    r[8] = PackedByte({{c.Type, 2, "Type"}, {c.Power, 2, "Power"}, {c.WN, 2, "WN"}, {c.Dup, 2, "Dup"}});
    r[9] = PackedByte({{c.Dec_Type, 2, "Dec_Type"},
                       {c.Enc_Type, 2, "Enc_Type"},
                       {c.Invert, 1, "Invert"},
                       {c.OVIE, 1, "OVIE"},
                       {c.OacsuSet, 1, "OacsuSet"},
                       {c.TalkAround, 1, "TalkAround"}});
    r[10] = CheckedByte(c.Enc_CTCSS, "Enc_CTCSS");
    r[11] = CheckedByte(c.Dec_CTCSS, "Dec_CTCSS");
    PutWord(r, 12, c.Enc_DCS);
    PutWord(r, 14, c.Dec_DCS);
    PutWord(r, 16, c.Define_CTCSS);
    r[18] = ToRefByte(c.R2ToneDecGroup, 255);
    const auto contact = static_cast<uint32_t>(c.Call_ID);
    for (std::size_t k = 0; k < 4; ++k) r[20 + k] = static_cast<uint8_t>(contact >> (8 * k));
    r[24] = CheckedByte(c.Own_ID, "Own_ID");
    r[25] = PackedByte({{c.Ptt_ID, 4, "Ptt_ID"}, {c.SQLCON, 4, "SQLCON"}});
    r[26] = PackedByte({{c.RepLock, 4, "RepLock"}, {c.RPGA, 4, "RPGA"}});
    r[28] = ToRefByte(c.GroupID, 255);
    r[29] = CheckedByte(c.RPGRCODE_2T, "RPGRCODE_2T");
    r[30] = CheckedByte(c.RPGRCODE_5T, "RPGRCODE_5T");
    r[31] = CheckedByte(c.DTMFCode, "DTMFCode");
    r[32] = CheckedByte(c.CC, "CC");
    r[33] = PackedByte({{c.Slot, 2, "Slot"},
                        {c.TDMA, 2, "TDMA"},
                        {c.TRUNK, 1, "TRUNK"},
                        {c.GPS_Report, 1, "GPS_Report"},
                        {c.EMG_Kind, 1, "EMG_Kind"},
                        {c.Alone, 1, "Alone"}});
    r[34] = c.NormalEmgCode;
    for (std::size_t k = 0; k < c.ScanListSlot.size(); ++k) r[35 + k] = c.ScanListSlot[k];
    PutStrAnsi(r.subspan(kNameOffset, kNameSize), c.Name.text());
    r[51] = 0;
    r[52] = c.AprsUpDateKind;
    r[53] = c.AnaAprsUpDate;
    r[54] = c.DigiAprsUpDate;
    r[55] = c.DigiAprsUpNum;
    r[56] = PackedByte({{c.emgonoff, 1, "emgonoff"},
                        {c.roam_forbid, 1, "roam_forbid"},
                        {c.auto_scan, 1, "auto_scan"},
                        {c.mul_emg, 1, "mul_emg"},
                        {c.random_emg, 1, "random_emg"},
                        {c.ExtraFlag[0], 1, "ExtraFlag"},
                        {c.ExtraFlag[3], 2, "ExtraFlag"}});
    r[57] = CheckedByte(c.EMG_Key, "EMG_Key");
    r[58] = c.ExtraFlag[1];
    r[59] = c.ExtraFlag[2];
}

bool UnpackChannelRecord(ChannelData& channel, uint32_t address) {
    if (!IsInImage(address, kChannelRecordSize)) return false;
    const std::span<const uint8_t, kChannelRecordSize> r = RecordAt(address);
    const std::optional<double> rx = GetFreqBcd(r.subspan<0, 4>());
    const std::optional<double> offset = GetFreqBcd(r.subspan<4, 4>());
    if (!rx || !offset) return false;

    ChannelData c = channel;
    c.RX_Fre = *rx;
    c.Offset_Fre = *offset;
    c.Type = static_cast<int16_t>(Bits(r[8], 0, 3));
    c.Power = static_cast<int16_t>(Bits(r[8], 2, 3));
    c.WN = static_cast<int16_t>(Bits(r[8], 4, 3));
    c.Dup = static_cast<int16_t>(Bits(r[8], 6, 3));
    c.Dec_Type = static_cast<int16_t>(Bits(r[9], 0, 3));
    c.Enc_Type = static_cast<int16_t>(Bits(r[9], 2, 3));
    c.Invert = static_cast<int16_t>(Bits(r[9], 4, 1));
    c.OVIE = static_cast<int16_t>(Bits(r[9], 5, 1));
    c.OacsuSet = static_cast<int16_t>(Bits(r[9], 6, 1));
    c.TalkAround = static_cast<int16_t>(Bits(r[9], 7, 1));
    c.Enc_CTCSS = r[10];
    c.Dec_CTCSS = r[11];
    c.Enc_DCS = GetWord(r, 12);
    c.Dec_DCS = GetWord(r, 14);
    c.Define_CTCSS = GetWord(r, 16);
    c.R2ToneDecGroup = static_cast<int16_t>(FromRefByte(r[18], kTone2DecodeMaxIndex));
    ReadContact(r, c);
    c.Own_ID = r[24];
    c.Ptt_ID = static_cast<int16_t>(Bits(r[25], 0, 15));
    c.SQLCON = static_cast<int16_t>(Bits(r[25], 4, 15));
    c.RepLock = static_cast<int16_t>(Bits(r[26], 0, 15));
    c.RPGA = static_cast<int16_t>(Bits(r[26], 4, 15));
    c.GroupID = static_cast<int16_t>(FromRefByte(r[28], kGroupCallMaxIndex));
    c.RPGRCODE_2T = r[29];
    c.RPGRCODE_5T = r[30];
    c.DTMFCode = r[31];
    c.CC = r[32];
    c.Slot = static_cast<int16_t>(Bits(r[33], 0, 1));
    c.TDMA = static_cast<int16_t>(Bits(r[33], 2, 3));
    c.TRUNK = static_cast<int16_t>(Bits(r[33], 4, 1));
    c.GPS_Report = static_cast<uint8_t>(Bits(r[33], 5, 1));
    c.EMG_Kind = static_cast<int16_t>(Bits(r[33], 6, 1));
    c.Alone = static_cast<int16_t>(Bits(r[33], 7, 1));
    c.NormalEmgCode = r[34];
    for (std::size_t k = 0; k < c.ScanListSlot.size(); ++k) c.ScanListSlot[k] = r[35 + k];
    c.Name = GetStrAnsi(r.subspan(kNameOffset, kNameSize));
    c.AprsUpDateKind = r[52];
    c.AnaAprsUpDate = r[53];
    c.DigiAprsUpDate = r[54];
    c.DigiAprsUpNum = r[55];
    c.emgonoff = static_cast<uint8_t>(Bits(r[56], 0, 1));
    c.roam_forbid = static_cast<uint8_t>(Bits(r[56], 1, 1));
    c.auto_scan = static_cast<uint8_t>(Bits(r[56], 2, 1));
    c.mul_emg = static_cast<uint8_t>(Bits(r[56], 3, 1));
    c.random_emg = static_cast<uint8_t>(Bits(r[56], 4, 1));
    c.ExtraFlag[0] = static_cast<uint8_t>(Bits(r[56], 5, 1));
    c.ExtraFlag[3] = static_cast<uint8_t>(Bits(r[56], 6, 1));
    c.EMG_Key = r[57];
    c.ExtraFlag[1] = r[58];
    c.ExtraFlag[2] = r[59];
    channel = c;
    return true;
}

void SetCommDataByChannel(const Codeplug& cp) {
    RunImageBuild(kChannelImageErrorText, kChannelListText, [&] {
        const bool mark = IsPackCategoryOn(EpmWriteFlags[kEpmChannelCategory]);
        if (mark) MarkUsedBlocks(kChannelBitmap, kChannelBitmapSize);
        for (int p = 0; p < kChannelPositions; ++p) {
            // The list position places the record, so a stray record number can never land on
            // another channel's record or bit.
            const ChannelData channel = cp.ChannelList[static_cast<std::size_t>(p)];
            if (channel.Valid <= 0) continue;
            // One bit per channel, whatever the flag's value.
            SetBitmapBit(kChannelBitmap, p);
            const uint32_t address = ChannelAddress(static_cast<uint32_t>(p));
            PackImagePlace(kChannelListText, p + 1, channel.Name, [&] { PackChannelRecord(channel, address); });
            if (mark) {
                MarkUsedBlocks(address, kChannelRecordSize);
                AddChannelSummary(channel, 0, -1);
            }
        }
    });
}

bool GetChannelFromCommData(Codeplug& staging) {
    ClearChannelList(staging);
    for (int d = 0; d < kChannelPositions; ++d) {
        ChannelData channel = staging.ChannelList[static_cast<std::size_t>(d)];
        channel.ID = static_cast<int16_t>(d + 1);
        channel.Valid = IsBitmapBitSet(kChannelBitmap, d) ? 1 : 0;
        if (channel.Valid != 1 || !UnpackChannelRecord(channel, ChannelAddress(static_cast<uint32_t>(d)))) continue;
        std::string name = channel.Name.text();
        if (name.empty()) {
            name = GetDefaultChannelName(staging, d);
        }
        channel.Name = name;
        staging.ChannelList[static_cast<std::size_t>(d)] = channel;
    }
    return true;
}

void SetChannelSummaryHook(ChannelSummaryHook hook) { summaryHook = std::move(hook); }

void AddChannelSummary(const ChannelData& channel, int16_t displayOffset, int16_t radioOffset) {
    if (MarkPassBlocks || !summaryHook) return;
    const ChannelSummaryHook hook = summaryHook;
    hook(channel, displayOffset, radioOffset);
}
