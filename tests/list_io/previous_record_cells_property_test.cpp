// A line is compared with a record of before cell by cell from the record's values, without the
// record's export line. The answers must be those the export line gives: each cell read as the line's
// reading splits it, a cell the same when it is that text, or in a column of values the same value,
// and a cell read as a text exactly when it is that text, alone or in a whole line.
// Random codeplugs of every list, each cell as the export wrote it and as a user or a spreadsheet may
// change it, one cell at a time and a whole line at once, in the program's column order and reversed;
// and names holding an odd unit at each place, in a line's middle and at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "fields_with_one_odd_unit.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_columns.h"
#include "list_io/export/list_lines.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_line_splitter.h"
#include "list_io_fixture.h"
#include "merge_records.h"
#include "random_codeplug.h"

namespace {

using K = PortListKind;

// What the export line says of a text in the column of `code`.
bool SameAsTheLine(K kind, int16_t code, std::string_view was, std::string_view text) {
    return was == text || (IsValueColumn(kind, code) && SameCellValue(was, text)) ||
           (IsValueListColumn(kind, code) && SameCellValues(was, text));
}

std::string WithLetterCase(std::string text, bool upper) {
    for (char& c : text) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The cell as written, and as it may come back changed: blanks around it, re-cased, a number rewritten,
// a character more or less, another member, empty, a NUL inside.
std::vector<std::string> Variants(const std::string& cell) {
    std::vector<std::string> variants{cell,       cell + " ", " " + cell,           WithLetterCase(cell, true),
                                      WithLetterCase(cell, false), cell + "0", "+" + cell, cell + "|x",
                                      "",         "x",        cell + std::string(1, '\0') + "y"};
    if (!cell.empty()) variants.push_back(cell.substr(0, cell.size() - 1));
    return variants;
}

std::vector<K> KindsWithAFile() {
    std::vector<K> kinds;
    for (int k = 0; k < kPortListKindCount; ++k) {
        if (!GetListHeaderLine(static_cast<K>(k)).empty()) kinds.push_back(static_cast<K>(k));
    }
    return kinds;
}

// Every present record of `kind` in `cp` against its export line (at most `limit` records).
void CheckKind(const ListHeaderTables& tables, const Codeplug& cp, K kind, int32_t limit) {
    const ProgramLine program = MakeProgramLine(kind, tables);
    PreviousRecordCells previous;
    previous.Begin(kind, program);
    int32_t checked = 0;
    for (int32_t number = 1; number <= GetListCapacity(kind) && checked < limit; ++number) {
        const std::string line = GetListRowLine(cp, kind, number);
        ASSERT_EQ(previous.Take(cp, number), !line.empty()) << GetListKindName(kind) << " " << number;
        if (line.empty()) continue;
        ++checked;
        const ListLineFields split = SplitListLine(line);
        ASSERT_TRUE(split.ok());
        const std::vector<std::string>& was = split.fields;
        ASSERT_EQ(was.size(), program.codes.size());
        const std::size_t cells = was.size();
        std::vector<std::vector<std::string>> variants(cells);
        std::size_t mostVariants = 0;
        for (std::size_t c = 0; c < cells; ++c) {
            const int16_t code = program.codes[c];
            variants[c] = Variants(was[c]);
            mostVariants = std::max(mostVariants, variants[c].size());
            if (code < 0) continue;
            SCOPED_TRACE(GetListKindName(kind) + " " + std::to_string(number) + " " + program.headings[c]);
            ASSERT_EQ(previous.Cell(code), was[c]);
            for (const std::string& text : variants[c]) {
                ASSERT_EQ(previous.Same(code, text), SameAsTheLine(kind, code, was[c], text)) << "\"" << text << "\"";
                const std::string_view asked = text;
                ASSERT_EQ(previous.Reads({&code, 1}, {&asked, 1}), was[c] == text) << "\"" << text << "\"";
            }
        }
        // Whole lines, each cell changed its own way, in the program's order and reversed, and with
        // the last column given a second time (another variant there).
        for (std::size_t v = 0; v < mostVariants; ++v) {
            for (const bool reversed : {false, true}) {
                ColumnMap columns;
                std::vector<std::string> texts;
                std::vector<std::size_t> programCell;
                for (std::size_t i = 0; i <= cells; ++i) {
                    const std::size_t c = i == cells ? cells - 1 : reversed ? cells - 1 - i : i;
                    columns.push_back(program.codes[c] < 0 ? kUnknownColumn : program.codes[c]);
                    texts.push_back(variants[c][(v + c + (i == cells ? 1 : 0)) % variants[c].size()]);
                    programCell.push_back(c);
                }
                ListRecordCells fields;
                fields.Assign(texts);
                previous.CompareLine(columns, fields);
                for (std::size_t j = 0; j < columns.size(); ++j) {
                    const std::size_t c = programCell[j];
                    const bool expected = program.codes[c] >= 0 && SameAsTheLine(kind, program.codes[c], was[c], texts[j]);
                    ASSERT_EQ(previous.SameAt(j), expected)
                        << GetListKindName(kind) << " " << number << " " << program.headings[c] << " \"" << texts[j]
                        << "\"";
                    // Read exactly: the cell's text, in the first cell of its column (a second one is
                    // compared on its own and tells nothing of that).
                    const bool first = std::find(columns.begin(), columns.end(), columns[j]) ==
                                       columns.begin() + static_cast<std::ptrdiff_t>(j);
                    ASSERT_EQ(previous.ReadsAt(j), program.codes[c] >= 0 && first && was[c] == texts[j])
                        << GetListKindName(kind) << " " << number << " " << program.headings[c] << " \"" << texts[j]
                        << "\"";
                }
            }
        }
    }
}

class PreviousCellsProperty : public ListIoTest {};

TEST_F(PreviousCellsProperty, EveryCellOfRandomCodeplugsAnswersAsTheExportLine) {
    OptionBlock.Bytes.fill(1);  // the contact file's optional columns too
    const std::vector<K> kinds = KindsWithAFile();
    const ListHeaderTables tables = ListHeaderTables::Build();
    for (const uint32_t seed : {1u, 2u, 3u}) {
        for (const int16_t sameName : {int16_t{0}, int16_t{1}}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", same names " + std::to_string(sameName));
            AllowSameName = sameName;
            auto random = std::make_unique<Codeplug>();
            FillRandomCodeplug(*random, seed);
            for (const K kind : kinds) CheckKind(tables, *random, kind, 120);
        }
    }
    OptionBlock = {};
}

// A radio ID's name is the last cell of its line, whose reading drops the blanks at its end; a
// contact's name stands inside its line, and a zone's name inside a line that ends with a comma.
TEST_F(PreviousCellsProperty, NamesWithAnOddUnitAnswerAsTheExportLine) {
    constexpr char16_t kOddUnits[] = {u'\0', u'\x01', u'\r', u'\n', u' ', u'"', u'|', u'\x7F', u'\x80', u'频', u'\xD800', u'a'};
    // Radio reads pad names with NULs, which keep the blanks before them in the text.
    const std::u16string backgrounds[] = {std::u16string(16, u'a'), std::u16string(16, u' '), u"Name 12         ",
                                          u"调度 A          ", std::u16string(16, u'\0'),
                                          std::u16string(u"A\"B  \0\0\0\0\0\0\0\0\0\0\0", 16)};
    cp.RadioIdList[0].Valid = 1;
    cp.RadioIdList[0].Code = 7;
    cp.ContactList[0] = Contact("Contact", 9);
    cp.ChannelList[0] = Channel("Channel", 400.0);
    cp.ZoneList[0] = Zone("Zone", {1});
    const ListHeaderTables tables = ListHeaderTables::Build();
    ForEachFieldWithOneOddUnit(FixedText<16>(), backgrounds, kOddUnits, [&](const auto& field, char16_t odd, std::size_t at) {
        SCOPED_TRACE("unit " + std::to_string(int(odd)) + " at " + std::to_string(at));
        cp.RadioIdList[0].Name = field;
        cp.ContactList[0].Name = field;
        cp.ZoneList[0].ZoneName = field;
        CheckKind(tables, cp, K::RadioId, 1);
        CheckKind(tables, cp, K::Contact, 1);
        CheckKind(tables, cp, K::Zone, 1);
    });
}

}  // namespace
