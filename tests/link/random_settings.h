#pragma once

// Random values for the lists and settings the radio keeps once (geofence, AES keys, encryption
// codes, 5-Tone, 2-Tone, DTMF, alarm, one-touch), within what their image fields hold, and what a
// read makes of them: the carried fields of the codeplug written, the rest as the codeplug read
// into held them, or as the reader resets them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "core/codeplug.h"

class Generator {
  public:
    explicit Generator(uint32_t seed) : rng_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool OneIn(int n) { return Int(1, n) == 1; }
    // A byte, its two edges more often than the rest.
    int Byte() { return OneIn(8) ? 0 : OneIn(8) ? 255 : Int(0, 255); }

    // A name of 1 to `bytes` bytes in the image code page, Chinese characters (2 bytes) mixed with
    // letters and digits. The radio keeps only `bytes` bytes of a name and drops trailing blanks,
    // so longer names or blank ends could not come back: none are made.
    std::string Name(std::size_t bytes, bool fill = false) {
        static const std::array<std::string, 12> kChinese = {"中", "文", "频", "道", "区", "域",
                                                             "联", "系", "人", "组", "漫", "游"};
        std::string name;
        const std::size_t target = fill ? bytes : static_cast<std::size_t>(Int(1, static_cast<int>(bytes)));
        std::size_t used = 0;
        while (used < target) {
            if (used + 2 <= target && OneIn(2)) {
                name += kChinese[static_cast<std::size_t>(Int(0, static_cast<int>(kChinese.size()) - 1))];
                used += 2;
            } else {
                name += Pick(kSingle);
                used += 1;
            }
        }
        return name;
    }

    // Exactly `count` characters of one byte each (the signalling names hold no others).
    std::string Letters(std::size_t count) { return Of(kSingle, count); }
    std::string HexDigits(std::size_t count) { return Of("0123456789ABCDEF", count); }
    std::string DecimalDigits(std::size_t count) { return Of("0123456789", count); }

  private:
    static constexpr std::string_view kSingle = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    char Pick(std::string_view from) { return from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))]; }
    std::string Of(std::string_view from, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += Pick(from);
        return text;
    }

    std::mt19937 rng_;
};

namespace random_settings {

inline void Code(Generator& g, Tone5Infomation& code, bool named) {
    code.ToneSet = static_cast<uint8_t>(g.Byte());
    code.ToneCount = static_cast<uint8_t>(g.OneIn(4) ? 40 : g.Int(0, 40));
    code.ToneLong = static_cast<uint8_t>(g.Int(30, 100));
    code.Tones = g.HexDigits(code.ToneCount);
    // A shorter name comes back padded with blanks to the seven bytes.
    code.ToneShow = named && !g.OneIn(3) ? g.Letters(7) : std::string();
}

inline double Tone(Generator& g) { return g.Int(0, 65535) / 10.0; }

}  // namespace random_settings

