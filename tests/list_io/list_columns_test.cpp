#include "list_io/list_columns.h"

#include <gtest/gtest.h>

#include <string>

#include "core/fixed_text.h"
#include "fields_with_one_odd_unit.h"

namespace {

// A member's name taken from its record's fixed field is written, noted and judged empty as the field's
// text is: one odd unit at each place of fields of letters, blanks, bars or a padded name, among them
// the bar, NUL, the quote, the edges of plain ASCII and a printable low byte under a high one.
TEST(ListColumns, AMemberNameFieldIsWrittenAndJudgedAsItsText) {
    constexpr char16_t kOddUnits[] = {u'\0',   u'\x01', u'\x1F',   u' ',      u'"',  u'|',
                                      u'\x7F', u'\x80', u'\u0120', u'\u017C', u'频', u'a'};
    const std::u16string backgrounds[] = {std::u16string(16, u'a'), std::u16string(16, u' '), std::u16string(16, u'|'),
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
}

}  // namespace
