// The File menu's commands, the defaults entry and closing: which questions and dialogs each asks,
// and that a save that did not happen never lets the data be replaced or the program close.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/file_failure_message.h"
#include "core/list_clipboard.h"
#include "main_window/commands/closing.h"
#include "main_window/commands/command_fixture.h"
#include "main_window/commands/file_commands.h"

namespace {

class FileCommandTest : public CommandTest {
  protected:
    std::string SaveQuestionFor(const std::string& name) const { return "\"" + name + "\"" + Text(99114); }

    // The data as the fixture made them, with the change of ChangeData.
    void ExpectChangedDataKept(const std::string& fileName) {
        EXPECT_EQ(CurrentCodeplug.ChannelList[0].Name.text(), "Mine");
        EXPECT_EQ(CurrentCodeplug.ChannelList[1].Name.text(), "Changed");
        EXPECT_TRUE(IsDataChanged());
        EXPECT_EQ(CurFileName, fileName);
    }

    // Saves "other.rdt" with a zone "North", then makes new data titled "mine.rdt" with a change.
    std::string SaveOtherFileAndChangeMine() {
        CurrentCodeplug.ZoneList[0].Valid = 1;
        CurrentCodeplug.ZoneList[0].ZoneName = "North";
        TitleAs("other.rdt");
        const std::string other = CurFileName;
        ui_.QueueAnswer(MsgAnswer::Ok);
        EXPECT_EQ(FileSave(), SaveOutcome::Saved);

        CurrentCodeplug = Codeplug{};
        SaveDataToFileBuf();
        TitleAs("mine.rdt");
        ChangeData();
        return other;
    }

    static void ExpectNewCodeplug() {
        EXPECT_NE(CurrentCodeplug.ChannelList[0].Name.text(), "Mine");
        EXPECT_EQ(CurFileName, kUntitledFileName);
        EXPECT_TRUE(IsNewFile);
        EXPECT_FALSE(IsDataChanged());
        EXPECT_FALSE(ListClipboard.HasData[0]) << "New kept the copied channel";
    }
};

TEST_F(FileCommandTest, SaveOfAnUntitledCodeplugGoesStraightToTheDialog) {
    CurFileName = kUntitledFileName;
    IsNewFile = true;
    ChangeData();
    const std::string path = files_.file("first.rdt").string();
    ui_.QueueFileName(path);

    EXPECT_EQ(FileSave(), SaveOutcome::Saved);

    ASSERT_EQ(ui_.fileDialogs.size(), 1u);
    EXPECT_EQ(ui_.fileDialogs[0].mode, FileDialogMode::Save);
    EXPECT_EQ(ui_.fileDialogs[0].proposedName, kUntitledFileName);
    EXPECT_EQ(ui_.fileDialogs[0].filter, Text(99116) + " (*.rdt)|*.rdt");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Save File OK"}));
    EXPECT_EQ(CurFileName, path);
    EXPECT_FALSE(IsNewFile);
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(FileCommandTest, SaveOfATitledCodeplugAsksNamingTheFileWithoutItsFolder) {
    files_.write("sub/keep.txt", "");
    TitleAs("sub/mine.rdt");
    ChangeData();

    ui_.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(FileSave(), SaveOutcome::Cancelled);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, SaveQuestionFor("mine.rdt"));
    EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Question);
    EXPECT_FALSE(std::filesystem::exists(CurFileName));
    EXPECT_TRUE(IsDataChanged());

    ui_.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(FileSave(), SaveOutcome::Saved);
    EXPECT_TRUE(std::filesystem::exists(CurFileName));
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(ui_.fileDialogs.empty());
}

