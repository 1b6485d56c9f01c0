// What the basic information page and the embedded information page show, without their windows.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/band.h"
#include "core/config_files.h"
#include "core/program_records.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "link/protocol.h"
#include "platform/port_list.h"
#include "settings/basic_information.h"
#include "settings/embedded_information.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

class InformationTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ResetLinkState();
        SetSerialPortListOverride(std::vector<std::string>{});
    }
    void TearDown() override {
        SetSerialPortListOverride(std::nullopt);
        ResetLinkState();
        ResetProgramState();
    }

    ScopedConfigDirs dirs_;
    ScriptedUiHost ui_;
};

TEST_F(InformationTextsTest, RightAfterStartUpTheBasicPageShowsTheDefaults) {
    dirs_.programDir().write(kMySetupFile, "[language]\nIsFirstRun=0\n");
    dirs_.programDir().write("language/english.ini", "[OTHER]\n20=Arial\n");  // start-up needs its texts
    ModelName = "other";
    RadioVersion = "9.99";
    InfoText3 = "left over";
    ResetLinkState();
    RunStartup();

    EXPECT_EQ(BasicInformationTexts(), (std::array<std::string, 5>{"VR70MUHF", "UHF{400 - 480 MHz}", "1.03", "", ""}));
}

TEST_F(InformationTextsTest, TheModelRowFollowsTheBandFamilyAndTheBandRowMayTakeTwoLines) {
    struct Case {
        const char* model;
        int16_t band;
        const char* modelRow;
        const char* bandRow;
    };
    const Case cases[] = {
        {"VR70M", 32, "VR70MVHF", "VHF{136 - 174 MHz}"},
        {"VR70M", 34, "VR70MVHF", "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)"},
        {"VR70M", 35, "VR70MVHF", "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)"},
        {"VR70M", 64, "VR70MLHF", "LHF{66 - 88 MHz}"},
        {"VR70M", 99, "VR70MMHF", "MHF{245 - 246.9875 MHz}"},
        // A family of 4 or more has no model key; the code is no band either.
        {"VR70M", 128, "", ""},
        {"VR70M  ", 4 * 32 + 1, "", ""},
        {"OTHER", 0, "OTHER", "UHF{400 - 480 MHz}"},
    };
    for (const auto& c : cases) {
        ModelName = c.model;
        BandCode = c.band;
        RadioVersion = "2.15";
        InfoText3 = "T3";
        InfoText4 = "T4";
        EXPECT_EQ(BasicInformationTexts(), (std::array<std::string, 5>{c.modelRow, c.bandRow, "2.15", "T3", "T4"}))
            << c.model << " " << c.band;
    }
}

TEST_F(InformationTextsTest, EmbeddedCaptionsAreEnglishForLanguagesOneAndThreeAndChineseForTwo) {
    const EmbeddedInformationCaptions english = GetEmbeddedInformationCaptions(1);
    EXPECT_EQ(english.title, "Embedded Message");
    EXPECT_EQ(english.batchCode, "Manufacture Code");
    EXPECT_EQ(english.productionDate, "Producted Date");
    EXPECT_EQ(english.repairReason, "Maintained");
    EXPECT_EQ(english.repairReasonMore, "Description");
    EXPECT_EQ(english.dealerFrame, "Dealer Information");
    EXPECT_EQ(english.seller, "Seller");
    EXPECT_EQ(GetEmbeddedInformationCaptions(3), english);

    const EmbeddedInformationCaptions chinese = GetEmbeddedInformationCaptions(2);
    EXPECT_EQ(chinese.title, "嵌入信息");
    EXPECT_EQ(chinese.areaCode, "销售区号");
    EXPECT_EQ(chinese.version, "版本信息");
    EXPECT_EQ(chinese.repairReason, "维修原因");
    EXPECT_EQ(chinese.repairReasonMore, "");
    EXPECT_EQ(chinese.dealerCode, "经销商代码");
    EXPECT_EQ(chinese.seller, "经手人");
}

TEST_F(InformationTextsTest, EmbeddedValuesComeFromRadioInfoCutAtTheirEnd) {
    RadioInformation info;
    info.RadioFre = 34;
    info.RadioTypeStr = "XR99";
    info.AreaCode = std::string("0086  \0tail", 11);
    info.ManufactureGroup = "B7";
    info.SerialNum = "SN-1   ";
    info.ManufactureDate = std::string("2025-06-30\0junk", 15);
    info.MaintainDate = "2026-01-02";
    info.MaintainRemark = "Replaced the keypad";
    info.DealerCode = "DEALER 9";
    info.StockDate = "2025-07-01";
    info.SellDate = "2025-08-15";
    info.SellMan = "Lee";
    RadioVersion = "2.15";

    const EmbeddedInformationValues values = GetEmbeddedInformationValues(info);
    EXPECT_EQ(values.areaCode, "0086  ");
    EXPECT_EQ(values.batchCode, "B7");
    // The model row names the program's model whatever the radio holds.
    EXPECT_EQ(values.model, "VR70M");
    EXPECT_EQ(values.band, "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 148 MHz)");
    EXPECT_EQ(values.version, "2.15");
    EXPECT_EQ(values.serialNumber, "SN-1");
    EXPECT_EQ(values.productionDate, "2025-06-30");
    EXPECT_EQ(values.repairDate, "2026-01-02");
    EXPECT_EQ(values.repairReason, "Replaced the keypad");
    EXPECT_EQ(values.dealerCode, "DEALER 9");
    EXPECT_EQ(values.stockDate, "2025-07-01");
    EXPECT_EQ(values.sellDate, "2025-08-15");
    EXPECT_EQ(values.seller, "Lee");

    info.RadioFre = 200;
    EXPECT_EQ(GetEmbeddedInformationValues(info).band, "");
}

}  // namespace
