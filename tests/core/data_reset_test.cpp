#include "core/data_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/default_channel.h"
#include "core/list_clipboard.h"
#include "core/program_records.h"
#include "core/record_bytes.h"
#include "platform/paths.h"
#include "support/temp_dir.h"

namespace {

// Every test starts from an empty codeplug in band 0 (UHF 400-480 MHz) with empty folders, and
// leaves the globals as it found them.
class DataResetTest : public ::testing::Test {
  protected:
    DataResetTest()
        : bandCode_(BandCode),
          bandText_(BandText),
          modelName_(ModelName),
          rxLow_(RxLowLimit),
          rxHigh_(RxHighLimit),
          txLow_(TxLowLimit),
          txHigh_(TxHighLimit) {
        UseBand(0, GetBandText(0));
        CurrentCodeplug = Codeplug{};
        DefaultChannel = ChannelData{};
    }

    ~DataResetTest() override {
        BandCode = bandCode_;
        BandText = bandText_;
        ModelName = modelName_;
        RxLowLimit = rxLow_;
        RxHighLimit = rxHigh_;
        TxLowLimit = txLow_;
        TxHighLimit = txHigh_;
        CurrentCodeplug = Codeplug{};
        DefaultChannel = ChannelData{};
        ListClipboard = ListClipboardData{};
        RadioRecordingList = {};
        RadioInfo = RadioInformation{};
        CurFileName = kUntitledFileName;
        IsNewFile = true;
        SetInitCodeplugLoader({});
        SetTodaySource({});
    }

    static void UseBand(int16_t code, const std::string& text) {
        BandCode = code;
        BandText = text;
        ASSERT_TRUE(SetBandLimits()) << text;
    }

    ScopedConfigDirs dirs_;

