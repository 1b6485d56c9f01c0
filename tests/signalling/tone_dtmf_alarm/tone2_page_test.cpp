// The 2-Tone page without its window: the timing lists and their defaults, the commits of both grids'
// editors with their corrections, where Enter and a click on a free row lead, OK with its reference
// repair, and no write without OK.

#include "signalling/tone_dtmf_alarm/tone2_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/record_bytes.h"
#include "support/scripted_ui_host.h"
#include "support/temp_dir.h"

namespace {

class Tone2PageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        dirs_.programDir().write("language/english.ini", "[OPTION]\n60057=None\n60058=Tone\n60059=Call\n");
        SetLanguage(1);
        ResetTwoToneSettings(*cp_);
        for (std::size_t i = 0; i < cp_->Tone2DecodeList.size(); ++i)
            cp_->Tone2DecodeList[i].ID = static_cast<int16_t>(i);
    }
    void TearDown() override { ResetProgramState(); }

    Tone2Infomation& Encode(int number) { return cp_->RadioSet.Tone2.EncodeList[number]; }
    tone2_Decode& Decode(int index) { return cp_->Tone2DecodeList[static_cast<std::size_t>(index)]; }
    void UseEncode(int number, double first, double second, std::string_view label, int16_t valid = 1) {
        Tone2Infomation& entry = Encode(number);
        entry.Valid = valid;
        entry.FirstTone = first;
        entry.SecondTone = second;
        entry.ToneShow = label;
    }
    void UseDecode(int index, double first, double second, uint8_t response, std::string_view label) {
        tone2_Decode& entry = Decode(index);
        entry.Valid = 1;
        entry.FirstTone = first;
        entry.SecondTone = second;
        entry.Decode_ACK = response;
        entry.ToneShow = label;
    }
    std::unique_ptr<Tone2PageModel> Open() { return std::make_unique<Tone2PageModel>(*cp_); }
    // Opens the encode editor on the cell, types the text into it and commits it.
    static void TypeEncode(Tone2PageModel& page, int row, int col, const std::string& text) {
        ASSERT_EQ(page.EnterEncodeCell(row, col), Tone2PageModel::Enter::Open);
        const bool label = col == 3;
        page.SaveEncodeCell(row, col, label ? "" : text, label ? text : "");
    }
    static void TypeDecode(Tone2PageModel& page, int row, int col, const std::string& text, int response = 0) {
        ASSERT_EQ(page.OpenDecodeEditor(row, col), col);
        page.SaveDecodeCell(row, col, text, response);
    }
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> bytes;
        EncodeRecord(cp_->RadioSet.Tone2, bytes);
        for (const auto& entry : cp_->Tone2DecodeList) EncodeRecord(entry, bytes);
        return bytes;
    }

    ScopedConfigDirs dirs_;
    ScriptedUiHost ui_;
    std::unique_ptr<Codeplug> cp_ = std::make_unique<Codeplug>();
};

