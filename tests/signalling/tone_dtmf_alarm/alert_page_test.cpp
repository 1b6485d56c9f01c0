// The emergency alarm page without a window: its lists, what stored values show, the enable rules
// and OK.

#include <gtest/gtest.h>

#include <memory>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/program_records.h"
#include "signalling/tone_dtmf_alarm/alert_page.h"

namespace {

class AlertPage : public ::testing::Test {
  protected:
    void SetUp() override {
        OptionBlock = {};
        ResetDtmfSettings(*cp);
        ResetAlarmSettings(*cp);
        ClearChannelList(*cp);
        // Channels 1 and 3 analogue, 2 digital (the list holds present channels by their names).
        for (const auto& [index, type, name] : {std::tuple{0, 0, "A1"}, std::tuple{1, 1, "D2"}, std::tuple{2, 0, "A3"}}) {
            auto& channel = cp->ChannelList[static_cast<std::size_t>(index)];
            channel.Valid = 1;
            channel.Type = static_cast<int16_t>(type);
            channel.Name = name;
        }
        for (const int code : {0, 2, 15}) {
            cp->RadioSet.DTMF.DTMFCodes[static_cast<std::size_t>(code)].Code = "1";
            cp->RadioSet.DTMF.DTMFCodes[static_cast<std::size_t>(code)].Length = 1;
        }
    }
    void TearDown() override { OptionBlock = {}; }
    Alert_Information& Alert() { return cp->RadioSet.Alert; }