  private:
    int16_t bandCode_;
    std::string bandText_;
    std::string modelName_;
    std::array<double, 2> rxLow_, rxHigh_, txLow_, txHigh_;
};

template <class List>
std::vector<int> PresentPositions(const List& list) {
    std::vector<int> present;
    int position = 0;
    for (const auto& record : list) {
        if (record.Valid > 0) present.push_back(position);
        ++position;
    }
    return present;
}

// What the previous codeplug leaves behind: records present in every list, keys, zones, clipboard.
void MakeDirty() {
    Codeplug& cp = CurrentCodeplug;
    cp.ChannelList[9].Valid = 1;
    cp.ChannelList[9].Call_ID_Index = 4;
    cp.RadioIdList[4].Valid = 1;
    cp.ZoneList[3].Valid = 1;
    cp.ZoneList[3].Members.CH_Count = 2;
    cp.ScanLists[2].valid = 1;
    cp.ContactList[6].Valid = 1;
    cp.GroupCallList[1].Valid = 1;
    cp.RoamingChannelList[5].Valid = 1;
    cp.RoamingZoneList[7].Valid = 1;
    cp.AddressBook[0].Valid = 1;
    cp.SmsList2[3].Valid = 1;
    cp.CallLogList3[8].Valid = 1;
    cp.RecordingList[49999].Valid = 1;
    cp.RepeaterOffsetList[249] = 5.0;
    cp.EncryptCodeList[31].Code_N = 7;
    cp.AesKeyList[254].key_id = 3;
    cp.AesKeyList[254].EMG_Key = "00112233";
    cp.AesKeyList[254].Spare[0] = 1;
    cp.GpsZoneList[15].OnOff = 1;
    cp.GpsZoneList[15].Zone = 3;
    cp.GpsZoneList[15].GpsName = "Depot";
    cp.RadioSet.Option.VOX = 3;
    cp.RadioSet.Tone5.Codes[100].Valid = 1;
    RadioRecordingList[10].Valid = 1;
    ListClipboard.HasData.fill(true);
    IsNewFile = false;
    CurFileName = "/home/user/old.rdt";
}

TEST_F(DataResetTest, NewWithoutDefaultFilesGivesTheResetState) {
    MakeDirty();
    InitAllData();
    const Codeplug& cp = CurrentCodeplug;

    EXPECT_TRUE(IsNewFile);
    EXPECT_EQ(CurFileName, "new.rdt");
    for (const bool flag : ListClipboard.HasData) EXPECT_FALSE(flag);

    // Channels 1 and 2 from the built-in template at mid band; every other channel absent.
    EXPECT_EQ(PresentPositions(cp.ChannelList), (std::vector<int>{0, 1}));
    for (int i = 0; i < 2; ++i) {
        const ChannelData& channel = cp.ChannelList[i];
        EXPECT_EQ(channel.ID, i + 1);
        EXPECT_EQ(channel.RX_Fre, 440.0);
        EXPECT_EQ(channel.Dup, 0);
        EXPECT_EQ(channel.Offset_Fre, 0);
        EXPECT_EQ(channel.Type, 1);
        EXPECT_EQ(channel.Power, 2);
        EXPECT_EQ(channel.CC, 1);
        EXPECT_EQ(channel.ScanListSlot[7], 255);
    }
    EXPECT_EQ(cp.ChannelList[0].Name.text(), "CH001");
    EXPECT_EQ(cp.ChannelList[1].Name.text(), "CH002");
    EXPECT_EQ(cp.ChannelList[9].ID, 10);
    EXPECT_EQ(cp.ChannelList[9].Call_ID_Index, -1);
    EXPECT_EQ(cp.ChannelList[255].GroupID_Index, -1);

    // Contact 1 only: a group call "Contact 1", call ID 1, city "Unknown"; the others numbered.
    EXPECT_EQ(PresentPositions(cp.ContactList), (std::vector<int>{0}));
    const DigiContactData& contact = cp.ContactList[0];
    EXPECT_EQ(contact.Call_Type, 1);
    EXPECT_EQ(contact.Name.text(), "Contact 1");
    EXPECT_EQ(contact.City.text(), "Unknown");
    EXPECT_EQ(contact.Code, 1);
    EXPECT_EQ(contact.CallSign.text(), "");
    EXPECT_EQ(cp.ContactList[999].Code, 1000);
    EXPECT_EQ(cp.ContactList[6].Name.raw().front(), '\0');

    // Roaming channel 1 at mid band, roaming zone 1 holding it.
    EXPECT_EQ(PresentPositions(cp.RoamingChannelList), (std::vector<int>{0}));
    EXPECT_EQ(cp.RoamingChannelList[0].RX_Freq, 440.0);
    EXPECT_DOUBLE_EQ(cp.RoamingChannelList[0].TX_Freq, 439.9);
    EXPECT_EQ(cp.RoamingChannelList[0].WCName.text(), "Roam Channel 1");
    EXPECT_EQ(PresentPositions(cp.RoamingZoneList), (std::vector<int>{0}));
    EXPECT_EQ(cp.RoamingZoneList[0].Name.text(), "Roam Zone 1");
    EXPECT_EQ(cp.RoamingZoneList[0].RomaCH_Count, 1);
    EXPECT_EQ(cp.RoamingZoneList[0].RomaCH_Index[0], 0);
    EXPECT_EQ(cp.RoamingZoneList[63].ID, 64);

    // Nothing else present.
    EXPECT_TRUE(PresentPositions(cp.RadioIdList).empty());
    EXPECT_TRUE(PresentPositions(cp.ZoneList).empty());
    EXPECT_TRUE(PresentPositions(cp.GroupCallList).empty());
    EXPECT_TRUE(PresentPositions(cp.AddressBook).empty());
    EXPECT_TRUE(PresentPositions(cp.SmsList2).empty());
    EXPECT_TRUE(PresentPositions(cp.CallLogList3).empty());
    EXPECT_TRUE(PresentPositions(cp.RecordingList).empty());
    EXPECT_TRUE(PresentPositions(RadioRecordingList).empty());
    for (const auto& scan : cp.ScanLists) EXPECT_EQ(scan.valid, 0);
    EXPECT_EQ(RadioRecordingList[49999].ID, 50000);

    // New leaves no key or position-based zone of the previous codeplug behind.
    for (const auto& key : cp.AesKeyList) EXPECT_EQ(key, EMG_Code32{});
    for (const auto& zone : cp.GpsZoneList) EXPECT_EQ(zone, GpsZoneRec{});

    // Member lists empty, codes at their start values.
    EXPECT_EQ(cp.ZoneList[3].Members.CH_Count, 0);
    for (const int16_t member : cp.ZoneList[15].Members.Chs) EXPECT_EQ(member, -1);
    EXPECT_EQ(cp.ZoneList[0].CurWorkCH_Sub, 1);
    EXPECT_EQ(cp.ZoneList[15].ID, 16);
    EXPECT_EQ(cp.ScanLists[5].Timing.Scn_LookBackTimeA, 20);
    EXPECT_EQ(cp.ScanLists[5].Timing.Scn_LookBackTimeB, 30);
    EXPECT_EQ(cp.ScanLists[5].Timing.Scn_DwellTime, 31);
    EXPECT_EQ(cp.ScanLists[5].Members.CH_Index[31], -1);
    EXPECT_EQ(cp.GroupCallList[249].G_List[63], -1);
    EXPECT_EQ(cp.PrefabSmsList[42].NoteAdd, 42);
    EXPECT_EQ(cp.SmsList1[42].NoteAdd, 0);
    EXPECT_EQ(cp.RepeaterOffsetList[249], 0);
    for (const auto& code : cp.EncryptCodeList) EXPECT_EQ(code, (EMG_Code{65535, 65535}));
}

TEST_F(DataResetTest, SettingsTakeTheirStartValues) {
    MakeDirty();
    UseBand(33, GetBandText(33));
    InitAllData();
    const RadioSetData& set = CurrentCodeplug.RadioSet;

    EXPECT_EQ(set.ModelName.text(), "VR70M");
    EXPECT_EQ(set.DataVersion.text(), "V110");
    EXPECT_EQ(set.BandCode, 33);

    EXPECT_EQ(set.Tone5.UncodeToneLong, 70);
    // The values the pages show as they are, so that opening a page and OK change nothing.
    EXPECT_EQ(set.Tone5.UncodeTones.text(), "12345");
    EXPECT_EQ(set.Tone5.UncodeToneCount, 5);
    EXPECT_EQ(set.DTMF.DTMF_LOCKOUTTM, 0);
    EXPECT_EQ(set.DTMF.PTTID, 0);
    EXPECT_EQ(set.Option.UserRecordUpDate, 1);
    EXPECT_EQ(set.Option.MsgUpDate, 0);
    EXPECT_EQ(set.Tone5.ANI_InterChar, 13);
    EXPECT_EQ(set.Tone5.DecodeTime, 2);
    EXPECT_EQ(set.Tone5.Codes[1].ID, 1);
    EXPECT_EQ(set.Tone5.Codes[100].ID, 100);
    EXPECT_EQ(set.Tone5.Codes[100].Valid, 0);
    EXPECT_EQ(set.Tone5.Codes[100].ToneLong, 70);
    EXPECT_EQ(set.Tone5.DefineTone[0], 24000);
    EXPECT_EQ(set.Tone5.DefineTone[15], 9300);

    EXPECT_EQ(set.DTMF.DTMFID.raw(), "000");
    EXPECT_EQ(set.DTMF.InterCode, 14);
    EXPECT_EQ(set.DTMF.DTMFSpeed, 1);
    EXPECT_EQ(set.DTMF.DTMFCodes[15].Length, 0);

    EXPECT_EQ(set.Tone2.Decode_FirstTone, 321.7);
    EXPECT_EQ(set.Tone2.Decode_SecondTone, 928.1);
    EXPECT_EQ(set.Tone2.EncodeList[24].ID, 24);
    EXPECT_EQ(CurrentCodeplug.Tone2DecodeList[0].ID, 0);
    EXPECT_EQ(CurrentCodeplug.Tone2DecodeList[15].ID, 15);

    EXPECT_EQ(set.Option.VOX, 0);
    EXPECT_EQ(set.Option.VOX_Delay, 10);
    EXPECT_EQ(set.Option.PF[9], 9);
    EXPECT_EQ(set.Option.TalkVoiceDelay, 50);
    EXPECT_EQ(set.Option.MsgUpDateId, 1);
    EXPECT_EQ(set.Option.ProgramPassWord.raw(), "    ");

    const AlertToneNotes& melodies = CurrentCodeplug.AlertToneSet;
    EXPECT_EQ(melodies[0].Freq, 1000);
    EXPECT_EQ(melodies[1].Freq, 0);
    EXPECT_EQ(melodies[14].Freq, 3000);
    EXPECT_EQ(melodies[13].Time, 100);

    const APRS_Information& aprs = CurrentCodeplug.AprsInfo;
    EXPECT_EQ(aprs.AprsTxFreq, 145.0);
    EXPECT_EQ(aprs.AprsDcs, 17);
    EXPECT_EQ(aprs.LongtiDegree, 113);
    EXPECT_EQ(aprs.GateAdd.text(), "WIDE1-1,WIDE2-1");
    EXPECT_EQ(aprs.GpsIcon.text(), "[");

    EXPECT_EQ(set.Alert.DigiChan, 1);
    EXPECT_EQ(set.Alert.Digi_Rx_Time, 31);
    EXPECT_EQ(set.Alert.AlertTones[4].Num, 3);
    EXPECT_EQ(set.Alert.AlertTones[4].Freq[12], 250);
    EXPECT_EQ(set.Alert.AlertTones[4].Freq[13], 0);
    EXPECT_EQ(set.Alert.AlertTones[4].Time[13], 10);

    std::vector<int> menuTypes;
    for (const auto& key : set.OneKey.OneKeyList) menuTypes.push_back(key.MenuType);
    EXPECT_EQ(menuTypes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2, 3, 4, 5}));
    EXPECT_EQ(set.OneKey.OneKeyList[17].Call_ID_Index, -1);
    EXPECT_EQ(set.OneKey.StatusList[31].ID, 32);
}

