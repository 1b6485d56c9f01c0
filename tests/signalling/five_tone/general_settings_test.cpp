// The general 5-Tone settings: what a stored field shows, what the shown entry stores.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "five_tone_fixture.h"
#include "signalling/five_tone/general_settings.h"

namespace {

class GeneralSettingsTest : public FiveToneTest {};

struct SettingCase {
    const char* what;
    std::function<void(Tone5Data&)> store;
    GeneralList list;
    std::string shown;  // the entry's text
    std::function<int(const Tone5Data&)> field;
    int afterShow;  // the field in the working copy once shown
    int collected;  // the field after the collect
};

// A value a list lacks is shown as it is and collected unchanged; the standard keeps its correction.
TEST_F(GeneralSettingsTest, AStoredValueShowsItsEntryOrItselfAndTheCollectStoresWhatIsShown) {
    const auto encodeDelay = [](const Tone5Data& t) { return int{t.EncodeDelay}; };
    const auto stopCode = [](const Tone5Data& t) { return int{t.StopTimeCode}; };
    const auto lockOut = [](const Tone5Data& t) { return int{t.LockOutTM}; };
    const auto period = [](const Tone5Data& t) { return int{t.UncodeToneLong}; };
    const auto decodeTime = [](const Tone5Data& t) { return int{t.DecodeTime}; };
    const auto standard = [](const Tone5Data& t) { return int{t.UncodeToneSet}; };
    const auto ack = [](const Tone5Data& t) { return int{t.UncodeAck}; };
    const auto reset = [](const Tone5Data& t) { return int{t.UncodeResetTime}; };
    const auto firstDelay = [](const Tone5Data& t) { return int{t.FirstDelay}; };
    const auto stopTime = [](const Tone5Data& t) { return int{t.StopTime}; };
    const auto afterStop = [](const Tone5Data& t) { return int{t.FirstDelayAfterStop}; };
    const std::vector<SettingCase> cases = {
        {"pre-carrier 0", [](Tone5Data& t) { t.EncodeDelay = 0; }, GeneralList::PreCarrier, "0", encodeDelay, 0, 0},
        {"pre-carrier 255", [](Tone5Data& t) { t.EncodeDelay = 255; }, GeneralList::PreCarrier, "2550", encodeDelay,
         255, 255},
        {"pause code 10", [](Tone5Data& t) { t.StopTimeCode = 10; }, GeneralList::PauseCode, "10 (stored)", stopCode,
         10, 10},
        {"pause code F", [](Tone5Data& t) { t.StopTimeCode = 15; }, GeneralList::PauseCode, "F", stopCode, 15, 15},
        {"PTT-ID pause 3", [](Tone5Data& t) { t.LockOutTM = 3; }, GeneralList::PttIdPause, "3", lockOut, 3, 3},
        {"PTT-ID pause 75", [](Tone5Data& t) { t.LockOutTM = 75; }, GeneralList::PttIdPause, "75", lockOut, 75, 75},
        {"PTT-ID pause 76", [](Tone5Data& t) { t.LockOutTM = 76; }, GeneralList::PttIdPause, "76", lockOut, 76, 76},
        {"period 20", [](Tone5Data& t) { t.UncodeToneLong = 20; }, GeneralList::TonePeriod, "20", period, 20, 20},
        {"period 100", [](Tone5Data& t) { t.UncodeToneLong = 100; }, GeneralList::TonePeriod, "100", period, 100, 100},
        {"decode time 300", [](Tone5Data& t) { t.DecodeTime = 300; }, GeneralList::DecodeTime, "3000", decodeTime, 300,
         300},
        {"decode time 200", [](Tone5Data& t) { t.DecodeTime = 200; }, GeneralList::DecodeTime, "2000", decodeTime, 200,
         200},
        {"user standard", [](Tone5Data& t) { t.UncodeToneSet = 15; }, GeneralList::Standard, "User", standard, 15, 15},
        {"standard 16", [](Tone5Data& t) { t.UncodeToneSet = 16; }, GeneralList::Standard, "ZVEI1", standard, 16, 0},
        // The test's texts carry numbers ("O60057" to "O60059"), which a value the list lacks follows.
        {"response 5", [](Tone5Data& t) { t.UncodeAck = 5; }, GeneralList::DecodeResponse, "O60062", ack, 5, 5},
        {"response 2", [](Tone5Data& t) { t.UncodeAck = 2; }, GeneralList::DecodeResponse, "O60059", ack, 2, 2},
        {"auto reset 250", [](Tone5Data& t) { t.UncodeResetTime = 250; }, GeneralList::AutoReset, "25.0", reset, 250,
         250},
        {"auto reset 251", [](Tone5Data& t) { t.UncodeResetTime = 251; }, GeneralList::AutoReset, "25.1", reset, 251,
         251},
        {"first delay -1", [](Tone5Data& t) { t.FirstDelay = -1; }, GeneralList::FirstDigitDelay, "-10", firstDelay, -1,
         -1},
        {"pause time 255", [](Tone5Data& t) { t.StopTime = 255; }, GeneralList::PauseTime, "2550", stopTime, 255, 255},
        {"delay after pause 251", [](Tone5Data& t) { t.FirstDelayAfterStop = 251; }, GeneralList::FirstCodeDelay,
         "2510", afterStop, 251, 251},
    };
    for (const SettingCase& c : cases) {
        Tone5Data edit = Stored();
        c.store(edit);
        const GeneralSettingsForm form = ShowGeneralSettings(edit);
        // An entry shows its text, a value the list lacks its item of its own.
        const auto entries = GeneralListEntries(static_cast<int>(c.list));
        const auto position = static_cast<std::size_t>(form.At(c.list));
        const auto& items = form.items[static_cast<std::size_t>(c.list)];
        ASSERT_LT(position, std::max(entries.size(), items.size())) << c.what;
        EXPECT_EQ(position < entries.size() ? entries[position] : items[position].text, c.shown) << c.what;
        EXPECT_EQ(c.field(edit), c.afterShow) << c.what;
        CollectGeneralSettings(form, edit);
        EXPECT_EQ(c.field(edit), c.collected) << c.what;
    }
}

TEST_F(GeneralSettingsTest, TheSideToneKnowsOnlyOneAsTicked) {
    for (const auto& [beep, ticked] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        Tone5Data edit = Stored();
        edit.Beep = static_cast<int16_t>(beep);
        const GeneralSettingsForm form = ShowGeneralSettings(edit);
        EXPECT_EQ(form.sideTone, ticked) << beep;
        CollectGeneralSettings(form, edit);
        EXPECT_EQ(edit.Beep, ticked ? 1 : 0) << beep;
    }
}

TEST_F(GeneralSettingsTest, ARecordInRangeSurvivesShowAndCollectAndOnlyItsGeneralFieldsAreWritten) {
    Tone5Data edit = Stored();
    edit.UncodeTones = "12345";
    edit.UncodeToneCount = 5;
    edit.Ptt_ID = 9;
    edit.ANI_InterChar = 12;
    edit.Spare[3] = 4;
    edit.StopTimeCode = 13;
    edit.Beep = 1;
    const Tone5Data before = edit;
    CollectGeneralSettings(ShowGeneralSettings(edit), edit);
    EXPECT_EQ(edit, before);

    GeneralSettingsForm form = ShowGeneralSettings(edit);
    form.selfId = "54321";
    form.At(GeneralList::PttIdPause) = 1;
    CollectGeneralSettings(form, edit);
    EXPECT_EQ(edit.UncodeTones.raw(), "54321 ");
    EXPECT_EQ(edit.UncodeToneCount, 5);
    EXPECT_EQ(edit.LockOutTM, 5);
    EXPECT_EQ(edit.Ptt_ID, 9);
    EXPECT_EQ(edit.ANI_InterChar, 12);
    EXPECT_EQ(edit.Spare, before.Spare);
    EXPECT_EQ(edit.DefineTone, before.DefineTone);
}

TEST_F(GeneralSettingsTest, TheListsHoldTheirEntries) {
    const std::vector<std::tuple<GeneralList, std::size_t, std::string, std::string>> lists = {
        {GeneralList::Standard, 16, "ZVEI1", "User"}, {GeneralList::DecodeResponse, 3, "O60057", "O60059"},
        {GeneralList::TonePeriod, 71, "30", "100"},   {GeneralList::PreCarrier, 255, "10", "2550"},
        {GeneralList::AutoReset, 251, "0.0", "25.0"}, {GeneralList::DelayAfterCode, 255, "10", "2550"},
        {GeneralList::PttIdPause, 72, "Off", "75"},   {GeneralList::FirstDigitDelay, 255, "10", "2550"},
        {GeneralList::PauseTime, 256, "0", "2550"},   {GeneralList::PauseCode, 5, "Off", "F"},
        {GeneralList::DecodeTime, 201, "0", "2000"},  {GeneralList::FirstCodeDelay, 251, "0", "2500"},
    };
    for (const auto& [list, count, first, last] : lists) {
        const auto entries = GeneralListEntries(static_cast<int>(list));
        ASSERT_EQ(entries.size(), count) << static_cast<int>(list);
        EXPECT_EQ(entries.front(), first);
        EXPECT_EQ(entries.back(), last);
    }
    EXPECT_EQ(GeneralListEntries(static_cast<int>(GeneralList::AutoReset))[12], "1.2");
}

// The own ID the radio takes is five decimal digits: anything else in it gives all zeros, as the DTMF
// own ID does; a short one is completed, a long one cut.
TEST_F(GeneralSettingsTest, AStoredSelfIdIsHeldAsFiveDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"54321", "54321"}, {" 12", "00000"}, {"1E2", "00000"}, {"12", "12000"}, {"1234567", "12345"}, {"", "00000"},
    };
    for (const auto& [stored, held] : cases) EXPECT_EQ(HeldSelfId(stored), held) << stored;
}

}  // namespace
