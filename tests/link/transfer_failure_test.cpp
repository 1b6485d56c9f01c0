// Transfers that fail: a radio of another model, of another band on a write, with a band code
// this program does not know, silent, hung up mid-transfer, or a port that cannot be opened. Each
// shows its texts, leaves the user's data as they were and ends idle; a second transfer cannot
// start while one runs. A write whose image fails to build, in any of its builders, ends through
// "END" before any block is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "link/transfer_fixture.h"

namespace {

using Fault = RadioEmulator::FaultAction;

enum class Start { Read, Write, Information };

class TransferFailureTest : public TransferFixture {
  protected:
    bool Run(Start start) {
        switch (start) {
            case Start::Read:
                return StartProgramRead(progress_);
            case Start::Write:
                return StartProgramWrite(progress_, timeCheck_);
            case Start::Information:
                return StartRadioInfoRead();
        }
        return false;
    }

    RecordingProgress progress_;
    AnsweringTimeCheck timeCheck_;
};

TEST_F(TransferFailureTest, TheIdentityCheckRefusesTheRadioBeforeAnythingIsTaken) {
    struct Case {
        const char* name;
        Start start;
        std::string model;
        uint8_t band;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"another model, read", Start::Read, "ABC", 0, {Text(99107), Text(2006)}},
        {"another model, write", Start::Write, "VR71", 0, {Text(99107), Text(2007)}},
        {"another model, information", Start::Information, "ABC", 0, {Text(99107), Text(2008)}},
        {"another model and band, write", Start::Write, "ABC", 32, {Text(99107), Text(99111), Text(2007)}},
        {"another band, write", Start::Write, "VR70M", 32, {Text(99111), Text(2007)}},
        {"unknown band code, write", Start::Write, "VR70M", 200, {Text(99111), Text(2007)}},
        {"unknown band code, read", Start::Read, "VR70M", 200, {std::string(kBandErrorText), Text(2006)}},
        {"unknown band code 12, read", Start::Read, "VR70M", 12, {std::string(kBandErrorText), Text(2006)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        radio_.ClearLog();
        radio_.SetModel(c.model);
        radio_.SetBandCode(c.band);
        const UserData before;

        EXPECT_FALSE(Run(c.start));

        EXPECT_EQ(ui_.texts(), c.texts);
        // Abandoned right after the identity, without "END".
        EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02}));
        ExpectUntouched(before);
        ExpectIdle();
        EXPECT_TRUE(windowsShown.empty());
    }
}

TEST_F(TransferFailureTest, ASilentRadioCancelledAfterThreeAttemptsFailsTheTransfer) {
    SetLinkTimeScale(0.05);
    struct Case {
        const char* name;
        Start start;
        char silentType;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"no handshake reply, read", Start::Read, 'P', {Text(2003), Text(2006)}},
        {"no block reply, read", Start::Read, 'R', {Text(2003), Text(2006)}},
        {"no block reply, write", Start::Write, 'R', {Text(2003), Text(2007)}},
        {"no block reply, information", Start::Information, 'R', {Text(2003), Text(2008)}},
        {"no identity reply, read", Start::Read, 0x02, {Text(99017), Text(2006)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        radio_.ClearLog();
        radio_.ClearFaults();
        RadioEmulator::FaultRule rule;
        rule.type = c.silentType;
        rule.action = Fault::Silent;
        radio_.AddFault(rule);
        if (c.texts.front() == Text(2003)) ui_.QueueAnswer(MsgAnswer::Cancel);
        const UserData before;

        EXPECT_FALSE(Run(c.start));

        EXPECT_EQ(ui_.texts(), c.texts);
        EXPECT_EQ(Count(c.silentType), 3);
        EXPECT_EQ(Count('E'), 0);
        ExpectUntouched(before);
        ExpectIdle();
    }
}

TEST_F(TransferFailureTest, AHangUpMidReadEndsTheReadWithoutTakingAnything) {
    SetLinkTimeScale(0.05);
    radio_.SetBandCode(32);
    bool hungUp = false;
    ui_.onEvents = [&] {
        if (!hungUp && radio_.Log().size() >= 300) {
            hungUp = true;
            radio_.HangUp();
        }
    };
    ui_.QueueAnswer(MsgAnswer::Cancel);
    const UserData before;

    EXPECT_FALSE(StartProgramRead(progress_));

    EXPECT_TRUE(hungUp);
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2003), Text(2006)}));
    EXPECT_EQ(progress_.unloaded, 1);
    ExpectUntouched(before);
    ExpectIdle();
}

void FailingBuilder(const Codeplug&) { ImageReady = false; }