    std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
};

TEST_F(AlertPage, IdCodeLists) {
    Alert().ToneType = 1;
    Alert().Tone_ID = 1;  // code 2 is absent
    AlertPageModel model(*cp);
    EXPECT_EQ(model.idCodes, (std::vector<int>{1, 3, 16, 2}));  // the stored code after the listed ones
    EXPECT_EQ(model.idCode, 3);
    EXPECT_TRUE(model.idCodeOwn);
    model.Save();
    EXPECT_EQ(Alert().Tone_ID, 1);  // kept

    // DTMF to 5-Tone with Tone_ID 4: code 5 is selected when in use, else the first.
    cp->RadioSet.Tone5.Codes.items[1].Valid = 1;
    cp->RadioSet.Tone5.Codes.items[4].Valid = 1;
    Alert().Tone_ID = 4;
    AlertPageModel switched(*cp);
    switched.ChooseToneType(2);
    EXPECT_EQ(switched.idCodes, (std::vector<int>{2, 5}));
    EXPECT_EQ(switched.idCode, 1);
    cp->RadioSet.Tone5.Codes.items[4].Valid = 0;
    switched.ChooseToneType(2);
    EXPECT_EQ(switched.idCode, 0);

    // No ID code: the list the user's choice emptied stores no code, as for a new one.
    switched.ChooseToneType(0);
    EXPECT_TRUE(switched.idCodes.empty());
    EXPECT_EQ(switched.idCode, -1);
    switched.Save();
    EXPECT_EQ(Alert().Tone_ID, 0);
    EXPECT_EQ(Alert().ToneType, 0);
}

// Values the lists lack show in an item of their own and stay as stored, values the radio cannot hold
// show and are stored corrected; a group call's ring is cleared all the same.
TEST_F(AlertPage, StoredValuesShowAsTheyAreAndOkKeepsThem) {
    Alert().Time = 0;
    Alert().Tx_Time = 256;
    Alert().Rx_Time = 255;
    Alert().AnaKind = 7;
    Alert().Cycle = 300;
    Alert().AnaChan = 1;   // a digital channel
    Alert().DigiChan = 1;  // the digital channel
    Alert().DigiContact.Call_Type = 1;
    Alert().DigiContact.Ring = 3;
    Alert().DigiContact.Code = 1234;
    AlertPageModel model(*cp);
    const auto shown = [&model](AlertList list, int position) {
        return model.lists[list].at(static_cast<std::size_t>(position));
    };
    EXPECT_EQ(shown(kTimeList, model.time), (ComboItem{"0", 0}));
    EXPECT_EQ(shown(kTxTimeList, model.txTime), (ComboItem{"255", 255}));
    EXPECT_EQ(shown(kRxTimeList, model.rxTime), (ComboItem{"255", 255}));
    EXPECT_EQ(model.rxTime, 254);
    EXPECT_EQ(shown(kAnaKindList, model.anaKind), (ComboItem{"7", 7}));
    EXPECT_EQ(shown(kCycleList, model.cycle), (ComboItem{"255", 255}));
    EXPECT_EQ(model.analogueChannels, (std::vector<ComboItem>{{"A1", 1}, {"A3", 3}, {"2 (stored)", 2}}));
    EXPECT_EQ(model.anaChannel, 2);
    EXPECT_EQ(model.digiChannel, 0);
    EXPECT_EQ(model.targetId, "1234");
    EXPECT_EQ(model.ring, 0);  // a group call has no ring
    EXPECT_FALSE(model.Enables().ring);
    model.Save();
    EXPECT_EQ(Alert().Time, 0);
    EXPECT_EQ(Alert().Tx_Time, 255);
    EXPECT_EQ(Alert().Rx_Time, 255);
    EXPECT_EQ(Alert().AnaKind, 7);
    EXPECT_EQ(Alert().Cycle, 255);
    EXPECT_EQ(Alert().AnaChan, 1);
    EXPECT_EQ(Alert().DigiChan, 1);
    EXPECT_EQ(Alert().DigiContact.Ring, 0);
    EXPECT_EQ(Alert().DigiContact.Code, 1234);

    // No analogue channel at all: nothing selected, the stored channel kept.
    cp->ChannelList[0].Valid = 0;
    cp->ChannelList[2].Valid = 0;
    Alert().AnaChan = 2;
    AlertPageModel none(*cp);
    EXPECT_EQ(none.anaChannel, -1);
    none.Save();
    EXPECT_EQ(Alert().AnaChan, 2);

    // A value chosen is stored, the list's first included.
    AlertPageModel chosen(*cp);
    chosen.time = 9;
    chosen.txTime = 0;
    chosen.anaKind = 0;
    chosen.Save();
    EXPECT_EQ(Alert().Time, 10);
    EXPECT_EQ(Alert().Tx_Time, 1);
    EXPECT_EQ(Alert().AnaKind, 0);
}

TEST_F(AlertPage, EnableRules) {
    AlertPageModel model(*cp);
    model.anaKind = 0;
    model.set1 = 1;
    model.digiSet = 0;
    model.ChooseCallType(0);
    EXPECT_EQ(model.Enables(), (AlertEnables{true, false, false, true, true}));
    model.anaKind = 2;
    model.set1 = 0;
    model.digiSet = 1;
    model.ring = 2;
    model.ChooseCallType(2);
    EXPECT_EQ(model.Enables(), (AlertEnables{false, true, true, false, false}));
    EXPECT_EQ(model.ring, 0);
}

TEST_F(AlertPage, TheTargetIdTakesDigitsOnly) {
    AlertPageModel model(*cp);
    EXPECT_EQ(model.SetTargetId("-5"), "5");
    EXPECT_EQ(model.SetTargetId("12ab34"), "1234");
    EXPECT_EQ(model.SetTargetId("1234567890"), "12345678");
    model.Save();
    EXPECT_EQ(Alert().DigiContact.Code, 12345678);
    AlertPageModel emptied(*cp);
    emptied.SetTargetId("");
    emptied.Save();
    EXPECT_EQ(Alert().DigiContact.Code, 0);
}

TEST_F(AlertPage, OkKeepsTheTonesAndWritesTheManDownOptionsAsLoaded) {
    cp->RadioSet.Option.FailAlarm = 2;  // no value the box knows: written back as it was
    cp->RadioSet.Option.ManDownWait = 77;
    Alert().SMS_Str = std::string_view("abc\0def", 7);
    AlertPageModel model(*cp);
    EXPECT_FALSE(model.manDownShown);
    Alert().AlertTones[2].Num = 9;  // confirmed in the alarm-tone editor meanwhile
    model.Save();
    EXPECT_EQ(cp->RadioSet.Option.FailAlarm, 2);
    EXPECT_EQ(cp->RadioSet.Option.ManDownWait, 77);
    EXPECT_EQ(Alert().AlertTones[2].Num, 9);
    EXPECT_EQ(Alert().SMS_Str.raw(), FixedText<250>(std::string_view("abc\0def", 7)).raw());  // as stored

    OptionBlock.Bytes[OptionBlockData::kManDown] = 1;
    AlertPageModel shown(*cp);
    EXPECT_TRUE(shown.manDownShown);
    shown.failAlarm = 1;
    shown.manDownWait = 5;
    shown.Save();
    EXPECT_EQ(cp->RadioSet.Option.FailAlarm, 1);
    EXPECT_EQ(cp->RadioSet.Option.ManDownWait, 5);
}

}  // namespace