TEST_F(FileCommandTest, SaveAsThatIsCancelledOrFailsKeepsTheName) {
    TitleAs("mine.rdt");
    const std::string name = CurFileName;
    ChangeData();

    ui_.QueueFileName(std::nullopt);
    EXPECT_EQ(FileSaveAs(), SaveOutcome::Cancelled);
    EXPECT_TRUE(ui_.messages.empty());

    ui_.QueueFileName(UnwritablePath());
    EXPECT_EQ(FileSaveAs(), SaveOutcome::Failed);
    EXPECT_EQ(Texts(), (std::vector<std::string>{FileNotWrittenMessage(UnwritablePath(), "No such file or directory")}));
    ASSERT_EQ(ui_.fileDialogs.size(), 2u);
    EXPECT_EQ(ui_.fileDialogs[1].proposedName, name);
    EXPECT_FALSE(IsNewFile);
    ExpectChangedDataKept(name);
}

// The save question of New and of Program Read: Yes goes on only once the save succeeded; Cancel
// and No go on to the confirmation. Restore Defaults has no confirmation of its own: the save question
// is the only thing between the user's unsaved work and the reset, so Cancel (Escape answers Cancel)
// and a failed save keep everything.
TEST_F(FileCommandTest, NewAndTheDefaultsEntryGoOnAfterTheSaveQuestionOnlyWhenNothingIsLost) {
    enum class Target { Titled, Unwritable, Untitled };
    struct Case {
        const char* name;
        Target target;
        std::vector<MsgAnswer> answers;
        std::optional<std::string> dialogAnswer;  // for the untitled case
        CommandOutcome outcome;
        std::vector<std::string> texts;  // after the save question
        bool saved;
        bool defaults = false;  // Restore Defaults rather than New
    };
    const std::string confirm = Text(99112);
    const Case cases[] = {
        {"yes, saved, confirmed",
         Target::Titled,
         {MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Ok},
         {},
         CommandOutcome::Done,
         {SaveQuestionFor("mine.rdt"), "Save File OK", confirm},
         true},
        {"yes, save failed",
         Target::Unwritable,
         {MsgAnswer::Yes, MsgAnswer::Ok},
         {},
         CommandOutcome::Cancelled,
         {SaveQuestionFor("lost.rdt"), FileNotWrittenMessage(UnwritablePath(), "No such file or directory")},
         false},
        {"yes, save question cancelled",
         Target::Titled,
         {MsgAnswer::Yes, MsgAnswer::Cancel},
         {},
         CommandOutcome::Cancelled,
         {SaveQuestionFor("mine.rdt")},
         false},
        {"yes, save dialog cancelled",
         Target::Untitled,
         {MsgAnswer::Yes},
         std::nullopt,
         CommandOutcome::Cancelled,
         {},
         false},
        {"cancel, confirmed",
         Target::Titled,
         {MsgAnswer::Cancel, MsgAnswer::Ok},
         {},
         CommandOutcome::Done,
         {confirm},
         false},
        {"cancel, not confirmed",
         Target::Titled,
         {MsgAnswer::Cancel, MsgAnswer::Cancel},
         {},
         CommandOutcome::Cancelled,
         {confirm},
         false},
        {"no, confirmed", Target::Titled, {MsgAnswer::No, MsgAnswer::Ok}, {}, CommandOutcome::Done, {confirm}, false},
        {"defaults: yes, saved",
         Target::Titled,
         {MsgAnswer::Yes, MsgAnswer::Ok},
         {},
         CommandOutcome::Done,
         {SaveQuestionFor("mine.rdt"), "Save File OK"},
         true,
         true},
        {"defaults: yes, save failed",
         Target::Unwritable,
         {MsgAnswer::Yes, MsgAnswer::Ok},
         {},
         CommandOutcome::Cancelled,
         {SaveQuestionFor("lost.rdt"), FileNotWrittenMessage(UnwritablePath(), "No such file or directory")},
         false,
         true},
        {"defaults: no", Target::Titled, {MsgAnswer::No}, {}, CommandOutcome::Done, {}, false, true},
        {"defaults: cancel", Target::Titled, {MsgAnswer::Cancel}, {}, CommandOutcome::Cancelled, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(files_.file("mine.rdt"));
        CurrentCodeplug = Codeplug{};
        CurrentCodeplug.ChannelList[0].Valid = 1;
        CurrentCodeplug.ChannelList[0].Name = "Mine";
        SaveDataToFileBuf();
        ListClipboard.HasData[0] = true;
        switch (c.target) {
            case Target::Titled:
                TitleAs("mine.rdt");
                break;
            case Target::Unwritable:
                CurFileName = UnwritablePath();
                IsNewFile = false;
                break;
            case Target::Untitled:
                CurFileName = kUntitledFileName;
                IsNewFile = true;
                ui_.QueueFileName(c.dialogAnswer);
                break;
        }
        const std::string name = CurFileName;
        ChangeData();
        for (const MsgAnswer answer : c.answers) ui_.QueueAnswer(answer);
        ui_.messages.clear();

        EXPECT_EQ(c.defaults ? SettingsInit() : FileNew(), c.outcome);

        std::vector<std::string> expected{Msg(9001)};
        expected.insert(expected.end(), c.texts.begin(), c.texts.end());
        EXPECT_EQ(Texts(), expected);
        EXPECT_EQ(ui_.messages.front().buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(ui_.messages.front().icon, MsgIcon::Exclamation);
        EXPECT_EQ(std::filesystem::exists(files_.file("mine.rdt")), c.saved);
        EXPECT_EQ(SilentNew, 0);
        if (c.outcome == CommandOutcome::Done) {
            ExpectNewCodeplug();
        } else {
            ExpectChangedDataKept(name);
            EXPECT_TRUE(ListClipboard.HasData[0]);
        }
    }
}

TEST_F(FileCommandTest, TheDefaultsEntryRunsNewWithoutItsConfirmation) {
    // Unchanged data: no question at all.
    EXPECT_EQ(SettingsInit(), CommandOutcome::Done);
    EXPECT_TRUE(ui_.messages.empty());
    ExpectNewCodeplug();
    EXPECT_EQ(SilentNew, 0);

    // Changed data: only the save question.
    ChangeData();
    ui_.QueueAnswer(MsgAnswer::No);
    EXPECT_EQ(SettingsInit(), CommandOutcome::Done);
    EXPECT_EQ(Texts(), (std::vector<std::string>{Msg(9001)}));
    ExpectNewCodeplug();
    EXPECT_EQ(SilentNew, 0);
}

TEST_F(FileCommandTest, OpenLoadsTheChosenFileAndGivesTheZoneNames) {
    const std::string other = SaveOtherFileAndChangeMine();
    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::No);
    ui_.QueueFileName(other);

    const OpenResult result = FileOpen();

    EXPECT_EQ(result.outcome, CommandOutcome::Done);
    ASSERT_EQ(ui_.messages.size(), 2u);
    EXPECT_EQ(ui_.messages[0].text, Text(99115));
    EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(ui_.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui_.messages[1].text, "Load File OK");
    EXPECT_EQ(ui_.fileDialogs.back().mode, FileDialogMode::Open);
    EXPECT_EQ(CurFileName, other);
    EXPECT_FALSE(IsNewFile);
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(CurrentCodeplug.ZoneList[0].ZoneName.text(), "North");
    ASSERT_EQ(result.zoneCombo.size(), 256u);
    EXPECT_EQ(result.zoneCombo[0].substr(0, 5), "North");
    EXPECT_EQ(result.zoneCombo[16], "");
    EXPECT_EQ(result.zoneCombo[255], "Off");
}

TEST_F(FileCommandTest, OpenAfterYesSavesTheChangesFirstAndThenLoads) {
    const std::string other = SaveOtherFileAndChangeMine();
    std::filesystem::remove(files_.file("mine.rdt"));
    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::Yes);  // save the changes
    ui_.QueueAnswer(MsgAnswer::Ok);   // under the file's name
    ui_.QueueFileName(other);

    EXPECT_EQ(FileOpen().outcome, CommandOutcome::Done);

    EXPECT_TRUE(std::filesystem::exists(files_.file("mine.rdt")));
    EXPECT_EQ(Texts().back(), "Load File OK");
    EXPECT_EQ(CurFileName, other);
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(CurrentCodeplug.ZoneList[0].ZoneName.text(), "North");
}

