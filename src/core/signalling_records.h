#pragma once

// Signalling members of the settings record: 5-Tone, DTMF and 2-Tone, and the separate
// list of 2-Tone decode entries. Field order is the order of the stored form.

#include <array>
#include <cstdint>

#include "core/fixed_list.h"
#include "core/fixed_text.h"

// One 5-Tone information code (kill, stun, wake-up and others).
struct Tone5Infomation2 {
    uint8_t CodeType = 0;
    uint8_t UncodeAck = 0;
    uint8_t ToneCount = 0;
    FixedText<13> Tones;
    FixedText<16> ToneShow;
    std::array<uint8_t, 16> Spare{};

    bool operator==(const Tone5Infomation2&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("CodeType", r.CodeType), v("UncodeAck", r.UncodeAck), v("ToneCount", r.ToneCount), v("Tones", r.Tones);
        v("ToneShow", r.ToneShow), v("Spare", r.Spare);
    }
};

// One 5-Tone code.
struct Tone5Infomation {
    int16_t ID = 0;
    int16_t Valid = 0;
    uint8_t CodeType = 0;
    uint8_t ToneSet = 0;    // 0-14 the fixed standards, 15 user-defined
    uint8_t ToneCount = 0;  // at most 40
    uint8_t ToneLong = 0;   // ms
    FixedText<40> Tones;    // "E" repeats the previous digit
    FixedText<8> ToneShow;
    std::array<uint8_t, 16> Spare{};

    bool operator==(const Tone5Infomation&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("CodeType", r.CodeType), v("ToneSet", r.ToneSet);
        v("ToneCount", r.ToneCount), v("ToneLong", r.ToneLong), v("Tones", r.Tones), v("ToneShow", r.ToneShow);
        v("Spare", r.Spare);
    }
};

// 5-Tone settings.
struct Tone5Data {
    uint8_t Ptt_ID = 0;
    uint8_t UncodeAck = 0;
    uint8_t UncodeToneSet = 0;
    uint8_t UncodeToneCount = 0;
    uint8_t UncodeToneLong = 0;
    FixedText<6> UncodeTones;
    uint8_t EncodeDelay = 0;  // 10 ms
    uint8_t EndTM = 0;
    uint8_t LockOutTM = 0;
    uint8_t UncodeResetTime = 0;  // 0.1 s
    int16_t FirstDelay = 0;
    int16_t Beep = 0;
    int16_t ANI_InterChar = 0;
    int16_t StopTimeCode = 0;  // 0 none, 11, 12, 13 or 15 for B, C, D, F
    int16_t StopTime = 0;      // 10 ms
    int16_t DecodeTime = 0;
    int16_t FirstDelayAfterStop = 0;
    std::array<uint8_t, 16> Spare{};
    IndexedArray<Tone5Infomation2, 1, 16> InfoCode;
    Tone5Infomation PttIdBegin;
    Tone5Infomation PttIdEnd;
    IndexedArray<Tone5Infomation, 1, 100> Codes;
    std::array<int16_t, 16> DefineTone{};  // user-defined standard, digits 0-9 and A-F, 0.1 Hz

    bool operator==(const Tone5Data&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Ptt_ID", r.Ptt_ID), v("UncodeAck", r.UncodeAck), v("UncodeToneSet", r.UncodeToneSet);
        v("UncodeToneCount", r.UncodeToneCount), v("UncodeToneLong", r.UncodeToneLong);
        v("UncodeTones", r.UncodeTones), v("EncodeDelay", r.EncodeDelay), v("EndTM", r.EndTM);
        v("LockOutTM", r.LockOutTM), v("UncodeResetTime", r.UncodeResetTime), v("FirstDelay", r.FirstDelay);
        v("Beep", r.Beep), v("ANI_InterChar", r.ANI_InterChar), v("StopTimeCode", r.StopTimeCode);
        v("StopTime", r.StopTime), v("DecodeTime", r.DecodeTime), v("FirstDelayAfterStop", r.FirstDelayAfterStop);
        v("Spare", r.Spare), v("InfoCode", r.InfoCode.items), v("PttIdBegin", r.PttIdBegin);
        v("PttIdEnd", r.PttIdEnd), v("Codes", r.Codes.items), v("DefineTone", r.DefineTone);
    }
};

// One DTMF code, digits in stored form ("E" for "*", "F" for "#"); empty when Length is 0.
struct DTMFInfomation {
    FixedText<16> Code;
    int16_t Length = 0;

