#pragma once

// The settings record RadioSetData: header, signalling (signalling_records.h), the
// radio-wide options, the emergency alarm and the one-touch settings. Field order is the
// order of the stored form.

#include <array>
#include <cstdint>

#include "core/digital_records.h"
#include "core/fixed_text.h"
#include "core/signalling_records.h"

// The optional (radio-wide) settings.
struct ModeSetting {
    int16_t Beep = 0;
    int16_t AutoPowerOff = 0;
    int16_t TOT = 0;
    int16_t Language = 0;
    int16_t SQL1 = 0;
    int16_t PowerSave = 0;
    int16_t VOX = 0;
    int16_t VOX_Delay = 0;
    int16_t MicLevel = 0;
    std::array<int16_t, 10> PF{};  // function of each programmable key
    int16_t STE_Type = 0;
    int16_t STE_Freq = 0;
    int16_t GroupTalkHold = 0;
    int16_t PersonTalkHold = 0;
    int16_t PreWave = 0;
    int16_t Preamble = 0;
    int16_t Work_Zone1 = 0;
    int16_t Record_En = 0;
    int16_t FailAlarm = 0;  // man-down alarm
    int16_t MonType = 0;
    int16_t Gps = 0;
    int16_t TBST = 0;
    int16_t CallRing = 0;
    int16_t TmZone = 0;
    int16_t TalkTips = 0;
    int16_t OverVoice = 0;
    int16_t VoxHeadset = 0;
    int16_t SqOnVoice = 0;
    int16_t MaxVol = 0;
    uint8_t DigiStunKillEn = 0;
    uint8_t RemoteMoniEn = 0;
    uint8_t GpsReplyEn = 0;
    uint8_t ManDownWait = 0;
    uint8_t EnSoundEffect = 0;
    uint8_t EarMaxVol = 0;
    uint8_t TalkVoiceDelay = 0;
    uint8_t GpsUpDate = 0;
    uint8_t GpsUpDateTime = 0;
    int32_t GpsUpDateId = 0;
    uint8_t GpsUpDateAttr = 0;
    uint8_t GpsMode = 0;
    uint8_t MsgOacsuSet = 0;
    uint8_t UserRecordUpDate = 0;
    uint8_t UserRecordUpDateTime = 0;
    int32_t UserRecordUpDateId = 0;
    uint8_t UserRecordUpDateAttr = 0;
    uint8_t CurSendUserRecord = 0;
    uint8_t MsgUpDate = 0;
    uint8_t MsgUpDateTime = 0;
    int32_t MsgUpDateId = 0;
    uint8_t MsgUpDateAttr = 0;
    uint8_t CurSendUpDateMsg = 0;
    int16_t UserRecordUpDateCH = 0;
    int16_t MsgUpDateCH = 0;
    uint8_t WtRecordNote = 0;
    int16_t GpsUpDateChan = 0;
    uint8_t SoundMode = 0;
    uint8_t SmsFormat = 0;
    uint8_t StartNoteEn = 0;
    uint8_t ChanNoteEn = 0;
    FixedText<4> ProgramPassWord;  // the radio's programming password
    uint8_t DigiEmgKind = 0;
    uint8_t SctTxTalkAliasEn = 0;
    uint8_t SctTalkAliasForm = 0;
    uint8_t BlueToothOn = 0;
    uint8_t MicInBlueTooth = 0;
    uint8_t SpkInBlueTooth = 0;
    FixedText<6> BhtPinCode;
    uint8_t BhtMicGain = 0;
    uint8_t BhtSpkGain = 0;
    uint8_t BhtHoldTime = 0;
    uint8_t BhtHoldDelay = 0;
    uint8_t PttSleepTime = 0;
    uint8_t BhtPttHold = 0;
    uint8_t CurRoamZone = 0;
    uint8_t TimeRoamOn = 0;
    uint8_t BsModeCheck = 0;
    uint8_t OutNoteTimes = 0;
    uint8_t TimeBsCheck = 0;
    uint8_t BsCheckTimes = 0;
    uint8_t FixRomanStartOp = 0;
    uint8_t RoamPerod = 0;
    uint8_t RoamEffectWait = 0;
    uint8_t OutRepNote = 0;
    uint8_t VoiceCtrl_1_bit0 = 0;
    uint8_t VoiceCtrl_1_bit1 = 0;
    uint8_t VoiceCtrl_1_bit2 = 0;
    uint8_t VoiceCtrl_1_bit3 = 0;
    uint8_t VoiceCtrl_1_bit4 = 0;
    uint8_t VoiceCtrl_1_bit5 = 0;
    uint8_t VoiceCtrl_1_bit6 = 0;
    uint8_t VoiceCtrl_1_bit7 = 0;
    uint8_t VoiceCtrl_2_bit0 = 0;
    uint8_t VoiceCtrl_2_bit1 = 0;
    uint8_t VoiceCtrl_2_bit2 = 0;
    uint8_t VoiceCtrl_2_bit3 = 0;
    uint8_t VoiceCtrl_2_bit4 = 0;
    uint8_t VoiceCtrl_2_bit5 = 0;
    uint8_t VoiceCtrl_2_bit6 = 0;
    uint8_t VoiceCtrl_2_bit7 = 0;
    uint8_t VoiceCtrl_3_bit0 = 0;
    uint8_t VoiceCtrl_3_bit1 = 0;
    uint8_t VoiceCtrl_3_bit2 = 0;
    uint8_t VoiceCtrl_3_bit3 = 0;
    uint8_t VoiceCtrl_3_bit4 = 0;
    uint8_t VoiceCtrl_3_bit5 = 0;
    uint8_t VoiceCtrl_3_bit6 = 0;
    std::array<uint8_t, 4> ExtraFlag{};
    std::array<uint8_t, 137> Spare{};