TEST_F(FileCommandTest, OpenThatIsCancelledOrFailsChangesNothing) {
    TitleAs("mine.rdt");
    const std::string name = CurFileName;
    files_.write("broken.rdt", "not a codeplug file at all");
    ChangeData();

    // The save question: Cancel, or Yes with a save that fails, ends before the dialog.
    ui_.QueueAnswer(MsgAnswer::Cancel);
    EXPECT_EQ(FileOpen().outcome, CommandOutcome::Cancelled);
    CurFileName = UnwritablePath();
    ui_.QueueAnswer(MsgAnswer::Yes);
    ui_.QueueAnswer(MsgAnswer::Ok);
    EXPECT_EQ(FileOpen().outcome, CommandOutcome::Cancelled);
    EXPECT_TRUE(ui_.fileDialogs.empty());
    CurFileName = name;

    // The dialog cancelled.
    ui_.QueueAnswer(MsgAnswer::No);
    ui_.QueueFileName(std::nullopt);
    const OpenResult cancelled = FileOpen();
    EXPECT_EQ(cancelled.outcome, CommandOutcome::Cancelled);
    EXPECT_TRUE(cancelled.zoneCombo.empty());
    ExpectChangedDataKept(name);

    // A file that does not load: the name stays, so the next Save writes the old file.
    ui_.messages.clear();
    ui_.QueueAnswer(MsgAnswer::No);
    ui_.QueueFileName(files_.file("broken.rdt").string());
    const OpenResult failed = FileOpen();
    EXPECT_EQ(failed.outcome, CommandOutcome::Failed);
    EXPECT_EQ(failed.zoneCombo.size(), 256u);
    EXPECT_EQ(ui_.messages.size(), 2u) << "the load reports its failure";
    ExpectChangedDataKept(name);
    EXPECT_FALSE(IsNewFile);
}

