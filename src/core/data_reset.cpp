#include "core/data_reset.h"

#include <cstdio>
#include <ctime>
#include <string_view>
#include <utility>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/default_channel.h"
#include "core/freq_codec.h"
#include "core/list_blanks.h"
#include "core/list_clipboard.h"
#include "core/program_records.h"
#include "platform/paths.h"

std::string CurFileName = kUntitledFileName;
bool IsNewFile = true;

namespace {

// A text of one NUL character: the field reads as empty.
constexpr std::string_view kNul("\0", 1);
constexpr std::string_view kNewFiveToneId = "12345";
constexpr double kNewAprsFrequency = 145.0;

InitCodeplugLoader& Loader() {
    static InitCodeplugLoader loader;
    return loader;
}

TodaySource& Today() {
    static TodaySource source;
    return source;
}

std::chrono::year_month_day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::chrono::year_month_day{};
    return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

// A record the reset marks absent is cleared whole before the reset's own fields: a new codeplug
// holds nothing of the last one, not even in slots no window shows.
template <class Record>
void ClearAbsent(Record& record, std::size_t position) {
    record = Record{};
    record.ID = static_cast<decltype(record.ID)>(position + 1);
    record.Valid = 0;
}

template <class List>
void ClearAbsentRecords(List& list) {
    for (std::size_t k = 0; k < list.size(); ++k) ClearAbsent(list[k], k);
}

// A list keeping only the slots written, every record absent: no slot stored, each reads as its blank.
template <class List>
void ResetSparseList(List& list) {
    list = List{};
}

}  // namespace

void InitAllData() {
    Codeplug& cp = CurrentCodeplug;
    ClearListClipboard();
    IsNewFile = true;
    CurFileName = kUntitledFileName;
    InitModelInfo(cp);
    InitFiveToneDefault(cp);
    ResetDtmfSettings(cp);
    ResetTwoToneSettings(cp);
    ResetOptionsAprsRoaming(cp);
    ResetAlarmSettings(cp);
    ResetOneTouchSettings(cp);
    ResetEncryptCodes(cp);
    ResetChannels(cp);
    ResetRadioIds(cp);
    ResetZones(cp);
    ResetScanLists(cp);
    ResetAddressBook(cp);
    ResetContacts(cp);
    ResetCallLogs(cp);
    ResetMessageLists(cp);
    ResetRecordings(cp);
    ResetRadioRecordings();
    ResetGroupCallLists(cp);
    ResetRepeaterOffsets(cp);
    ClearAesKeys(cp);
    ClearGpsZones(cp);
    LoadInitCodeplug();
}

void InitModelInfo(Codeplug& cp) {
    cp.RadioSet.ModelName = "VR70M";
    cp.RadioSet.DataVersion = "V110";
    cp.RadioSet.BandCode = ::BandCode;
}

void InitFiveToneDefault(Codeplug& cp) {
    Tone5Data tone5 = cp.RadioSet.Tone5;
    tone5.Ptt_ID = 0;
    tone5.UncodeAck = 0;
    tone5.UncodeToneSet = 0;
    // A five-digit own ID, as the 5-Tone editor requires before it takes OK.
    tone5.UncodeToneCount = static_cast<uint8_t>(kNewFiveToneId.size());
    tone5.UncodeToneLong = 70;
    tone5.UncodeTones = kNewFiveToneId;
    tone5.EncodeDelay = 20;
    tone5.EndTM = 20;
    tone5.LockOutTM = 10;
    tone5.UncodeResetTime = 0;
    tone5.FirstDelay = 20;
    tone5.Beep = 0;
    tone5.ANI_InterChar = 13;
    tone5.StopTimeCode = 0;
    tone5.StopTime = 20;
    tone5.DecodeTime = 2;
    tone5.FirstDelayAfterStop = 0;
    for (auto& info : tone5.InfoCode.items) {
        info.CodeType = 0;
        info.UncodeAck = 0;
        info.ToneCount = 0;
        info.Tones = kNul;
        info.ToneShow = kNul;
    }
    tone5.PttIdBegin = Tone5Infomation{};
    tone5.PttIdEnd = Tone5Infomation{};
    for (int number = tone5.Codes.kFirst; number <= tone5.Codes.kLast; ++number) {
        Tone5Infomation& code = tone5.Codes[number];
        ClearAbsent(code, static_cast<std::size_t>(number - 1));
        code.CodeType = 0;
        code.ToneSet = 0;
        code.ToneCount = 0;
        code.ToneLong = 70;
        code.Tones = "";
        code.ToneShow = kNul;  // the last codeplug's code names go with its codes
    }
    // The tones of the ZVEI1 standard, digits 0-9 and A-F, in 0.1 Hz.
    tone5.DefineTone = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                        20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
    cp.RadioSet.Tone5 = tone5;
}

