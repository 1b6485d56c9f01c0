// Every cell of every list file, given a text a user or a spreadsheet may leave there (a typo, the
// word of another shipped language, "-1", "#VALUE!", a number just past the field's range): the import
// refuses it naming the cell, or takes it as the value it reads as; it never stores another value
// without a word. The columns come from the program's own header lines, so a new column is covered.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/field_ranges.h"
#include "core/number_format.h"
#include "csv_fields.h"
#include "list_file_text.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_columns.h"
#include "list_io/export/list_lines.h"
#include "list_io/list_import_run.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_reference_columns.h"
#include "list_io/shared/list_report_texts.h"
#include "list_io_fixture.h"
#include "random_codeplug.h"
#include "ranged_list_columns.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

constexpr int16_t kEnglish = 1;
constexpr int16_t kLanguages = 3;
constexpr const char* kLanguageFiles[] = {"english.ini", "chinese.ini", "Tchinese.ini"};

// The texts of section OTHER of a shipped language file, by key.
std::map<std::string, std::string> OtherTexts(const std::string& file) {
    std::ifstream in(SourceDir() / "data" / "language" / file, std::ios::binary);
    std::map<std::string, std::string> texts;
    std::string line;
    bool other = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') other = line == "[OTHER]";
        const std::size_t equals = line.find('=');
        if (other && equals != std::string::npos && line[0] != ';') texts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return texts;
}

// The cell with its first character replaced, as a slip of the keyboard leaves it.
std::string Typo(const std::string& cell) {
    if (cell.empty()) return "q";
    if (static_cast<unsigned char>(cell[0]) < 0x80) return (cell[0] == 'q' ? "z" : "q") + cell.substr(1);
    std::size_t next = 1;
    while (next < cell.size() && (static_cast<unsigned char>(cell[next]) & 0xC0) == 0x80) ++next;
    return "q" + cell.substr(next);
}

class ImportValueCells : public ListIoTest {
  protected:
    void SetUp() override {
        ListIoTest::SetUp();
        for (const char* file : kLanguageFiles) {
            std::ifstream in(SourceDir() / "data" / "language" / file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            dirs.programDir().write(std::string("language/") + file, bytes.str());
        }
        for (int16_t language = 0; language < kLanguages; ++language) texts[language] = OtherTexts(kLanguageFiles[language]);
    }
    void TearDown() override {
        SetLanguage(kEnglish);
        ListIoTest::TearDown();
    }

    // The same value's text in the next shipped language, when the cell is a language text of this one
    // and the other language writes it otherwise.
    std::string OtherLanguageWord(const std::string& cell) const {
        if (cell.empty()) return {};
        const auto& mine = texts[LangIndex - 1];
        const auto& other = texts[LangIndex % kLanguages];
        for (const auto& [key, text] : mine) {
            if (text != cell) continue;
            const auto found = other.find(key);
            if (found != other.end() && !found->second.empty() && found->second != cell) return found->second;
        }
        return {};
    }

    std::map<std::string, std::string> texts[kLanguages];
    ScriptedUiHost ui;
};

// A record's key cells are told apart by their values: a text a spreadsheet rewrites keeps its key,
// and any other value gets another, however close.
TEST(CellValueKeys, CellsOfOneValueShareAKeyAndNoOthersDo) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"401.26250", "401.2625", true},
        {" 410.00000 ", "4.1E+02", true},
        {"+410", "410", true},
        {"&H10", "16", true},
        {"7", "007", true},
        {"0.1", "0.10000000000000001", true},
        {"Off", " off ", true},
        {"", " ", true},
        {"401.26250", "401.26251", false},
        {"401.2625", "401.262500001", false},
        {"1E+300", "1E+301", false},
        {"Analog", "Analogue", false},
        {"12", "12a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellValueKey(c.a) == CellValueKey(c.b), c.same) << '"' << c.a << "\" and \"" << c.b << '"';
        EXPECT_EQ(CellValueKey(c.a) == CellValueKey(c.b), SameCellValue(c.a, c.b)) << c.a << " " << c.b;
    }
}

