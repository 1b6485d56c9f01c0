// The tone table the 5-Tone editor's information box shows, and the default period of a standard.

#include <string>
#include <vector>

#include "five_tone_fixture.h"
#include "signalling/five_tone/tone_standards.h"

namespace {

class ToneStandardsTest : public FiveToneTest {
  protected:
    // The table's lines without their CR LF; fails when a line does not end with one.
    std::vector<std::string> Lines(const std::string& name) {
        const std::string text = ShowToneStandard(name, tones);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "no CR LF after " << text.substr(start);
                break;
            }
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    std::array<int16_t, 16> tones{};
};

TEST_F(ToneStandardsTest, ANamedStandardShowsItsTableWordForWord) {
    EXPECT_EQ(ShowToneStandard("ZVEI1", tones),
              "ZVEI1\r\nO60085(Hz)\r\n0 2400\r\n1 1060\r\n2 1160\r\n3 1270\r\n4 1400\r\n5 1530\r\n6 1670\r\n"
              "7 1830\r\n8 2000\r\n9 2200\r\nA 2800\r\nB 810\r\nC 970\r\nD 885\r\nE 2600\r\nF 680\r\n"
              "O60086(ms) 70\r\nO60087 A\r\nO60088 E\r\n");

    const auto zvei3 = Lines("ZVEI3");
    ASSERT_EQ(zvei3.size(), 21u);
    EXPECT_EQ(zvei3[2], "0 2200");
    for (const int line : {13, 14, 15, 17}) EXPECT_EQ(zvei3[static_cast<std::size_t>(line)].size(), 2u) << line;
    EXPECT_EQ(zvei3[13], "B ");

    // The same tones, another period.
    auto ccir1 = Lines("CCIR1");
    auto ccir2 = Lines("CCIR2");
    EXPECT_EQ(ccir1[18], "O60086(ms) 100");
    EXPECT_EQ(ccir2[18], "O60086(ms) 70");
    ccir1.erase(ccir1.begin() + 18);
    ccir2.erase(ccir2.begin() + 18);
    ccir1.erase(ccir1.begin());
    ccir2.erase(ccir2.begin());
    EXPECT_EQ(ccir1, ccir2);

    const auto eia = Lines("EIA");
    EXPECT_EQ(eia[17], "F 1091.0");
    EXPECT_EQ(eia[18], "O60086(ms) 33");
    EXPECT_EQ(Lines("DZVEI")[12], "A 825/885");
    EXPECT_EQ(Lines("CCITT")[17], "F 0.0");
    EXPECT_EQ(Lines("EURO SIGNAL")[2], "0 979.8");
}

TEST_F(ToneStandardsTest, AnyOtherNameShowsTheUserTonesWithPeriod70) {
    tones = {24000, 2885, 0, 5, -5, 32767, -32768, 31060, 0, 0, 10, 0, 0, 0, 0, 7};
    for (const std::string name : {"zvei1", "ZVEI1 ", "", "User"}) {
        const auto lines = Lines(name);
        ASSERT_EQ(lines.size(), 21u) << name;
        EXPECT_EQ(lines[0], name);
        EXPECT_EQ(lines[2], "0 2400.0");
        EXPECT_EQ(lines[3], "1 288.5");
        EXPECT_EQ(lines[4], "2 .0");
        EXPECT_EQ(lines[5], "3 .5");
        EXPECT_EQ(lines[6], "4 -.5");
        EXPECT_EQ(lines[7], "5 3276.7");
        EXPECT_EQ(lines[8], "6 -3276.8");
        EXPECT_EQ(lines[9], "7 3106.0");
        EXPECT_EQ(lines[12], "A 1.0");
        EXPECT_EQ(lines[17], "F .7");
        EXPECT_EQ(lines[18], "O60086(ms) 70");
        EXPECT_EQ(lines[19], "O60087 A");
        EXPECT_EQ(lines[20], "O60088 E");
    }
}

TEST_F(ToneStandardsTest, MissingHeadingsLeaveTheRestOfTheirLines) {
    WriteLanguage("[OTHER]\n3102=User\n");
    const auto lines = Lines("NATEL");
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "(Hz)");
    EXPECT_EQ(lines[18], "(ms) 70");
    EXPECT_EQ(lines[19], " A");
    EXPECT_EQ(lines[20], " E");
    // Read afresh on every call.
    WriteLanguage("[OPTION]\n60085=Tone\n");
    EXPECT_EQ(Lines("NATEL")[1], "Tone(Hz)");
}

TEST_F(ToneStandardsTest, DefaultPeriodsAndTheSixteenEntries) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"ZVEI1", 70},  {"ZVEI2", 70}, {"ZVEI3", 70},  {"PZVEI", 70}, {"DZVEI", 70},        {"PDZVEI", 70},
        {"CCIR1", 100}, {"CCIR2", 70}, {"PCCIR", 100}, {"EEA", 40},   {"EURO SIGNAL", 100}, {"NATEL", 70},
        {"MODAT", 40},  {"CCITT", 70}, {"EIA", 33},    {"User", 70},  {"eia", 70},          {"", 70},
    };
    for (const auto& [name, period] : cases) EXPECT_EQ(DefaultTonePeriod(name), period) << name;

    const auto entries = ToneStandardEntries();
    for (std::size_t i = 0; i < kToneStandardNames.size(); ++i) EXPECT_EQ(entries[i], kToneStandardNames[i]);
    EXPECT_EQ(entries[15], "User");
}

}  // namespace