void ResetDtmfSettings(Codeplug& cp) {
    DTMFData& dtmf = cp.RadioSet.DTMF;
    auto clear = [](DTMFInfomation& code) {
        code.Code = "";
        code.Length = 0;
    };
    for (auto& code : dtmf.DTMFCodes) clear(code);
    clear(dtmf.PttIdBegin);
    clear(dtmf.PttIdEnd);
    clear(dtmf.RemoteKill);
    clear(dtmf.RemoteStun);
    dtmf.InterCode = 14;
    dtmf.GroupCode = 10;
    dtmf.UncodeAck = 0;
    dtmf.DTMF_TM = 20;
    dtmf.EncodeDelay = 20;
    dtmf.DTMF_DECTM = 0;
    dtmf.DTMFID = std::string_view("000\0", 4);  // the field keeps "000"
    dtmf.DTMF_Beep = 0;
    dtmf.DTMF_ENDTM = 20;
    // Off, as the page offers them: no pause fits a reset time of 0, and PTT-ID is on or off.
    dtmf.DTMF_LOCKOUTTM = 0;
    dtmf.DTMFSpeed = 1;
    dtmf.PTTID = 0;
    dtmf.D_Code = 10;
}

void ResetTwoToneSettings(Codeplug& cp) {
    Tone2Data tone2 = cp.RadioSet.Tone2;
    tone2.Decode_FirstTone = 321.7;
    tone2.Decode_SecondTone = 928.1;
    tone2.Decode_ACK = 0;
    tone2.Tone1 = 5;
    tone2.Tone2 = 5;
    tone2.LongTone = 10;
    tone2.Interval = 0;
    tone2.ResetTime = 0;
    tone2.Beep = 0;
    tone2.DecodeType = 0;
    for (int number = tone2.EncodeList.kFirst; number <= tone2.EncodeList.kLast; ++number) {
        Tone2Infomation& entry = tone2.EncodeList[number];
        ClearAbsent(entry, static_cast<std::size_t>(number - 1));
        entry.FirstTone = 0;
        entry.SecondTone = 0;
        entry.ToneShow = "";
    }
    cp.RadioSet.Tone2 = tone2;

    int16_t position = 0;
    for (auto& entry : cp.Tone2DecodeList) {
        entry = tone2_Decode{};
        entry.ID = position++;  // 0-based, unlike the encode entries
        entry.FirstTone = 0;
        entry.SecondTone = 0;
        entry.Decode_ACK = 0;
        entry.ToneShow = "";
    }
}