    bool operator==(const ModeSetting&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Beep", r.Beep), v("AutoPowerOff", r.AutoPowerOff), v("TOT", r.TOT), v("Language", r.Language);
        v("SQL1", r.SQL1), v("PowerSave", r.PowerSave), v("VOX", r.VOX), v("VOX_Delay", r.VOX_Delay);
        v("MicLevel", r.MicLevel), v("PF", r.PF), v("STE_Type", r.STE_Type), v("STE_Freq", r.STE_Freq);
        v("GroupTalkHold", r.GroupTalkHold), v("PersonTalkHold", r.PersonTalkHold), v("PreWave", r.PreWave);
        v("Preamble", r.Preamble), v("Work_Zone1", r.Work_Zone1), v("Record_En", r.Record_En);
        v("FailAlarm", r.FailAlarm), v("MonType", r.MonType), v("Gps", r.Gps), v("TBST", r.TBST);
        v("CallRing", r.CallRing), v("TmZone", r.TmZone), v("TalkTips", r.TalkTips), v("OverVoice", r.OverVoice);
        v("VoxHeadset", r.VoxHeadset), v("SqOnVoice", r.SqOnVoice), v("MaxVol", r.MaxVol);
        v("DigiStunKillEn", r.DigiStunKillEn), v("RemoteMoniEn", r.RemoteMoniEn), v("GpsReplyEn", r.GpsReplyEn);
        v("ManDownWait", r.ManDownWait), v("EnSoundEffect", r.EnSoundEffect), v("EarMaxVol", r.EarMaxVol);
        v("TalkVoiceDelay", r.TalkVoiceDelay), v("GpsUpDate", r.GpsUpDate), v("GpsUpDateTime", r.GpsUpDateTime);
        v("GpsUpDateId", r.GpsUpDateId), v("GpsUpDateAttr", r.GpsUpDateAttr), v("GpsMode", r.GpsMode);
        v("MsgOacsuSet", r.MsgOacsuSet), v("UserRecordUpDate", r.UserRecordUpDate);
        v("UserRecordUpDateTime", r.UserRecordUpDateTime), v("UserRecordUpDateId", r.UserRecordUpDateId);
        v("UserRecordUpDateAttr", r.UserRecordUpDateAttr), v("CurSendUserRecord", r.CurSendUserRecord);
        v("MsgUpDate", r.MsgUpDate), v("MsgUpDateTime", r.MsgUpDateTime), v("MsgUpDateId", r.MsgUpDateId);
        v("MsgUpDateAttr", r.MsgUpDateAttr), v("CurSendUpDateMsg", r.CurSendUpDateMsg);
        v("UserRecordUpDateCH", r.UserRecordUpDateCH), v("MsgUpDateCH", r.MsgUpDateCH);
        v("WtRecordNote", r.WtRecordNote), v("GpsUpDateChan", r.GpsUpDateChan), v("SoundMode", r.SoundMode);
        v("SmsFormat", r.SmsFormat), v("StartNoteEn", r.StartNoteEn), v("ChanNoteEn", r.ChanNoteEn);
        v("ProgramPassWord", r.ProgramPassWord), v("DigiEmgKind", r.DigiEmgKind);
        v("SctTxTalkAliasEn", r.SctTxTalkAliasEn), v("SctTalkAliasForm", r.SctTalkAliasForm);
        v("BlueToothOn", r.BlueToothOn), v("MicInBlueTooth", r.MicInBlueTooth), v("SpkInBlueTooth", r.SpkInBlueTooth);
        v("BhtPinCode", r.BhtPinCode), v("BhtMicGain", r.BhtMicGain), v("BhtSpkGain", r.BhtSpkGain);
        v("BhtHoldTime", r.BhtHoldTime), v("BhtHoldDelay", r.BhtHoldDelay), v("PttSleepTime", r.PttSleepTime);
        v("BhtPttHold", r.BhtPttHold), v("CurRoamZone", r.CurRoamZone), v("TimeRoamOn", r.TimeRoamOn);
        v("BsModeCheck", r.BsModeCheck), v("OutNoteTimes", r.OutNoteTimes), v("TimeBsCheck", r.TimeBsCheck);
        v("BsCheckTimes", r.BsCheckTimes), v("FixRomanStartOp", r.FixRomanStartOp), v("RoamPerod", r.RoamPerod);
        v("RoamEffectWait", r.RoamEffectWait), v("OutRepNote", r.OutRepNote);
        v("VoiceCtrl_1_bit0", r.VoiceCtrl_1_bit0), v("VoiceCtrl_1_bit1", r.VoiceCtrl_1_bit1);
        v("VoiceCtrl_1_bit2", r.VoiceCtrl_1_bit2), v("VoiceCtrl_1_bit3", r.VoiceCtrl_1_bit3);
        v("VoiceCtrl_1_bit4", r.VoiceCtrl_1_bit4), v("VoiceCtrl_1_bit5", r.VoiceCtrl_1_bit5);
        v("VoiceCtrl_1_bit6", r.VoiceCtrl_1_bit6), v("VoiceCtrl_1_bit7", r.VoiceCtrl_1_bit7);
        v("VoiceCtrl_2_bit0", r.VoiceCtrl_2_bit0), v("VoiceCtrl_2_bit1", r.VoiceCtrl_2_bit1);
        v("VoiceCtrl_2_bit2", r.VoiceCtrl_2_bit2), v("VoiceCtrl_2_bit3", r.VoiceCtrl_2_bit3);
        v("VoiceCtrl_2_bit4", r.VoiceCtrl_2_bit4), v("VoiceCtrl_2_bit5", r.VoiceCtrl_2_bit5);
        v("VoiceCtrl_2_bit6", r.VoiceCtrl_2_bit6), v("VoiceCtrl_2_bit7", r.VoiceCtrl_2_bit7);
        v("VoiceCtrl_3_bit0", r.VoiceCtrl_3_bit0), v("VoiceCtrl_3_bit1", r.VoiceCtrl_3_bit1);
        v("VoiceCtrl_3_bit2", r.VoiceCtrl_3_bit2), v("VoiceCtrl_3_bit3", r.VoiceCtrl_3_bit3);
        v("VoiceCtrl_3_bit4", r.VoiceCtrl_3_bit4), v("VoiceCtrl_3_bit5", r.VoiceCtrl_3_bit5);
        v("VoiceCtrl_3_bit6", r.VoiceCtrl_3_bit6), v("ExtraFlag", r.ExtraFlag), v("Spare", r.Spare);
    }
};

