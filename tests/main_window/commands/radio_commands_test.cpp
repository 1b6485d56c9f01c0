// The Program menu's commands against the radio emulator: questions first, the write refused
// before any port is opened while a list the radio needs is empty, the read's save question; the
// busy guard of every command; the external tools.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/file_failure_message.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "core/image_text.h"
#include "core/language.h"
#include "link/comm_port.h"
#include "link/memory_map.h"
#include "main_window/commands/closing.h"
#include "main_window/commands/command_fixture.h"
#include "main_window/commands/command_guard.h"
#include "main_window/commands/file_commands.h"
#include "main_window/commands/radio_commands.h"
#include "platform/paths.h"

namespace {

class RadioCommandTest : public CommandTest {
  protected:
    // One present radio ID, contact and zone: what a write needs.
    static void FillNeededLists() {
        auto& id = CurrentCodeplug.RadioIdList[0];
        id.ID = 1;
        id.Valid = 1;
        id.Code = 1234567;
        id.Name = "Me";
        auto& contact = CurrentCodeplug.ContactList[0];
        contact.ID = 100;
        contact.Valid = 1;
        contact.Call_Type = 1;
        contact.Name = "Group";
        auto& zone = CurrentCodeplug.ZoneList[0];
        zone.ID = 1;
        zone.Valid = 1;
        zone.ZoneName = "North";
    }

    // Idle, and no port was ever opened (opening one notes its handle in the settings).
    void ExpectNoPortOpened() {
        EXPECT_EQ(CurCommKind, kCommIdle);
        EXPECT_FALSE(IsCommOpen());
        EXPECT_EQ(ReadMySetupValue(kCommHandleKey), "");
    }

    CommandOutcome Write() { return ProgramWrite(progress_, timeCheck_); }
    CommandOutcome Read() { return ProgramRead(progress_); }

    RecordingProgress progress_;
    AnsweringTimeCheck timeCheck_;
};

TEST_F(RadioCommandTest, TheWriteIsRefusedByTheFirstEmptyListBeforeAnyPortIsOpened) {
    struct Case {
        const char* name;
        bool radioIds, contacts, zones;
        int32_t listText;
    };
    const Case cases[] = {
        {"all empty", false, false, false, 12001},
        {"radio IDs only empty", false, true, true, 12001},
        {"contacts and zones empty", true, false, false, 12005},
        {"contacts only empty", true, false, true, 12005},
        {"zones empty", true, true, false, 12002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentCodeplug = Codeplug{};
        FillNeededLists();
        if (!c.radioIds) CurrentCodeplug.RadioIdList[0].Valid = 0;
        if (!c.contacts) CurrentCodeplug.ContactList[0].Valid = 0;
        if (!c.zones) CurrentCodeplug.ZoneList[0].Valid = 0;
        ui_.messages.clear();
        ui_.QueueAnswer(MsgAnswer::Ok);

        EXPECT_EQ(Write(), CommandOutcome::Refused);

        ASSERT_EQ(ui_.messages.size(), 2u);
        EXPECT_EQ(ui_.messages[0].text, Text(99106));
        EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::OkCancel);
        EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Question);
        EXPECT_EQ(ui_.messages[1].text, Text(c.listText) + " " + Text(99125));
        EXPECT_EQ(ui_.messages[1].buttons, MsgButtons::Ok);
        EXPECT_EQ(ui_.messages[1].icon, MsgIcon::None);
        EXPECT_TRUE(timeCheck_.captions.empty()) << "the time check came before the refusal";
        EXPECT_EQ(progress_.shown, 0);
        ExpectNoPortOpened();
    }
    EXPECT_TRUE(radio_.Log().empty()) << "the radio was spoken to";
}