TEST_F(FileCommandTest, ClosingClosesOnlyWhenNoChangeIsLost) {
    struct Case {
        const char* name;
        bool changed;
        bool untitled;
        std::vector<MsgAnswer> answers;
        std::optional<std::string> dialogAnswer;
        CloseDecision decision;
    };
    const std::string path = files_.file("closing.rdt").string();
    const Case cases[] = {
        {"unchanged", false, false, {}, {}, CloseDecision::Close},
        {"cancel", true, false, {MsgAnswer::Cancel}, {}, CloseDecision::Stay},
        {"no", true, false, {MsgAnswer::No}, {}, CloseDecision::Close},
        {"yes, saved", true, true, {MsgAnswer::Yes}, path, CloseDecision::Close},
        {"yes, save dialog cancelled", true, true, {MsgAnswer::Yes}, std::nullopt, CloseDecision::Stay},
        {"yes, save failed", true, true, {MsgAnswer::Yes}, UnwritablePath(), CloseDecision::Stay},
        {"yes, save question cancelled", true, false, {MsgAnswer::Yes, MsgAnswer::Cancel}, {}, CloseDecision::Stay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentCodeplug = Codeplug{};
        SaveDataToFileBuf();
        if (c.untitled) {
            CurFileName = kUntitledFileName;
            IsNewFile = true;
            ui_.QueueFileName(c.dialogAnswer);
        } else {
            TitleAs("mine.rdt");
        }
        if (c.changed) ChangeData();
        for (const MsgAnswer answer : c.answers) ui_.QueueAnswer(answer);
        ui_.messages.clear();

        EXPECT_EQ(QueryCloseMainWindow(), c.decision);

        if (c.changed) {
            ASSERT_FALSE(ui_.messages.empty());
            EXPECT_EQ(ui_.messages[0].text, Msg(9001));
            EXPECT_EQ(ui_.messages[0].buttons, MsgButtons::YesNoCancel);
        } else {
            EXPECT_TRUE(ui_.messages.empty());
        }
        // Staying keeps the changes.
        if (c.decision == CloseDecision::Stay) {
            EXPECT_TRUE(IsDataChanged());
        }
    }
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
