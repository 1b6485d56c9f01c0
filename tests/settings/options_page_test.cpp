// The optional settings page without its window: loading, the text boxes' rules, the melodies, Play
// and the commit.

#include <memory>
#include <string>
#include <vector>

#include "core/data_reset.h"
#include "mode_setting_diff.h"
#include "option_rows_fixture.h"
#include "settings/options_page.h"
#include "support/scripted_ui_host.h"

namespace {

using Notes = std::vector<Opt_Freq_Time>;

class OptionsPageTest : public OptionRowsTest {
  protected:
    void SetUp() override {
        OptionRowsTest::SetUp();
        // The English edition, whose one language is the reset's.
        FreeLanguage = false;
        ResetOptionsAprsRoaming(cp);
        session.Load(Context());
    }

    // The masters after OK on a fresh session.
    void OpenAndOk() {
        OptionsPageSession page(cp);
        page.Load(Context());
        page.Commit();
    }

    ScriptedUiHost host;
    std::vector<Notes> played;
    OptionsPageSession session{
        cp, [this](std::span<const Opt_Freq_Time> notes) { played.emplace_back(notes.begin(), notes.end()); }};
};

TEST_F(OptionsPageTest, OpenAndOkOnAResetCodeplugChangeNothing) {
    const ModeSetting master = cp.RadioSet.Option;
    const AlertToneNotes melodies = cp.AlertToneSet;
    EXPECT_EQ(session.rows.reportIds[0].text, std::to_string(master.GpsUpDateId));
    EXPECT_EQ(session.frequencies[2], "1000");
    EXPECT_EQ(session.durations[14], "100");
    session.Commit();
    EXPECT_EQ(DifferingFields(cp.RadioSet.Option, master), "");
    EXPECT_EQ(cp.AlertToneSet, melodies);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(OptionsPageTest, EditsAndPlayWithoutCommitLeaveTheMastersAsTheyWere) {
    const ModeSetting master = cp.RadioSet.Option;
    const ModeSetting shown = session.EditOption;
    const AlertToneNotes melodies = cp.AlertToneSet;
    ASSERT_TRUE(session.StoreRow(0, 1));
    ASSERT_TRUE(session.StoreRow(39, 2));
    session.EditReportId(1, "42");
    session.EditPassword("pw");
    session.EditPin("1234");
    EXPECT_TRUE(session.LeavePin());
    session.EditFrequency(0, "2500");
    session.EditDuration(7, "30");
    session.Play(0);
    EXPECT_NE(session.EditOption, master);
    EXPECT_NE(session.EditAlertToneSet, melodies);
    EXPECT_EQ(DifferingFields(cp.RadioSet.Option, master), "");
    EXPECT_EQ(cp.AlertToneSet, melodies);
    // A new opening starts from the masters again.
    session.Load(Context());
    EXPECT_EQ(DifferingFields(session.EditOption, shown), "");
    EXPECT_EQ(session.frequencies[0], "1000");
}

TEST_F(OptionsPageTest, ReportIdsReachTheirFieldsAtOk) {
    struct Case {
        std::string typed;
        int32_t stored;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"99999999", 99999999},
        {"16777215", 16777215},
        {"007", 7},
    };
    for (const Case& c : cases) {
        session.Load(Context());
        session.EditReportId(0, c.typed);
        session.EditReportId(2, c.typed);
        session.Commit();
        EXPECT_EQ(cp.RadioSet.Option.GpsUpDateId, c.stored) << c.typed;
        EXPECT_EQ(cp.RadioSet.Option.MsgUpDateId, c.stored) << c.typed;
        EXPECT_EQ(session.rows.reportIds[0].text, std::to_string(c.stored));
    }
}

TEST_F(OptionsPageTest, ABoxKeepsOnlyWhatItTakesOfAnyEdit) {
    struct Case {
        std::string edited;
        std::string before;
        bool digits;
        std::size_t limit;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"-5", "", true, 8, "5"},  // a pasted sign would give a negative ID
        {"1 2a3.4", "", true, 8, "1234"},
        {"1234567890", "", true, 8, "12345678"},
        {"123456789", "1234567890", true, 8, "123456789"},  // a loaded text is never cut
        {"ab\xC3\xA9 c\td", "", false, 6, "ab cd"},
        {"1234567", "", false, 6, "123456"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeepTyped(c.edited, c.before, c.digits, c.limit), c.kept) << c.edited;

    // Through the session: its own text is what came before.
    session.rows.reportIds[0].text = "1234567890";
    EXPECT_EQ(session.EditReportId(0, "x123456789"), "123456789");
    EXPECT_EQ(session.EditReportId(0, "-5"), "5");
    EXPECT_EQ(session.EditPin("12345678"), "123456");
}

TEST_F(OptionsPageTest, APasswordIsStoredBlankPaddedAndShownWithoutTheBlanks) {
    session.EditPassword("ab");
    session.Commit();
    EXPECT_EQ(cp.RadioSet.Option.ProgramPassWord.raw(), "ab  ");
    session.Load(Context());
    EXPECT_EQ(session.password, "ab");
}

TEST_F(OptionsPageTest, APinOfFourOrSixCharactersIsStoredAndPassesNextTime) {
    cp.RadioSet.Option.BhtPinCode = "654321";
    session.Load(Context());
    const FixedText<6> stored = cp.RadioSet.Option.BhtPinCode;
    for (const std::string refused : {"", "123", "12345"}) {
        session.EditPin(refused);
        EXPECT_FALSE(session.LeavePin()) << refused;
        EXPECT_EQ(session.EditOption.BhtPinCode, stored);
        EXPECT_TRUE(session.PinPending());
    }
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].text, "T99289");

    session.EditPin("1234");
    EXPECT_TRUE(session.LeavePin());
    EXPECT_FALSE(session.PinPending());
    session.Commit();
    EXPECT_EQ(cp.RadioSet.Option.BhtPinCode.raw(), "1234  ");
    session.Load(Context());
    EXPECT_EQ(session.pin, "1234  ");
    EXPECT_TRUE(session.LeavePin());
    EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(OptionsPageTest, AnUnchangedPinKeepsItsStoredCharacters) {
    cp.RadioSet.Option.BhtPinCode.units() = {u'9', u'8', u'7', u'6', 0, 0};
    session.Load(Context());
    EXPECT_EQ(session.pin, "9876");
    EXPECT_TRUE(session.LeavePin());
    session.Commit();
    EXPECT_EQ(cp.RadioSet.Option.BhtPinCode.units()[4], 0);
}