    bool operator==(const DTMFInfomation&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Code", r.Code), v("Length", r.Length);
    }
};

// DTMF settings.
struct DTMFData {
    std::array<DTMFInfomation, 16> DTMFCodes{};
    DTMFInfomation PttIdBegin;
    DTMFInfomation PttIdEnd;
    DTMFInfomation RemoteKill;
    DTMFInfomation RemoteStun;
    int16_t InterCode = 0;  // digit value, 10-15 = A, B, C, D, *, #
    int16_t GroupCode = 0;
    int16_t UncodeAck = 0;
    int16_t DTMF_TM = 0;
    int16_t EncodeDelay = 0;
    int16_t DTMF_DECTM = 0;
    FixedText<3> DTMFID;
    int16_t DTMF_Beep = 0;
    int16_t DTMF_ENDTM = 0;
    int16_t DTMF_LOCKOUTTM = 0;
    int16_t DTMFSpeed = 0;
    int16_t PTTID = 0;
    int16_t D_Code = 0;
    std::array<uint8_t, 12> Spare{};

    bool operator==(const DTMFData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("DTMFCodes", r.DTMFCodes), v("PttIdBegin", r.PttIdBegin), v("PttIdEnd", r.PttIdEnd);
        v("RemoteKill", r.RemoteKill), v("RemoteStun", r.RemoteStun), v("InterCode", r.InterCode);
        v("GroupCode", r.GroupCode), v("UncodeAck", r.UncodeAck), v("DTMF_TM", r.DTMF_TM);
        v("EncodeDelay", r.EncodeDelay), v("DTMF_DECTM", r.DTMF_DECTM), v("DTMFID", r.DTMFID);
        v("DTMF_Beep", r.DTMF_Beep), v("DTMF_ENDTM", r.DTMF_ENDTM), v("DTMF_LOCKOUTTM", r.DTMF_LOCKOUTTM);
        v("DTMFSpeed", r.DTMFSpeed), v("PTTID", r.PTTID), v("D_Code", r.D_Code), v("Spare", r.Spare);
    }
};

// One 2-Tone encode entry.
struct Tone2Infomation {
    int16_t ID = 0;
    int16_t Valid = 0;
    double FirstTone = 0;  // Hz
    double SecondTone = 0;
    FixedText<8> ToneShow;
    std::array<uint8_t, 16> Spare{};

    bool operator==(const Tone2Infomation&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("FirstTone", r.FirstTone), v("SecondTone", r.SecondTone);
        v("ToneShow", r.ToneShow), v("Spare", r.Spare);
    }
};

// 2-Tone settings.
struct Tone2Data {
    double Decode_FirstTone = 0;  // Hz
    double Decode_SecondTone = 0;
    uint8_t Decode_ACK = 0;
    uint8_t Tone1 = 0;
    uint8_t Tone2 = 0;
    uint8_t LongTone = 0;
    uint8_t Interval = 0;
    uint8_t ResetTime = 0;
    uint8_t Beep = 0;
    uint8_t DecodeType = 0;
    std::array<uint8_t, 16> Spare{};
    IndexedArray<Tone2Infomation, 1, 24> EncodeList;

    bool operator==(const Tone2Data&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Decode_FirstTone", r.Decode_FirstTone), v("Decode_SecondTone", r.Decode_SecondTone);
        v("Decode_ACK", r.Decode_ACK), v("Tone1", r.Tone1), v("Tone2", r.Tone2), v("LongTone", r.LongTone);
        v("Interval", r.Interval), v("ResetTime", r.ResetTime), v("Beep", r.Beep), v("DecodeType", r.DecodeType);
        v("Spare", r.Spare), v("EncodeList", r.EncodeList.items);
    }
};

// One 2-Tone decode entry (Tone2DecodeList, outside the settings record).
struct tone2_Decode {
    int16_t ID = 0;  // 0-15 after a reset, not position + 1
    int16_t Valid = 0;
    double FirstTone = 0;
    double SecondTone = 0;
    uint8_t Decode_ACK = 0;
    FixedText<16> ToneShow;
    std::array<uint8_t, 16> Spare{};

    bool operator==(const tone2_Decode&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ID", r.ID), v("Valid", r.Valid), v("FirstTone", r.FirstTone), v("SecondTone", r.SecondTone);
        v("Decode_ACK", r.Decode_ACK), v("ToneShow", r.ToneShow), v("Spare", r.Spare);
    }
};
