// The 5-Tone editor without its window: the load and its order of choices, the self-ID commit and OK.

#include "signalling/five_tone/five_tone_session.h"
#include "five_tone_fixture.h"
#include "signalling/five_tone/general_settings.h"
#include "signalling/five_tone/tone_standards.h"

namespace {

class FiveToneSessionTest : public FiveToneTest {
  protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        Stored().UncodeTones = "12345";
        Stored().UncodeToneCount = 5;
    }

    static std::string FirstLine(const std::string& table) { return table.substr(0, table.find("\r\n")); }
    static int Period(int ms) { return TonePeriodPosition(ms); }

    FiveToneSession session{cp};
};

TEST_F(FiveToneSessionTest, TheLoadShowsStoredPeriodsAndEndsWithThePttIdEndTable) {
    Stored().UncodeToneSet = 6;  // CCIR1, default period 100
    Stored().UncodeToneLong = 50;
    Stored().PttIdBegin.ToneSet = 9;  // EEA
    Stored().PttIdBegin.ToneLong = 60;
    Stored().PttIdEnd.ToneSet = 11;  // NATEL
    Stored().PttIdEnd.ToneLong = 20;
    const Tone5Data before = Stored();
    session.Load();

    EXPECT_TRUE(session.FormLoaded);
    EXPECT_EQ(session.general.At(GeneralList::Standard), 6);
    EXPECT_EQ(session.general.At(GeneralList::TonePeriod), Period(50));
    EXPECT_EQ(session.pttId[0], (PttIdFrame{9, Period(60)}));
    // A PTT-ID period outside 30..100 shows as the 70 ms the radio takes for it; the load writes nothing.
    EXPECT_EQ(session.pttId[1], (PttIdFrame{11, Period(70)}));
    EXPECT_EQ(Tone5Edit.PttIdEnd.ToneLong, 70);
    EXPECT_EQ(FirstLine(session.toneTable), "NATEL");
    EXPECT_EQ(Stored(), before);

    // Choosing a standard proposes its period; a PTT-ID standard changes only its own frame's.
    session.ChooseGeneralStandard(14);
    EXPECT_EQ(session.general.At(GeneralList::TonePeriod), Period(33));
    EXPECT_EQ(FirstLine(session.toneTable), "EIA");
    session.ChoosePttIdStandard(0, 12);
    EXPECT_EQ(session.pttId[0], (PttIdFrame{12, Period(40)}));
    EXPECT_EQ(session.pttId[1], (PttIdFrame{11, Period(70)}));
    EXPECT_EQ(session.general.At(GeneralList::TonePeriod), Period(33));
    EXPECT_EQ(FirstLine(session.toneTable), "MODAT");
}

TEST_F(FiveToneSessionTest, TheUserStandardSurvivesOpenAndOkAndShowsTheUserTones) {
    Stored().UncodeToneSet = 15;
    Stored().UncodeToneLong = 45;
    Stored().PttIdEnd.ToneSet = 15;
    Stored().DefineTone[0] = 12345;
    session.Load();
    EXPECT_EQ(session.general.At(GeneralList::Standard), 15);
    EXPECT_EQ(session.general.At(GeneralList::TonePeriod), Period(45));
    EXPECT_EQ(session.pttId[1].standard, 15);
    EXPECT_EQ(session.toneTable.substr(0, 24), "User\r\nO60085(Hz)\r\n0 1234");

    // New user tones show at once when the general standard is the user-defined one.
    Tone5Edit.DefineTone[0] = 5000;
    session.AfterUserTones();
    EXPECT_NE(session.toneTable.find("0 500.0\r\n"), std::string::npos);

    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    EXPECT_EQ(Stored().UncodeToneSet, 15);
    EXPECT_EQ(Stored().UncodeToneLong, 45);
    EXPECT_EQ(Stored().PttIdEnd.ToneSet, 15);
    EXPECT_EQ(Stored().DefineTone[0], 5000);
}

TEST_F(FiveToneSessionTest, PauseCodeOffDisablesThePauseTimeWhichIsStillCollected) {
    Stored().StopTimeCode = 0;
    Stored().StopTime = 30;
    session.Load();
    EXPECT_FALSE(session.pauseTimeEnabled);
    session.ChooseGeneral(GeneralList::PauseTime, 7);
    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    EXPECT_EQ(Stored().StopTime, 7);
    session.ChooseGeneral(GeneralList::PauseCode, 3);
    EXPECT_TRUE(session.pauseTimeEnabled);
}