TEST_F(Tone2PageTest, TheResetRecordShowsItsDefaults) {
    auto page = Open();
    EXPECT_EQ(page->ownTone, (std::array<std::string, 2>{"321.7", "928.1"}));
    std::vector<std::string> shown;
    for (int list = 0; list < kTone2TimeLists; ++list) {
        shown.push_back(
            GetTone2TimeList(list).items[static_cast<std::size_t>(page->timeItem[static_cast<std::size_t>(list)])]);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0.5", "0.5", "1.0", "0", "0.0"}));
    EXPECT_FALSE(page->sideTone);
    EXPECT_EQ(GetTone2TimeList(0).items.size(), 96U);
    EXPECT_EQ(GetTone2TimeList(0).items.back(), "10.0");
    EXPECT_EQ(GetTone2TimeList(3).items.back(), "2000");
    EXPECT_EQ(GetTone2TimeList(4).items.size(), 251U);
    EXPECT_EQ(page->EncodeCell(1, 1), "");
}

// A stored value without an item is shown in an item of its own, in the list's form, and kept until the user
// chooses another item, the lists' first ones included.
TEST_F(Tone2PageTest, StoredTimingsWithoutAnItemAreShownAsTheyAreAndKept) {
    Tone2Data& tone2 = cp_->RadioSet.Tone2;
    tone2.Tone1 = 3;
    tone2.Tone2 = 101;
    tone2.LongTone = 4;
    tone2.Interval = 25;
    tone2.ResetTime = 251;
    tone2.Beep = 3;
    tone2.Decode_ACK = 7;
    auto page = Open();
    const std::array<ComboItem, kTone2TimeLists> shown{ComboItem{"0.3", 3}, ComboItem{"10.1", 101}, ComboItem{"0.4", 4},
                                                       ComboItem{"2500", 25}, ComboItem{"25.1", 251}};
    for (std::size_t list = 0; list < shown.size(); ++list) {
        EXPECT_EQ(page->timeLists[list].at(static_cast<std::size_t>(page->timeItem[list])), shown[list]) << list;
    }
    EXPECT_EQ(page->responseList.at(static_cast<std::size_t>(page->ownResponse)), (ComboItem{"7 (stored)", 7}));
    EXPECT_FALSE(page->sideTone);
    const Tone2Data before = tone2;
    page->Ok();
    EXPECT_EQ(tone2, before);

    page = Open();
    page->timeItem.fill(0);
    page->ownResponse = 0;
    page->Ok();
    Tone2Data expected = before;
    expected.Tone1 = 5;
    expected.Tone2 = 5;
    expected.LongTone = 5;
    expected.Interval = 0;
    expected.ResetTime = 0;
    expected.Decode_ACK = 0;
    EXPECT_EQ(tone2, expected);
}

TEST_F(Tone2PageTest, AnEncodeFirstToneIsClampedAndOnlyATextWithoutNumberFreesTheEntry) {
    struct Case {
        const char* typed;
        const char* cell;
        int16_t valid;
        double stored;
    };
    const std::vector<Case> cases = {
        {"100", "288.0", 1, 288.0},        {"5000", "3106.0", 1, 3106.0}, {"0", "288.0", 1, 288.0},
        {"1234.56", "1234.6", 1, 1234.56}, {"", "", 0, 1000.0},           {".", "", 0, 1000.0},
        {"1.2.3", "", 0, 1000.0},
    };
    for (const Case& c : cases) {
        UseEncode(5, 1000.0, 2000.0, "AB");
        auto page = Open();
        TypeEncode(*page, 5, 1, c.typed);
        EXPECT_EQ(page->EncodeCell(5, 1), c.cell) << c.typed;
        page->Ok();
        EXPECT_EQ(Encode(5).Valid, c.valid) << c.typed;
        EXPECT_DOUBLE_EQ(Encode(5).FirstTone, c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(Encode(5).SecondTone, 2000.0) << c.typed;
        EXPECT_EQ(Encode(5).ToneShow.raw(), c.valid ? "AB      " : "        ") << c.typed;
        if (c.valid == 0) {
            EXPECT_EQ(page->EncodeCell(5, 2), "") << c.typed;
            EXPECT_EQ(page->EncodeCell(5, 3), "") << c.typed;
        }
    }
}

TEST_F(Tone2PageTest, SecondTonesAreClampedOnlyInTheEncodeGrid) {
    struct Case {
        bool encode;
        const char* typed;
        const char* cell;
        double stored;
    };
    const std::vector<Case> cases = {
        {true, "0", "288.0", 288.0},
        {true, "", "", 0.0},
        {true, "9999", "3106.0", 3106.0},
        {false, "0", "", 0.0},
        {false, "0.5", "", 0.5},
        {false, "200", "288.0", 288.0},
        {false, ".", "", 0.0},
        {false, "1500", "1500.0", 1500.0},
    };
    for (const Case& c : cases) {
        UseEncode(2, 1000.0, 2000.0, "");
        UseDecode(1, 1000.0, 2000.0, 1, "");
        auto page = Open();
        if (c.encode) {
            TypeEncode(*page, 2, 2, c.typed);
        } else {
            TypeDecode(*page, 2, 2, c.typed);
        }
        EXPECT_EQ(c.encode ? page->EncodeCell(2, 2) : page->DecodeCell(2, 2), c.cell) << c.encode << c.typed;
        page->Ok();
        EXPECT_DOUBLE_EQ(c.encode ? Encode(2).SecondTone : Decode(1).SecondTone, c.stored) << c.encode << c.typed;
    }
}

TEST_F(Tone2PageTest, EnteringAndLeavingACellStoresItAsShown) {
    UseEncode(3, 250.0, 5000.0, "ABCDEFGH");  // a label of all 8 characters
    auto page = Open();
    for (const int col : {1, 2, 3}) TypeEncode(*page, 3, col, page->EncodeCell(3, col));
    page->Ok();
    EXPECT_DOUBLE_EQ(Encode(3).FirstTone, 288.0);
    EXPECT_DOUBLE_EQ(Encode(3).SecondTone, 3106.0);
    EXPECT_EQ(Encode(3).ToneShow.raw(), "ABCDEFGH");
}

TEST_F(Tone2PageTest, AFreeRowStartsFromItsFirstToneAndEnterMovesOn) {
    auto page = Open();
    EXPECT_EQ(page->EnterEncodeCell(7, 3), Tone2PageModel::Enter::MoveToFirstTone);
    EXPECT_EQ(page->EnterEncodeCell(7, 1), Tone2PageModel::Enter::Open);
    // A first tone committed opens the row's other cells.
    page->SaveEncodeCell(7, 1, "1200", "");
    EXPECT_EQ(page->EnterEncodeCell(7, 2), Tone2PageModel::Enter::Open);
    EXPECT_EQ(page->EncodeCell(7, 1), "1200.0");

    // Down a row from an empty first tone and from the label; the last row keeps its cell.
    EXPECT_EQ(Tone2PageModel::EncodeToneEnter(23, 1, true), (std::pair{24, 1}));
    EXPECT_EQ(Tone2PageModel::EncodeToneEnter(24, 1, true), (std::pair{24, 1}));
    EXPECT_EQ(Tone2PageModel::EncodeToneEnter(8, 1, false), (std::pair{8, 2}));
    EXPECT_EQ(Tone2PageModel::EncodeToneEnter(8, 2, true), (std::pair{8, 3}));
    EXPECT_EQ(Tone2PageModel::EncodeLabelEnter(8), (std::pair{9, 1}));
    EXPECT_EQ(Tone2PageModel::EncodeLabelEnter(24), (std::pair{24, 3}));

    EXPECT_EQ(page->OpenDecodeEditor(4, 3), 1);
    EXPECT_EQ(page->OpenDecodeEditor(4, 0), 0);
    EXPECT_EQ(page->EnterEncodeCell(25, 1), Tone2PageModel::Enter::None);
}

// A first tone that brings a freed entry back shows what the entry still holds at once.
TEST_F(Tone2PageTest, AnEntryInUseAgainShowsItsKeptTonesAndLabelAtOnce) {
    UseEncode(6, 800.0, 1500.0, "", 0);
    UseDecode(2, 800.0, 900.0, 2, "Gate");
    Decode(2).Valid = 0;
    auto page = Open();
    EXPECT_EQ(page->DecodeCell(3, 2), "");
    TypeEncode(*page, 6, 1, "700");
    EXPECT_EQ(page->EncodeCell(6, 2), "1500.0");
    TypeDecode(*page, 3, 1, "700");
    EXPECT_EQ(page->DecodeCell(3, 2), "900.0");
    EXPECT_EQ(page->DecodeCell(3, 3), "Call");
    EXPECT_EQ(page->DecodeCell(3, 4), "Gate");
}

TEST_F(Tone2PageTest, TheDecodeEditorCommitsOnceAndFreeingKeepsTheEntrysValues) {
    UseDecode(0, 1000.0, 2000.0, 1, "Base");
    auto page = Open();
    EXPECT_EQ(page->DecodeCell(1, 3), "Tone");
    ASSERT_EQ(page->OpenDecodeEditor(1, 3), 3);
    EXPECT_EQ(page->ResponseIndex(page->DecodeCell(1, 3)), 1);
    page->SaveDecodeCell(1, 3, "", 2);
    EXPECT_EQ(page->DecodeCell(1, 3), "Call");
    TypeDecode(*page, 1, 4, "A label of sixteen", 0);
    EXPECT_EQ(page->DecodeCell(1, 4), "A label of sixteen");
    TypeDecode(*page, 1, 1, "");
    for (int col = 1; col <= kTone2DecodeColumns; ++col) EXPECT_EQ(page->DecodeCell(1, col), "") << col;
    page->Ok();
    EXPECT_EQ(Decode(0).Valid, 0);
    EXPECT_DOUBLE_EQ(Decode(0).SecondTone, 2000.0);
    EXPECT_EQ(Decode(0).Decode_ACK, 2);
    EXPECT_EQ(Decode(0).ToneShow.raw(), "A label of sixte");
}

TEST_F(Tone2PageTest, OkWritesTheCommittedCellsAndBoundsTheOwnPair) {
    Tone2Data& tone2 = cp_->RadioSet.Tone2;
    tone2.Decode_FirstTone = 0;
    tone2.Decode_SecondTone = 0;
    auto page = Open();
    page->LeaveOwnTone(0);  // left without an edit
    page->Ok();
    EXPECT_DOUBLE_EQ(tone2.Decode_FirstTone, 0.0);  // untouched: kept
    EXPECT_DOUBLE_EQ(tone2.Decode_SecondTone, 0.0);

    // A typed tone is stored even where it equals what the untouched box would have become.
    page = Open();
    page->ownTone[0] = "280";
    page->ownTone[1] = "1";
    page->Ok();
    EXPECT_DOUBLE_EQ(tone2.Decode_FirstTone, 280.0);
    EXPECT_DOUBLE_EQ(tone2.Decode_SecondTone, 280.0);

    page = Open();
    page->ownTone = {".", "4000"};
    page->timeItem = {95, 1, 2, 20, 250};
    page->sideTone = true;
    page->ownResponse = 2;
    TypeEncode(*page, 10, 1, "1500");
    TypeDecode(*page, 5, 1, "700");
    page->Ok();
    EXPECT_DOUBLE_EQ(tone2.Decode_FirstTone, 2000.0);
    EXPECT_DOUBLE_EQ(tone2.Decode_SecondTone, 3106.0);
    EXPECT_EQ(tone2.Tone1, 100);
    EXPECT_EQ(tone2.Tone2, 6);
    EXPECT_EQ(tone2.LongTone, 7);
    EXPECT_EQ(tone2.Interval, 20);
    EXPECT_EQ(tone2.ResetTime, 250);
    EXPECT_EQ(tone2.Beep, 1);
    EXPECT_EQ(tone2.Decode_ACK, 2);
    EXPECT_EQ(Encode(10).Valid, 1);
    EXPECT_DOUBLE_EQ(Encode(10).FirstTone, 1500.0);
    EXPECT_EQ(Decode(4).Valid, 1);
    EXPECT_DOUBLE_EQ(Decode(4).FirstTone, 700.0);
}

TEST_F(Tone2PageTest, OwnTonesTakeTheirShortestFormOnLeaving) {
    auto page = Open();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100", "288"}, {"5000", "3106"}, {"1000.5", "1000.5"}, {"", "288"}, {".", "."}};
    for (const auto& [typed, shown] : cases) {
        page->ownTone[0] = typed;
        page->LeaveOwnTone(0);
        EXPECT_EQ(page->ownTone[0], shown) << typed;
    }
}

TEST_F(Tone2PageTest, OkFreeingADecodeEntryClearsTheChannelsReferenceAndRedrawsTheirGrid) {
    UseDecode(3, 1000.0, 0, 0, "");
    ChannelData& channel = cp_->ChannelList[0];
    channel.Valid = 1;
    channel.R2ToneDecGroup = 4;
    auto page = Open();
    TypeDecode(*page, 4, 1, "");
    page->Ok();
    EXPECT_EQ(channel.R2ToneDecGroup, 0);
    EXPECT_EQ(ui_.refreshedGrids, std::vector<ListKind>{ListKind::Channel});
}

TEST_F(Tone2PageTest, WithoutOkNothingIsWritten) {
    UseEncode(1, 1000.0, 2000.0, "AB");
    UseDecode(0, 1000.0, 2000.0, 1, "Base");
    const std::vector<uint8_t> before = Bytes();
    {
        auto page = Open();
        TypeEncode(*page, 1, 1, "");
        TypeEncode(*page, 2, 1, "700");
        TypeDecode(*page, 1, 3, "", 2);
        TypeDecode(*page, 2, 1, "900");
        page->ownTone = {"", ""};
        page->LeaveOwnTone(0);
        page->timeItem = {1, 1, 1, 1, 1};
    }
    EXPECT_EQ(Bytes(), before);
}

}  // namespace
