// The DTMF page without a window: the load's corrections, the lists' rules, the own ID, the codes,
// the composer and OK.

#include <gtest/gtest.h>

#include <memory>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "signalling/tone_dtmf_alarm/dtmf_page.h"
#include "support/scripted_ui_host.h"

namespace {

class DtmfPage : public ::testing::Test {
  protected:
    void SetUp() override { ResetDtmfSettings(*cp); }
    DTMFData& Dtmf() { return cp->RadioSet.DTMF; }
    static void SetCode(DTMFInfomation& code, std::string_view stored, int16_t length) {
        code.Code = stored;
        code.Length = length;
    }

    ScriptedUiHost host;
    std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
};

// A stored value a list lacks is shown in an item of its own that reads as the value; OK keeps it
// while the list is left alone, and stores another item chosen.
TEST_F(DtmfPage, ValuesOutsideTheListsAreShownAsTheyAreAndOkWritesOnlyWhatWasChanged) {
    struct Case {
        int16_t groupCode;
        ComboItem shownGroup;
    };
    for (const Case& c : {Case{255, {"", 255}}, Case{3, {"3 (stored)", 3}}, Case{9, {"9 (stored)", 9}},
                          Case{10, {"A", 10}}, Case{15, {"#", 15}}}) {
        ResetDtmfSettings(*cp);
        Dtmf().DTMFSpeed = 7;
        Dtmf().PTTID = 10;
        Dtmf().GroupCode = c.groupCode;
        Dtmf().UncodeAck = 3;
        Dtmf().EncodeDelay = 300;
        Dtmf().DTMF_Beep = 2;
        Dtmf().InterCode = 2;
        Dtmf().DTMF_TM = 0;
        Dtmf().DTMF_LOCKOUTTM = 3;
        Dtmf().DTMFID = "7";
        const DTMFData before = Dtmf();
        DtmfPageModel model(*cp);
        // Cancel: opening the page changed nothing, so a codeplug does not count as unsaved by it.
        EXPECT_EQ(Dtmf(), before) << c.groupCode;
        const auto shown = [&model](DtmfList list, int position) {
            return model.lists[list].at(static_cast<std::size_t>(position));
        };
        EXPECT_EQ(shown(kDtmfSpeedList, model.speed), (ComboItem{"7 (stored)", 7}));
        EXPECT_EQ(shown(kDtmfGroupList, model.group), c.shownGroup) << c.groupCode;
        EXPECT_EQ(shown(kDtmfAckList, model.decodeAck), (ComboItem{"3 (stored)", 3}));
        EXPECT_EQ(shown(kDtmfFirstDelayList, model.firstDelay), (ComboItem{"3000", 300}));  // in 10 ms
        EXPECT_EQ(shown(kDtmfPreDelayList, model.preDelay), (ComboItem{"0", 0}));
        EXPECT_EQ(model.PauseItems().back(), (ComboItem{"3 (stored)", 3}));
        EXPECT_EQ(model.pause, 3);
        EXPECT_FALSE(model.pttId);
        EXPECT_FALSE(model.sideTone);
        EXPECT_EQ(model.separator, 14);
        EXPECT_EQ(model.ownId, "7");
        // OK with no edit keeps every value.
        model.Save();
        EXPECT_EQ(Dtmf(), before) << c.groupCode;
        // One control changed, to the list's first entry: only its field.
        DtmfPageModel changed(*cp);
        changed.speed = 0;
        changed.Save();
        DTMFData expected = before;
        expected.DTMFSpeed = 0;
        EXPECT_EQ(Dtmf(), expected) << c.groupCode;
    }
    // A new codeplug is shown as it is and stays so: its PTT-ID of 10 is corrected only by OK.
    ResetDtmfSettings(*cp);
    const DTMFData fresh = Dtmf();
    DtmfPageModel model(*cp);
    EXPECT_EQ(Dtmf(), fresh);
}

TEST_F(DtmfPage, OwnIdOnLoad) {
    struct Case {
        std::string_view stored;
        std::string shown;
    };
    // An own ID the radio cannot take is shown as "000" from the start and stored so by OK.
    for (const Case& c : {Case{"7", "7"}, Case{"12", "12"}, Case{"123", "123"}, Case{" 12", "000"},
                          Case{"1E2", "000"}, Case{"", ""}, Case{"A12", "000"}}) {
        Dtmf().DTMFID = c.stored;
        const DTMFData before = Dtmf();
        DtmfPageModel model(*cp);
        EXPECT_EQ(model.ownId, c.shown) << c.stored;
        EXPECT_EQ(Dtmf(), before) << c.stored;  // only OK writes
        model.Save();
        DTMFData expected = before;
        if (c.shown == "000") expected.DTMFID = "000";
        EXPECT_EQ(Dtmf(), expected) << c.stored;  // without an edit, only the correction
    }
}

TEST_F(DtmfPage, OwnIdCompletionRewritesTheCallsOfTheOwnId) {
    Dtmf().InterCode = 15;  // "#"
    SetCode(Dtmf().DTMFCodes[2], "123F456", 7);
    SetCode(Dtmf().DTMFCodes[3], "F456", 4);
    SetCode(Dtmf().DTMFCodes[4], "1234567", 7);
    SetCode(Dtmf().PttIdEnd, "F456", 4);
    SetCode(Dtmf().RemoteKill, "123F456", 7);
    SetCode(Dtmf().DTMFCodes[5], "12AF456", 7);
    DtmfPageModel model(*cp);
    EXPECT_EQ(model.codes[2], "123#456");
    model.SetOwnId("7");
    model.CompleteOwnId();
    EXPECT_EQ(model.ownId, "700");
    EXPECT_EQ(model.codes[2], "123#700");
    EXPECT_EQ(model.codes[3], "#700");
    EXPECT_EQ(model.codes[4], "1234567");
    EXPECT_EQ(model.codes[kDtmfPttIdEnd], "#700");
    EXPECT_EQ(model.codes[kDtmfKillBox], "123#456");  // kill and stun are never rewritten
    EXPECT_EQ(model.codes[5], "12A#456");
    EXPECT_EQ(Dtmf().DTMFCodes[2].Code.text(), "123F456");  // only OK writes
}

TEST_F(DtmfPage, PauseList) {
    struct Case {
        const char* name;
        int16_t resetTime;
        int16_t pause;
        std::vector<int> choices;
        int shown;
    };
    // A pause the choices lack is offered in an item of its own after them.
    const Case cases[] = {
        {"reset 4.9: off only", 49, 5, {}, 1},
        {"reset 12.5 with a pause of 20", 125, 20, {5, 6, 7, 8, 9, 10, 11, 12}, 9},
        {"reset 12.5 with a pause of 12", 125, 12, {5, 6, 7, 8, 9, 10, 11, 12}, 8},
        {"a pause below 5", 90, 4, {5, 6, 7, 8, 9}, 6},
        {"off", 90, 0, {5, 6, 7, 8, 9}, 0},
    };
    for (const Case& c : cases) {
        Dtmf().DTMF_DECTM = c.resetTime;
        Dtmf().DTMF_LOCKOUTTM = c.pause;
        DtmfPageModel model(*cp);
        EXPECT_EQ(model.PauseChoices(), c.choices) << c.name;
        const std::vector<ComboItem> items = model.PauseItems();
        EXPECT_EQ(items.at(static_cast<std::size_t>(c.shown)).data, c.pause) << c.name;
        model.Save();
        EXPECT_EQ(Dtmf().DTMF_LOCKOUTTM, c.pause) << c.name;  // kept without an edit
    }
    // The reset record: no pause, reset time 0.0.
    ResetDtmfSettings(*cp);
    DtmfPageModel reset(*cp);
    EXPECT_EQ(reset.pause, 0);
    // A shorter reset time chosen later takes the pause with it.
    reset.ChooseResetTime(200);
    reset.pause = 15;
    reset.ChooseResetTime(160);
    EXPECT_EQ(reset.pause, 15);
    reset.ChooseResetTime(149);
    EXPECT_EQ(reset.pause, 0);
    reset.Save();
    EXPECT_EQ(Dtmf().DTMF_LOCKOUTTM, 0);
}

TEST_F(DtmfPage, CodesKeepTheirCharactersAndStoreTheirStoredForm) {
    DtmfPageModel model(*cp);
    EXPECT_EQ(model.SetCode(0, "12#ab"), "12#AB");
    EXPECT_EQ(model.SetCode(1, "1x2 e*-9"), "12*9");
    EXPECT_EQ(model.SetCode(2, "12345678901234567890"), "1234567890123456");
    EXPECT_EQ(model.SetOwnId("4a5-6"), "456");
    model.Save();
    EXPECT_EQ(Dtmf().DTMFCodes[0].Code.raw(), "12FAB           ");
    EXPECT_EQ(Dtmf().DTMFCodes[0].Length, 5);
    EXPECT_EQ(Dtmf().DTMFCodes[1].Code.text(), "12E9");
    EXPECT_EQ(Dtmf().DTMFCodes[2].Length, 16);
    EXPECT_EQ(Dtmf().DTMFID.text(), "456");
}

TEST_F(DtmfPage, LoadedCodesShowTheirLength) {
    SetCode(Dtmf().RemoteKill, "1234567890123456", 16);  // longer than the box takes when typed
    SetCode(Dtmf().RemoteStun, "123", -2);
    SetCode(Dtmf().DTMFCodes[0], "12EF99", 4);
    SetCode(Dtmf().DTMFCodes[1], "12", 40);
    DtmfPageModel model(*cp);
    EXPECT_EQ(model.codes[kDtmfKillBox], "1234567890123456");
    EXPECT_EQ(model.codes[kDtmfStunBox], "");
    EXPECT_EQ(model.codes[0], "12*#");
    EXPECT_EQ(model.codes[1], "12              ");
}

TEST_F(DtmfPage, KillAndStunMustDifferAndAnEmptiedCodeLeavesTheChannels) {
    SetCode(Dtmf().DTMFCodes[0], "1", 1);
    SetCode(Dtmf().DTMFCodes[1], "2", 1);
    cp->RadioSet.Alert.ToneType = 1;
    cp->RadioSet.Alert.Tone_ID = 1;
    DtmfPageModel model(*cp);
    model.SetCode(kDtmfKillBox, "1234");
    model.SetCode(kDtmfStunBox, "1234");
    EXPECT_EQ(model.Check(), kKillEqualsStunText);
    model.SetCode(kDtmfKillBox, "");
    EXPECT_EQ(model.Check(), std::nullopt);
    model.SetCode(1, "");
    model.Save();
    EXPECT_EQ(Dtmf().DTMFCodes[1].Length, 0);
    EXPECT_EQ(cp->RadioSet.Alert.Tone_ID, 0);  // moved to the first present code
    EXPECT_EQ(host.refreshedGrids, std::vector<ListKind>{ListKind::Channel});
}

TEST(DtmfComposer, ComposesCalleeSeparatorAndOwnId) {
    EXPECT_EQ(ComposeSpecialCall("7", '#', "120"), "700#120");
    EXPECT_EQ(ComposeSpecialCall("", '*', "120"), "000*120");
    EXPECT_EQ(ComposeSpecialCall("123", 'A', ""), "123A");
    EXPECT_EQ(DtmfDigitChar(15), '#');
    EXPECT_EQ(DtmfDigitChar(10), 'A');
    EXPECT_TRUE(DtmfPageModel::CanCompose(17));
    EXPECT_FALSE(DtmfPageModel::CanCompose(18));
    EXPECT_FALSE(DtmfPageModel::CanCompose(19));
}

}  // namespace