// Each text the radio keeps one byte per character, holding a character it cannot store: the write is
// refused with one message naming the text, its record and the characters, before the radio is spoken
// to and without a change to the codeplug; made storable, the same codeplug is written.
TEST_F(RadioCommandTest, TheWriteIsRefusedByATextTheRadioCannotStore) {
    struct Case {
        const char* name;
        const char* lcid;
        std::function<void(Codeplug&, const std::string&)> set;
        std::string setting;  // as the message names it
        std::string bad = "中文";
        bool throughFile = true;  // a ".rdt" file keeps no double-byte character in a field of one
    };
    const auto named = [](int32_t key, int record) { return FillText(Text(key), {std::to_string(record)}); };
    const Case cases[] = {
        {"APRS comment", "409", [](Codeplug& cp, const std::string& t) { cp.AprsInfo.AprsTxText = "APRS " + t; },
         Text(99252)},
        {"destination", "409", [](Codeplug& cp, const std::string& t) { cp.AprsInfo.DestAdd = t; }, Text(99253)},
        {"source", "409", [](Codeplug& cp, const std::string& t) { cp.AprsInfo.SourceAdd = "BG" + t; }, Text(99254)},
        {"gateway", "409", [](Codeplug& cp, const std::string& t) { cp.AprsInfo.GateAdd = "WIDE" + t; }, Text(99255)},
        {"symbol table", "409", [](Codeplug& cp, const std::string& t) { cp.AprsInfo.GpsTable = t; }, Text(99256),
         "中", false},
        {"symbol", "409", [](Codeplug& cp, const std::string& t) { cp.AprsInfo.GpsIcon = t; }, Text(99257), "中",
         false},
        {"Bluetooth PIN", "409", [](Codeplug& cp, const std::string& t) { cp.RadioSet.Option.BhtPinCode = "12" + t; },
         Text(99258)},
        {"5-Tone code", "409",
         [](Codeplug& cp, const std::string& t) {
             cp.RadioSet.Tone5.Codes[7].Valid = 1;
             cp.RadioSet.Tone5.Codes[7].Tones = "12345";
             cp.RadioSet.Tone5.Codes[7].ToneCount = 5;
             cp.RadioSet.Tone5.Codes[7].ToneShow = "Kill" + t;
         },
         named(99260, 7)},
        {"5-Tone information code", "409",
         [](Codeplug& cp, const std::string& t) { cp.RadioSet.Tone5.InfoCode[3].ToneShow = t; }, named(99261, 3)},
        {"2-Tone encode", "409",
         [](Codeplug& cp, const std::string& t) {
             cp.RadioSet.Tone2.EncodeList[2].Valid = 1;
             cp.RadioSet.Tone2.EncodeList[2].ToneShow = t;
         },
         named(99262, 2)},
        {"2-Tone decode", "409",
         [](Codeplug& cp, const std::string& t) {
             cp.Tone2DecodeList[4].Valid = 1;
             cp.Tone2DecodeList[4].ToneShow = t;
         },
         named(99263, 5)},
        {"Western letter on a Chinese system", "804",
         [](Codeplug& cp, const std::string& t) { cp.AprsInfo.AprsTxText = t; }, Text(99252), "é"},
        // Last: once written, the radio asks for the password.
        {"password", "409", [](Codeplug& cp, const std::string& t) { cp.RadioSet.Option.ProgramPassWord = "1" + t; },
         Text(99259), "中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SysLcidText = c.lcid;
        const std::string& bad = c.bad;
        CurrentCodeplug = Codeplug{};
        FillNeededLists();
        c.set(CurrentCodeplug, bad);
        if (c.throughFile) {
            // What a ".rdt" file holds comes back as it was: the load keeps the text, which the message
            // below names.
            const auto file = BuildRdtFile(CurrentCodeplug, kRdtTagGbk, false);
            ASSERT_TRUE(file.has_value());
            ASSERT_EQ(ReadRdtCodeplug(*file, CurrentCodeplug, false, false).status, RdtReadStatus::Ok);
        }
        const Codeplug before = CurrentCodeplug;
        const int shown = progress_.shown;
        ui_.messages.clear();
        ui_.QueueAnswer(MsgAnswer::Ok);

        EXPECT_EQ(Write(), CommandOutcome::Refused);

        ASSERT_EQ(ui_.messages.size(), 2u) << ::testing::PrintToString(Texts());
        EXPECT_EQ(ui_.messages[1].text, FillText(Text(99250), {c.setting, bad}) + "\n" + Text(99251));
        EXPECT_EQ(ui_.messages[1].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(CurrentCodeplug == before) << "the refused write changed the codeplug";
        EXPECT_EQ(progress_.shown, shown);
        EXPECT_EQ(CurCommKind, kCommIdle);
        EXPECT_FALSE(IsCommOpen());
        EXPECT_TRUE(radio_.Log().empty()) << "the radio was spoken to";

        // The same codeplug with the text made storable is written.
        c.set(CurrentCodeplug, "A");
        ui_.messages.clear();
        ui_.QueueAnswer(MsgAnswer::Ok);
        EXPECT_EQ(Write(), CommandOutcome::Done) << ::testing::PrintToString(Texts());
        ExpectIdle();
        radio_.ClearLog();
    }
    SysLcidText = "409";
}

TEST_F(RadioCommandTest, TheWriteAsksOnlyItsConfirmationAndSendsTheCodeplug) {
    FillNeededLists();
    ChangeData();

    ui_.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(Write(), CommandOutcome::Cancelled);
    EXPECT_TRUE(radio_.Log().empty());

    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(Write(), CommandOutcome::Done) << ::testing::PrintToString(Texts());

    EXPECT_EQ(ui_.messages.front().text, Text(99106)) << "a write asks no save question";
    EXPECT_EQ(timeCheck_.captions.size(), 1u);
    EXPECT_EQ(progress_.shown, 1);
    EXPECT_GT(Count('W'), 0);
    EXPECT_EQ(radio_.Peek(kRadioIdBitmap, 1)[0] & 1, 1) << "the radio ID did not reach the radio";
    ExpectIdle();
}

TEST_F(RadioCommandTest, TheReadGoesOnAfterTheSaveQuestionOnlyWhenNothingIsLost) {
    TitleAs("mine.rdt");
    const std::string name = CurFileName;

    // Yes with a save that fails: no confirmation, no radio, the data kept.
    ChangeData();
    CurFileName = UnwritablePath();
    ui_.QueueAnswer(MsgAnswer::Yes);
    ui_.QueueAnswer(MsgAnswer::Ok);
    {
        const UserData before;
        EXPECT_EQ(Read(), CommandOutcome::Cancelled);
        EXPECT_EQ(Texts(), (std::vector<std::string>{Msg(9001), "\"lost.rdt\"" + Text(99114), FileNotWrittenMessage(UnwritablePath(), "No such file or directory")}));
        ExpectUntouched(before);
    }
    CurFileName = name;

    // Cancel leads to the read's confirmation; Cancel there ends it.
    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::Cancel);
    ui_.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(Read(), CommandOutcome::Cancelled);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Msg(9001), Text(99105)}));
    EXPECT_EQ(ui_.messages[1].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui_.messages[1].icon, MsgIcon::Question);
    EXPECT_TRUE(radio_.Log().empty());

    // Yes with a save that succeeds, then the read replaces the data.
    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::Yes);
    ui_.QueueAnswer(MsgAnswer::Ok);
    ui_.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(Read(), CommandOutcome::Done) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Texts(), (std::vector<std::string>{Msg(9001), "\"mine.rdt\"" + Text(99114), "Save File OK", Text(99105),
                                                 Text(2004)}));
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(CurFileName, kUntitledFileName);
    EXPECT_EQ(CurrentCodeplug.ChannelList[0].Valid, 0) << "the radio holds no channel";
    EXPECT_FALSE(IsDataChanged());
    ExpectIdle();
}