void ResetOptionsAprsRoaming(Codeplug& cp) {
    // Options up to the programming password; the later ones keep their values.
    ModeSetting option = cp.RadioSet.Option;
    option.Beep = 0;
    option.AutoPowerOff = 0;
    option.TOT = 0;
    option.Language = 0;
    option.SQL1 = 0;
    option.PowerSave = 0;
    option.VOX = 0;
    option.VOX_Delay = 10;
    option.MicLevel = 1;
    for (std::size_t key = 0; key < option.PF.size(); ++key) option.PF[key] = static_cast<int16_t>(key);
    option.STE_Type = 0;
    option.STE_Freq = 0;
    option.GroupTalkHold = 1;
    option.PersonTalkHold = 1;
    option.PreWave = 0;
    option.Preamble = 0;
    option.Work_Zone1 = 0;
    option.Record_En = 0;
    option.FailAlarm = 0;
    option.MonType = 0;
    option.Gps = 0;
    option.TBST = 0;
    option.CallRing = 0;
    option.TmZone = 0;
    option.TalkTips = 0;
    option.OverVoice = 0;
    option.VoxHeadset = 0;
    option.SqOnVoice = 0;
    option.MaxVol = 0;
    option.DigiStunKillEn = 0;
    option.RemoteMoniEn = 0;
    option.GpsReplyEn = 0;
    option.ManDownWait = 0;
    option.EnSoundEffect = 0;
    option.EarMaxVol = 0;
    option.TalkVoiceDelay = 50;
    option.GpsUpDate = 1;
    option.GpsUpDateTime = 60;
    option.GpsUpDateId = 1;
    option.GpsUpDateAttr = 0;
    option.GpsMode = 0;
    option.MsgOacsuSet = 0;
    option.UserRecordUpDate = 1;
    option.UserRecordUpDateTime = 60;
    option.UserRecordUpDateId = 1;
    option.UserRecordUpDateAttr = 0;
    option.CurSendUserRecord = 0;
    option.MsgUpDate = 0;  // the settings page holds it and UserRecordUpDate exclusive
    option.MsgUpDateTime = 60;
    option.MsgUpDateId = 1;
    option.MsgUpDateAttr = 0;
    option.CurSendUpDateMsg = 0;
    option.UserRecordUpDateCH = 0;
    option.MsgUpDateCH = 0;
    option.WtRecordNote = 0;
    option.GpsUpDateChan = 0;
    option.SoundMode = 0;
    option.SmsFormat = 0;
    option.StartNoteEn = 0;
    option.ChanNoteEn = 0;
    option.ProgramPassWord = "";
    cp.RadioSet.Option = option;

    // Three melodies of five notes: notes 0, 2 and 4 sound at 1000, 2000 or 3000 Hz, 1 and 3 are pauses.
    for (std::size_t melody = 0; melody < 3; ++melody) {
        for (std::size_t note = 0; note < 5; ++note) {
            Opt_Freq_Time& entry = cp.AlertToneSet[melody * 5 + note];
            entry.Freq = note % 2 == 0 ? static_cast<int32_t>(1000 * (melody + 1)) : 0;
            entry.Time = 100;
        }
    }

    APRS_Information& aprs = cp.AprsInfo;
    aprs.AprsUpDate = 0;
    // 145 MHz, or the nearest edge of a band that does not hold it.
    aprs.AprsTxFreq = CheckFreqInBand(kNewAprsFrequency, 0, false);
    aprs.AprsTxDelay = 0;
    aprs.AprsTxCdt = 0;
    aprs.AprsCtc = 0;
    aprs.AprsDcs = 17;
    aprs.AprsTxSpace = 0;
    aprs.AprsFixTime = 0;
    aprs.AprsBeep = 0;
    aprs.FixPoinsion = 0;
    aprs.LatiDegree = 23;
    aprs.LatiMinInt = 0;
    aprs.LatiMinMark = 0;
    aprs.LatiKind = 0;
    aprs.LongtiDegree = 113;
    aprs.LongtiMinInt = 0;
    aprs.LongtiMinMark = 0;
    aprs.LongtiKind = 0;
    aprs.DestAdd = "APZX10";
    aprs.DestId = 0;
    aprs.SourceAdd = "N0CALL";
    aprs.SourceId = 0;
    aprs.GateAdd = "WIDE1-1,WIDE2-1";
    aprs.GpsTable = "/";
    aprs.GpsIcon = "[";
    aprs.AprsTxText = "APRSCN";
    aprs.AprsTxPower = 0;
    aprs.AprsPrewave = 0;

    // Absent roaming channels and zones are cleared whole: the file stores every slot, and a new
    // codeplug must not hand on the last one's frequencies, names and members.
    for (auto& channel : cp.RoamingChannelList) channel = Wander_Channel{};
    Wander_Channel& roamChannel = cp.RoamingChannelList[0];
    roamChannel.Valid = 1;
    roamChannel.RX_Freq = BandSlotMiddle(0);
    roamChannel.TX_Freq = roamChannel.RX_Freq - 0.1;
    roamChannel.Slot = 0;
    roamChannel.CC = 0;
    roamChannel.WCName = "Roam Channel 1";

    for (std::size_t k = 0; k < cp.RoamingZoneList.size(); ++k) {
        RomaZone& zone = cp.RoamingZoneList[k];
        // The zone made present keeps its spare bytes, as every present record of a reset does.
        const auto spare = k == 0 ? zone.Spare : decltype(zone.Spare){};
        zone = RomaZone{};
        zone.ID = static_cast<int16_t>(k + 1);
        zone.Spare = spare;
    }
    RomaZone& roamZone = cp.RoamingZoneList[0];
    roamZone.Valid = 1;
    roamZone.Name = "Roam Zone 1";
    roamZone.RomaCH_Count = 1;
    roamZone.RomaCH_Index[0] = 0;  // roaming channel 1

    aprs.DigiUpId = 0;
    aprs.DigiUpAttr = 0;
    aprs.DigiUpChan.fill(0);
    aprs.DigiAprsSlot.fill(0);
}