// One alert-tone note; a frequency below 50 Hz is a pause.
struct Opt_Freq_Time {
    int32_t Freq = 0;  // Hz
    int32_t Time = 0;  // ms

    bool operator==(const Opt_Freq_Time&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Freq", r.Freq), v("Time", r.Time);
    }
};

// The three alert-tone melodies of five notes each: entry 5m + n is note n of melody m.
using AlertToneNotes = std::array<Opt_Freq_Time, 15>;

// One alarm tone.
struct AlertTone {
    int16_t Num = 0;    // repeat count
    int16_t Space = 0;  // interval
    std::array<int16_t, 14> Freq{};  // 10 Hz, 0 silence
    std::array<int16_t, 14> Time{};  // 10 ms

    bool operator==(const AlertTone&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Num", r.Num), v("Space", r.Space), v("Freq", r.Freq), v("Time", r.Time);
    }
};

// The emergency alarm settings.
struct Alert_Information {
    int16_t AnaKind = 0;
    int16_t ToneType = 0;
    int16_t Tone_ID = 0;
    int16_t Time = 0;
    int16_t Tx_Time = 0;
    int16_t Rx_Time = 0;
    int16_t AnaChan = 0;  // channel reference, analogue channels
    int16_t Set1 = 0;
    int16_t Cycle = 0;
    int16_t DigiKind = 0;
    int16_t DigiChan = 0;  // channel reference, digital channels
    int16_t Digi_Time = 0;
    int16_t Digi_Tx_Time = 0;
    int16_t Digi_Rx_Time = 0;
    int16_t Digi_Set = 0;
    int16_t Digi_Cycle = 0;
    int16_t AloneTime = 0;
    int16_t AloneProTime = 0;
    int16_t AloneAck = 0;
    int16_t DigiAlarmRevEn = 0;
    DigiContactData DigiContact;  // the digital alarm's target
    FixedText<250> SMS_Str;
    FixedText<250> D_Stun_Str;
    FixedText<250> D_Kill_Str;
    FixedText<250> D_Awake_Str;
    std::array<AlertTone, 5> AlertTones{};

