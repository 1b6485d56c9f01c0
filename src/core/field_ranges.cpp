#include "core/field_ranges.h"

#include <algorithm>
#include <array>

#include "core/language.h"
#include "core/number_format.h"

namespace {

constexpr double kAllCallId = 16777215;  // the highest ID the radio's three ID bytes hold
constexpr double kEightDigits = 99999999;  // the highest ID stored as eight decimal digits

FieldRange Count(double low, double high) {
    FieldRange range;
    range.low = low;
    range.high = high;
    return range;
}
// `range` with a stored value outside it that means none.
FieldRange OrNone(FieldRange range, double none) {
    range.none = none;
    return range;
}
FieldRange CountOrNone(double low, double high, double none) { return OrNone(Count(low, high), none); }
// `range` with what a stored value outside it stands for.
FieldRange Outside(FieldRange range, double value) {
    range.outside = value;
    return range;
}
// A 1-based record number with 0 for none: a number outside names no record.
FieldRange Reference(double high) { return Outside(Count(0, high), 0); }
FieldRange Measured(double low, double high, double step, int decimals, const char* unit) {
    FieldRange range = Count(low, high);
    range.step = step;
    range.decimals = decimals;
    range.unit = unit;
    return range;
}
// A 2-Tone entry's second tone: 0, or anything below 1 Hz, is none.
FieldRange SecondTone() {
    FieldRange range = Measured(288, 3106, 1, 1, "Hz");
    range.none = 0.0;
    range.noneBelow = 1;
    return range;
}

// Each line: the editors' bounds of the field, in its stored coding.
const std::array<NamedFieldRange, 163> kRanges = {{
    {"ChannelData", "CC", Count(0, 15)},
    {"ChannelData", "EMG_Key", Count(0, 255)},  // 0 none, else entry n of the AES key list
    // 0: a channel never given a user tone.
    {"ChannelData", "Define_CTCSS", OrNone(Measured(500, 2600, 0.1, 1, "Hz"), 0)},
    {"SelfCodeData", "Code", Count(1, kAllCallId)},
    {"Wander_Channel", "CC", Count(0, 16)},  // 16: any colour code
    {"Wander_Channel", "Slot", Count(0, 2)},  // 2: either slot
    {"SelfCodeData", "CC", Count(0, 15)},
    {"DigiContactData", "Code", Count(1, kAllCallId)},
    {"DigiContactData", "Call_Type", Count(0, 255)},  // the image's byte; 0 to 2 name the call types
    {"EMG_Code", "Code_N", Count(0, 0xFFFF)},  // the image's 16 bits
    {"EMG_Code", "Code_E", Count(0, 0xFFFF)},
    // 0: a scan list whose times were never set.
    {"ScanTiming", "Scn_LookBackTimeA", OrNone(Measured(5, 50, 0.1, 1, "s"), 0)},
    {"ScanTiming", "Scn_LookBackTimeB", OrNone(Measured(5, 50, 0.1, 1, "s"), 0)},
    {"ScanTiming", "Scn_DropoutDelay", OrNone(Measured(1, 50, 0.1, 1, "s"), 0)},
    {"ScanTiming", "Scn_DwellTime", OrNone(Measured(1, 50, 0.1, 1, "s"), 0)},
    {"GpsZoneRec", "OnOff", Count(0, 1)},
    {"GpsZoneRec", "Zone", CountOrNone(0, 15, 255)},
    {"GpsZoneRec", "LatiDegree", Count(0, 90)},
    {"GpsZoneRec", "LatiMinInt", Count(0, 59)},
    {"GpsZoneRec", "LatiMinMark", Count(0, 99)},
    {"GpsZoneRec", "LatiKind", Count(0, 1)},
    {"GpsZoneRec", "LongtiDegree", Count(0, 180)},
    {"GpsZoneRec", "LongtiMinInt", Count(0, 59)},
    {"GpsZoneRec", "LongtiMinMark", Count(0, 99)},
    {"GpsZoneRec", "LongtiKind", Count(0, 1)},
    // An entry never filled holds 0; the editor bounds a distance it is given.
    {"GpsZoneRec", "Distance", CountOrNone(10, 100000, 0)},
    // What the APRS block's places hold: a byte each, the DCS code a 16-bit word whose top bit reads as
    // none. The page's lists are narrower; a value between them and these ends is kept and shown as it
    // is. The work mode never reaches the radio (its byte is always written 0), so it has no range.
    {"APRS_Information", "AprsTxDelay", Measured(0, 255, 20, 0, "ms")},
    {"APRS_Information", "AprsTxCdt", Count(0, 255)},
    {"APRS_Information", "AprsCtc", Count(0, 255)},
    {"APRS_Information", "AprsDcs", Count(0, 32767)},
    {"APRS_Information", "AprsTxSpace", Count(0, 255)},
    {"APRS_Information", "AprsFixTime", Count(0, 255)},
    {"APRS_Information", "AprsBeep", Count(0, 255)},
    {"APRS_Information", "FixPoinsion", Count(0, 255)},
    {"APRS_Information", "LatiDegree", Count(0, 255)},
    {"APRS_Information", "LatiMinInt", Count(0, 255)},
    {"APRS_Information", "LatiMinMark", Count(0, 255)},
    {"APRS_Information", "LatiKind", Count(0, 255)},
    {"APRS_Information", "LongtiDegree", Count(0, 255)},
    {"APRS_Information", "LongtiMinInt", Count(0, 255)},
    {"APRS_Information", "LongtiMinMark", Count(0, 255)},
    {"APRS_Information", "LongtiKind", Count(0, 255)},
    {"APRS_Information", "DestId", Count(0, 255)},
    {"APRS_Information", "SourceId", Count(0, 255)},
    {"APRS_Information", "AprsTxPower", Count(0, 255)},
    {"APRS_Information", "AprsPrewave", Measured(0, 255, 10, 0, "ms")},
    // A channel number, 0 none; the image writes any other number as none.
    {"APRS_Information", "DigiUpChan", Reference(256)},
    {"APRS_Information", "DigiUpId", Count(0, kAllCallId)},
    {"APRS_Information", "DigiUpAttr", Count(0, 255)},
    {"APRS_Information", "DigiAprsSlot", Count(0, 255)},
    // A code's number in its list and a message's number, 0 none: the radio takes a number past the
    // list as none.
    {"QiuckCall", "Call_ID", Reference(100)},
    {"OneKey", "Content_ID", Reference(100)},
    // The one-touch bytes the image stores as they are.
    {"QiuckCall", "Kind", Count(0, 255)},
    {"OneKey", "MenuType", Count(0, 255)},
    // The import bounds these two itself (it raises or lowers a value outside them); the image writes a
    // 5-Tone period outside as 70 ms. 0: a code never given a period.
    {"Tone5Infomation", "ToneLong", OrNone(Outside(Measured(30, 100, 1, 0, "ms"), 70), 0)},
    {"Tone2Infomation", "FirstTone", Measured(288, 3106, 1, 1, "Hz")},
    {"Tone2Infomation", "SecondTone", SecondTone()},
    // The decode entries' tones, bounded as the encode entries' are.
    {"tone2_Decode", "FirstTone", Measured(288, 3106, 1, 1, "Hz")},
    {"tone2_Decode", "SecondTone", SecondTone()},
    // A 5-Tone standard: one of the fixed ones or the user's; another number shows as the first.
    {"Tone5Infomation", "ToneSet", Outside(Count(0, 15), 0)},
    {"Tone5Data", "UncodeToneSet", Outside(Count(0, 15), 0)},
    // The digits a code's and an information code's place holds; a code counting more shows none.
    {"Tone5Infomation", "ToneCount", Outside(Count(0, 40), 0)},
    {"Tone5Infomation2", "ToneCount", Count(0, 13)},
    // The values the field's bits or byte hold in the radio image.
    {"Tone5Data", "FirstDelay", Count(0, 255)},
    {"Tone5Data", "Beep", Count(0, 255)},
    {"Tone5Data", "ANI_InterChar", Count(0, 255)},
    {"Tone5Data", "StopTimeCode", Count(0, 255)},
    {"Tone5Data", "StopTime", Count(0, 255)},
    {"Tone5Data", "DecodeTime", Count(0, 255)},
    {"Tone5Data", "FirstDelayAfterStop", Count(0, 255)},
    {"ChannelData", "Type", Count(0, 3)},
    {"ChannelData", "Power", Count(0, 3)},
    {"ChannelData", "WN", Count(0, 3)},
    {"ChannelData", "Dup", Count(0, 3)},
    {"ChannelData", "Dec_Type", Count(0, 3)},
    {"ChannelData", "Enc_Type", Count(0, 3)},
    {"ChannelData", "Invert", Count(0, 1)},
    {"ChannelData", "OVIE", Count(0, 1)},
    {"ChannelData", "OacsuSet", Count(0, 1)},
    {"ChannelData", "TalkAround", Count(0, 1)},
    {"ChannelData", "Enc_CTCSS", Count(0, 255)},
    {"ChannelData", "Dec_CTCSS", Count(0, 255)},
    {"ChannelData", "Own_ID", Count(0, 255)},
    {"ChannelData", "Ptt_ID", Count(0, 15)},
    {"ChannelData", "SQLCON", Count(0, 15)},
    {"ChannelData", "RepLock", Count(0, 15)},
    {"ChannelData", "RPGA", Count(0, 15)},
    {"ChannelData", "RPGRCODE_2T", Count(0, 255)},
    {"ChannelData", "RPGRCODE_5T", Count(0, 255)},
    {"ChannelData", "DTMFCode", Count(0, 255)},
    {"ChannelData", "Slot", Count(0, 3)},
    {"ChannelData", "TDMA", Count(0, 3)},
    {"ChannelData", "TRUNK", Count(0, 1)},
    {"ChannelData", "GPS_Report", Count(0, 1)},
    {"ChannelData", "EMG_Kind", Count(0, 1)},
    {"ChannelData", "Alone", Count(0, 1)},
    {"ChannelData", "emgonoff", Count(0, 1)},
    {"ChannelData", "roam_forbid", Count(0, 1)},
    {"ChannelData", "auto_scan", Count(0, 1)},
    {"ChannelData", "mul_emg", Count(0, 1)},
    {"ChannelData", "random_emg", Count(0, 1)},
    {"ModeSetting", "Beep", Count(0, 255)},
    {"ModeSetting", "AutoPowerOff", Count(0, 255)},
    {"ModeSetting", "TOT", Count(0, 255)},
    {"ModeSetting", "Language", Count(0, 255)},
    {"ModeSetting", "SQL1", Count(0, 255)},
    {"ModeSetting", "PowerSave", Count(0, 255)},
    {"ModeSetting", "VOX", Count(0, 255)},
    {"ModeSetting", "VOX_Delay", Count(0, 255)},
    {"ModeSetting", "MicLevel", Count(0, 255)},
    {"ModeSetting", "PF", Count(0, 255)},
    {"ModeSetting", "STE_Type", Count(0, 255)},
    {"ModeSetting", "STE_Freq", Count(0, 255)},
    {"ModeSetting", "GroupTalkHold", Count(0, 255)},
    {"ModeSetting", "PersonTalkHold", Count(0, 255)},
    {"ModeSetting", "PreWave", Count(0, 255)},
    {"ModeSetting", "Preamble", Count(0, 255)},
    {"ModeSetting", "Work_Zone1", Count(0, 255)},
    {"ModeSetting", "Record_En", Count(0, 255)},
    {"ModeSetting", "FailAlarm", Count(0, 255)},
    {"ModeSetting", "MonType", Count(0, 255)},
    {"ModeSetting", "Gps", Count(0, 255)},
    {"ModeSetting", "TBST", Count(0, 255)},
    {"ModeSetting", "CallRing", Count(0, 255)},
    {"ModeSetting", "TmZone", Count(0, 255)},
    {"ModeSetting", "TalkTips", Count(0, 255)},
    {"ModeSetting", "OverVoice", Count(0, 255)},
    {"ModeSetting", "VoxHeadset", Count(0, 255)},
    {"ModeSetting", "SqOnVoice", Count(0, 255)},
    {"ModeSetting", "MaxVol", Count(0, 255)},
    {"ModeSetting", "GpsUpDateId", Count(0, kEightDigits)},
    {"ModeSetting", "UserRecordUpDateId", Count(0, kEightDigits)},
    {"ModeSetting", "MsgUpDateId", Count(0, kEightDigits)},
    {"DTMFData", "UncodeAck", Count(0, 32767)},  // above 2: none, as the radio reads it
    {"DTMFData", "DTMF_TM", Count(0, 255)},
    {"DTMFData", "EncodeDelay", Count(0, 32767)},  // above 250: none
    {"DTMFData", "DTMF_DECTM", Count(0, 255)},
    {"DTMFData", "DTMF_Beep", Count(0, 255)},
    {"DTMFData", "DTMF_ENDTM", Count(0, 255)},
    {"DTMFData", "DTMF_LOCKOUTTM", Count(0, 255)},
    {"DTMFData", "PTTID", Count(0, 255)},
    {"DTMFData", "D_Code", Count(0, 255)},
    {"DTMFInfomation", "Length", Count(0, 16)},
    {"Alert_Information", "AnaKind", Count(0, 255)},
    {"Alert_Information", "ToneType", Count(0, 255)},
    {"Alert_Information", "Tone_ID", Count(0, 255)},
    {"Alert_Information", "Time", Count(0, 255)},
    {"Alert_Information", "Tx_Time", Count(0, 255)},
    {"Alert_Information", "Rx_Time", Count(0, 255)},
    {"Alert_Information", "AnaChan", Count(0, 32767)},
    {"Alert_Information", "Set1", Count(0, 255)},
    {"Alert_Information", "Cycle", Count(0, 255)},
    {"Alert_Information", "DigiKind", Count(0, 255)},
    {"Alert_Information", "DigiChan", Count(0, 32767)},
    {"Alert_Information", "Digi_Time", Count(0, 255)},
    {"Alert_Information", "Digi_Tx_Time", Count(0, 255)},
    {"Alert_Information", "Digi_Rx_Time", Count(0, 255)},
    {"Alert_Information", "Digi_Set", Count(0, 255)},
    {"Alert_Information", "Digi_Cycle", Count(0, 255)},
    {"Alert_Information", "AloneTime", Count(0, 255)},
    {"Alert_Information", "AloneProTime", Count(0, 255)},
    {"Alert_Information", "AloneAck", Count(0, 255)},
    {"Alert_Information", "DigiAlarmRevEn", Count(0, 255)},
}};

constexpr std::array<std::string_view, 8> kCoordNames = {"LatiDegree",   "LatiMinInt",   "LatiMinMark",
                                                        "LatiKind",     "LongtiDegree", "LongtiMinInt",
                                                        "LongtiMinMark", "LongtiKind"};

std::string Number(double value, int decimals) {
    return decimals > 0 ? FormatFixed(value, decimals) : FormatGeneral(value);
}

// "%1 to %2" and "%1 or %2" in the user's language (English where the language file has no text).
constexpr int32_t kRangeKey = 99643;
constexpr int32_t kAlternativeKey = 99644;

std::string Phrase(int32_t key, const char* fallback, const std::string& first, const std::string& second) {
    std::string text = GetLanguageText(key);
    if (text.find("%1") == std::string::npos || text.find("%2") == std::string::npos) text = fallback;
    text.replace(text.find("%1"), 2, first);
    text.replace(text.find("%2"), 2, second);
    return text;
}

}  // namespace