// The channels and the roaming channel sit at the middle of their band slot; the APRS frequency is
// 145 MHz, or the band edge nearest to it.
TEST_F(DataResetTest, DefaultChannelsSitAtTheMiddleOfTheirBandSlot) {
    const struct {
        int16_t code;
        std::string text;
        double channel1;
        double channel2;
        double aprs;
    } cases[] = {
        {0, GetBandText(0), 440.0, 440.0, 400.0},
        {34, GetBandText(34), 155.0, 155.0, 145.0},  // split receive/transmit band of one family
        {64, GetBandText(64), 77.0, 77.0, 88.0},
        {0, "UHF{400 - 480 MHz}VHF{136 - 174 MHz}", 440.0, 155.0, 145.0},
    };
    for (const auto& c : cases) {
        UseBand(c.code, c.text);
        InitAllData();
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CurrentCodeplug.ChannelList[0].RX_Fre, c.channel1);
        EXPECT_EQ(CurrentCodeplug.ChannelList[1].RX_Fre, c.channel2);
        EXPECT_EQ(CurrentCodeplug.RoamingChannelList[0].RX_Freq, c.channel1);
        EXPECT_EQ(CurrentCodeplug.AprsInfo.AprsTxFreq, c.aprs);
        EXPECT_EQ(CurrentCodeplug.RadioSet.BandCode, c.code);
    }
}