    bool operator==(const Alert_Information&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("AnaKind", r.AnaKind), v("ToneType", r.ToneType), v("Tone_ID", r.Tone_ID), v("Time", r.Time);
        v("Tx_Time", r.Tx_Time), v("Rx_Time", r.Rx_Time), v("AnaChan", r.AnaChan), v("Set1", r.Set1);
        v("Cycle", r.Cycle), v("DigiKind", r.DigiKind), v("DigiChan", r.DigiChan), v("Digi_Time", r.Digi_Time);
        v("Digi_Tx_Time", r.Digi_Tx_Time), v("Digi_Rx_Time", r.Digi_Rx_Time), v("Digi_Set", r.Digi_Set);
        v("Digi_Cycle", r.Digi_Cycle), v("AloneTime", r.AloneTime), v("AloneProTime", r.AloneProTime);
        v("AloneAck", r.AloneAck), v("DigiAlarmRevEn", r.DigiAlarmRevEn), v("DigiContact", r.DigiContact);
        v("SMS_Str", r.SMS_Str), v("D_Stun_Str", r.D_Stun_Str), v("D_Kill_Str", r.D_Kill_Str);
        v("D_Awake_Str", r.D_Awake_Str), v("AlertTones", r.AlertTones);
    }
};

// One quick-call slot.
struct QiuckCall {
    int16_t Kind = 0;
    int16_t Call_ID = 0;

    bool operator==(const QiuckCall&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Kind", r.Kind), v("Call_ID", r.Call_ID);
    }
};

// One status message.
struct StatusInformation {
    int16_t Valid = 0;
    int16_t ID = 0;
    FixedText<32> Content;

    bool operator==(const StatusInformation&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Valid", r.Valid), v("ID", r.ID), v("Content", r.Content);
    }
};

// One one-touch operation.
struct OneKey {
    int16_t Kind = 0;
    int16_t MenuType = 0;
    int16_t CallAttr = 0;
    int32_t CallList = 0;
    int16_t CallKind = 0;
    int16_t Content_ID = 0;
    int16_t Call_ID_Index = 0;
    int16_t Content_Index = 0;

    bool operator==(const OneKey&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("Kind", r.Kind), v("MenuType", r.MenuType), v("CallAttr", r.CallAttr), v("CallList", r.CallList);
        v("CallKind", r.CallKind), v("Content_ID", r.Content_ID), v("Call_ID_Index", r.Call_ID_Index);
        v("Content_Index", r.Content_Index);
    }
};

