// The APRS page without its window: how the record shows, the boxes' leave rules, the two position
// forms, the call-type coupling and what OK writes; Cancel (no OK) leaves every byte.

#include "settings/aprs_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/record_bytes.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

constexpr char kOutOfBand[] = "Frequency out of band";

std::vector<uint8_t> Bytes(const APRS_Information& record) {
    std::vector<uint8_t> bytes;
    EncodeRecord(record, bytes);
    return bytes;
}

class AprsPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        dirs_.programDir().write("language/english.ini", std::string("[OTHER]\n2001=") + kOutOfBand +
                                                             "\n20094=CH\n29980=Off\n29994=All Call\n29998=None\n39022=ms\n");
        SetLanguage(1);
        BandCode = 0;
        BandText = "UHF{400 - 480 MHz}";
        ASSERT_TRUE(SetBandLimits());
        ResetOptionsAprsRoaming(*cp_);
        options_.Bytes[OptionBlockData::kGps] = 1;
        options_.Bytes[OptionBlockData::kAprs] = 1;
    }
    void TearDown() override { ResetProgramState(); }

    APRS_Information& Aprs() { return cp_->AprsInfo; }
    std::unique_ptr<AprsPageModel> Open() { return std::make_unique<AprsPageModel>(*cp_, options_); }
    // Types the text into the box and leaves it; what the box shows then.
    static std::string Leave(AprsPageModel& page, int box, const std::string& text) {
        page.EditBox(box, text);
        page.LeaveBox(box);
        return page.State().box[static_cast<std::size_t>(box)];
    }
    void AddChannel(int index, const char* name, bool digital) {
        ChannelData& channel = cp_->ChannelList[static_cast<std::size_t>(index)];
        channel.Valid = 1;
        channel.Type = digital ? 1 : 0;
        channel.Name = name;
    }

    ScopedConfigDirs dirs_;
    ScriptedUiHost ui_;
    OptionBlockData options_{};
    std::unique_ptr<Codeplug> cp_ = std::make_unique<Codeplug>();
};

TEST_F(AprsPageTest, TheListsHoldTheirEntries) {
    EXPECT_EQ(AprsComboTexts(kAprsTxDelay).back(), "5100");
    const auto tones = AprsComboTexts(kAprsCtcss);
    ASSERT_EQ(tones.size(), 51U);
    EXPECT_EQ(tones.front(), "62.5");
    EXPECT_EQ(tones.back(), "254.1");
    const auto dcs = AprsComboTexts(kAprsDcs);
    ASSERT_EQ(dcs.size(), 512U);
    EXPECT_EQ(dcs[19], "D023");
    EXPECT_EQ(dcs.back(), "D777");
    EXPECT_EQ(AprsComboTexts(kAprsTimedSend)[0], "Off");
    EXPECT_EQ(AprsComboTexts(kAprsTimedSend)[255], "255");
    EXPECT_EQ(AprsComboTexts(kAprsPreCarrier)[3], "30ms");
    EXPECT_EQ(AprsComboTexts(kAprsLatDegrees).size(), 91U);
    EXPECT_EQ(AprsComboTexts(kAprsLonDegrees).size(), 181U);
    EXPECT_EQ(AprsComboTexts(kAprsCallType)[2], "All Call");
}