// Resets build each record they leave present from the current one: what they do not name survives
// New there. A record they mark absent keeps nothing.
TEST_F(DataResetTest, FieldsTheResetDoesNotNameSurviveOnlyInRecordsItLeavesPresent) {
    Codeplug& cp = CurrentCodeplug;
    cp.RadioSet.Option.BlueToothOn = 1;
    cp.RadioSet.Option.BhtPinCode = "123456";
    cp.RadioSet.Option.VoiceCtrl_3_bit6 = 1;
    cp.RadioSet.Option.Spare[136] = 0x42;
    cp.RadioSet.Tone5.Spare[0] = 0x43;
    cp.RadioSet.Tone5.PttIdBegin.Tones = "12345";
    cp.RadioSet.Tone5.PttIdBegin.Valid = 1;
    cp.RadioSet.Tone5.Codes[7].ToneShow = "Kill";
    cp.RadioSet.DTMF.Spare[11] = 0x44;
    cp.RadioSet.Tone2.EncodeList[3].Spare[0] = 0x45;
    cp.RadioSet.Alert.DigiContact.ID = 77;
    cp.RadioSet.Alert.DigiContact.Valid = 1;
    cp.RadioSet.Alert.DigiContact.CallSign = "BG7ABC";
    cp.RadioSet.Alert.DigiContact.Remarks = "desk";
    cp.RadioSet.Alert.DigiContact.Name = "Boss";
    cp.AprsInfo.Spare[68] = 0x46;
    cp.ChannelList[20].Name = "Kept";
    cp.ChannelList[20].RX_Fre = 433.0;
    cp.ZoneList[2].Spare3[63] = 0x47;
    cp.ScanLists[1].reserved_Name = "x";
    cp.ScanLists[1].Members.Zone_Index[0] = 5;
    cp.RoamingChannelList[3].WCName = "Far";
    cp.RoamingZoneList[3].Name = "Zone far";
    cp.RadioIdList[0].Code = 1234567;
    cp.ContactList[5].Spare[0] = 0x48;
    cp.SmsList1[0].Context = "hello";
    cp.RecordingDataList[3].Data = {1, 2, 3};

    InitAllData();

    EXPECT_EQ(cp.RadioSet.Option.BlueToothOn, 1);
    EXPECT_EQ(cp.RadioSet.Option.BhtPinCode.text(), "123456");
    EXPECT_EQ(cp.RadioSet.Option.VoiceCtrl_3_bit6, 1);
    EXPECT_EQ(cp.RadioSet.Option.Spare[136], 0x42);
    EXPECT_EQ(cp.RadioSet.Tone5.Spare[0], 0x43);
    EXPECT_EQ(cp.RadioSet.DTMF.Spare[11], 0x44);
    EXPECT_EQ(cp.RadioSet.Alert.DigiContact.ID, 77);
    EXPECT_EQ(cp.RadioSet.Alert.DigiContact.Valid, 1);
    EXPECT_EQ(cp.RadioSet.Alert.DigiContact.CallSign.text(), "BG7ABC");
    EXPECT_EQ(cp.RadioSet.Alert.DigiContact.Remarks.text(), "desk");
    EXPECT_EQ(cp.RadioSet.Alert.DigiContact.Name.text(), "");
    EXPECT_EQ(cp.AprsInfo.Spare[68], 0x46);

    // Absent records: the 5-Tone PTT-ID codes and code names, channels, zones, scan lists, roaming
    // channels and zones, radio IDs, contacts, messages and recordings.
    EXPECT_EQ(cp.RadioSet.Tone5.PttIdBegin, Tone5Infomation{});
    EXPECT_EQ(cp.RadioSet.Tone5.Codes[7].ToneShow.text(), "");
    EXPECT_EQ(cp.RadioSet.Tone2.EncodeList[3].Spare[0], 0);
    EXPECT_EQ(cp.ChannelList[20].Name.text(), "");
    EXPECT_EQ(cp.ChannelList[20].RX_Fre, 0.0);
    EXPECT_EQ(cp.ZoneList[2].Spare3[63], 0);
    EXPECT_EQ(cp.ScanLists[1].reserved_Name.text(), "");
    EXPECT_EQ(cp.ScanLists[1].Members.Zone_Index[0], 0);
    EXPECT_EQ(cp.RoamingChannelList[3].WCName.text(), "");
    EXPECT_EQ(cp.RoamingZoneList[3].Name.text(), "");
    EXPECT_EQ(cp.RadioIdList[0].Code, 0);
    EXPECT_EQ(cp.ContactList[5].Spare[0], 0);
    EXPECT_EQ(cp.SmsList1[0].Context.text(), "");
    EXPECT_EQ(cp.RecordingDataList[3].Data, (std::vector<uint8_t>{}));
}