// The one-touch settings; only the first six operations reach the radio.
struct OneKeySettings {
    std::array<QiuckCall, 4> QuickCalls{};
    std::array<StatusInformation, 32> StatusList{};
    std::array<OneKey, 18> OneKeyList{};

    bool operator==(const OneKeySettings&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("QuickCalls", r.QuickCalls), v("StatusList", r.StatusList), v("OneKeyList", r.OneKeyList);
    }
};

// Everything of the codeplug that exists once.
struct RadioSetData {
    FixedText<8> ModelName;
    int16_t BandCode = 0;
    FixedText<4> DataVersion;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    ModeSetting Option;
    Alert_Information Alert;
    OneKeySettings OneKey;

    bool operator==(const RadioSetData&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("ModelName", r.ModelName), v("BandCode", r.BandCode), v("DataVersion", r.DataVersion);
        v("Tone5", r.Tone5), v("DTMF", r.DTMF), v("Tone2", r.Tone2), v("Option", r.Option), v("Alert", r.Alert);
        v("OneKey", r.OneKey);
    }
};

// The APRS settings (AprsInfo): a single record beside the settings record.
struct APRS_Information {
    int16_t AprsUpDate = 0;
    double AprsTxFreq = 0;  // MHz
    int16_t AprsTxDelay = 0;
    int16_t AprsTxCdt = 0;
    int16_t AprsCtc = 0;
    int16_t AprsDcs = 0;
    int16_t AprsTxSpace = 0;
    int16_t AprsFixTime = 0;
    int16_t AprsBeep = 0;
    int16_t FixPoinsion = 0;
    int16_t LatiDegree = 0;
    int16_t LatiMinInt = 0;
    int16_t LatiMinMark = 0;
    int16_t LatiKind = 0;
    int16_t LongtiDegree = 0;
    int16_t LongtiMinInt = 0;
    int16_t LongtiMinMark = 0;
    int16_t LongtiKind = 0;
    FixedText<6> DestAdd;
    int16_t DestId = 0;
    FixedText<6> SourceAdd;
    int16_t SourceId = 0;
    FixedText<20> GateAdd;
    FixedText<1> GpsTable;
    FixedText<1> GpsIcon;
    FixedText<60> AprsTxText;
    uint8_t AprsTxPower = 0;
    uint8_t AprsPrewave = 0;
    std::array<int16_t, 8> DigiUpChan{};
    int32_t DigiUpId = 0;
    uint8_t DigiUpAttr = 0;
    std::array<uint8_t, 8> DigiAprsSlot{};
    std::array<uint8_t, 69> Spare{};

    bool operator==(const APRS_Information&) const = default;

    template <class Self, class V>
    static void ForEachField(Self& r, V&& v) {
        v("AprsUpDate", r.AprsUpDate), v("AprsTxFreq", r.AprsTxFreq), v("AprsTxDelay", r.AprsTxDelay);
        v("AprsTxCdt", r.AprsTxCdt), v("AprsCtc", r.AprsCtc), v("AprsDcs", r.AprsDcs);
        v("AprsTxSpace", r.AprsTxSpace), v("AprsFixTime", r.AprsFixTime), v("AprsBeep", r.AprsBeep);
        v("FixPoinsion", r.FixPoinsion), v("LatiDegree", r.LatiDegree), v("LatiMinInt", r.LatiMinInt);
        v("LatiMinMark", r.LatiMinMark), v("LatiKind", r.LatiKind), v("LongtiDegree", r.LongtiDegree);
        v("LongtiMinInt", r.LongtiMinInt), v("LongtiMinMark", r.LongtiMinMark), v("LongtiKind", r.LongtiKind);
        v("DestAdd", r.DestAdd), v("DestId", r.DestId), v("SourceAdd", r.SourceAdd), v("SourceId", r.SourceId);
        v("GateAdd", r.GateAdd), v("GpsTable", r.GpsTable), v("GpsIcon", r.GpsIcon), v("AprsTxText", r.AprsTxText);
        v("AprsTxPower", r.AprsTxPower), v("AprsPrewave", r.AprsPrewave), v("DigiUpChan", r.DigiUpChan);
        v("DigiUpId", r.DigiUpId), v("DigiUpAttr", r.DigiUpAttr), v("DigiAprsSlot", r.DigiAprsSlot);
        v("Spare", r.Spare);
    }
};
