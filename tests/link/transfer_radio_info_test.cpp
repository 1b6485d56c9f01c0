// The radio-information read: its requests, the embedded information parsed into RadioInfo, the
// page shown without a message, and a band code this program does not know.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "link/image_test_support.h"
#include "link/radio_information.h"
#include "link/transfer_fixture.h"

namespace {

constexpr uint32_t kInfo = kRadioInfoArea;

class RadioInfoTest : public TransferFixture {
  protected:
    static void Fill(uint8_t value) { std::fill_n(CommData().begin() + kInfo, kRadioInfoAreaSize, value); }
};

TEST_F(RadioInfoTest, TheInformationIsReadFromTheRadioAndShown) {
    radio_.SetBandCode(34);
    radio_.Poke(kInfo + 0x10, TextBytes("VR70M"));
    radio_.Poke(kInfo + 0x24, std::vector<uint8_t>{0x34, 0x12});
    radio_.Poke(kInfo + 0x2C, TextBytes("0086"));
    radio_.Poke(kInfo + 0x30, TextBytes("SN-0001"));
    radio_.Poke(kInfo + 0x40, TextBytes("2025-06-30"));
    radio_.Poke(kInfo + 0x50, TextBytes("B7"));
    radio_.Poke(kInfo + 0x60, TextBytes("2026-01-02"));
    radio_.Poke(kInfo + 0x70, TextBytes("DEALER 9"));
    radio_.Poke(kInfo + 0x80, TextBytes("2025-07-01"));
    radio_.Poke(kInfo + 0x90, TextBytes("2025-08-15"));
    radio_.Poke(kInfo + 0xA0, TextBytes("Lee"));
    radio_.Poke(kInfo + 0xB0, TextBytes("Replaced the keypad"));
    const UserData before;

    EXPECT_TRUE(StartRadioInfoRead());

    EXPECT_EQ(RadioInfo.RadioFre, 34);
    EXPECT_EQ(RadioInfo.RadioTypeStr, "VR70M");
    EXPECT_EQ(RadioInfo.UserCode, 1234);
    EXPECT_EQ(RadioInfo.AreaCode, "0086");
    EXPECT_EQ(RadioInfo.SerialNum.text(), "SN-0001");
    EXPECT_EQ(RadioInfo.ManufactureDate.text(), "2025-06-30");
    EXPECT_EQ(RadioInfo.ManufactureGroup.text(), "B7");
    EXPECT_EQ(RadioInfo.MaintainDate.text(), "2026-01-02");
    EXPECT_EQ(RadioInfo.DealerCode.text(), "DEALER 9");
    EXPECT_EQ(RadioInfo.StockDate.text(), "2025-07-01");
    EXPECT_EQ(RadioInfo.SellDate.text(), "2025-08-15");
    EXPECT_EQ(RadioInfo.SellMan.text(), "Lee");
    EXPECT_EQ(RadioInfo.MaintainRemark.text(), "Replaced the keypad");

    // PROGRAM, 02, 03, 04, the password block, the sixteen blocks of the area, END.
    std::vector<uint32_t> reads = {kPassWordBlockAddr};
    for (uint32_t i = 0; i < 16; ++i) reads.push_back(kInfo + 16 * i);
    EXPECT_EQ(BlockReads(), reads);
    const auto types = FrameTypes();
    EXPECT_EQ(std::vector<char>(types.begin(), types.begin() + 4), (std::vector<char>{'P', 0x02, 0x03, 0x04}));
    EXPECT_EQ(types.back(), 'E');
    EXPECT_EQ(types.size(), reads.size() + 5);

    EXPECT_EQ(windowsShown, (std::vector<std::string>{"information"}));
    EXPECT_TRUE(ui_.messages.empty());
    // Neither the codeplug nor its band: only the information.
    ExpectUntouched(before);
    ExpectIdle();
}

TEST_F(RadioInfoTest, AnUnknownBandCodeShowsThePageWithAnEmptyBandText) {
    radio_.SetBandCode(200);
    const UserData before;

    EXPECT_TRUE(StartRadioInfoRead());

    EXPECT_EQ(windowsShown, (std::vector<std::string>{"information"}));
    EXPECT_EQ(RadioInfo.RadioFre, 200);
    EXPECT_EQ(GetBandShowText(RadioInfo.RadioFre), "");
    EXPECT_TRUE(ui_.messages.empty());
    ExpectUntouched(before);
    ExpectIdle();
}

TEST_F(RadioInfoTest, TheParserTakesEachFieldByItsOwnRule) {
    struct Case {
        const char* name;
        uint8_t fill;
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> bytes;
        std::function<void()> check;
    };
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    const Case cases[] = {
        {"erased area: model, area and user code empty, the texts are not",
         0xFF,
         {},
         [] {
             EXPECT_EQ(RadioInfo.RadioTypeStr, "");
             EXPECT_EQ(RadioInfo.AreaCode, "");
             EXPECT_EQ(RadioInfo.UserCode, 0);
             EXPECT_NE(RadioInfo.SerialNum.raw(), std::string(16, '\0'));
             EXPECT_FALSE(RadioInfo.SerialNum.text().empty());
         }},
        {"zero area: everything empty",
         0x00,
         {},
         [] {
             EXPECT_EQ(RadioInfo.RadioTypeStr, "");
             EXPECT_EQ(RadioInfo.UserCode, 0);
             EXPECT_EQ(RadioInfo.SerialNum.text(), "");
             EXPECT_EQ(RadioInfo.MaintainRemark.text(), "");
         }},
        {"model of seven bytes taken whole, the eighth never",
         0x00,
         {{kInfo + 0x10, TextBytes("ABCDEFGH")}},
         [] { EXPECT_EQ(RadioInfo.RadioTypeStr, "ABCDEFG"); }},
        {"model ended by FF, area code by 00",
         0x00,
         {{kInfo + 0x10, {'V', 'R', 0xFF, 'X'}}, {kInfo + 0x2C, {'8', '6', 0x00, '1'}}},
         [] {
             EXPECT_EQ(RadioInfo.RadioTypeStr, "VR");
             EXPECT_EQ(RadioInfo.AreaCode, "86");
         }},
        {"user code 56 FF", 0x00, {{kInfo + 0x24, {0x56, 0xFF}}}, [] { EXPECT_EQ(RadioInfo.UserCode, 56); }},
        {"user code FF 12", 0x00, {{kInfo + 0x24, {0xFF, 0x12}}}, [] { EXPECT_EQ(RadioInfo.UserCode, 1200); }},
        {"user code byte with a digit above 9 reads as 00",
         0x00,
         {{kInfo + 0x24, {0x34, 0x1A}}},
         [] { EXPECT_EQ(RadioInfo.UserCode, 34); }},
        {"serial number of 16 bytes without 00 taken whole",
         0x00,
         {{kInfo + 0x30, TextBytes(sixteen)}, {kInfo + 0x40, TextBytes("DATE")}},
         [sixteen] {
             EXPECT_EQ(RadioInfo.SerialNum.text(), sixteen);
             EXPECT_EQ(RadioInfo.ManufactureDate.text(), "DATE");
         }},
        {"batch code of 8 bytes reads only its own bytes",
         0x00,
         {{kInfo + 0x40, TextBytes(sixteen)}, {kInfo + 0x50, TextBytes("12345678")}, {kInfo + 0x58, TextBytes("XX")}},
         [] { EXPECT_EQ(RadioInfo.ManufactureGroup.text(), "12345678"); }},
        {"trailing blanks removed",
         0x00,
         {{kInfo + 0xA0, TextBytes("Lee   ")}},
         [] { EXPECT_EQ(RadioInfo.SellMan.text(), "Lee"); }},
        {"remark of 80 bytes",
         0x00,
         {{kInfo + 0xB0, std::vector<uint8_t>(80, 'r')}},
         [] { EXPECT_EQ(RadioInfo.MaintainRemark.text(), std::string(80, 'r')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioInfo = RadioInformation{};
        RadioInfo.RadioFre = 7;
        Fill(c.fill);
        for (const auto& [address, bytes] : c.bytes) Poke(address, bytes);
        GetEMGFromCommData();
        c.check();
        // The band code comes from the identity reply, never from here.
        EXPECT_EQ(RadioInfo.RadioFre, 7);
    }
}

}  // namespace