// The default channel's other fields reach channels 1 and 2; their frequencies are the band's.
TEST_F(DataResetTest, ChannelsComeFromDefaultIni) {
    ChannelData stored;
    stored.RX_Fre = 450.0;
    stored.Dup = 1;
    stored.Offset_Fre = 5.0;
    stored.Power = 3;
    stored.Spare[0] = 0x21;
    std::vector<uint8_t> bytes;
    EncodeRecord(stored, bytes);
    dirs_.userDir().write("Default.ini", std::string(bytes.begin(), bytes.end()));

    InitAllData();

    for (int i = 0; i < 2; ++i) {
        const ChannelData& channel = CurrentCodeplug.ChannelList[i];
        EXPECT_EQ(channel.RX_Fre, 440.0);
        EXPECT_EQ(channel.Dup, 0);
        EXPECT_EQ(channel.Offset_Fre, 0);
        EXPECT_EQ(channel.Power, 3);
        EXPECT_EQ(channel.Spare[0], 0x21);
        EXPECT_EQ(channel.Valid, 1);
    }
    EXPECT_EQ(DefaultChannel.RX_Fre, 450.0);
    EXPECT_EQ(DefaultChannel.Dup, 1);
}

TEST_F(DataResetTest, DefaultCodeplugLoaderGetsTheModelFileAfterTheResets) {
    std::vector<std::filesystem::path> calls;
    int presentChannels = -1;
    SetInitCodeplugLoader([&](const std::filesystem::path& modelFile, const std::filesystem::path& fallback) {
        calls.push_back(modelFile);
        calls.push_back(fallback);
        presentChannels = static_cast<int>(PresentPositions(CurrentCodeplug.ChannelList).size());
        CurrentCodeplug.ChannelList[5].Valid = 1;  // what a loaded file would bring
    });
    UseBand(32, GetBandText(32));

    InitAllData();

    const auto init = ProgramDir() / "Init";
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], init / "VR70M_32.rdt");
    EXPECT_EQ(calls[1], init / "PM41QS_0.rdt");
    EXPECT_EQ(presentChannels, 2);
    EXPECT_EQ(CurrentCodeplug.ChannelList[5].Valid, 1);

    // A model name from the radio never leads out of the folder.
    ModelName = "../../etc/x";
    calls.clear();
    LoadInitCodeplug();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].empty());
    EXPECT_EQ(calls[1], init / "PM41QS_0.rdt");
}