TEST_F(TransferFailureTest, AWriteWhoseImageFailsToBuildEndsTheExchangeAndWritesNothing) {
    SetImageBuilder(ImageBuilder::Channel, FailingBuilder);
    AnsweringTimeCheck timeCheck;

    EXPECT_FALSE(StartProgramWrite(progress_, timeCheck));

    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 0x03, 0x04, 'R', 'E'}));
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2007), Text(99005)}));
    // The build compacted the contacts, so the grids are refilled even though the write failed.
    EXPECT_NE(std::find(ui_.events.begin(), ui_.events.end(), UiEvent::CodeplugReplaced), ui_.events.end());
    EXPECT_EQ(progress_.caption, Text(99101));
    EXPECT_EQ(progress_.unloaded, 1);
    ExpectIdle();
}

TEST_F(TransferFailureTest, APortThatCannotBeOpenedStartsNothing) {
    CommPort = "/dev/no-such-port-vr70m";
    struct Case {
        const char* name;
        Start start;
    };
    for (const Case& c :
         {Case{"read", Start::Read}, Case{"write", Start::Write}, Case{"information", Start::Information}}) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        const UserData before;
        EXPECT_FALSE(Run(c.start));
        EXPECT_EQ(ui_.texts(), (std::vector<std::string>{PortFailureText(2009, CommPort)}));
        EXPECT_EQ(progress_.shown, 0);
        ExpectUntouched(before);
        ExpectIdle();
    }
    EXPECT_TRUE(radio_.Log().empty());
}

TEST_F(TransferFailureTest, NoSecondTransferStartsWhileOneRuns) {
    // The radio-information read has no modal window: other commands arrive while it runs.
    RecordingProgress second;
    AnsweringTimeCheck secondTimeCheck(true);
    std::vector<bool> started;
    ui_.onEvents = [&] {
        if (!started.empty() || CommStep != kStepBlocks) return;
        started.push_back(StartProgramRead(second));
        started.push_back(StartProgramWrite(second, secondTimeCheck));
        started.push_back(StartRadioInfoRead());
        started.push_back(StartToolTransfer(kCommReadPicture));
        EXPECT_EQ(CurCommKind, kCommReadRadioInfo);
        EXPECT_TRUE(IsCommBusy());
    };

    EXPECT_TRUE(StartRadioInfoRead());

    EXPECT_EQ(started, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(second.shown, 0);
    EXPECT_TRUE(secondTimeCheck.captions.empty());
    EXPECT_EQ(Count('P'), 1);
    EXPECT_EQ(windowsShown, (std::vector<std::string>{"information"}));
    ExpectIdle();
    // Idle again: the next transfer starts.
    ui_.onEvents = nullptr;
    EXPECT_TRUE(StartRadioInfoRead());
}

TEST_F(TransferFailureTest, AWindowThatClosesWithoutItsTickFailsTheTransfer) {
    class ClosedAtOnce : public RecordingProgress {
      public:
        void ShowModal(const std::function<void()>&) override { ++shown; }
    } closed;
    const UserData before;

    EXPECT_FALSE(StartProgramRead(closed));

    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{Text(2006)}));
    EXPECT_TRUE(radio_.Log().empty());
    ExpectUntouched(before);
    ExpectIdle();
}


// Every builder that fails ends a write the same way: its own text, then the failure, after the
// password block was read and before any block is written; "END" closes the exchange, and the
// codeplug is as it was. The failure names the list, the record and the field of the refused value.
struct BuilderFault {
    const char* name;
    const char* text;
    void (*spoil)(Codeplug&);
    const char* place;  // the list, record and field, as the failure names them
};

void PrintTo(const BuilderFault& fault, std::ostream* out) { *out << fault.name; }

class BuilderFaultTest : public TransferFailureTest, public ::testing::WithParamInterface<BuilderFault> {};

TEST_P(BuilderFaultTest, TheWriteEndsThroughEndWithTheBuildersText) {
    auto cp = std::make_unique<Codeplug>(CurrentCodeplug);
    GetParam().spoil(*cp);
    CurrentCodeplug = *cp;
    SaveDataToFileBuf();
    const UserData before;

    EXPECT_FALSE(Run(Start::Write));

    const std::string refused = std::string("The stored value of field ") + GetParam().place + " cannot be prepared for the radio.";
    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{GetParam().text, Text(2007), Text(99005) + "\n" + refused}));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 0x03, 0x04, 'R', 'E'}));
    ExpectUntouched(before);
    ExpectIdle();
}

