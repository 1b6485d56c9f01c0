#include "link/five_tone_image.h"

#include <algorithm>
#include <stdexcept>

#include "core/code_texts.h"
#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/single_byte_text.h"
#include "core/unicode.h"
#include "link/memory_image.h"
#include "link/memory_map.h"
#include "link/passes.h"

namespace {

// The 5-Tone list and the titles of its tables (codes, information codes, PTT-ID codes).
constexpr int32_t kFiveToneText = 12021;
constexpr int32_t kCodeText = 29119;
constexpr int32_t kInfoCodeText = 3005;
constexpr int32_t kPttIdText = 1614;

constexpr char kBuildErrorText[] = "SetCommDataBy5ToneError";
constexpr int kCategory = 8;
constexpr int kMaxCodeDigits = 40;  // 20 bytes, two digits each
constexpr int kMaxInfoDigits = 13;  // one byte each
constexpr int kOwnIdDigits = 5;
constexpr std::size_t kNameBytes = 7;
constexpr uint8_t kDefaultPeriod = 70;

uint8_t DecimalDigit(char16_t c) {
    if (c < u'0' || c > u'9') throw std::invalid_argument("not a decimal digit");
    return static_cast<uint8_t>(c - u'0');
}

uint8_t Period(uint8_t value) { return value < 30 || value > 100 ? kDefaultPeriod : value; }

// The code's digits filled with the repeat tone to `count` and cut to it.
std::u16string FilledDigits(const std::string& raw, std::size_t count) {
    std::u16string digits = Utf8ToUtf16(CutNullStr(raw));
    digits.resize(count, u'E');
    return digits;
}

bool CategoryOn() { return IsPackCategoryOn(EpmWriteFlags[kCategory]); }

void Build(const Tone5Data& t) {
    const auto block = ImageBytes(kTone5SettingsBlock, kTone5EntrySize);
    block[0] = t.Ptt_ID;
    block[1] = t.UncodeAck;
    block[2] = t.UncodeToneSet;
    block[3] = t.UncodeToneCount;
    block[4] = t.UncodeToneLong;
    const auto& own = t.UncodeTones.units();
    for (int i = 0; i < kOwnIdDigits; ++i) {
        PackField("UncodeTones",
                  [&] { block[5 + i] = i < t.UncodeToneCount ? DecimalDigit(own[static_cast<std::size_t>(i)]) : 0; });
    }
    block[11] = t.EncodeDelay;
    block[12] = t.EndTM;
    block[13] = t.LockOutTM;
    block[14] = t.UncodeResetTime;
    block[15] = CheckedByte(t.FirstDelay, "FirstDelay");
    block[16] = CheckedByte(t.Beep, "Beep");
    block[17] = CheckedByte(t.ANI_InterChar, "ANI_InterChar");
    block[18] = CheckedByte(t.StopTimeCode, "StopTimeCode");
    block[19] = CheckedByte(t.StopTime, "StopTime");
    block[20] = CheckedByte(t.DecodeTime, "DecodeTime");
    block[21] = CheckedByte(t.FirstDelayAfterStop, "FirstDelayAfterStop");

    const auto tones = ImageBytes(kTone5DefineTones, 2 * t.DefineTone.size());
    for (std::size_t i = 0; i < t.DefineTone.size(); ++i) {
        const auto word = static_cast<uint16_t>(t.DefineTone[i]);
        tones[2 * i] = static_cast<uint8_t>(word & 0xFF);
        tones[2 * i + 1] = static_cast<uint8_t>(word >> 8);
    }

    PackImagePlace(kPttIdText, 1, {}, [&] { Put5ToneCode(t.PttIdBegin, kTone5PttIdBegin, false); });
    PackImagePlace(kPttIdText, 2, {}, [&] { Put5ToneCode(t.PttIdEnd, kTone5PttIdEnd, false); });
    for (int j = 1; j <= 16; ++j) {
        PackImagePlace(kInfoCodeText, j, t.InfoCode[j].ToneShow,
                       [&] { Put5ToneInfoCode(t.InfoCode[j], Tone5InfoCodeAddress(static_cast<uint32_t>(j - 1))); });
    }

    if (CategoryOn()) {
        MarkUsedBlocks(kTone5SettingsBlock, 32);
        MarkUsedBlocks(kTone5PttIdBegin, 64);
        MarkUsedBlocks(kTone5DefineTones, 32);
        MarkUsedBlocks(kTone5InfoCodeArea, 512);
        MarkUsedBlocks(kTone5CodeBitmap, kTone5CodeBitmapSize);
    }

    for (int k = 0; k < kTone5CodePositions; ++k) {
        const Tone5Infomation& code = t.Codes[k + 1];
        if (code.Valid <= 0) continue;
        // Exactly this code's bit, whatever Valid holds.
        SetBitmapBit(kTone5CodeBitmap, k);
        const uint32_t address = Tone5CodeAddress(static_cast<uint32_t>(k));
        PackImagePlace(kCodeText, k + 1, code.ToneShow, [&] { Put5ToneCode(code, address, true); });
        if (CategoryOn()) MarkUsedBlocks(address, kTone5CodeSize);
    }
}

}  // namespace