TEST_F(OptionsPageTest, NoteBoxesAreNormalisedWhenLeft) {
    struct Case {
        std::string text;
        std::string frequency;
        std::string duration;
    };
    const std::vector<Case> cases = {
        {"250", "0", "200"},     {"3500", "3000", "200"}, {"300", "300", "200"},
        {"3000", "3000", "200"}, {"155", "0", "150"},     {"205", "0", "200"},
        {"5", "0", "0"},         {"", "0", "0"},          {"99999999999", "3000", "200"},
    };
    for (const Case& c : cases) {
        session.frequencies[3] = c.text;
        session.durations[3] = c.text;
        session.LeaveFrequency(3);
        session.LeaveDuration(3);
        EXPECT_EQ(session.frequencies[3], c.frequency) << c.text;
        EXPECT_EQ(session.durations[3], c.duration) << c.text;
    }
}

// A stored note the boxes would write otherwise stays as it is until its box is edited; an edited box
// is normalised.
TEST_F(OptionsPageTest, OkKeepsUntouchedNotesAndNormalisesEditedOnes) {
    cp.AlertToneSet[0] = {100, 100};
    cp.AlertToneSet[6] = {4000, 255};
    cp.AlertToneSet[14] = {2999, 9};
    const AlertToneNotes stored = cp.AlertToneSet;
    session.Load(Context());
    session.LeaveFrequency(0);  // left without an edit
    session.Commit();
    EXPECT_EQ(cp.AlertToneSet, stored);

    session.Load(Context());
    session.EditFrequency(0, "150");
    session.EditDuration(14, "19");
    session.Commit();
    EXPECT_EQ(cp.AlertToneSet[0], (Opt_Freq_Time{0, 100}));
    EXPECT_EQ(cp.AlertToneSet[6], (Opt_Freq_Time{4000, 255}));
    EXPECT_EQ(cp.AlertToneSet[14], (Opt_Freq_Time{2999, 10}));
}

TEST_F(OptionsPageTest, PlayPassesTheMelodyAfterTakingEveryNoteText) {
    session.Play(0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], (Notes{{1000, 100}, {0, 100}, {1000, 100}, {0, 100}, {1000, 100}}));

    session.EditFrequency(5, "2222");
    session.EditDuration(5, "77");
    session.EditFrequency(12, "150");
    session.Play(1);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1][0], (Opt_Freq_Time{2222, 70}));
    // Melody 2's texts reached the working copy too, normalised.
    EXPECT_EQ(session.EditAlertToneSet[12].Freq, 0);
    EXPECT_EQ(session.frequencies[12], "0");
    EXPECT_EQ(cp.AlertToneSet[12].Freq, 3000);

    session.Play(3);  // no such melody
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(OptionsPageTest, WithoutAPlayerPlayOnlyTakesTheTexts) {
    OptionsPageSession silent(cp);
    silent.Load(Context());
    silent.EditDuration(0, "55");
    silent.Play(0);
    EXPECT_EQ(silent.EditAlertToneSet[0].Time, 50);
}

}  // namespace