// A stored value outside its list is shown in an item of its own, in the list's form (or saying it is
// the stored value where the list's items are words or unrelated numbers), and OK with no edit
// stores it back as it was; values inside show their entry. Any entry chosen, the first included, is
// stored.
TEST_F(AprsPageTest, StoredValuesShowByIndexAndOutOfListOnesAreShownAndKept) {
    struct Case {
        const char* name;
        std::function<void(APRS_Information&)> store;
        int combo;
        int shown;  // the entry; -1 for an item of its own
        std::function<int(const APRS_Information&)> stored;
        const char* own = "";  // the text of the item of its own
    };
    const std::vector<Case> cases = {
        {"ctcss 60", [](auto& a) { a.AprsCtc = 60; }, kAprsCtcss, -1, [](auto& a) { return a.AprsCtc; }, "60 (stored)"},
        {"dcs 19", [](auto& a) { a.AprsDcs = 19; }, kAprsDcs, 19, [](auto& a) { return a.AprsDcs; }},
        {"update 2", [](auto& a) { a.AprsUpDate = 2; }, kAprsWorkMode, 2, [](auto& a) { return a.AprsUpDate; }},
        {"update 7", [](auto& a) { a.AprsUpDate = 7; }, kAprsWorkMode, -1, [](auto& a) { return a.AprsUpDate; },
         "7 (stored)"},
        {"update -1", [](auto& a) { a.AprsUpDate = -1; }, kAprsWorkMode, -1, [](auto& a) { return a.AprsUpDate; },
         "-1 (stored)"},
        {"delay 255", [](auto& a) { a.AprsTxDelay = 255; }, kAprsTxDelay, 255, [](auto& a) { return a.AprsTxDelay; }},
        {"power 4", [](auto& a) { a.AprsTxPower = 4; }, kAprsPower, -1, [](auto& a) { return int{a.AprsTxPower}; },
         "4 (stored)"},
        {"ssid 16", [](auto& a) { a.DestId = 16; }, kAprsDestSsid, -1, [](auto& a) { return a.DestId; }, "16"},
        {"longitude 181", [](auto& a) { a.LongtiDegree = 181; }, kAprsLonDegrees, -1,
         [](auto& a) { return a.LongtiDegree; }, "181"},
        {"call type 3", [](auto& a) { a.DigiUpAttr = 3; }, kAprsCallType, -1, [](auto& a) { return int{a.DigiUpAttr}; },
         "3 (stored)"},
    };
    for (const Case& c : cases) {
        ResetOptionsAprsRoaming(*cp_);
        c.store(Aprs());
        const APRS_Information before = Aprs();
        auto page = Open();
        const int position = page->State().combo[static_cast<std::size_t>(c.combo)];
        if (c.shown >= 0) {
            EXPECT_EQ(position, c.shown) << c.name;
        } else {
            EXPECT_EQ(page->ComboItems(c.combo).at(static_cast<std::size_t>(position)),
                      (ComboItem{c.own, c.stored(before)}))
                << c.name;
        }
        page->Ok();
        EXPECT_EQ(Bytes(Aprs()), Bytes(before)) << c.name;
        // Another entry chosen is stored.
        const int other = c.shown == 0 ? 1 : 0;
        page = Open();
        page->SelectCombo(c.combo, other);
        page->Ok();
        EXPECT_EQ(c.stored(Aprs()), other) << c.name;
    }
}

// A row left alone keeps its stored number and slot; one its lists lack shows in an item of its own,
// and choosing "none" or the first slot there stores it. A number past the channel list (300, -2) is
// none, as the radio takes it, from the load on.
TEST_F(AprsPageTest, ReportChannelsShowAndStoreByNumberAndAnUntouchedRowIsKept) {
    AddChannel(0, "Analog", false);
    AddChannel(2, "Twin", true);
    AddChannel(4, "Twin", true);
    AddChannel(6, "Gone", true);
    cp_->ChannelList[6].Valid = 0;
    Aprs().DigiUpChan = {5, 3, 1, 7, 0, 300, -2, 5};
    Aprs().DigiAprsSlot = {0, 1, 2, 3, 0, 0, 0, 9};
    auto page = Open();
    ASSERT_EQ(page->ChannelItems(), (std::vector<ComboItem>{{"None", 0}, {"Twin (CH 3)", 3}, {"Twin (CH 5)", 5}}));
    EXPECT_EQ(page->State().channel, (std::array<int, 8>{2, 1, 3, 3, 0, 0, 0, 2}));
    EXPECT_EQ(page->ChannelItems(3).back(), (ComboItem{"7 (stored)", 7}));
    EXPECT_EQ(page->State().slot, (std::array<int, 8>{0, 1, 2, 3, 0, 0, 0, 3}));
    EXPECT_EQ(page->SlotItems(7).back(), (ComboItem{"9 (stored)", 9}));
    page->SelectChannel(4, 2);
    page->SelectChannel(3, 4);  // no such entry
    page->SelectChannel(5, 0);
    page->SelectSlot(4, 2);
    page->SelectSlot(7, 0);
    page->Ok();
    EXPECT_EQ(Aprs().DigiUpChan, (std::array<int16_t, 8>{5, 3, 1, 7, 5, 0, 0, 5}));
    EXPECT_EQ(Aprs().DigiAprsSlot, (std::array<uint8_t, 8>{0, 1, 2, 3, 2, 0, 0, 0}));
}