uint8_t SingleByteCode(char16_t character) {
    const auto byte = SingleByteOf(character);
    // Refused rather than replaced: a stand-in character would reach the radio without a word.
    if (!byte) throw std::invalid_argument("character beyond one byte");
    return *byte;
}

std::string SingleByteName(std::span<const uint8_t> bytes) {
    std::string name = SingleByteText(bytes);
    if (std::any_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte == 0x00 || byte == 0xFF; })) {
        name += '\0';
    }
    return name;
}

void PutSingleByteName(std::span<uint8_t> field, std::string_view name, uint8_t fill) {
    const std::u16string units = Utf8ToUtf16(name);
    // A longer name would lose its end without a word.
    if (units.size() > field.size()) throw std::length_error("name longer than its field");
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = i < units.size() ? SingleByteCode(units[i]) : fill;
}

void Put5ToneCode(const Tone5Infomation& code, uint32_t address, bool withName) {
    const auto entry = ImageBytes(address, kTone5EntrySize);
    const int count = code.ToneCount;
    if (count > kMaxCodeDigits) throw ImageValueError("ToneCount", "code longer than its field");
    entry[1] = code.ToneSet;
    entry[2] = code.ToneCount;
    entry[3] = Period(code.ToneLong);
    std::u16string digits = FilledDigits(code.Tones.raw(), static_cast<std::size_t>(count));
    if (count % 2 != 0) digits.push_back(u'E');
    PackField("Tones", [&] {
        for (std::size_t i = 0; 2 * i < digits.size(); ++i) {
            entry[4 + i] = static_cast<uint8_t>(HexDigitValue(digits[2 * i]) * 16 + HexDigitValue(digits[2 * i + 1]));
        }
    });
    if (!withName) return;
    const std::string name = code.ToneShow.text();
    if (name.empty()) {
        std::fill_n(entry.begin() + 24, kNameBytes, uint8_t{0});
    } else {
        PackField("ToneShow", [&] { PutSingleByteName(entry.subspan(24, kNameBytes), name, 0x20); });
    }
}

void Get5ToneCode(Tone5Infomation& code, uint32_t address, bool withName) {
    const auto entry = ImageBytes(address, kTone5EntrySize);
    // A count beyond the 20 digit bytes would take the name for digits.
    const int count = std::min<int>(entry[2], kMaxCodeDigits);
    code.ToneSet = entry[1];
    code.ToneCount = static_cast<uint8_t>(count);
    code.ToneLong = Period(entry[3]);
    std::string digits;
    for (int i = 0; 2 * i < count; ++i) digits += HexByteText(entry[4 + static_cast<std::size_t>(i)]);
    digits.resize(static_cast<std::size_t>(count));
    code.Tones = digits;
    if (withName) code.ToneShow = SingleByteName(entry.subspan(24, kNameBytes));
}

