#include "link/option_image.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/epm_categories.h"
#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/program_records.h"
#include "core/reference_codecs.h"
#include "core/single_byte_text.h"
#include "core/unicode.h"
#include "link/memory_image.h"
#include "link/image_field_names.h"
#include "link/memory_map.h"
#include "link/passes.h"
#include "link/password.h"
#include "link/time_check.h"

namespace {

// The production export's settings category.
constexpr std::size_t kSettingsCategory = 4;
constexpr int32_t kOptionText = 12020;
constexpr int32_t kAprsText = 12029;

PcClockFn pcClock = nullptr;

bool IsGpsFitted() { return OptionBlock.Bytes[OptionBlockData::kGps] >= 1; }

// Place numbers of the three blocks, each a span of its block in the image.
class BlockWriter {
  public:
    explicit BlockWriter(std::span<uint8_t> block) : block_(block) {}

    void Byte(std::size_t at, int value) {
        if (value < 0 || value > 255) throw std::out_of_range("value does not fit its byte");
        block_[at] = static_cast<uint8_t>(value);
    }
    void Word(std::size_t at, int64_t value) {
        if (value < 0 || value > 0xFFFF) throw std::out_of_range("value does not fit its 16 bits");
        block_[at] = static_cast<uint8_t>(value & 0xFF);
        block_[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    // Eight decimal digits, two to a byte, the first pair first.
    void Bcd(std::size_t at, int32_t value) {
        if (value < 0 || !PutBcd8(Four(at), static_cast<uint32_t>(value))) {
            throw std::out_of_range("ID does not fit eight digits");
        }
    }
    void Freq(std::size_t at, double mhz) {
        if (!PutFreqBcd(Four(at), mhz)) throw std::out_of_range("frequency has no stored form");
    }
    // One byte per character of the text, `pad` in the rest of the `size` bytes.
    void Chars(std::size_t at, std::size_t size, std::string_view text, uint8_t pad) {
        const std::u16string units = Utf8ToUtf16(text);
        if (units.size() > size) throw std::out_of_range("text longer than its place");
        for (std::size_t i = 0; i < size; ++i) block_[at + i] = i < units.size() ? CharCode(units[i]) : pad;
    }
    // Bit i is flag i; a flag counts as set when it is not 0, so no flag reaches its neighbour.
    template <class... Flags>
    void Bits(std::size_t at, const Flags&... flags) {
        unsigned byte = 0;
        unsigned bit = 0;
        ((byte |= (flags != 0 ? 1u : 0u) << bit++), ...);
        block_[at] = static_cast<uint8_t>(byte);
    }

  private:
    std::span<uint8_t, 4> Four(std::size_t at) { return block_.subspan(at).first<4>(); }

    // A character without a one-byte code cannot be stored in its byte.
    static uint8_t CharCode(char16_t unit) {
        const auto byte = SingleByteOf(unit);
        if (!byte) throw std::out_of_range("character has no one-byte code");
        return *byte;
    }

    std::span<uint8_t> block_;
};

class BlockReader {
  public:
    explicit BlockReader(std::span<const uint8_t> block) : block_(block) {}

    uint8_t Byte(std::size_t at) const { return block_[at]; }
    uint16_t Word(std::size_t at) const { return static_cast<uint16_t>(block_[at] | block_[at + 1] << 8); }
    std::optional<uint32_t> Bcd(std::size_t at) const { return GetBcd8(block_.subspan(at).first<4>()); }
    std::optional<double> Freq(std::size_t at) const { return GetFreqBcd(block_.subspan(at).first<4>()); }
    // The characters up to the first 0x00 or 0xFF byte, at most `count`.
    std::string Chars(std::size_t at, std::size_t count) const { return SingleByteText(block_.subspan(at, count)); }
    // The one character of the byte, whatever it is.
    std::string Char(std::size_t at) const { return SingleByteChar(block_[at]); }
    bool Bit(std::size_t at, unsigned bit) const { return (block_[at] >> bit & 1) != 0; }

  private:
    std::span<const uint8_t> block_;
};

template <class T>
void TakeByte(T& field, uint8_t value) {
    field = static_cast<std::remove_reference_t<T>>(value);
}

// The one-byte entries of the optional-settings block: v(offset, field).
template <class Option, class V>
void ForEachOptionByte(Option& o, V&& v) {
    auto run = [&v](std::size_t at, auto&... fields) { (v(at++, fields), ...); };
    run(0, o.Beep, o.AutoPowerOff, o.TOT, o.Language, o.SQL1, o.PowerSave, o.VOX, o.VOX_Delay, o.MicLevel);
    for (std::size_t k = 0; k < 9; ++k) v(9 + k, o.PF[k]);  // the tenth key has no place
    run(18, o.STE_Type, o.STE_Freq, o.GroupTalkHold, o.PersonTalkHold, o.PreWave, o.Preamble, o.Work_Zone1,
        o.Record_En);
    run(27, o.FailAlarm, o.MonType, o.Gps, o.TBST, o.CallRing, o.TmZone, o.TalkTips, o.OverVoice, o.VoxHeadset,
        o.SqOnVoice, o.TalkVoiceDelay, o.GpsUpDate, o.GpsUpDateTime);
    v(45, o.GpsUpDateAttr);
    run(54, o.DigiStunKillEn, o.RemoteMoniEn, o.GpsReplyEn, o.ManDownWait, o.EnSoundEffect, o.MaxVol, o.EarMaxVol);
    run(123, o.GpsMode, o.MsgOacsuSet, o.UserRecordUpDate, o.UserRecordUpDateTime);
    run(131, o.UserRecordUpDateAttr, o.CurSendUserRecord);
    run(136, o.MsgUpDate, o.MsgUpDateTime);
    run(142, o.MsgUpDateAttr, o.CurSendUpDateMsg);
    run(146, o.WtRecordNote, o.SmsFormat);
    run(150, o.SoundMode, o.StartNoteEn, o.ChanNoteEn, o.DigiEmgKind, o.SctTxTalkAliasEn, o.SctTalkAliasForm,
        o.BlueToothOn, o.MicInBlueTooth, o.SpkInBlueTooth);
    run(165, o.BhtMicGain, o.BhtSpkGain, o.BhtHoldTime, o.BhtHoldDelay, o.PttSleepTime, o.BhtPttHold, o.CurRoamZone,
        o.TimeRoamOn, o.BsModeCheck, o.OutRepNote, o.OutNoteTimes, o.TimeBsCheck, o.BsCheckTimes, o.FixRomanStartOp,
        o.RoamPerod, o.RoamEffectWait);
    v(184, o.ExtraFlag[2]);
    v(185, o.ExtraFlag[3]);
    v(186, o.ExtraFlag[1]);
}

// The one-byte entries of the APRS settings block.
template <class Aprs, class V>
void ForEachAprsByte(Aprs& a, V&& v) {
    auto run = [&v](std::size_t at, auto&... fields) { (v(at++, fields), ...); };
    run(5, a.AprsTxDelay, a.AprsTxCdt, a.AprsCtc);
    run(10, a.AprsTxSpace, a.AprsFixTime, a.AprsBeep);
    run(14, a.LatiDegree, a.LatiMinInt, a.LatiMinMark, a.LatiKind, a.LongtiDegree, a.LongtiMinInt, a.LongtiMinMark,
        a.LongtiKind);
    v(28, a.DestId);
    v(35, a.SourceId);
    run(59, a.AprsTxPower, a.AprsPrewave);
    v(82, a.DigiUpAttr);
    for (std::size_t k = 0; k < a.DigiAprsSlot.size(); ++k) v(83 + k, a.DigiAprsSlot[k]);
}

// Melody m, note k: the frequency and the duration in 10 ms units.
constexpr std::size_t MelodyFreqAt(std::size_t m, std::size_t k) { return 62 + 20 * m + 2 * k; }
constexpr std::size_t MelodyTimeAt(std::size_t m, std::size_t k) { return 72 + 20 * m + 2 * k; }
constexpr std::size_t kMelodies = 3;
constexpr std::size_t kMelodyNotes = 5;

// One-character text fields: the character's code, 0 for an empty field.
void PutOneChar(BlockWriter& w, std::size_t at, std::string_view text) { w.Chars(at, 1, text, 0); }

void WriteOptionBlock(std::span<uint8_t> block, const Codeplug& cp, const PcDateTime& now) {
    const ModeSetting& o = cp.RadioSet.Option;
    BlockWriter w(block);
    const auto named = [&o](const auto& field, auto&& pack) { PackFieldOf(o, field, pack); };
    ForEachOptionByte(o, [&](std::size_t at, const auto& field) { named(field, [&] { w.Byte(at, field); }); });
    w.Byte(26, cp.RadioSet.DTMF.DTMFSpeed);
    named(o.GpsUpDateId, [&] { w.Bcd(40, o.GpsUpDateId); });
    w.Byte(44, 0);
    w.Word(46, now.year);
    w.Byte(48, now.month);
    w.Byte(49, now.day);
    w.Byte(50, now.hour);
    w.Byte(51, now.minute);
    w.Byte(52, now.second);
    w.Byte(53, PcTimeFlag >= 1 ? 1 : 0);
    w.Byte(61, 0);
    for (std::size_t m = 0; m < kMelodies; ++m) {
        for (std::size_t k = 0; k < kMelodyNotes; ++k) {
            const Opt_Freq_Time& note = cp.AlertToneSet[kMelodyNotes * m + k];
            PackField("AlertToneSet.Freq", [&] { w.Word(MelodyFreqAt(m, k), note.Freq); });
            PackField("AlertToneSet.Time", [&] { w.Word(MelodyTimeAt(m, k), note.Time / 10); });
        }
    }
    w.Byte(122, 0);
    named(o.UserRecordUpDateId, [&] { w.Bcd(127, o.UserRecordUpDateId); });
    w.Word(134, ToRefWord(o.UserRecordUpDateCH, 0xFFFF));
    named(o.MsgUpDateId, [&] { w.Bcd(138, o.MsgUpDateId); });
    w.Word(144, ToRefWord(o.MsgUpDateCH, 0xFFFF));
    w.Word(148, ToRefWord(o.GpsUpDateChan, 0xFFFF));
    named(o.BhtPinCode, [&] { w.Chars(159, 6, o.BhtPinCode.text(), 0x20); });
    w.Bits(181, o.VoiceCtrl_1_bit0, o.VoiceCtrl_1_bit1, o.VoiceCtrl_1_bit2, o.VoiceCtrl_1_bit3, o.VoiceCtrl_1_bit4,
           o.VoiceCtrl_1_bit5, o.VoiceCtrl_1_bit6, o.VoiceCtrl_1_bit7);
    w.Bits(182, o.VoiceCtrl_2_bit0, o.VoiceCtrl_2_bit1, o.VoiceCtrl_2_bit2, o.VoiceCtrl_2_bit3, o.VoiceCtrl_2_bit4,
           o.VoiceCtrl_2_bit5, o.VoiceCtrl_2_bit6, o.VoiceCtrl_2_bit7);
    w.Bits(183, o.VoiceCtrl_3_bit0, o.VoiceCtrl_3_bit1, o.VoiceCtrl_3_bit2, o.VoiceCtrl_3_bit3, o.VoiceCtrl_3_bit4,
           o.VoiceCtrl_3_bit5, o.VoiceCtrl_3_bit6, o.ExtraFlag[0]);
}

void WriteAprsBlocks(std::span<uint8_t> settings, std::span<uint8_t> comment, const APRS_Information& a) {
    BlockWriter w(settings);
    const auto named = [&a](const auto& field, auto&& pack) { PackFieldOf(a, field, pack); };
    ForEachAprsByte(a, [&](std::size_t at, const auto& field) { named(field, [&] { w.Byte(at, field); }); });
    w.Byte(0, 0);
    named(a.AprsTxFreq, [&] { w.Freq(1, a.AprsTxFreq); });
    named(a.AprsDcs, [&] { w.Word(8, a.AprsDcs); });
    named(a.FixPoinsion, [&] { w.Byte(13, IsGpsFitted() ? a.FixPoinsion : 1); });
    named(a.DestAdd, [&] { w.Chars(22, 6, a.DestAdd.text(), 0x20); });
    named(a.SourceAdd, [&] { w.Chars(29, 6, a.SourceAdd.text(), 0); });
    named(a.GateAdd, [&] { w.Chars(36, 21, a.GateAdd.text(), 0); });
    named(a.GpsTable, [&] { PutOneChar(w, 57, a.GpsTable.text()); });
    named(a.GpsIcon, [&] { PutOneChar(w, 58, a.GpsIcon.text()); });
    for (std::size_t k = 0; k < a.DigiUpChan.size(); ++k) w.Word(62 + 2 * k, ToRefWord(a.DigiUpChan[k], 256));
    named(a.DigiUpId, [&] { w.Bcd(78, a.DigiUpId); });
    named(a.AprsTxText, [&] { BlockWriter(comment).Chars(0, 61, a.AprsTxText.text(), 0); });
}

bool ReadOptionBlock(std::span<const uint8_t> block, Codeplug& staging) {
    ModeSetting& o = staging.RadioSet.Option;
    const BlockReader r(block);
    const auto gpsId = r.Bcd(40);
    const auto recordId = r.Bcd(127);
    const auto msgId = r.Bcd(138);
    if (!gpsId || !recordId || !msgId) return false;
    ForEachOptionByte(o, [&r](std::size_t at, auto& field) { TakeByte(field, r.Byte(at)); });
    staging.RadioSet.DTMF.DTMFSpeed = r.Byte(26);
    o.GpsUpDateId = static_cast<int32_t>(*gpsId);
    for (std::size_t m = 0; m < kMelodies; ++m) {
        for (std::size_t k = 0; k < kMelodyNotes; ++k) {
            Opt_Freq_Time& note = staging.AlertToneSet[kMelodyNotes * m + k];
            note.Freq = r.Word(MelodyFreqAt(m, k));
            note.Time = r.Word(MelodyTimeAt(m, k)) * 10;
        }
    }
    o.UserRecordUpDateId = static_cast<int32_t>(*recordId);
    o.UserRecordUpDateCH = static_cast<int16_t>(GetRefWord(r.Byte(134), r.Byte(135), 256));
    o.MsgUpDateId = static_cast<int32_t>(*msgId);
    o.MsgUpDateCH = static_cast<int16_t>(GetRefWord(r.Byte(144), r.Byte(145), 256));
    o.GpsUpDateChan = static_cast<int16_t>(GetRefWord(r.Byte(148), r.Byte(149), 256));
    o.BhtPinCode = r.Chars(159, 6);
    uint8_t* const bits1[] = {&o.VoiceCtrl_1_bit0, &o.VoiceCtrl_1_bit1, &o.VoiceCtrl_1_bit2, &o.VoiceCtrl_1_bit3,
                              &o.VoiceCtrl_1_bit4, &o.VoiceCtrl_1_bit5, &o.VoiceCtrl_1_bit6, &o.VoiceCtrl_1_bit7};
    uint8_t* const bits2[] = {&o.VoiceCtrl_2_bit0, &o.VoiceCtrl_2_bit1, &o.VoiceCtrl_2_bit2, &o.VoiceCtrl_2_bit3,
                              &o.VoiceCtrl_2_bit4, &o.VoiceCtrl_2_bit5, &o.VoiceCtrl_2_bit6, &o.VoiceCtrl_2_bit7};
    uint8_t* const bits3[] = {&o.VoiceCtrl_3_bit0, &o.VoiceCtrl_3_bit1, &o.VoiceCtrl_3_bit2, &o.VoiceCtrl_3_bit3,
                              &o.VoiceCtrl_3_bit4, &o.VoiceCtrl_3_bit5, &o.VoiceCtrl_3_bit6, &o.ExtraFlag[0]};
    for (unsigned i = 0; i < 8; ++i) {
        *bits1[i] = r.Bit(181, i) ? 1 : 0;
        *bits2[i] = r.Bit(182, i) ? 1 : 0;
        *bits3[i] = r.Bit(183, i) ? 1 : 0;
    }
    return true;
}

bool ReadAprsBlocks(std::span<const uint8_t> settings, std::span<const uint8_t> comment, APRS_Information& a) {
    const BlockReader r(settings);
    std::optional<uint32_t> upId = 1;  // a first byte of 0x50 or more: no ID stored
    if (r.Byte(78) < 0x50) upId = r.Bcd(78);
    if (!upId) return false;
    ForEachAprsByte(a, [&r](std::size_t at, auto& field) { TakeByte(field, r.Byte(at)); });
    a.AprsUpDate = r.Byte(0);
    a.AprsTxFreq = r.Freq(1).value_or(0.0);
    a.AprsDcs = static_cast<int16_t>(GetWordOrNone(r.Byte(8), r.Byte(9), 0));
    a.FixPoinsion = IsGpsFitted() ? r.Byte(13) : 1;
    a.DestAdd = r.Chars(22, 6);
    a.SourceAdd = r.Chars(29, 6);
    a.GateAdd = r.Chars(36, 20);
    a.GpsTable = r.Char(57);
    a.GpsIcon = r.Char(58);
    for (std::size_t k = 0; k < a.DigiUpChan.size(); ++k) {
        a.DigiUpChan[k] = static_cast<int16_t>(FromRefWord(r.Word(62 + 2 * k), 255));
    }
    a.DigiUpId = static_cast<int32_t>(*upId);
    a.AprsTxText = BlockReader(comment).Chars(0, 60);
    return true;
}

}  // namespace

PcDateTime ReadPcClock() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void SetPcClock(PcClockFn clock) { pcClock = clock; }

void SetCommDataByOption(const Codeplug& cp) {
    RunImageBuild(kOptionBuildErrorText, kOptionText, [&] {
        const auto image = CommData();
        const PcDateTime now = pcClock != nullptr ? pcClock() : ReadPcClock();
        WriteOptionBlock(image.subspan(kOptionSettings, kOptionSettingsSize), cp, now);
        if (IsPackCategoryOn(EpmWriteFlags[kSettingsCategory])) MarkUsedBlocks(kOptionSettings, kOptionSettingsSize);
        SavePassWordBlock(cp);
        PackImagePlace(kAprsText, 0, {}, [&] {
            WriteAprsBlocks(image.subspan(kAprsSettings, kAprsSettingsSize),
                            image.subspan(kAprsComment, kAprsCommentSize), cp.AprsInfo);
        });
        if (IsPackCategoryOn(EpmWriteFlags[kSettingsCategory])) {
            MarkUsedBlocks(kAprsSettings, kAprsSettingsSize);
            MarkUsedBlocks(kAprsComment, kAprsCommentSize);
            MarkUsedBlocks(kGeofenceArea, kGeofenceAreaSize);
        }
    });
}

bool GetOptionFromCommData(Codeplug& staging) {
    const auto image = CommData();
    // Both blocks are checked before the staging settings change, so a failed read changes nothing.
    APRS_Information aprs = staging.AprsInfo;
    if (!ReadAprsBlocks(image.subspan(kAprsSettings, kAprsSettingsSize), image.subspan(kAprsComment, kAprsCommentSize),
                        aprs)) {
        return false;
    }
    if (!ReadOptionBlock(image.subspan(kOptionSettings, kOptionSettingsSize), staging)) return false;
    staging.RadioSet.Option.ProgramPassWord = RadioPassWord;
    staging.AprsInfo = aprs;
    return true;
}
