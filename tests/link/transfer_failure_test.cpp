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
// codeplug is as it was.
struct BuilderFault {
    const char* name;
    const char* text;
    void (*spoil)(Codeplug&);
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

    EXPECT_EQ(ui_.texts(), (std::vector<std::string>{GetParam().text, Text(2007), Text(99005)}));
    EXPECT_EQ(FrameTypes(), (std::vector<char>{'P', 0x02, 0x03, 0x04, 'R', 'E'}));
    ExpectUntouched(before);
    ExpectIdle();
}

const BuilderFault kBuilderFaults[] = {
    {"Channel", "SetCommDataByChannelError", [](Codeplug& cp) { cp.ChannelList[0].RX_Fre = -1.0; }},
    {"RadioId", "SetCommDataByPersonError",
     [](Codeplug& cp) {
         cp.RadioIdList[0].Valid = 1;
         cp.RadioIdList[0].Code = 100000000;
     }},
    {"Zone", "SetCommDataByZoneError",
     [](Codeplug& cp) {
         cp.ZoneList[0].Valid = 1;
         cp.ZoneList[0].ZoneName = "Z";
         cp.ZoneList[0].Members.CH_Count = 1;
         cp.ZoneList[0].Members.Chs[0] = -1;
     }},
    {"Option", "SetCommDataByOptionError", [](Codeplug& cp) { cp.AprsInfo.DigiUpId = 123456789; }},
    {"FiveTone", "SetCommDataBy5ToneError",
     [](Codeplug& cp) {
         cp.RadioSet.Tone5.UncodeToneCount = 1;
         cp.RadioSet.Tone5.UncodeTones = "A";
     }},
    {"TwoTone", "SetCommDataBy2ToneError",
     [](Codeplug& cp) {
         cp.RadioSet.Tone2.EncodeList[1].Valid = 1;
         cp.RadioSet.Tone2.EncodeList[1].FirstTone = 7000.0;
     }},
    {"Dtmf", "SetCommDataByDTMFError", [](Codeplug& cp) { cp.RadioSet.DTMF.DTMFID = "1A2"; }},
    {"ScanList", "SetCommDataByScanError",
     [](Codeplug& cp) {
         cp.ScanLists[0].valid = 1;
         cp.ScanLists[0].name = "S";
         cp.ScanLists[0].Members.cH_Count = 1;
         cp.ScanLists[0].Members.CH_Index[0] = 0;
         cp.ScanLists[0].Members.Zone_Index[0] = 256;
     }},
    {"Alarm", "SetCommDataByAlarmError", [](Codeplug& cp) { cp.RadioSet.Alert.AnaKind = 256; }},
    {"OneTouch", "SetCommDataByOneKeyError", [](Codeplug& cp) { cp.RadioSet.OneKey.QuickCalls[0].Kind = 256; }},
    {"EncryptionCode", "SetCommDataByEMG_CodeError", [](Codeplug& cp) { cp.EncryptCodeList[3] = {65536, 1}; }},
    {"AesKey", "SetCommDataByEMG_CodeError",
     [](Codeplug& cp) {
         cp.AesKeyList[0].EMG_Key = "XYZ";
         cp.AesKeyList[0].aes_key_num = 3;
     }},
    {"Roaming", "SetCommDataByRoamError",
     [](Codeplug& cp) {
         cp.RoamingZoneList[0].Valid = 1;
         cp.RoamingZoneList[0].RomaCH_Count = 1;
         cp.RoamingZoneList[0].RomaCH_Index[0] = 256;
     }},
    {"Geofence", "SetCommDataByGpsZoneError", [](Codeplug& cp) { cp.GpsZoneList[0].Coord[0] = 256; }},
    {"Contact", "SetCommDataByContactError",
     [](Codeplug& cp) {
         cp.ContactList[0].Valid = 1;
         cp.ContactList[0].Name = "A";
         cp.ContactList[0].Code = 100000000;
     }},
};

INSTANTIATE_TEST_SUITE_P(Builders, BuilderFaultTest, ::testing::ValuesIn(kBuilderFaults),
                         [](const ::testing::TestParamInfo<BuilderFault>& fault) { return fault.param.name; });

}  // namespace