// Every field these converters touch, the carried ones within their image fields; `full` puts
// every entry that has an in-use bit in use. Fields the image does not carry get values too, so
// that a codeplug made by this can stand for the one a read goes into.
inline void RandomizeSettings(Generator& g, Codeplug& cp, bool full) {
    using namespace random_settings;
    const auto in = [&] { return full || g.OneIn(2) ? int16_t{1} : int16_t{0}; };
    for (GpsZoneRec& fence : cp.GpsZoneList) {
        fence.OnOff = static_cast<uint8_t>(g.Byte());
        fence.Zone = static_cast<uint8_t>(g.OneIn(4) ? 255 : g.Int(0, static_cast<int>(kZoneCapacity) - 1));
        for (int16_t& part : fence.Coord) part = static_cast<int16_t>(g.Byte());
        const int pick = g.Int(0, 3);
        fence.Distance = pick == 0 ? 70000 : pick == 1 ? INT32_MAX : pick == 2 ? -1 : g.Int(0, 1000000);
        fence.Reserved = g.Int(INT32_MIN, INT32_MAX);
        fence.GpsName = g.Name(16);
    }
    for (std::size_t k = 0; k < cp.AesKeyList.size(); ++k) {
        EMG_Code32& key = cp.AesKeyList[k];
        key.key_id = static_cast<uint8_t>(g.Byte());
        const int digits = full || g.OneIn(3) ? 64 : g.Int(0, 64);
        key.EMG_Key = g.HexDigits(static_cast<std::size_t>(digits));
        key.aes_key_num = static_cast<uint8_t>(digits);
    }
    for (EMG_Code& pair : cp.EncryptCodeList) pair = {g.Int(0, 65535), g.OneIn(4) ? 65535 : g.Int(0, 65535)};

    Tone5Data& t5 = cp.RadioSet.Tone5;
    for (uint8_t* field : {&t5.Ptt_ID, &t5.UncodeAck, &t5.UncodeToneSet, &t5.UncodeToneLong, &t5.EncodeDelay,
                           &t5.EndTM, &t5.LockOutTM, &t5.UncodeResetTime}) {
        *field = static_cast<uint8_t>(g.Byte());
    }
    t5.UncodeToneCount = static_cast<uint8_t>(g.Int(0, 5));
    t5.UncodeTones = g.DecimalDigits(t5.UncodeToneCount);
    for (int16_t* field : {&t5.FirstDelay, &t5.Beep, &t5.ANI_InterChar, &t5.StopTimeCode, &t5.StopTime,
                           &t5.DecodeTime, &t5.FirstDelayAfterStop}) {
        *field = static_cast<int16_t>(g.Byte());
    }
    t5.Spare.fill(static_cast<uint8_t>(g.Byte()));
    for (int16_t& tone : t5.DefineTone) tone = static_cast<int16_t>(g.Int(-32768, 32767));
    for (Tone5Infomation* code : {&t5.PttIdBegin, &t5.PttIdEnd}) {
        Code(g, *code, true);  // the name has no place in the image
        code->ID = static_cast<int16_t>(g.Byte());
        code->Valid = in();
        code->CodeType = static_cast<uint8_t>(g.Byte());
    }
    for (Tone5Infomation2& info : t5.InfoCode.items) {
        info.CodeType = static_cast<uint8_t>(g.Int(0, 254));
        info.UncodeAck = static_cast<uint8_t>(g.Int(0, 254));
        info.ToneCount = static_cast<uint8_t>(g.OneIn(4) ? 13 : g.Int(0, 13));
        info.Tones = g.HexDigits(info.ToneCount);
        info.ToneShow = g.OneIn(3) ? std::string() : g.Letters(7);
        info.Spare.fill(static_cast<uint8_t>(g.Byte()));
    }
    for (std::size_t n = 0; n < t5.Codes.items.size(); ++n) {
        Tone5Infomation& code = t5.Codes.items[n];
        Code(g, code, true);
        code.ID = static_cast<int16_t>(n + 1);
        code.Valid = in();
        code.CodeType = static_cast<uint8_t>(g.Byte());
        code.Spare.fill(static_cast<uint8_t>(g.Byte()));
    }

    Tone2Data& t2 = cp.RadioSet.Tone2;
    t2.Decode_FirstTone = Tone(g);
    t2.Decode_SecondTone = Tone(g);
    t2.Decode_ACK = static_cast<uint8_t>(g.Byte());
    for (uint8_t* field : {&t2.Tone1, &t2.Tone2, &t2.LongTone, &t2.Interval, &t2.ResetTime, &t2.Beep, &t2.DecodeType})
        *field = static_cast<uint8_t>(g.Byte());
    for (std::size_t n = 0; n < t2.EncodeList.items.size(); ++n) {
        Tone2Infomation& entry = t2.EncodeList.items[n];
        entry = {static_cast<int16_t>(n + 1), in(), Tone(g), Tone(g), {}, {}};
        entry.ToneShow = g.Letters(static_cast<std::size_t>(g.Int(0, 8)));
    }
    for (std::size_t d = 0; d < cp.Tone2DecodeList.size(); ++d) {
        tone2_Decode& entry = cp.Tone2DecodeList[d];
        entry = {static_cast<int16_t>(d), in(), Tone(g), Tone(g), static_cast<uint8_t>(g.Byte()), {}, {}};
        entry.ToneShow = g.Letters(static_cast<std::size_t>(g.Int(0, 16)));
        entry.Spare.fill(static_cast<uint8_t>(g.Byte()));
    }

    DTMFData& dtmf = cp.RadioSet.DTMF;
    for (DTMFInfomation* code :
         {&dtmf.PttIdBegin, &dtmf.PttIdEnd, &dtmf.RemoteKill, &dtmf.RemoteStun}) {
        code->Length = static_cast<int16_t>(g.Int(0, 16));
        code->Code = g.HexDigits(static_cast<std::size_t>(code->Length));
    }
    for (DTMFInfomation& code : dtmf.DTMFCodes) {
        code.Length = static_cast<int16_t>(g.OneIn(4) ? 16 : g.Int(0, 16));
        code.Code = g.HexDigits(static_cast<std::size_t>(code.Length));
    }
    dtmf.InterCode = static_cast<int16_t>(g.Int(10, 15));
    dtmf.GroupCode = static_cast<int16_t>(g.OneIn(3) ? 255 : g.Int(10, 15));
    dtmf.UncodeAck = static_cast<int16_t>(g.Int(0, 2));
    dtmf.EncodeDelay = static_cast<int16_t>(g.Int(0, 250));
    for (int16_t* field : {&dtmf.DTMF_TM, &dtmf.DTMF_DECTM, &dtmf.DTMF_Beep, &dtmf.DTMF_ENDTM, &dtmf.DTMF_LOCKOUTTM,
                           &dtmf.PTTID, &dtmf.D_Code}) {
        *field = static_cast<int16_t>(g.Byte());
    }
    dtmf.DTMFID = g.DecimalDigits(3);
    dtmf.Spare.fill(static_cast<uint8_t>(g.Byte()));

    Alert_Information& alert = cp.RadioSet.Alert;
    alert = Alert_Information{};
    for (int16_t* field :
         {&alert.AnaKind, &alert.ToneType, &alert.Tone_ID, &alert.Time, &alert.Tx_Time, &alert.Rx_Time, &alert.Set1,
          &alert.Cycle, &alert.DigiKind, &alert.Digi_Time, &alert.Digi_Tx_Time, &alert.Digi_Rx_Time, &alert.Digi_Set,
          &alert.Digi_Cycle, &alert.AloneTime, &alert.AloneProTime, &alert.AloneAck, &alert.DigiAlarmRevEn}) {
        *field = static_cast<int16_t>(g.Byte());
    }
    alert.AnaChan = static_cast<int16_t>(g.OneIn(4) ? 32767 : g.Int(0, 32767));
    alert.DigiChan = static_cast<int16_t>(g.Int(0, 32767));
    alert.DigiContact.Call_Type = static_cast<int16_t>(g.Byte());
    alert.DigiContact.Name = g.Name(16);
    alert.DigiContact.City = g.Name(15);
    alert.DigiContact.Code = g.OneIn(4) ? 99999999 : g.Int(0, 99999999);
    alert.DigiContact.Ring = static_cast<int16_t>(g.Byte());
    for (AlertTone& tone : alert.AlertTones) {
        tone.Num = static_cast<int16_t>(g.Byte());
        tone.Space = static_cast<int16_t>(g.Byte());
        for (int16_t& f : tone.Freq) f = static_cast<int16_t>(g.Byte());
        for (int16_t& d : tone.Time) d = static_cast<int16_t>(g.Byte());
    }

    OneKeySettings& keys = cp.RadioSet.OneKey;
    for (QiuckCall& call : keys.QuickCalls) {
        call.Kind = static_cast<int16_t>(g.OneIn(6) ? g.Byte() : g.Int(0, 3));
        const int lastCode = call.Kind == 1 ? 16 : call.Kind == 2 ? 24 : call.Kind == 3 ? 100 : 0;
        call.Call_ID = static_cast<int16_t>(g.Int(0, lastCode));
    }
    for (std::size_t j = 0; j < keys.StatusList.size(); ++j) {
        StatusInformation& status = keys.StatusList[j];
        status.ID = static_cast<int16_t>(j + 1);
        status.Valid = in();
        status.Content = g.Name(31);
    }
    for (OneKey& op : keys.OneKeyList) {
        op.Kind = static_cast<int16_t>(g.Int(0, 3));
        op.MenuType = static_cast<int16_t>(g.Byte());
        op.CallAttr = static_cast<int16_t>(g.Int(0, 2));
        op.CallKind = static_cast<int16_t>(g.Int(0, 9));
        op.CallList = g.OneIn(4) ? 0 : g.OneIn(4) ? 1000 : g.Int(1, 1000);
        op.Content_ID = static_cast<int16_t>(op.CallKind == 4 ? g.Int(0, 100) : op.CallKind == 6 ? g.Int(0, 32) : g.Byte());
        op.Call_ID_Index = static_cast<int16_t>(g.Byte());
        op.Content_Index = static_cast<int16_t>(g.Byte());
    }
}