TEST_F(AprsPageTest, TheFrequencyBoxSnapsToTheBandAndFallsBackToTheLastAcceptedOne) {
    struct Case {
        const char* typed;
        const char* shown;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"430.0125", "430.01250", false}, {"430.01253", "430.01255", false}, {"430.01252", "430.01250", false},
        {"145.0", "439.00000", true},     {"", "439.00000", false},          {".", "439.00000", false},
        {"480", "480.00000", false},
    };
    for (const Case& c : cases) {
        Aprs().AprsTxFreq = 439.0;
        auto page = Open();
        ui_.messages.clear();
        EXPECT_EQ(Leave(*page, kAprsFreqBox, c.typed), c.shown) << c.typed;
        EXPECT_EQ(ui_.Showed(kOutOfBand), c.warns) << c.typed;
        page->Ok();
        EXPECT_DOUBLE_EQ(Aprs().AprsTxFreq, std::stod(c.shown)) << c.typed;
    }
}

// 145 MHz lies outside a UHF band: it is no fallback, the nearest band edge is, even with no edit.
TEST_F(AprsPageTest, AStoredFrequencyOutsideTheBandBecomesTheBandEdgeWithOneWarning) {
    Aprs().AprsTxFreq = 145.0;
    const std::vector<uint8_t> before = Bytes(Aprs());
    auto page = Open();
    EXPECT_EQ(page->State().box[kAprsFreqBox], "145.00000");
    page->Ok();
    EXPECT_EQ(ui_.messages.size(), 1U);
    EXPECT_DOUBLE_EQ(Aprs().AprsTxFreq, 400.0);
    APRS_Information expected = Aprs();
    expected.AprsTxFreq = 145.0;
    EXPECT_EQ(Bytes(expected), before);

    // An emptied box takes the edge nearest the stored value, silently.
    Aprs().AprsTxFreq = 500.0;
    page = Open();
    ui_.messages.clear();
    EXPECT_EQ(Leave(*page, kAprsFreqBox, ""), "480.00000");
    EXPECT_TRUE(ui_.messages.empty());
    // From now on the edge is the fallback.
    EXPECT_EQ(Leave(*page, kAprsFreqBox, "100"), "480.00000");
    EXPECT_EQ(ui_.messages.size(), 1U);
}

TEST_F(AprsPageTest, NumericBoxesKeepOnlyTheirCharactersAndClampOnLeaving) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {kAprsLatMinutesBox, "60", "59.99"},      {kAprsLatMinutesBox, "5", "05.00"},
        {kAprsLonMinutesBox, "", "00.00"},        {kAprsLonMinutesBox, "-5", "05.00"},
        {kAprsLatMinutesBox, "59.996", "59.99"},  {kAprsLatMinutesBox, "12ab.3", "12.30"},
        {kAprsLatDecimalBox, "95", "90.00000"},   {kAprsLonDecimalBox, "200", "180.00000"},
        {kAprsLonDecimalBox, "-7.5", "7.50000"},  {kAprsLatDecimalBox, "x", "0.00000"},
        // Degrees show as near as hundredths of a minute hold them, which is what OK stores.
        {kAprsLatDecimalBox, "12.34561", "12.34567"}, {kAprsLonDecimalBox, "7.99999", "8.00000"},
        {kAprsUploadIdBox, "-12", "12"},          {kAprsUploadIdBox, "20000000", "16776415"},
        {kAprsUploadIdBox, "1 2e3", "123"},       {kAprsUploadIdBox, "123456789", "12345678"},
        {kAprsFreqBox, "4-30.0125", "430.01250"},
    };
    auto page = Open();
    for (const Case& c : cases) EXPECT_EQ(Leave(*page, c.box, c.typed), c.shown) << c.box << " " << c.typed;
}