// A stored ID the radio cannot take is shown corrected (see WindowCorrections); one the user types
// must have five digits.
TEST_F(FiveToneSessionTest, ASelfIdOfOtherThanFiveDigitsIsRefusedOnLeaveAndOnOk) {
    Stored().UncodeTones = "";
    Stored().UncodeTones.units()[0] = u'\0';
    const Tone5Data before = Stored();
    session.Load();
    EXPECT_EQ(session.general.selfId, "00000");
    session.general.selfId = "";
    EXPECT_EQ(session.Ok(), OkEnd::RefusedSelfId);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Five digits");

    session.general.selfId = "1234";
    EXPECT_EQ(session.LeaveSelfId(), SelfIdLeave::Refused);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(Tone5Edit.UncodeTones.text(), "00000");
    EXPECT_EQ(Stored(), before);

    session.general.selfId = "54321";
    EXPECT_EQ(session.LeaveSelfId(), SelfIdLeave::Committed);
    EXPECT_EQ(Tone5Edit.UncodeTones.raw(), "54321 ");
    EXPECT_EQ(Tone5Edit.UncodeToneCount, 5);
    EXPECT_EQ(Stored(), before);
    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    EXPECT_EQ(Stored().UncodeTones.raw(), "54321 ");
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(FiveToneSessionTest, OkWritesTheCollectedCopyAndRepairsTheCodeReferences) {
    Stored().Codes[3].Valid = 1;
    Stored().LockOutTM = 3;
    cp.ChannelList[0].Valid = 1;
    cp.ChannelList[0].RPGRCODE_5T = 5;  // the sixth code, not in use
    const Tone5Data before = Stored();
    session.Load();
    EXPECT_EQ(Tone5Edit.LockOutTM, 3);  // shown as it is
    EXPECT_EQ(Stored().LockOutTM, 3);
    session.ChooseGeneral(GeneralList::PreCarrier, 4);
    session.general.sideTone = true;

    ASSERT_EQ(session.Ok(), OkEnd::Closed);
    // What the user changed is written; the rest, the pause outside the list included, is kept.
    Tone5Data expected = before;
    expected.EncodeDelay = 5;
    expected.Beep = 1;
    EXPECT_EQ(Stored(), expected);
    // The first code in use stands at position 2.
    EXPECT_EQ(cp.ChannelList[0].RPGRCODE_5T, 2);
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});
}

// Edits beside a code leave its tones as stored, also in a form the editor would write otherwise (a
// repeated tone without its repeat tone); a free row given a code shows the settings it kept, and OK
// stores what the row showed.
TEST_F(FiveToneSessionTest, EditsBesideACodeKeepItsTonesAndAFreedRowShowsWhatItKept) {
    Tone5Infomation& named = Stored().Codes[3];
    named.Valid = 1;
    named.Tones = "1235539";
    named.ToneCount = 7;
    named.ToneSet = 2;
    named.ToneLong = 50;
    Tone5Infomation& free = Stored().Codes[4];
    free.Valid = 0;
    free.ToneSet = 15;
    free.ToneLong = 91;
    free.ToneShow = "Kept";
    Stored().PttIdBegin.Tones = "4499";
    Stored().PttIdBegin.ToneCount = 4;
    session.Load();
    ASSERT_EQ(session.codes.Cell(3, kCodeColumn), "1235539");
    ASSERT_EQ(session.codes.Cell(4, kNameColumn), "");

    session.EnterCell(3, kNameColumn);
    session.editorValue = "Base";
    session.CommitCell(3, kNameColumn);
    session.EnterCell(3, kStandardColumn);
    session.PickCellStandard(6);
    session.CommitCell(3, kStandardColumn);
    session.ChoosePttIdStandard(0, 9);
    session.EnterCell(4, kCodeColumn);
    session.editorValue = "678";
    session.CommitCell(4, kCodeColumn);
    EXPECT_EQ(session.codes.Cell(4, kStandardColumn), ToneStandardEntries()[15]);
    EXPECT_EQ(session.codes.Cell(4, kPeriodColumn), "91");
    EXPECT_EQ(session.codes.Cell(4, kNameColumn), "Kept");
    ASSERT_EQ(session.Ok(), OkEnd::Closed);

    EXPECT_EQ(named.Tones.text(), "1235539");
    EXPECT_EQ(named.ToneShow.text(), "Base");
    EXPECT_EQ(named.ToneSet, 6);
    EXPECT_EQ(named.ToneLong, 100);  // the period the standard proposes
    EXPECT_EQ(Stored().PttIdBegin.Tones.text(), "4499");
    EXPECT_EQ(Stored().PttIdBegin.ToneSet, 9);
    EXPECT_EQ(free.Valid, 1);
    EXPECT_EQ(free.Tones.text(), "678");
    EXPECT_EQ(free.ToneSet, 15);
    EXPECT_EQ(free.ToneLong, 91);
    EXPECT_EQ(free.ToneShow.text(), "Kept");
}

}  // namespace
