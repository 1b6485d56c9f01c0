#include "link/two_tone_image.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/epm_categories.h"
#include "link/five_tone_image.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

constexpr char kBuildErrorText[] = "SetCommDataBy2ToneError";
constexpr int kCategory = 7;
constexpr int32_t kTwoToneText = 12022;
constexpr int32_t kEncodeText = 29120;
constexpr int32_t kDecodeText = 20150;
constexpr std::size_t kEncodeNameOffset = 8;
constexpr std::size_t kEncodeNameBytes = 8;
constexpr std::size_t kDecodeNameOffset = 5;
constexpr std::size_t kDecodeNameBytes = 17;  // 16 characters and a 0x00 always

bool CategoryOn() { return IsPackCategoryOn(EpmWriteFlags[kCategory]); }

void PutWord(std::span<uint8_t> bytes, uint16_t value) {
    bytes[0] = static_cast<uint8_t>(value & 0xFF);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

double ToneOf(std::span<const uint8_t> bytes) { return static_cast<double>(bytes[0] | bytes[1] << 8) / 10.0; }

void Build(const Tone2Data& t, const FixedList<tone2_Decode, kTone2DecodeCapacity>& decodes) {
    const auto block = ImageBytes(kTone2Settings, kTone2SettingsSize);
    block[9] = t.Tone1;
    block[10] = t.Tone2;
    block[11] = t.LongTone;
    block[12] = t.Interval;
    block[13] = t.ResetTime;
    block[14] = t.Beep;
    block[15] = t.DecodeType;

    for (int k = 0; k < kTone2EncodePositions; ++k) {
        const Tone2Infomation& entry = t.EncodeList[k + 1];
        if (entry.Valid <= 0) continue;
        SetBitmapBit(kTone2EncodeBitmap, k);
        const uint32_t address = Tone2EncodeAddress(static_cast<uint32_t>(k));
        const auto bytes = ImageBytes(address, kTone2EncodeSize);
        PackImagePlace(kEncodeText, k + 1, entry.ToneShow, [&] {
            PackField("FirstTone", [&] { PutWord(bytes.subspan(0, 2), Tone2Word(entry.FirstTone)); });
            PackField("SecondTone", [&] { PutWord(bytes.subspan(2, 2), Tone2Word(entry.SecondTone)); });
            PackField("ToneShow", [&] {
                PutSingleByteName(bytes.subspan(kEncodeNameOffset, kEncodeNameBytes), entry.ToneShow.text(), 0x00);
            });
        });
        if (CategoryOn()) MarkUsedBlocks(address, kTone2EncodeSize);
    }
    if (CategoryOn()) {
        MarkUsedBlocks(kTone2EncodeBitmap, kTone2EncodeBitmapSize);
        MarkUsedBlocks(kTone2Settings, kTone2SettingsSize);
    }

    for (int d = 0; d < kTone2DecodePositions; ++d) {
        const tone2_Decode& entry = decodes[static_cast<std::size_t>(d)];
        if (entry.Valid <= 0) continue;
        SetBitmapBit(kTone2DecodeBitmap, d);
        const uint32_t address = Tone2DecodeAddress(static_cast<uint32_t>(d));
        const auto bytes = ImageBytes(address, kTone2DecodeSize);
        PackImagePlace(kDecodeText, d + 1, entry.ToneShow, [&] {
            PackField("FirstTone", [&] { PutWord(bytes.subspan(0, 2), Tone2Word(entry.FirstTone)); });
            PackField("SecondTone", [&] { PutWord(bytes.subspan(2, 2), Tone2Word(entry.SecondTone)); });
            bytes[4] = entry.Decode_ACK;
            // The last byte stays 0x00 after a name of the full 16 characters.
            PackField("ToneShow", [&] {
                PutSingleByteName(bytes.subspan(kDecodeNameOffset, kDecodeNameBytes - 1), entry.ToneShow.text(), 0x00);
            });
        });
        bytes[kDecodeNameOffset + kDecodeNameBytes - 1] = 0x00;
        if (CategoryOn()) MarkUsedBlocks(address, kTone2DecodeSize);
    }
    if (CategoryOn()) MarkUsedBlocks(kTone2DecodeBitmap, kTone2DecodeBitmapSize);
}

}  // namespace

uint16_t Tone2Word(double hz) {
    const double tenths = std::nearbyint(hz * 10.0);
    if (!(tenths >= 0.0 && tenths <= 65535.0)) throw std::out_of_range("tone does not fit 16 bits");
    return static_cast<uint16_t>(tenths);
}

void SetCommDataBy2Tone(const Codeplug& cp) {
    RunImageBuild(kBuildErrorText, kTwoToneText, [&] { Build(cp.RadioSet.Tone2, cp.Tone2DecodeList); });
}

bool Get2ToneFromCommData(Codeplug& staging) {
    // Everything the image does not carry becomes zero, the encode entries' numbers included.
    Tone2Data t{};
    const auto block = ImageBytes(kTone2Settings, kTone2SettingsSize);
    t.Tone1 = block[9];
    t.Tone2 = block[10];
    t.LongTone = block[11];
    t.Interval = block[12];
    t.ResetTime = block[13];
    t.Beep = block[14];
    t.DecodeType = block[15];
    for (int k = 0; k < kTone2EncodePositions; ++k) {
        Tone2Infomation& entry = t.EncodeList[k + 1];
        entry.Valid = IsBitmapBitSet(kTone2EncodeBitmap, k) ? 1 : 0;
        if (entry.Valid == 0) continue;
        const auto bytes = ImageBytes(Tone2EncodeAddress(static_cast<uint32_t>(k)), kTone2EncodeSize);
        entry.FirstTone = ToneOf(bytes.subspan(0, 2));
        entry.SecondTone = ToneOf(bytes.subspan(2, 2));
        entry.ToneShow = SingleByteName(bytes.subspan(kEncodeNameOffset, kEncodeNameBytes));
    }
    staging.RadioSet.Tone2 = t;

    for (int d = 0; d < kTone2DecodePositions; ++d) {
        tone2_Decode& entry = staging.Tone2DecodeList[static_cast<std::size_t>(d)];
        entry.Valid = IsBitmapBitSet(kTone2DecodeBitmap, d) ? 1 : 0;
        if (entry.Valid == 0) continue;
        const auto bytes = ImageBytes(Tone2DecodeAddress(static_cast<uint32_t>(d)), kTone2DecodeSize);
        entry.FirstTone = ToneOf(bytes.subspan(0, 2));
        entry.SecondTone = ToneOf(bytes.subspan(2, 2));
        entry.Decode_ACK = bytes[4];
        entry.ToneShow = SingleByteName(bytes.subspan(kDecodeNameOffset, kDecodeNameBytes));
    }
    return true;
}