// The import staging copy runs the resets on its own codeplug; the current one stays as it is.
TEST_F(DataResetTest, ResetsWorkOnTheCodeplugTheyAreGiven) {
    MakeDirty();
    const Codeplug before = CurrentCodeplug;
    Codeplug staging;
    staging.ContactList[3].Valid = 1;

    ResetChannels(staging);
    ResetContacts(staging);
    ResetZones(staging);
    ResetScanLists(staging);
    ResetOptionsAprsRoaming(staging);
    ResetScanTiming(staging, -1);
    ResetScanTiming(staging, 16);

    EXPECT_TRUE(CurrentCodeplug == before);
    EXPECT_EQ(PresentPositions(staging.ContactList), (std::vector<int>{0}));
    EXPECT_EQ(PresentPositions(staging.ChannelList), (std::vector<int>{0, 1}));
    EXPECT_EQ(staging.ScanLists[15].Timing.Scn_DropoutDelay, 31);
}

TEST_F(DataResetTest, RadioInfoStartsFromToday) {
    SetTodaySource([] { return std::chrono::year{2024} / 3 / 7; });
    RadioInfo.UserCode = 5;
    RadioInfo.AreaCode = "86";
    RadioInfo.DealerCode = "Dealer";

    InitRadioInfo();

    EXPECT_EQ(RadioInfo.RadioFre, 0);
    EXPECT_EQ(RadioInfo.SerialNum.text(), "2024030700000001");
    for (const auto* date :
         {&RadioInfo.MaintainDate, &RadioInfo.ManufactureDate, &RadioInfo.StockDate, &RadioInfo.SellDate}) {
        EXPECT_EQ(date->text(), "2024-03-07");
    }
    EXPECT_EQ(RadioInfo.ManufactureGroup.text(), "03-1-E-1");
    EXPECT_EQ(RadioInfo.UserCode, 0);
    EXPECT_EQ(RadioInfo.DealerCode.raw().front(), '\0');
    EXPECT_EQ(RadioInfo.DealerCode.text(), "");
    EXPECT_EQ(RadioInfo.MaintainRemark.text(), "");
    EXPECT_EQ(RadioInfo.SellMan.text(), "");
    EXPECT_EQ(RadioInfo.AreaCode, "");
    EXPECT_EQ(RadioInfo.RadioTypeStr, "VR70M");

    // Without a source the system clock gives a date of the same form.
    SetTodaySource({});
    InitRadioInfo();
    EXPECT_EQ(RadioInfo.SellDate.text().size(), 10u);
    EXPECT_EQ(RadioInfo.SerialNum.text().substr(8), "00000001");
}

}  // namespace