void ResetAlarmSettings(Codeplug& cp) {
    Alert_Information alert = cp.RadioSet.Alert;
    alert.AnaKind = 0;
    alert.ToneType = 0;
    alert.Tone_ID = 0;
    alert.Time = 20;
    alert.Tx_Time = 31;
    alert.Rx_Time = 31;
    alert.AnaChan = 0;
    alert.Set1 = 0;
    alert.Cycle = 0;
    alert.DigiKind = 0;
    alert.DigiChan = 1;
    alert.Digi_Time = 20;
    alert.Digi_Tx_Time = 31;
    alert.Digi_Rx_Time = 31;
    alert.Digi_Set = 0;
    alert.Digi_Cycle = 0;
    alert.AloneTime = 0;
    alert.AloneProTime = 0;
    alert.AloneAck = 0;
    alert.DigiAlarmRevEn = 0;
    alert.DigiContact.Call_Type = 0;
    alert.DigiContact.Name = "";
    alert.DigiContact.City = "";
    alert.DigiContact.Code = 0;
    alert.DigiContact.Ring = 0;
    alert.SMS_Str = "";
    alert.D_Stun_Str = "";
    alert.D_Kill_Str = "";
    alert.D_Awake_Str = "";
    // Each alarm tone: three times 2500 Hz for 100 ms with pauses between.
    for (auto& tone : alert.AlertTones) {
        tone.Num = 3;
        tone.Space = 0;
        for (std::size_t step = 0; step < tone.Freq.size(); ++step) {
            tone.Freq[step] = step % 2 == 0 ? 250 : 0;
            tone.Time[step] = 10;
        }
    }
    cp.RadioSet.Alert = alert;
}

void ResetOneTouchSettings(Codeplug& cp) {
    OneKeySettings& oneKey = cp.RadioSet.OneKey;
    for (auto& call : oneKey.QuickCalls) {
        call.Kind = 0;
        call.Call_ID = 0;
    }
    int16_t number = 0;
    for (auto& status : oneKey.StatusList) {
        status = StatusInformation{};
        status.ID = ++number;
        status.Content = "";
    }
    for (std::size_t position = 0; position < oneKey.OneKeyList.size(); ++position) {
        OneKey& entry = oneKey.OneKeyList[position];
        entry.Kind = 0;
        entry.MenuType = static_cast<int16_t>(position % 13 + 1);
        entry.CallAttr = 1;
        entry.CallList = 0;
        entry.CallKind = 0;
        entry.Content_ID = 0;
        entry.Call_ID_Index = -1;
        entry.Content_Index = -1;
    }
}

void ResetEncryptCodes(Codeplug& cp) {
    for (auto& code : cp.EncryptCodeList) {
        code.Code_N = 65535;
        code.Code_E = 65535;
    }
}

void ResetChannels(Codeplug& cp) {
    LoadDefaultChannel();
    ClearAbsentRecords(cp.ChannelList);
    ClearChannelList(cp);
    // A single-family band has the same limits in both slots, so both channels then share a frequency.
    CreateDefaultChannel(cp, 1, BandSlotMiddle(0), 0, 0);
    CreateDefaultChannel(cp, 2, BandSlotMiddle(1), 0, 0);
}

void ClearChannelList(Codeplug& cp) {
    for (std::size_t k = 0; k < cp.ChannelList.size(); ++k) {
        ChannelData& channel = cp.ChannelList[k];
        channel.ID = static_cast<int16_t>(k + 1);
        channel.Valid = 0;
        channel.Call_ID_Index = -1;
        channel.GroupID_Index = -1;
    }
}

void ResetScanTiming(Codeplug& cp, int32_t position) {
    Scan* scan = cp.ScanLists.Find(position);
    if (!scan) return;
    ScanTiming timing = scan->Timing;
    timing.Scn_Mode = 0;
    timing.Scn_PriorityCh = 0;
    timing.Scn_PriorityCH1 = 0;
    timing.Scn_PriorityCH2 = 0;
    timing.Scn_RevertCh = 0;
    timing.Scn_LookBackTimeA = 20;
    timing.Scn_LookBackTimeB = 30;
    timing.Scn_DropoutDelay = 31;
    timing.Scn_DwellTime = 31;
    scan->Timing = timing;
}

void ResetRadioIds(Codeplug& cp) { ClearAbsentRecords(cp.RadioIdList); }

