#include "core/ui_host.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scripted_ui_host.h"

namespace {

TEST(QuietUiHost, ShowsNothingAndGivesTheCautiousAnswer) {
    SetUiHost(nullptr);
    const std::pair<MsgButtons, MsgAnswer> cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        {MsgButtons::RetryCancel, MsgAnswer::Cancel},
    };
    for (const auto& [buttons, answer] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Ui().ShowMessage("Overwrite the radio?", buttons), answer) << static_cast<int>(buttons);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Overwrite the radio?"), std::string::npos);
    }
    EXPECT_EQ(Ui().AskInput("Password"), std::nullopt);
}

TEST(ScriptedUiHost, InstallsItselfForItsLifetime) {
    UiHost* const before = &Ui();
    {
        ScriptedUiHost outer;
        EXPECT_EQ(&Ui(), &outer);
        {
            ScriptedUiHost inner;
            EXPECT_EQ(&Ui(), &inner);
        }
        EXPECT_EQ(&Ui(), &outer);
    }
    EXPECT_EQ(&Ui(), before);
}

TEST(ScriptedUiHost, AnswersQuestionsInOrderAndRecordsEverything) {
    ScriptedUiHost ui;
    ui.QueueAnswer(MsgAnswer::Yes);
    ui.QueueAnswer(MsgAnswer::Retry);
    ui.QueueInput("1234");
    ui.QueueInput(std::nullopt);

    EXPECT_EQ(Ui().ShowMessage("Write done.", MsgButtons::Ok, MsgIcon::Information, "Write"), MsgAnswer::Ok);
    EXPECT_EQ(Ui().ShowMessage("Save changes?", MsgButtons::YesNoCancel), MsgAnswer::Yes);
    EXPECT_EQ(Ui().ShowMessage("No reply. Try again?", MsgButtons::RetryCancel), MsgAnswer::Retry);
    EXPECT_EQ(Ui().AskInput("Password"), "1234");
    EXPECT_EQ(Ui().AskInput("Password again"), std::nullopt);
    Ui().ProcessEvents();
    Ui().Notify(UiEvent::CodeplugReplaced);

    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].title, "Write");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(ui.messages[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(ui.Showed("Try again"));
    EXPECT_FALSE(ui.Showed("Password"));
    EXPECT_EQ(ui.prompts, (std::vector<std::string>{"Password", "Password again"}));
    EXPECT_EQ(ui.processEventsCalls, 1);
    EXPECT_EQ(ui.events, std::vector<UiEvent>{UiEvent::CodeplugReplaced});
}

TEST(ScriptedUiHost, FailsTheTestWhenTheScriptDoesNotFit) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiHost ui;
            EXPECT_EQ(Ui().ShowMessage("Overwrite the radio?", MsgButtons::YesNo), MsgAnswer::No);
        },
        "Overwrite the radio?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiHost ui;
            EXPECT_EQ(Ui().AskInput("Password"), std::nullopt);
        },
        "Password");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiHost ui;
            ui.QueueAnswer(MsgAnswer::Yes);
            EXPECT_EQ(Ui().ShowMessage("Retry reading?", MsgButtons::RetryCancel), MsgAnswer::Cancel);
        },
        "Retry reading?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiHost ui;
            ui.QueueAnswer(MsgAnswer::Yes);
        },
        "answer(s) never used");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiHost ui;
            ui.QueueInput("unused");
        },
        "input(s) never used");
}

}  // namespace