void Put5ToneInfoCode(const Tone5Infomation2& info, uint32_t address) {
    const auto entry = ImageBytes(address, kTone5EntrySize);
    const int count = info.ToneCount;
    if (count > kMaxInfoDigits) throw ImageValueError("ToneCount", "code longer than its field");
    entry[0] = info.CodeType;
    entry[1] = info.UncodeAck;
    entry[2] = info.ToneCount;
    const std::u16string digits = FilledDigits(info.Tones.raw(), static_cast<std::size_t>(count));
    PackField("Tones", [&] {
        for (std::size_t i = 0; i < digits.size(); ++i) entry[3 + i] = static_cast<uint8_t>(HexDigitValue(digits[i]));
    });
    const std::string name = info.ToneShow.text();
    if (name.empty()) {
        std::fill_n(entry.begin() + 16, kNameBytes, uint8_t{0});
    } else {
        PackField("ToneShow", [&] { PutSingleByteName(entry.subspan(16, kNameBytes), name, 0x20); });
    }
}

void Get5ToneInfoCode(Tone5Infomation2& info, uint32_t address) {
    const auto entry = ImageBytes(address, kTone5EntrySize);
    const auto erasedAsZero = [](uint8_t byte) { return byte == 0xFF ? uint8_t{0} : byte; };
    info.CodeType = erasedAsZero(entry[0]);
    info.UncodeAck = erasedAsZero(entry[1]);
    // A count beyond the 13 digit bytes would take the name for digits.
    const int count = std::min<int>(erasedAsZero(entry[2]), kMaxInfoDigits);
    info.ToneCount = static_cast<uint8_t>(count);
    std::string digits;
    // One or two digits a byte: no leading zero.
    for (int i = 0; i < count; ++i) digits += BytesToHexText(entry.subspan(3 + static_cast<std::size_t>(i), 1));
    digits.resize(std::min(digits.size(), static_cast<std::size_t>(count)));
    info.Tones = digits;
    std::string name = SingleByteName(entry.subspan(16, kNameBytes));
    if (!name.empty() && name.back() == '\0') name.pop_back();
    info.ToneShow = name;
}

void SetCommDataBy5Tone(const Codeplug& cp) {
    RunImageBuild(kBuildErrorText, kFiveToneText, [&] { Build(cp.RadioSet.Tone5); });
}

bool Get5ToneFromCommData(Codeplug& staging) {
    Tone5Data t = staging.RadioSet.Tone5;
    const auto block = ImageBytes(kTone5SettingsBlock, kTone5EntrySize);
    t.Ptt_ID = block[0];
    t.UncodeAck = block[1];
    t.UncodeToneSet = block[2];
    t.UncodeToneCount = block[3];
    t.UncodeToneLong = block[4];
    std::string own;
    for (int i = 0; i < std::min<int>(t.UncodeToneCount, kOwnIdDigits); ++i) own += std::to_string(block[5 + i]);
    own += '\0';
    t.UncodeTones = own;
    t.EncodeDelay = block[11];
    t.EndTM = block[12];
    t.LockOutTM = block[13];
    t.UncodeResetTime = block[14];
    t.FirstDelay = block[15];
    t.Beep = block[16];
    t.ANI_InterChar = block[17];
    t.StopTimeCode = block[18];
    t.StopTime = block[19];
    t.DecodeTime = block[20];
    t.FirstDelayAfterStop = block[21];

    const auto tones = ImageBytes(kTone5DefineTones, 2 * t.DefineTone.size());
    for (std::size_t i = 0; i < t.DefineTone.size(); ++i) {
        t.DefineTone[i] = static_cast<int16_t>(static_cast<uint16_t>(tones[2 * i] | tones[2 * i + 1] << 8));
    }

    Get5ToneCode(t.PttIdBegin, kTone5PttIdBegin, false);
    Get5ToneCode(t.PttIdEnd, kTone5PttIdEnd, false);
    for (int j = 1; j <= 16; ++j) Get5ToneInfoCode(t.InfoCode[j], Tone5InfoCodeAddress(static_cast<uint32_t>(j - 1)));

    for (int k = 0; k < kTone5CodePositions; ++k) {
        Tone5Infomation& code = t.Codes[k + 1];
        const bool used = IsBitmapBitSet(kTone5CodeBitmap, k);
        code.Valid = used ? 1 : 0;
        if (used) Get5ToneCode(code, Tone5CodeAddress(static_cast<uint32_t>(k)), true);
    }
    staging.RadioSet.Tone5 = t;
    return true;
}
