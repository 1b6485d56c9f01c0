// The tones of the user-defined standard: their display, the leave rule of a box, the value OK stores.

#include <optional>
#include <string>
#include <vector>

#include "five_tone_fixture.h"
#include "signalling/five_tone/tone_standards.h"
#include "signalling/five_tone/user_tones.h"

namespace {

TEST(UserTonesTest, TheLeaveRuleClampsAndOtherwiseKeepsTheTextAsTyped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100", "288.5"}, {"5000", "3106.0"}, {"3106", "3106"},    {"288.5", "288.5"},    {"", "288.5"},
        {".", "288.5"},   {"1.2.3", "288.5"}, {"288.49", "288.5"}, {"3106.01", "3106.0"}, {"3106.00", "3106.00"},
        {"1000", "1000"}, {"0999.", "0999."}, {".0", "288.5"},     {"-.5", "288.5"},      {"999999", "3106.0"},
    };
    for (const auto& [typed, left] : cases) EXPECT_EQ(UserToneLeaveRule(typed), left) << typed;
}

TEST(UserTonesTest, OkStoresTenTimesTheTextWithHalvesToEven) {
    const std::vector<std::pair<std::string, std::optional<int16_t>>> cases = {
        {"288.55", 2886},        {"288.45", 2884},      {"300.05", 3000},  {"300.15", 3002},   {"288.551", 2886},
        {"288.250", 2882},       {"3106", 31060},       {"1500", 15000},   {".0", 0},          {"-.5", -5},
        {"-3276.8", -32768},     {"3276.7", 32767},     {"2400.0", 24000}, {"", std::nullopt}, {".", std::nullopt},
        {"1.2.3", std::nullopt}, {"12a", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(UserToneValue(text), value) << text;
    // Every value the display shows comes back unchanged.
    for (int value = -32768; value <= 32767; value += 7) {
        ASSERT_EQ(UserToneValue(UserToneText(static_cast<int16_t>(value))), value);
    }
}

class UserToneFormTest : public FiveToneTest {};

TEST_F(UserToneFormTest, TheBoxesShowTheResetTonesAndOkWritesOnlyTheWorkingCopy) {
    Tone5Data edit = Stored();
    UserToneForm form(edit);
    const std::vector<std::string> shown = {"2400.0", "1060.0", "1160.0", "1270.0", "1400.0", "1530.0",
                                            "1670.0", "1830.0", "2000.0", "2200.0", "2800.0", "810.0",
                                            "970.0",  "885.0",  "2600.0", "930.0"};
    for (int i = 0; i < kUserToneBoxes; ++i) EXPECT_EQ(form.Text(i), shown[static_cast<std::size_t>(i)]) << i;

    // Typed into the last box, OK with the focus still there.
    form.SetText(15, "9999");
    form.SetText(3, "1500");
    form.Leave(3);
    form.Ok(15, edit);
    EXPECT_EQ(edit.DefineTone[15], 31060);
    EXPECT_EQ(edit.DefineTone[3], 15000);
    EXPECT_EQ(edit.DefineTone[0], 24000);
    EXPECT_EQ(Stored().DefineTone[15], 9300);
}

TEST_F(UserToneFormTest, OutOfRangeStoredTonesSurviveUntilTheirBoxIsLeft) {
    Tone5Data edit = Stored();
    edit.DefineTone[0] = 0;
    edit.DefineTone[1] = -32768;
    edit.DefineTone[2] = 0;
    UserToneForm form(edit);
    EXPECT_EQ(form.Text(0), ".0");
    EXPECT_EQ(form.Text(1), "-3276.8");
    form.Leave(2);
    EXPECT_EQ(form.Text(2), "288.5");
    form.SetText(4, "1.2.3");
    form.Ok(std::nullopt, edit);
    EXPECT_EQ(edit.DefineTone[0], 0);
    EXPECT_EQ(edit.DefineTone[1], -32768);
    EXPECT_EQ(edit.DefineTone[2], 2885);
    // A box that holds no number keeps its tone.
    EXPECT_EQ(edit.DefineTone[4], 14000);
}

}  // namespace