const BuilderFault kBuilderFaults[] = {
    {"Channel", "SetCommDataByChannelError", [](Codeplug& cp) { cp.ChannelList[0].RX_Fre = -1.0; },
     "RX_Fre in Channels, record 1 \"Mine\","},
    {"ChannelPower", "SetCommDataByChannelError",
     [](Codeplug& cp) {
         cp.ChannelList[1].Valid = 1;
         cp.ChannelList[1].RX_Fre = 430.0;
         cp.ChannelList[1].Name = "Repeater";
         cp.ChannelList[1].Power = 64;
     },
     "Power in Channels, record 2 \"Repeater\","},
    {"ChannelDuplex", "SetCommDataByChannelError", [](Codeplug& cp) { cp.ChannelList[0].Dup = -1; },
     "Dup in Channels, record 1 \"Mine\","},
    {"ChannelColourCode", "SetCommDataByChannelError", [](Codeplug& cp) { cp.ChannelList[0].CC = -1; },
     "CC in Channels, record 1 \"Mine\","},
    {"RadioId", "SetCommDataByPersonError",
     [](Codeplug& cp) {
         cp.RadioIdList[0].Valid = 1;
         cp.RadioIdList[0].Code = 100000000;
     },
     "Code in Radio IDs, record 1,"},
    {"RadioIdColourCode", "SetCommDataByPersonError",
     [](Codeplug& cp) {
         cp.RadioIdList[2].Valid = 1;
         cp.RadioIdList[2].Name = "Me";
         cp.RadioIdList[2].CC = -1;
     },
     "CC in Radio IDs, record 3 \"Me\","},
    {"Zone", "SetCommDataByZoneError",
     [](Codeplug& cp) {
         cp.ZoneList[0].Valid = 1;
         cp.ZoneList[0].ZoneName = "Z";
         cp.ZoneList[0].Members.CH_Count = 1;
         cp.ZoneList[0].Members.Chs[0] = -1;
     },
     "Chs in Zones, record 1 \"Z\","},
    {"Aprs", "SetCommDataByOptionError", [](Codeplug& cp) { cp.AprsInfo.DigiUpId = 123456789; },
     "DigiUpId in APRS"},
    {"OptionBeep", "SetCommDataByOptionError", [](Codeplug& cp) { cp.RadioSet.Option.Beep = -1; },
     "Beep in Optional Settings"},
    {"OptionTimeOut", "SetCommDataByOptionError", [](Codeplug& cp) { cp.RadioSet.Option.TOT = 256; },
     "TOT in Optional Settings"},
    {"FiveTone", "SetCommDataBy5ToneError",
     [](Codeplug& cp) {
         cp.RadioSet.Tone5.UncodeToneCount = 1;
         cp.RadioSet.Tone5.UncodeTones = "A";
     },
     "UncodeTones in 5-Tone"},
    {"FiveToneCode", "SetCommDataBy5ToneError",
     [](Codeplug& cp) {
         cp.RadioSet.Tone5.Codes[7].Valid = 1;
         cp.RadioSet.Tone5.Codes[7].ToneCount = 3;
         cp.RadioSet.Tone5.Codes[7].Tones = "12G";
         cp.RadioSet.Tone5.Codes[7].ToneShow = "Kill";
     },
     "Tones in 5-Tone Codes, record 7 \"Kill\","},
    {"FiveToneFirstDelay", "SetCommDataBy5ToneError", [](Codeplug& cp) { cp.RadioSet.Tone5.FirstDelay = -1; },
     "FirstDelay in 5-Tone"},
    {"TwoTone", "SetCommDataBy2ToneError",
     [](Codeplug& cp) {
         cp.RadioSet.Tone2.EncodeList[1].Valid = 1;
         cp.RadioSet.Tone2.EncodeList[1].FirstTone = 7000.0;
     },
     "FirstTone in 2-Tone Codes, record 1,"},
    {"TwoToneDecode", "SetCommDataBy2ToneError",
     [](Codeplug& cp) {
         cp.Tone2DecodeList[4].Valid = 1;
         cp.Tone2DecodeList[4].SecondTone = -1.0;
     },
     "SecondTone in 2-Tone Decode, record 5,"},
    {"Dtmf", "SetCommDataByDTMFError", [](Codeplug& cp) { cp.RadioSet.DTMF.DTMFID = "1A2"; }, "DTMFID in DTMF"},
    {"DtmfOwnIdBlank", "SetCommDataByDTMFError", [](Codeplug& cp) { cp.RadioSet.DTMF.DTMFID = " 12"; },
     "DTMFID in DTMF"},
    {"DtmfPttId", "SetCommDataByDTMFError", [](Codeplug& cp) { cp.RadioSet.DTMF.PTTID = -1; }, "PTTID in DTMF"},
    {"DtmfCode", "SetCommDataByDTMFError",
     [](Codeplug& cp) {
         cp.RadioSet.DTMF.DTMFCodes[2].Code = "12";
         cp.RadioSet.DTMF.DTMFCodes[2].Length = 3;
     },
     "Code in DTMF, record 3,"},
    {"ScanList", "SetCommDataByScanError",
     [](Codeplug& cp) {
         cp.ScanLists[0].valid = 1;
         cp.ScanLists[0].name = "S";
         cp.ScanLists[0].Members.cH_Count = 1;
         cp.ScanLists[0].Members.CH_Index[0] = 0;
         cp.ScanLists[0].Members.Zone_Index[0] = 256;
     },
     "Zone_Index in Scan Lists, record 1 \"S\","},
    {"Alarm", "SetCommDataByAlarmError", [](Codeplug& cp) { cp.RadioSet.Alert.AnaKind = 256; },
     "AnaKind in Emergency Alarm"},
    {"AlarmToneId", "SetCommDataByAlarmError", [](Codeplug& cp) { cp.RadioSet.Alert.Tone_ID = -1; },
     "Tone_ID in Emergency Alarm"},
    {"AlarmChannel", "SetCommDataByAlarmError", [](Codeplug& cp) { cp.RadioSet.Alert.DigiChan = -1; },
     "DigiChan in Emergency Alarm"},
    {"OneTouch", "SetCommDataByOneKeyError", [](Codeplug& cp) { cp.RadioSet.OneKey.QuickCalls[0].Kind = 256; },
     "Kind in Quick Calls, record 1,"},
    {"OneTouchMenu", "SetCommDataByOneKeyError", [](Codeplug& cp) { cp.RadioSet.OneKey.OneKeyList[3].MenuType = -1; },
     "MenuType in One-Touch, record 4,"},
    {"EncryptionCode", "SetCommDataByEMG_CodeError", [](Codeplug& cp) { cp.EncryptCodeList[3] = {65536, 1}; },
     "Code_N in Encryption Codes, record 4,"},
    {"EncryptionCodeSecond", "SetCommDataByEMG_CodeError", [](Codeplug& cp) { cp.EncryptCodeList[0] = {1, -1}; },
     "Code_E in Encryption Codes, record 1,"},
    {"AesKey", "SetCommDataByEMG_CodeError",
     [](Codeplug& cp) {
         cp.AesKeyList[0].EMG_Key = "XYZ";
         cp.AesKeyList[0].aes_key_num = 3;
     },
     "EMG_Key in AES Keys, record 1,"},
    {"Roaming", "SetCommDataByRoamError",
     [](Codeplug& cp) {
         cp.RoamingZoneList[0].Valid = 1;
         cp.RoamingZoneList[0].Name = "Far";
         cp.RoamingZoneList[0].RomaCH_Count = 1;
         cp.RoamingZoneList[0].RomaCH_Index[0] = 256;
     },
     "RomaCH_Index in Roaming Zones, record 1 \"Far\","},
    {"RoamingChannel", "SetCommDataByRoamError",
     [](Codeplug& cp) {
         cp.RoamingChannelList[2].Valid = 1;
         cp.RoamingChannelList[2].WCName = "Hill";
         cp.RoamingChannelList[2].TX_Freq = -5.0;
     },
     "TX_Freq in Roaming Channels, record 3 \"Hill\","},
    {"Geofence", "SetCommDataByGpsZoneError", [](Codeplug& cp) { cp.GpsZoneList[0].Coord[0] = 256; },
     "Coord in Geofence Zones, record 1,"},
    {"Contact", "SetCommDataByContactError",
     [](Codeplug& cp) {
         cp.ContactList[0].Valid = 1;
         cp.ContactList[0].Name = "A";
         cp.ContactList[0].Code = 100000000;
     },
     "Code in Contacts, record 1 \"A\","},
    {"ContactCallType", "SetCommDataByContactError",
     [](Codeplug& cp) {
         cp.ContactList[0].Valid = 1;
         cp.ContactList[0].Name = "Dispatch";
         cp.ContactList[0].Code = 101;
         cp.ContactList[0].Call_Type = -1;
     },
     "Call_Type in Contacts, record 1 \"Dispatch\","},
};

INSTANTIATE_TEST_SUITE_P(Builders, BuilderFaultTest, ::testing::ValuesIn(kBuilderFaults),
                         [](const ::testing::TestParamInfo<BuilderFault>& fault) { return fault.param.name; });

}  // namespace