void ResetZones(Codeplug& cp) {
    ClearAbsentRecords(cp.ZoneList);
    for (auto& zone : cp.ZoneList) {
        zone.Members.CH_Count = 0;
        zone.Members.Chs.fill(-1);
        zone.CurWorkCH = 0;
        zone.CurWorkCH_Sub = 1;
        zone.ZoneName = "";
    }
}

void ResetScanLists(Codeplug& cp) {
    for (std::size_t position = 0; position < cp.ScanLists.size(); ++position) {
        Scan& scan = cp.ScanLists[position];
        scan = Scan{};
        scan.id = static_cast<int16_t>(position + 1);
        scan.valid = 0;
        scan.name = "";
        ResetScanTiming(cp, static_cast<int32_t>(position));
        scan.Members.cH_Count = 0;
        scan.Members.CH_Index.fill(-1);
    }
}

void ResetAddressBook(Codeplug& cp) {
    ResetSparseList(cp.AddressBook);
}

void ResetContacts(Codeplug& cp) {
    // Contact 1 stays present and keeps the bytes the reset does not name; every other slot is cleared.
    DigiContactData first = std::as_const(cp.ContactList)[0];
    ResetSparseList(cp.ContactList);
    ClearContactSlot(first, 0);
    first.Valid = 1;
    first.Call_Type = 1;  // group call
    first.Name = "Contact 1";
    first.City = "Unknown";
    first.Ring = 0;
    cp.ContactList[0] = first;
}

void ResetCallLogs(Codeplug& cp) {
    ResetSparseList(cp.CallLogList1);
    ResetSparseList(cp.CallLogList2);
    ResetSparseList(cp.CallLogList3);
}

void ResetMessageLists(Codeplug& cp) {
    ResetSparseList(cp.SmsList1);
    ResetSparseList(cp.SmsList2);
    ResetSparseList(cp.SmsList3);
    ResetSparseList(cp.PrefabSmsList);
}

void ResetRecordings(Codeplug& cp) {
    ResetSparseList(cp.RecordingList);
    ResetSparseList(cp.RecordingDataList);
}

void ResetRadioRecordings() {
    ResetSparseList(RadioRecordingList);
    ResetSparseList(RadioRecordingDataList);
}

void ResetGroupCallLists(Codeplug& cp) {
    ResetSparseList(cp.GroupCallList);
}

void ResetRepeaterOffsets(Codeplug& cp) {
    for (auto& offset : cp.RepeaterOffsetList) offset = 0;
}

void ClearAesKeys(Codeplug& cp) {
    cp.AesKeyList = {};
}

void ClearGpsZones(Codeplug& cp) {
    for (auto& zone : cp.GpsZoneList) zone = GpsZoneRec{};
}

void LoadInitCodeplug() {
    const InitCodeplugLoader& loader = Loader();
    if (!loader) return;
    const std::filesystem::path folder = ProgramDir() / "Init";
    const std::string fileName = ModelName + "_" + std::to_string(::BandCode) + ".rdt";
    // The model name comes from the radio; it must not lead the path out of the folder.
    const bool plainName = fileName.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
    loader(plainName ? folder / fileName : std::filesystem::path(), folder / "PM41QS_0.rdt");
}

void SetInitCodeplugLoader(InitCodeplugLoader loader) { Loader() = std::move(loader); }

void InitRadioInfo() {
    const TodaySource& source = Today();
    const std::chrono::year_month_day today = source ? source() : LocalToday();
    const int year = static_cast<int>(today.year());
    const unsigned month = static_cast<unsigned>(today.month());
    const unsigned day = static_cast<unsigned>(today.day());

    char serial[32];
    std::snprintf(serial, sizeof serial, "%04d%02u%02u00000001", year, month, day);
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", year, month, day);
    char group[32];
    std::snprintf(group, sizeof group, "%02u-1-E-1", month);

    RadioInformation& info = RadioInfo;
    info.RadioFre = 0;
    info.SerialNum = serial;
    info.MaintainDate = date;
    info.ManufactureDate = date;
    info.StockDate = date;
    info.SellDate = date;
    info.ManufactureGroup = group;
    info.UserCode = 0;
    info.MaintainRemark = kNul;
    info.DealerCode = kNul;
    info.SellMan = kNul;
    info.AreaCode.clear();
    info.RadioTypeStr = "VR70M";
}

void SetTodaySource(TodaySource source) { Today() = std::move(source); }
