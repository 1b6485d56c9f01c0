// The special-call composer: the codes it composes into a record and its grid row or a PTT-ID box.

#include <string>
#include <vector>

#include "five_tone_fixture.h"
#include "signalling/five_tone/code_list.h"
#include "signalling/five_tone/special_call.h"
#include "signalling/five_tone/tone_standards.h"

namespace {

class SpecialCallTest : public FiveToneTest {
  protected:
    void SetUp() override {
        FiveToneTest::SetUp();
        edit = Stored();
        edit.ANI_InterChar = 5;
        codes.pttIdCode = {"OLD0", "OLD1"};
    }

    Tone5Data edit;
    CodeListModel codes;
};

struct RecordCase {
    const char* what;
    SpecialCall call;
    std::string tones;
    int count;
    std::string kindCell;
    std::string codeCell;
    int16_t separator;
};

TEST_F(SpecialCallTest, ACallComposedIntoARecordWritesTheRecordAndItsRow) {
    const std::vector<RecordCase> cases = {
        {"data", {SpecialKind::Data, 0, 6, "12345", "", 0}, "E1E2345E", 8, "O60073", "12345 O60084", 0},
        {"data DD", {SpecialKind::Data, 0, 6, "12345", "DD", 0}, "E1E2345E4444", 12, "O60073", "12345 O60084DD", 0},
        {"data of 16",
         {SpecialKind::Data, 0, 6, "12345", "ABCDEFGHIJ012345", 0},
         "E1E2345E4142434445464748494A303132333435",
         40,
         "O60073",
         "12345 O60084ABCDEFGHIJ012345",
         0},
        {"ANI", {SpecialKind::Ani, 0, 6, "12345", "", 0}, "12345SelfID", 11, "ANI", "12345", 0},
        {"ANI with C", {SpecialKind::Ani, 0, 6, "12345", "", 3}, "12345CSelfID", 12, "ANI", "12345C", 12},
        {"PTT-ID with a short ID", {SpecialKind::PttId, 0, 6, "12", "", 6}, "E6SelfID", 8, "PTTID", "", 15},
    };
    for (const RecordCase& c : cases) {
        codes.SetCell(7, kCodeColumn, "old");
        ASSERT_TRUE(ComposeSpecialCall(c.call, "54321", edit, codes)) << c.what;
        const Tone5Infomation& record = edit.Codes[7];
        EXPECT_EQ(record.Tones.text(), c.tones) << c.what;
        EXPECT_EQ(record.ToneCount, c.count) << c.what;
        EXPECT_EQ(record.Valid, 1) << c.what;
        EXPECT_EQ(codes.Cell(7, kKindColumn), c.kindCell) << c.what;
        EXPECT_EQ(codes.Cell(7, kCodeColumn), c.codeCell) << c.what;
        EXPECT_EQ(edit.ANI_InterChar, c.separator) << c.what;
    }
    EXPECT_EQ(codes.pttIdCode, (std::array<std::string, 2>{"OLD0", "OLD1"}));
}

TEST_F(SpecialCallTest, ACallComposedIntoABoxChangesNoRecordAndNoCell) {
    struct BoxCase {
        SpecialCall call;
        std::string box;
    };
    const std::vector<BoxCase> cases = {
        {{SpecialKind::Ani, 1, 0, "12345", "", 1}, "12345A54321"},
        {{SpecialKind::Ani, 1, 0, "12345", "", 0}, "1234554321"},
        {{SpecialKind::Data, 2, 0, "12345", "AB", 0}, "E1E2345E4142"},
        {{SpecialKind::PttId, 2, 0, "", "", 0}, "E654321"},
    };
    const CodeListModel cellsBefore = codes;
    for (const BoxCase& c : cases) {
        const Tone5Data before = edit;
        ASSERT_TRUE(ComposeSpecialCall(c.call, "54321", edit, codes));
        EXPECT_EQ(codes.pttIdCode[static_cast<std::size_t>(c.call.target - 1)], c.box);
        edit.ANI_InterChar = before.ANI_InterChar;
        EXPECT_EQ(edit, before);
    }
    for (int row = 1; row <= kCodeRows; ++row) {
        for (int column = 0; column < kCodeColumns; ++column) {
            ASSERT_EQ(codes.Cell(row, column), cellsBefore.Cell(row, column));
        }
    }
}

TEST_F(SpecialCallTest, AShortIdIsRefusedAndChangesNothingNotEvenTheSeparator) {
    const Tone5Data before = edit;
    EXPECT_FALSE(ComposeSpecialCall({SpecialKind::Ani, 0, 3, "1234", "", 2}, "54321", edit, codes));
    EXPECT_FALSE(ComposeSpecialCall({SpecialKind::Data, 1, 0, "", "A", 2}, "54321", edit, codes));
    EXPECT_EQ(edit, before);
    EXPECT_EQ(codes.pttIdCode[0], "OLD0");
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Five digits");
}

TEST(SpecialCallListsTest, StoredSeparatorAndPresetNumber) {
    for (const auto& [stored, entry] :
         {std::pair{0, 0}, std::pair{5, 0}, std::pair{9, 0}, std::pair{10, 1}, std::pair{15, 6}, std::pair{16, 0}}) {
        EXPECT_EQ(StoredSeparator(static_cast<int16_t>(stored)), entry) << stored;
    }
    EXPECT_EQ(PresetCodeNumber(7), 6);
    EXPECT_EQ(PresetCodeNumber(100), 99);
    EXPECT_EQ(PresetCodeNumber(0), 0);
    EXPECT_EQ(PresetCodeNumber(101), 0);
}

// A call composed into a free row: the row shows the standard, period and name its record kept.
TEST_F(SpecialCallTest, ACallIntoAFreeRowShowsTheSettingsTheRowKept) {
    Tone5Infomation& record = edit.Codes[9];
    record.Valid = 0;
    record.ToneSet = 15;
    record.ToneLong = 91;
    record.ToneShow = "Kept";
    codes.ShowRows(edit, "54321");
    ASSERT_EQ(codes.Cell(9, kNameColumn), "");
    ASSERT_TRUE(ComposeSpecialCall({SpecialKind::Ani, 0, 8, "12345", "", 0}, "54321", edit, codes));
    EXPECT_EQ(codes.Cell(9, kStandardColumn), ToneStandardEntries()[15]);
    EXPECT_EQ(codes.Cell(9, kPeriodColumn), "91");
    EXPECT_EQ(codes.Cell(9, kNameColumn), "Kept");
}

}  // namespace
