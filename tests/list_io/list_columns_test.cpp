#include "list_io/columns/list_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fixed_text.h"
#include "core/program_state.h"
#include "fields_with_one_odd_unit.h"
#include "list_io_fixture.h"

namespace {

// A member's name taken from its record's fixed field is written, noted and judged empty as the field's
// text is: one odd unit at each place of fields of letters, blanks, bars or a padded name, among them
// the bar, NUL, the quote, the edges of plain ASCII and a printable low byte under a high one.
TEST(ListColumns, AMemberNameFieldIsWrittenAndJudgedAsItsText) {
    constexpr char16_t kOddUnits[] = {u'\0',   u'\x01', u'\x1F',   u' ',      u'"',  u'|',
                                      u'\x7F', u'\x80', u'\u0120', u'\u017C', u'频', u'a'};
    const std::u16string backgrounds[] = {std::u16string(40, u'a'), std::u16string(40, u' '), std::u16string(40, u'|'),
                                          u"| |  |          ", u"Name 12         "};
    const auto check = [&](auto blank) {
        constexpr std::size_t kSize = decltype(blank)::kLength;
        ForEachFieldWithOneOddUnit(blank, backgrounds, kOddUnits, [&](const auto& field, char16_t odd, std::size_t at) {
            EXPECT_EQ(IsWrittenMemberNameEmpty(field), IsWrittenMemberNameEmpty(field.textUnits()))
                << kSize << " " << int(odd) << " at " << at;
            for (const ListLineForm form : {ListLineForm::Text, ListLineForm::File}) {
                std::string fromField;
                std::string fromText;
                ListRowNotes fieldNotes;
                ListRowNotes textNotes;
                ListFieldWriter fieldOut(fromField, form);
                ListFieldWriter textOut(fromText, form);
                AppendMemberName(field, fieldNotes, fieldOut);
                AppendMemberName(field.textUnits(), textNotes, textOut);
                ASSERT_EQ(fromField, fromText) << kSize << " " << int(odd) << " at " << at;
                ASSERT_EQ(fieldNotes.memberNameHadBar, textNotes.memberNameHadBar) << int(odd) << " at " << at;
                ASSERT_EQ(fieldOut.substituted(), textOut.substituted()) << int(odd) << " at " << at;
            }
        });
    };
    check(FixedText<16>());
    check(FixedText<15>());
    check(FixedText<8>());
    check(FixedText<3>());
    // Wider fields, read sixteen units at a time: a whole block, and blocks that overlap at the end.
    check(FixedText<32>());
    check(FixedText<20>());
    check(FixedText<35>());
}

using ContactRow = ListRow<DigiContactData>;

// A column of every kind a table holds, with every way of being present; the last one writes the code
// it is handed, so a cell given another column's code shows.
constexpr ListColumn<DigiContactData> kEveryKindOfColumn[] = {
    {ListHeading::Fixed("No."), kNoValueCode, RecordNumber<DigiContactData>},
    {ListHeading::Fixed("ID"), kNoValueCode, [](const ContactRow& r) { return r.record.Code; }},
    {ListHeading::Fixed("Name"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.Name; }},
    {ListHeading::Fixed("City"), kNoValueCode, [](const ContactRow& r) -> const auto& { return r.record.City; },
     ColumnShown::WithOptionByte, OptionBlockData::kCityColumn},
    {ListHeading::Fixed("Type"), 8,
     [](const ContactRow& r) { return ListEnumCell{PortListKind::Contact, r.code, r.record.Call_Type}; }},
    {ListHeading::Fixed("Tone"), kNoValueCode,
     [](const ContactRow& r) { return ListFixedCell{r.record.Ring / 10.0, 1}; }, ColumnShown::WithSameName},
    {ListHeading::Fixed("Ring"), 9,
     [](const ContactRow& r) { return ListEnumCell{PortListKind::Contact, r.code, r.record.Ring}; },
     ColumnShown::WithOptionByte, OptionBlockData::kRemarksColumn},
    {ListHeading::Fixed("Parts"), 77,
     [](const ContactRow& r, ListFieldWriter& out) {
         out.BeginField();
         out.AppendPart(r.code);
         out.AppendMemberSeparator();
         out.AppendPart(r.number);
         out.EndField();
     },
     ColumnShown::WithSameName},
};

using ListRowLines = ListIoTest;

// The row writer made for a table known at compile time gives the bytes the table's run-time walk
// gives, in both forms, with and without the trailing comma, under every combination of the options
// that show or hide a column.
TEST_F(ListRowLines, ATableNamedAtCompileTimeWritesTheLineItsWalkWrites) {
    DigiContactData contacts[3];
    contacts[0].Code = 1234567;
    contacts[0].Name = "Ann \"A\"";
    contacts[0].City = "Rome";
    contacts[0].Call_Type = 1;
    contacts[0].Ring = 1;
    contacts[1].Code = -5;
    contacts[1].Name = "联系人";
    contacts[1].Call_Type = 7;  // beyond every choice
    contacts[1].Ring = -1;
    contacts[2].Call_Type = 2;
    std::vector<std::string> lines;
    for (const int sameName : {0, 1}) {
        for (const uint8_t city : {0, 1}) {
            for (const uint8_t remarks : {0, 1}) {
                AllowSameName = sameName;
                OptionBlock.Bytes[OptionBlockData::kCityColumn] = city;
                OptionBlock.Bytes[OptionBlockData::kRemarksColumn] = remarks;
                for (const ListLineForm form : {ListLineForm::Text, ListLineForm::File}) {
                    for (const TrailingComma trailing : {TrailingComma::No, TrailingComma::Yes}) {
                        std::string walked;
                        std::string named;
                        ListFieldWriter walkedOut(walked, form);
                        ListFieldWriter namedOut(named, form);
                        ListRowNotes notes;
                        for (int32_t i = 0; i < 3; ++i) {
                            const ContactRow row{cp, contacts[i], i + 1, notes};
                            WriteRowLine<DigiContactData>(kEveryKindOfColumn, row, walkedOut, trailing);
                            WriteRowLineOf<kEveryKindOfColumn, DigiContactData>(row, namedOut, trailing);
                        }
                        EXPECT_EQ(named, walked) << sameName << city << remarks << static_cast<int>(form);
                        lines.push_back(named);
                    }
                }
            }
        }
    }
    // Each option changes the line: no combination is left untried by a table that ignores them.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::unique(lines.begin(), lines.end()) - lines.begin(), 32);
}

}  // namespace