// The settings `written` (as the radio got them) read from the radio into `before`: the carried
// fields of the one, the rest of the other, or what the readers set them to.
inline void SettingsAsRead(const Codeplug& before, Codeplug& written) {
    for (std::size_t i = 0; i < written.GpsZoneList.size(); ++i) {
        written.GpsZoneList[i].Reserved = before.GpsZoneList[i].Reserved;
        written.GpsZoneList[i].GpsName = before.GpsZoneList[i].GpsName;
    }
    for (std::size_t i = 0; i < written.AesKeyList.size(); ++i) written.AesKeyList[i].Spare = before.AesKeyList[i].Spare;

    const Tone5Data& t5Before = before.RadioSet.Tone5;
    Tone5Data& t5 = written.RadioSet.Tone5;
    t5.Spare = t5Before.Spare;
    for (const auto& [code, old] : {std::pair{&t5.PttIdBegin, &t5Before.PttIdBegin}, {&t5.PttIdEnd, &t5Before.PttIdEnd}}) {
        code->ID = old->ID;
        code->Valid = old->Valid;
        code->CodeType = old->CodeType;
        code->ToneShow = old->ToneShow;
        code->Spare = old->Spare;
    }
    for (std::size_t j = 0; j < t5.InfoCode.items.size(); ++j) t5.InfoCode.items[j].Spare = t5Before.InfoCode.items[j].Spare;
    for (std::size_t n = 0; n < t5.Codes.items.size(); ++n) {
        Tone5Infomation& code = t5.Codes.items[n];
        const Tone5Infomation& old = t5Before.Codes.items[n];
        if (code.Valid <= 0) {
            code = old;  // a clear bit keeps the whole entry
            code.Valid = 0;
            continue;
        }
        code.Valid = 1;
        code.ID = old.ID;
        code.CodeType = old.CodeType;
        code.Spare = old.Spare;
    }

    Tone2Data& t2 = written.RadioSet.Tone2;
    t2.Decode_FirstTone = 0;
    t2.Decode_SecondTone = 0;
    t2.Decode_ACK = 0;
    t2.Spare = {};
    for (Tone2Infomation& entry : t2.EncodeList.items) {
        if (entry.Valid <= 0) {
            entry = Tone2Infomation{};
            continue;
        }
        entry.ID = 0;
        entry.Valid = 1;
        entry.Spare = {};
    }
    for (std::size_t d = 0; d < written.Tone2DecodeList.size(); ++d) {
        tone2_Decode& entry = written.Tone2DecodeList[d];
        const tone2_Decode& old = before.Tone2DecodeList[d];
        if (entry.Valid <= 0) {
            entry = old;
            entry.Valid = 0;
            continue;
        }
        entry.Valid = 1;
        entry.ID = old.ID;
        entry.Spare = old.Spare;
    }

    written.RadioSet.DTMF.Spare = before.RadioSet.DTMF.Spare;

    const OneKeySettings& keysBefore = before.RadioSet.OneKey;
    OneKeySettings& keys = written.RadioSet.OneKey;
    for (std::size_t j = 0; j < keys.StatusList.size(); ++j) {
        StatusInformation& status = keys.StatusList[j];
        status.ID = keysBefore.StatusList[j].ID;
        if (status.Valid <= 0) status.Content = std::string();
        status.Valid = status.Valid > 0 ? 1 : 0;
    }
    for (std::size_t k = 0; k < keys.OneKeyList.size(); ++k) {
        OneKey& op = keys.OneKeyList[k];
        const OneKey& old = keysBefore.OneKeyList[k];
        if (k >= 6) {  // the radio holds six
            op = old;
            continue;
        }
        op.Kind = 0;
        op.Call_ID_Index = old.Call_ID_Index;
        op.Content_Index = old.Content_Index;
        const int n = op.Content_ID - 1;
        if (op.CallKind == 4) {
            const SMSData* message = n >= 0 ? written.PrefabSmsList.Find(n) : nullptr;
            if (n >= 0 && (message == nullptr || message->Valid <= 0)) op.Content_ID = 0;
        } else if (op.CallKind == 6) {
            if (n >= 0 && (n > 31 || keys.StatusList[static_cast<std::size_t>(n)].Valid <= 0)) op.Content_ID = 0;
        } else {
            op.Content_ID = old.Content_ID;
        }
    }
}