TEST_F(RadioCommandTest, ASilentRadioFailsTheReadAndKeepsTheData) {
    SetLinkTimeScale(0.05);
    RadioEmulator::FaultRule rule;
    rule.type = 'P';
    rule.action = RadioEmulator::FaultAction::Silent;
    radio_.AddFault(rule);
    ui_.QueueAnswer(MsgAnswer::Ok);      // the confirmation
    ui_.QueueAnswer(MsgAnswer::Cancel);  // no reply: Retry or Cancel
    const UserData before;

    EXPECT_EQ(Read(), CommandOutcome::Failed);

    EXPECT_EQ(Texts(), (std::vector<std::string>{Text(99105), Text(2003), Text(2006)}));
    ExpectUntouched(before);
    ExpectIdle();
}

TEST_F(RadioCommandTest, TheRadioInformationIsReadWithoutAQuestion) {
    ChangeData();
    EXPECT_EQ(ReadRMGDataFromRadio(), CommandOutcome::Done) << ::testing::PrintToString(Texts());
    EXPECT_EQ(windowsShown, (std::vector<std::string>{"information"}));
    EXPECT_EQ(progress_.shown, 0);
    EXPECT_TRUE(IsDataChanged()) << "the information read touched the codeplug";
    ExpectIdle();
}

