// The alarm-tone editor without a window: the list entries, what stored values show as, the choices
// and OK.

#include <gtest/gtest.h>

#include <memory>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "signalling/tone_dtmf_alarm/alert_voice_page.h"

namespace {

class AlertVoicePage : public ::testing::Test {
  protected:
    void SetUp() override { ResetAlarmSettings(*cp); }
    std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
};

TEST_F(AlertVoicePage, EntryTexts) {
    EXPECT_EQ(RepeatEntryText(0), "1");
    EXPECT_EQ(RepeatEntryText(kRepeatEntries - 1), "10");
    EXPECT_EQ(MillisecondEntryText(1), "10");
    EXPECT_EQ(MillisecondEntryText(kMillisecondEntries - 1), "2550");
    EXPECT_EQ(FrequencyEntryText(1), "400");
    EXPECT_EQ(FrequencyEntryText(kFrequencyEntries - 1), "2550");
}

TEST_F(AlertVoicePage, StoredValuesTheListsLackShowInItemsOfTheirOwnAndUnholdableOnesAreCorrected) {
    constexpr int kOwnRepeat = kRepeatEntries;
    constexpr int kOwnFrequency = kFrequencyEntries;
    struct Case {
        int16_t stored;
        int repeatEntry;  // Num
        int16_t num;
        int intervalEntry;  // Space, and Time of step 4
        int16_t space;
        int frequencyEntry;  // Freq of step 7
        int16_t freq;
    };
    const Case cases[] = {
        {0, kOwnRepeat, 0, 0, 0, 0, 0},           {1, 0, 1, 1, 1, kOwnFrequency, 1},
        {10, 9, 10, 10, 10, kOwnFrequency, 10},   {11, kOwnRepeat, 11, 11, 11, kOwnFrequency, 11},
        {39, kOwnRepeat, 39, 39, 39, kOwnFrequency, 39}, {40, kOwnRepeat, 40, 40, 40, 1, 40},
        {255, kOwnRepeat, 255, 255, 255, 216, 255},
        // The radio holds a byte: a value beyond it becomes the nearest it holds.
        {256, kOwnRepeat, 255, 255, 255, 216, 255}, {-1, kOwnRepeat, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        AlertTone& stored = cp->RadioSet.Alert.AlertTones[3];
        stored.Num = c.stored;
        stored.Space = c.stored;
        stored.Time[4] = c.stored;
        stored.Freq[7] = c.stored;
        AlertVoicePageModel model(*cp);
        model.NormaliseForShow();
        const AlertTone& shown = model.EditAlarmTones[3];
        EXPECT_EQ(model.RepeatEntry(3), c.repeatEntry) << c.stored;
        EXPECT_EQ(shown.Num, c.num) << c.stored;
        EXPECT_EQ(model.IntervalEntry(3), c.intervalEntry) << c.stored;
        EXPECT_EQ(shown.Space, c.space) << c.stored;
        EXPECT_EQ(model.DurationEntry(3, 4), c.intervalEntry) << c.stored;
        EXPECT_EQ(shown.Time[4], c.space) << c.stored;
        EXPECT_EQ(model.FrequencyEntry(3, 7), c.frequencyEntry) << c.stored;
        EXPECT_EQ(shown.Freq[7], c.freq) << c.stored;
        // The other tones are as they were.
        EXPECT_EQ(model.EditAlarmTones[2], cp->RadioSet.Alert.AlertTones[2]);
    }
    EXPECT_EQ(RepeatValueText(0), "0");
    EXPECT_EQ(FrequencyValueText(25), "250");
}

// Another entry chosen, then the item of its own again: the stored value is back.
TEST_F(AlertVoicePage, TheItemOfItsOwnChosenAgainGivesTheStoredValueBack) {
    AlertTone& stored = cp->RadioSet.Alert.AlertTones[1];
    stored.Num = 20;
    stored.Freq[5] = 7;
    AlertVoicePageModel model(*cp);
    model.NormaliseForShow();
    model.ChooseRepeat(1, 2);
    EXPECT_TRUE(model.ChooseFrequency(1, 5, 3));
    EXPECT_EQ(model.EditAlarmTones[1].Num, 3);
    model.ChooseRepeat(1, kRepeatEntries);
    EXPECT_TRUE(model.ChooseFrequency(1, 5, kFrequencyEntries));
    EXPECT_EQ(model.EditAlarmTones[1], stored);
    model.Store(*cp);
    EXPECT_EQ(cp->RadioSet.Alert.AlertTones[1].Num, 20);
    EXPECT_EQ(cp->RadioSet.Alert.AlertTones[1].Freq[5], 7);
}

TEST_F(AlertVoicePage, ChoicesChangeOnlyTheirValue) {
    AlertVoicePageModel model(*cp);
    model.NormaliseForShow();
    const auto before = model.EditAlarmTones;
    EXPECT_TRUE(model.ChooseFrequency(2, 3, 1));
    EXPECT_EQ(model.EditAlarmTones[2].Freq[3], 40);
    EXPECT_FALSE(model.ChooseFrequency(2, 3, 1));  // the same value: the graph stays
    EXPECT_TRUE(model.ChooseFrequency(2, 3, 0));
    EXPECT_EQ(model.EditAlarmTones[2].Freq[3], 0);
    EXPECT_TRUE(model.ChooseDuration(4, 13, 255));
    EXPECT_EQ(model.EditAlarmTones[4].Time[13], 255);
    model.ChooseRepeat(0, 9);
    model.ChooseInterval(1, 200);
    EXPECT_EQ(model.EditAlarmTones[0].Num, 10);
    EXPECT_EQ(model.EditAlarmTones[1].Space, 200);

    // Entries outside the lists change nothing.
    auto chosen = model.EditAlarmTones;
    EXPECT_FALSE(model.ChooseFrequency(2, 3, kFrequencyEntries));
    EXPECT_FALSE(model.ChooseDuration(2, 3, -1));
    model.ChooseRepeat(0, kRepeatEntries);
    model.ChooseInterval(1, kMillisecondEntries);
    EXPECT_EQ(model.EditAlarmTones, chosen);

    // Nothing reaches the codeplug before OK; OK writes the tones and nothing else.
    EXPECT_EQ(cp->RadioSet.Alert.AlertTones, before);
    const auto alert = cp->RadioSet.Alert;
    model.Store(*cp);
    EXPECT_EQ(cp->RadioSet.Alert.AlertTones, chosen);
    auto expected = alert;
    expected.AlertTones = chosen;
    EXPECT_EQ(cp->RadioSet.Alert, expected);
}

}  // namespace