// A position whose minutes' hundredths run past 99 shows as the minutes they make; untouched it is
// kept, edited it is written whole, never its whole minutes kept beside new hundredths.
TEST_F(AprsPageTest, APositionIsKeptOrWrittenWhole) {
    Aprs().LatiDegree = 20;
    Aprs().LatiMinInt = 12;
    Aprs().LatiMinMark = 150;
    const std::vector<uint8_t> before = Bytes(Aprs());
    auto page = Open();
    EXPECT_EQ(page->State().box[kAprsLatMinutesBox], "13.50");
    page->Ok();
    EXPECT_EQ(Bytes(Aprs()), before);

    page = Open();
    Leave(*page, kAprsLatMinutesBox, "13.75");
    page->Ok();
    EXPECT_EQ(Aprs().LatiDegree, 20);
    EXPECT_EQ(Aprs().LatiMinInt, 13);
    EXPECT_EQ(Aprs().LatiMinMark, 75);
}

// The decimal tab converts back only the position the user typed there: the other one, even beyond
// what its box can hold, stays as stored.
TEST_F(AprsPageTest, TheDecimalTabWritesOnlyThePositionTypedThere) {
    Aprs().LatiDegree = 95;
    Aprs().LatiMinInt = 10;
    Aprs().LatiMinMark = 0;
    Aprs().LongtiDegree = 200;
    Aprs().LongtiMinInt = 30;
    const APRS_Information before = Aprs();
    for (const int typed : {int{kAprsLonDecimalBox}, int{kAprsLatDecimalBox}, -1}) {
        SCOPED_TRACE(typed);
        Aprs() = before;
        auto page = Open();
        page->SwitchTab(kAprsDecimalTab);
        if (typed >= 0) Leave(*page, typed, "12.5");
        page->Ok();
        const bool lat = typed == kAprsLatDecimalBox;
        const bool lon = typed == kAprsLonDecimalBox;
        EXPECT_EQ(Aprs().LatiDegree, lat ? 12 : 95);
        EXPECT_EQ(Aprs().LatiMinInt, lat ? 30 : 10);
        EXPECT_EQ(Aprs().LongtiDegree, lon ? 12 : 200);
        EXPECT_EQ(Aprs().LongtiMinInt, 30);
        if (typed < 0) {
            EXPECT_EQ(Bytes(Aprs()), Bytes(before));
        }
    }
}

TEST_F(AprsPageTest, TextBoxesTakeAnyAsciiUpToTheirLengthAndStoreBlankPadded) {
    auto page = Open();
    EXPECT_EQ(page->EditBox(kAprsDestBox,
                            "ab\xC3\xA9"
                            "cdefgh"),
              "abcdef");
    page->EditBox(kAprsOwnBox, "  bg5x  ");
    page->EditBox(kAprsTableBox, "");
    page->EditBox(kAprsSymbolBox, "");
    page->EditBox(kAprsCommentBox, "Hello, APRS!");
    page->Ok();
    EXPECT_EQ(Aprs().DestAdd.raw(), "abcdef");
    EXPECT_EQ(Aprs().SourceAdd.raw(), "  bg5x");
    EXPECT_EQ(Aprs().GpsTable.raw(), " ");
    EXPECT_EQ(Aprs().GpsIcon.raw(), " ");
    EXPECT_EQ(Aprs().AprsTxText.text(), "Hello, APRS!");
    EXPECT_EQ(Aprs().AprsTxText.raw().size(), 60U);

    page = Open();
    EXPECT_EQ(page->State().box[kAprsOwnBox], "  bg5x");
    EXPECT_EQ(page->State().box[kAprsTableBox], " ");
}