double FieldRange::Nearest(double stored) const {
    if (Contains(stored)) return stored;
    if (outside) return *outside;
    return std::clamp(stored, low, high);
}

std::string FieldRange::Text() const {
    std::string text = Phrase(kRangeKey, "%1 to %2", Number(ToUser(low), decimals), Number(ToUser(high), decimals));
    if (none) text = Phrase(kAlternativeKey, "%1 or %2", text, Number(ToUser(*none), decimals));
    if (*unit != '\0') text += std::string(" ") + unit;
    return text;
}

std::string FieldRange::ValueText(double stored) const {
    std::string text = Number(ToUser(stored), decimals);
    if (*unit != '\0') text += std::string(" ") + unit;
    return text;
}

const FieldRange* FindFieldRange(std::string_view record, std::string_view field) {
    for (const auto& entry : kRanges) {
        if (entry.record == record && entry.field == field) return &entry.range;
    }
    return nullptr;
}

const FieldRange& GpsZoneCoordRange(GpsZoneRec::CoordPart part) {
    static const std::array<const FieldRange*, 8> ranges = [] {
        std::array<const FieldRange*, 8> found{};
        for (std::size_t i = 0; i < found.size(); ++i) found[i] = FindFieldRange("GpsZoneRec", kCoordNames[i]);
        return found;
    }();
    return *ranges[static_cast<std::size_t>(part) % ranges.size()];
}

const FieldRange* FindFieldEntryRange(std::string_view record, std::string_view field, std::size_t index) {
    if (record == "GpsZoneRec" && field == "Coord") {
        return index < kCoordNames.size() ? &GpsZoneCoordRange(static_cast<GpsZoneRec::CoordPart>(index)) : nullptr;
    }
    return FindFieldRange(record, field);
}

const NamedFieldRange* FieldRangesBegin() { return kRanges.data(); }
const NamedFieldRange* FieldRangesEnd() { return kRanges.data() + kRanges.size(); }