// While a transfer runs (the information read lets events through without a modal window) or a
// file is being saved or loaded, every command refuses before asking anything.
TEST_F(RadioCommandTest, EveryCommandIsRefusedWhileATransferOrAFileJobRuns) {
    FillNeededLists();
    ChangeData();
    IsNewFile = true;
    const auto expectAllRefused = [this] {
        EXPECT_EQ(Read(), CommandOutcome::Busy);
        EXPECT_EQ(Write(), CommandOutcome::Busy);
        EXPECT_EQ(ReadRMGDataFromRadio(), CommandOutcome::Busy);
        EXPECT_EQ(FileNew(), CommandOutcome::Busy);
        EXPECT_EQ(SettingsInit(), CommandOutcome::Busy);
        EXPECT_EQ(FileOpen().outcome, CommandOutcome::Busy);
        EXPECT_EQ(FileSave(), SaveOutcome::Busy);
        EXPECT_EQ(FileSaveAs(), SaveOutcome::Busy);
        EXPECT_EQ(QueryCloseMainWindow(), CloseDecision::Stay);
        EXPECT_TRUE(ui_.messages.empty());
        EXPECT_TRUE(ui_.fileDialogs.empty());
        EXPECT_TRUE(radio_.Log().empty());
    };
    const UserData before;

    // A question of the information read's own (a password) comes while the transfer runs.
    CurCommKind = kCommReadRadioInfo;
    expectAllRefused();
    CurCommKind = kCommIdle;
    {
        const FileJobScope job;
        expectAllRefused();
    }
    ExpectUntouched(before);
    EXPECT_FALSE(IsCommandBusy());
}

TEST_F(RadioCommandTest, TheRecorderEntryOpensTheRecordingListWhenNoRecorderProgramIsThere) {
    int listsOpened = 0;
    const auto openList = [&listsOpened] { ++listsOpened; };
    EXPECT_EQ(StartRecorder(openList), CommandOutcome::Done);
    EXPECT_EQ(listsOpened, 1);
    EXPECT_TRUE(ui_.messages.empty()) << "no missing-tool message";

    // A file that is no program for this system counts as none.
    const auto recorder = ExternalToolPath(ExternalTool::Recorder);
    dirs_.programDir().write("Record/NKRecord.exe", "MZ not a program of this system");
    EXPECT_EQ(StartRecorder(openList), CommandOutcome::Done);
    EXPECT_EQ(listsOpened, 2);

    const auto marker = files_.file("recorder started");
    dirs_.programDir().write("Record/NKRecord.exe", "#!/bin/sh\n: > \"" + marker.string() + "\"\n");
    ::chmod(recorder.c_str(), 0755);
    EXPECT_EQ(StartRecorder(openList), CommandOutcome::Done);
    EXPECT_EQ(listsOpened, 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
}

TEST_F(RadioCommandTest, AnExternalToolStartsOnlyWhenItIsThere) {
    const auto recorder = ExternalToolPath(ExternalTool::Recorder);
    EXPECT_EQ(recorder, ProgramDir() / "Record" / "NKRecord.exe");
    EXPECT_EQ(ExternalToolPath(ExternalTool::FirmwareUpdater), ProgramDir() / "Update" / "Firmware_Update.exe");

    EXPECT_EQ(StartExternalTool(ExternalTool::FirmwareUpdater), CommandOutcome::Failed);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Text(99190) + "\n" +
                                                 ExternalToolPath(ExternalTool::FirmwareUpdater).string()}));

    const auto marker = files_.file("recorder ran");
    dirs_.programDir().write("Record/NKRecord.exe", "#!/bin/sh\n: > \"" + marker.string() + "\"\n");
    ::chmod(recorder.c_str(), 0755);
    ui_.messages.clear();
    EXPECT_EQ(StartExternalTool(ExternalTool::Recorder), CommandOutcome::Done);
    EXPECT_TRUE(ui_.messages.empty());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
}

}  // namespace