TEST_F(AprsPageTest, ThePositionConvertsBetweenItsTwoForms) {
    struct Case {
        int fromTab;
        int latDegrees;
        const char* latMinutes;  // or the decimal latitude when fromTab is the decimal tab
        const char* decimal;     // the decimal text, or the minutes text after the conversion
        int degreesAfter;
    };
    const std::vector<Case> cases = {
        {kAprsMinutesTab, 23, "30.00", "23.50000", 23}, {kAprsMinutesTab, 90, "30", "90.50000", 90},
        {kAprsDecimalTab, 0, "23.99999", "00.00", 24},  {kAprsDecimalTab, 0, "23.5", "30.00", 23},
        {kAprsDecimalTab, 0, "90.5", "00.00", 90},
    };
    for (const Case& c : cases) {
        auto page = Open();
        if (c.fromTab == kAprsMinutesTab) {
            page->SelectCombo(kAprsLatDegrees, c.latDegrees);
            page->EditBox(kAprsLatMinutesBox, c.latMinutes);
            page->SwitchTab(kAprsDecimalTab);
            EXPECT_EQ(page->State().box[kAprsLatDecimalBox], c.decimal) << c.latMinutes;
        } else {
            page->SwitchTab(kAprsDecimalTab);
            page->EditBox(kAprsLatDecimalBox, c.latMinutes);
            page->SwitchTab(kAprsMinutesTab);
            EXPECT_EQ(page->State().box[kAprsLatMinutesBox], c.decimal) << c.latMinutes;
        }
        EXPECT_EQ(page->State().combo[kAprsLatDegrees], c.degreesAfter) << c.latMinutes;
    }

    // Longitude, and OK on the decimal tab converts first: what is stored comes from degrees and minutes.
    auto page = Open();
    page->SelectCombo(kAprsLonDegrees, 113);
    page->EditBox(kAprsLonMinutesBox, "15.50");
    page->SwitchTab(kAprsDecimalTab);
    EXPECT_EQ(page->State().box[kAprsLonDecimalBox], "113.25833");
    page->EditBox(kAprsLatDecimalBox, "12.34567");
    page->Ok();
    EXPECT_EQ(Aprs().LongtiDegree, 113);
    EXPECT_EQ(Aprs().LongtiMinInt, 15);
    EXPECT_EQ(Aprs().LongtiMinMark, 50);
    EXPECT_EQ(Aprs().LatiDegree, 12);
    EXPECT_EQ(Aprs().LatiMinInt, 20);  // 0.34567 * 60 = 20.74
    EXPECT_EQ(Aprs().LatiMinMark, 74);
    // Reopened, the decimal tab shows the latitude as it was left.
    auto reopened = Open();
    reopened->SwitchTab(kAprsDecimalTab);
    EXPECT_EQ(reopened->State().box[kAprsLatDecimalBox], "12.34567");
}

TEST_F(AprsPageTest, MinutesAreStoredAsWholeAndHundredths) {
    auto page = Open();
    page->EditBox(kAprsLatMinutesBox, "12.34");
    page->EditBox(kAprsLonMinutesBox, "0.07");
    page->Ok();
    EXPECT_EQ(Aprs().LatiMinInt, 12);
    EXPECT_EQ(Aprs().LatiMinMark, 34);
    EXPECT_EQ(Aprs().LongtiMinInt, 0);
    EXPECT_EQ(Aprs().LongtiMinMark, 7);
    EXPECT_EQ(Open()->State().box[kAprsLatMinutesBox], "12.34");
}

TEST_F(AprsPageTest, HemispheresFollowOnlyFromTheActiveTab) {
    auto page = Open();
    page->SelectCombo(kAprsLatKind, 1);
    EXPECT_EQ(page->State().combo[kAprsLatKindTwin], 1);
    page->SelectCombo(kAprsLonKindTwin, 1);  // the decimal tab is not active: no copy
    EXPECT_EQ(page->State().combo[kAprsLonKind], 0);
    page->SwitchTab(kAprsDecimalTab);
    page->SelectCombo(kAprsLonKindTwin, 1);
    EXPECT_EQ(page->State().combo[kAprsLonKind], 1);
    page->SelectCombo(kAprsLatKind, 0);
    EXPECT_EQ(page->State().combo[kAprsLatKindTwin], 1);
    page->Ok();
    EXPECT_EQ(Aprs().LatiKind, 0);
    EXPECT_EQ(Aprs().LongtiKind, 1);
}