TEST_F(ImportValueCells, EveryCellIsRefusedNamingItOrTakenAsTheValueItReadsAs) {
    // A codeplug read in Simplified Chinese: the other language's word is then the Traditional one.
    for (const uint32_t seed : {1u}) {
        SetLanguage(static_cast<int16_t>(kEnglish + seed % kLanguages));
        auto src = std::make_unique<Codeplug>();
        FillRandomCodeplug(*src, seed);
        const ListHeaderTables tables = ListHeaderTables::Build();
        for (int k = 0; k < kPortListKindCount; ++k) {
            const auto kind = static_cast<K>(k);
            if (!HasListFile(kind) || !IsListImported(kind)) continue;
            const bool numbered = kind != K::Aprs && kind != K::GpsZone;  // the others start with the number
            int32_t number = 1;
            std::string row;
            for (; number <= GetListCapacity(kind) && row.empty(); ++number) row = GetListRowLine(*src, kind, number);
            --number;
            if (row.empty()) continue;
            const std::vector<std::string> header = CsvFields(GetListHeaderLine(kind));
            const std::vector<std::string> cells = CsvFields(row);
            const ProgramLine line = MakeProgramLine(kind, tables);
            ASSERT_EQ(line.codes.size(), cells.size()) << "kind " << k;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const int16_t code = line.codes[c];
                if (code < (numbered ? 1 : 0) || FindReferenceColumn(kind, code) != nullptr) continue;
                const FieldRange* range = RangeOfColumn(kind, code);
                std::vector<std::pair<std::string, bool>> tries = {  // the text, whether it must be refused
                    {Typo(cells[c]), false},
                    {OtherLanguageWord(cells[c]), false},
                    {"-1", false},
                    {"#VALUE!", false}};
                // The 5-Tone period and the 2-Tone tones are bounded by the import itself.
                const bool bounded = kind == K::FiveToneCode || kind == K::TwoToneCode;
                if (range != nullptr && !bounded) {
                    tries.push_back({FormatGeneral(range->ToUser(range->high + 1)), true});
                    if (!range->Contains(range->low - 1)) tries.push_back({FormatGeneral(range->ToUser(range->low - 1)), true});
                }
                for (const auto& [text, mustRefuse] : tries) {
                    if (text.empty() || text == cells[c]) continue;
                    std::vector<std::string> changed = cells;
                    changed[c] = text;
                    TempDir dir;
                    dir.write("list.csv", SpreadsheetFile({header, changed}));
                    auto work = std::make_unique<Codeplug>(*src);
                    ui.messages.clear();
                    const ListImportFile file{kind, dir.file("list.csv")};
                    const bool taken = RunListImport(std::span(&file, 1), {}, *work);
                    const std::string where = "kind " + std::to_string(k) + " column " + std::to_string(c + 1) +
                                              " (" + header[c] + ") given \"" + text + "\" for \"" + cells[c] + "\"";
                    if (!taken) {
                        EXPECT_EQ(*work, *src) << where;
                        ASSERT_FALSE(ui.messages.empty()) << where;
                        const std::string& message = ui.messages.back().text;
                        // The file, the line (its first letter may be capitalised), the column's heading, the text.
                        const std::string lineWord = ReportText(report_key::kLineKey, {"2"});
                        for (const std::string& part :
                             {dir.file("list.csv").string(), lineWord.substr(1), header[c], text}) {
                            EXPECT_NE(message.find(part), std::string::npos) << where << ": " << part << "\n" << message;
                        }
                        continue;
                    }
                    EXPECT_FALSE(mustRefuse) << where << " was taken";
                    // Taken: the record writes the cell as the file gave it.
                    const std::vector<std::string> now = CsvFields(GetListRowLine(*work, kind, number));
                    ASSERT_EQ(now.size(), cells.size()) << where;
                    EXPECT_TRUE(now[c] == text || (IsValueColumn(kind, code) && SameCellValue(now[c], text)))
                        << where << " now reads \"" << now[c] << "\"";
                }
            }
        }
    }
}

}  // namespace