TEST_F(AprsPageTest, TheFixedBeaconEnablesThePositionAndWithoutGpsIsAlwaysFixed) {
    Aprs().FixPoinsion = 0;
    auto page = Open();
    EXPECT_TRUE(page->State().beaconEnabled);
    EXPECT_FALSE(page->State().positionEnabled);
    page->SelectCombo(kAprsBeacon, 1);
    EXPECT_TRUE(page->State().positionEnabled);
    page->SelectCombo(kAprsBeacon, 0);
    page->Ok();
    EXPECT_EQ(Aprs().FixPoinsion, 0);

    options_.Bytes[OptionBlockData::kGps] = 0;
    page = Open();
    EXPECT_FALSE(page->State().beaconEnabled);
    EXPECT_EQ(page->State().combo[kAprsBeacon], 1);
    EXPECT_TRUE(page->State().positionEnabled);
    page->SelectCombo(kAprsBeacon, 0);
    EXPECT_EQ(page->State().combo[kAprsBeacon], 1);
    page->Ok();
    EXPECT_EQ(Aprs().FixPoinsion, 1);
}

TEST_F(AprsPageTest, TheCallTypeAndTheUploadIdStayCoupled) {
    Aprs().DigiUpId = 1234;
    auto page = Open();
    EXPECT_EQ(page->State().box[kAprsUploadIdBox], "1234");
    EXPECT_EQ(Leave(*page, kAprsUploadIdBox, "16777215"), "16777215");
    EXPECT_EQ(page->State().combo[kAprsCallType], kAprsCallTypeAll);
    EXPECT_FALSE(page->State().uploadIdEnabled);
    page->SelectCombo(kAprsCallType, 0);
    EXPECT_EQ(page->State().box[kAprsUploadIdBox], "");
    EXPECT_TRUE(page->State().uploadIdEnabled);
    page->SelectCombo(kAprsCallType, kAprsCallTypeAll);
    EXPECT_EQ(page->State().box[kAprsUploadIdBox], "16777215");
    page->Ok();
    EXPECT_EQ(Aprs().DigiUpAttr, kAprsCallTypeAll);
    EXPECT_EQ(Aprs().DigiUpId, kAprsAllCallId);

    // Another number while all call is chosen chooses call type 1.
    page = Open();
    EXPECT_EQ(page->State().box[kAprsUploadIdBox], "16777215");
    EXPECT_TRUE(page->State().uploadIdEnabled);
    EXPECT_EQ(Leave(*page, kAprsUploadIdBox, "77"), "77");
    EXPECT_EQ(page->State().combo[kAprsCallType], 1);
    page->Ok();
    EXPECT_EQ(Aprs().DigiUpId, 77);
    EXPECT_EQ(Aprs().DigiUpAttr, 1);
}

// An empty box at OK: all call stores the all-call ID, another call type keeps a valid stored ID, else 1.
// A stored -4 is no ID the radio holds: the page shows it as 0 from the load on, and 0 is kept.
TEST_F(AprsPageTest, AnEmptyUploadIdStoresAWholeValidId) {
    struct Case {
        int32_t stored;
        int callType;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {500, 0, 500}, {kAprsMaxUploadId, 1, kAprsMaxUploadId}, {kAprsAllCallId, 1, 1},
        {-4, 0, 0},    {500, kAprsCallTypeAll, kAprsAllCallId},
    };
    for (const Case& c : cases) {
        Aprs().DigiUpId = c.stored;
        Aprs().DigiUpAttr = 0;
        auto page = Open();
        page->EditBox(kAprsUploadIdBox, "");
        page->SelectCombo(kAprsCallType, c.callType);
        page->EditBox(kAprsUploadIdBox, "");
        page->Ok();
        EXPECT_EQ(Aprs().DigiUpId, c.expected) << c.stored << " " << c.callType;
    }
}

TEST_F(AprsPageTest, WithoutOkNothingReachesTheRecord) {
    AddChannel(1, "Dig", true);
    Aprs().AprsTxFreq = 439.0;
    const std::vector<uint8_t> before = Bytes(Aprs());
    {
        auto page = Open();
        for (int combo = 0; combo < kAprsComboCount; ++combo) page->SelectCombo(combo, 1);
        for (int box = 0; box < kAprsBoxCount; ++box) Leave(*page, box, "7");
        for (int row = 0; row < kAprsReportRows; ++row) {
            page->SelectChannel(row, 1);
            page->SelectSlot(row, 2);
        }
        page->SwitchTab(kAprsDecimalTab);
        page->SwitchTab(kAprsMinutesTab);
    }
    EXPECT_EQ(Bytes(Aprs()), before);
}

}  // namespace
