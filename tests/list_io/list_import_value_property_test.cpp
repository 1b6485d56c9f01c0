// The list import over random codeplugs, cell by value: a choice cell with a typo and a number cell
// past its field's range refuse the whole set, change nothing and name the cell; one file imported
// twice gives the codeplug the first import gave (a channel whose receive frequency alone was edited
// keeps the transmit frequency its cell gives); numbers rewritten as spreadsheets write them change
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/band.h"
#include "core/freq_codec.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/record_access.h"
#include "csv_fields.h"
#include "list_file_text.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_columns.h"
#include "list_io/export/list_export.h"
#include "list_io/export/list_set_export.h"
#include "list_io/list_import_run.h"
#include "list_io/merge/previous_record_cells.h"
#include "list_io/reading/list_import_conflicts.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_reference_columns.h"
#include "list_io_fixture.h"
#include "platform/codepage.h"
#include "random_codeplug.h"
#include "ranged_list_columns.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

namespace {

using K = PortListKind;

constexpr uint32_t kSeeds = 50;
constexpr int16_t kEnglish = 1;
constexpr int16_t kLanguages = 3;

// A set's list file as its cells, decoded; saved back as a spreadsheet saves it.
struct SetFile {
    std::filesystem::path path;
    std::vector<std::vector<std::string>> lines;

    explicit SetFile(std::filesystem::path file) : path(std::move(file)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string text = Cp936ToUtf8(bytes.str());
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            lines.push_back(CsvFields(text.substr(start, end - start)));
            if (end == std::string::npos) break;
            start = end + 2;
        }
        while (!lines.empty() && lines.back().size() <= 1 && (lines.back().empty() || lines.back()[0].empty())) {
            lines.pop_back();
        }
    }
    void Save() const { std::ofstream(path, std::ios::binary) << SpreadsheetFile(lines); }
};

class ValueProperty : public ShippedLanguagesTest {
  protected:
    // The seed's codeplug, in the seed's language and same-name option; its files are written into
    // `dir` as they are asked for (Exported), as a set's files are named.
    void Prepare(uint32_t seed, const TempDir& dir) {
        SetLanguage(static_cast<int16_t>(kEnglish + seed % kLanguages));
        AllowSameName = static_cast<int16_t>((seed / kLanguages) % 2);
        src = std::make_unique<Codeplug>();
        FillRandomCodeplug(*src, seed);
        BuildListSetTable();
        folder = &dir;
    }
    std::filesystem::path Exported(K kind) const {
        const auto path = folder->file(FileOf(kind));
        if (!std::filesystem::exists(path)) {
            EXPECT_EQ(ExportListFile(*src, kind, path).status, ListFileStatus::Written);
        }
        return path;
    }

    static std::string FileOf(K kind) {
        for (const ListSetEntry& entry : ListSetTable) {
            if (entry.kind == kind) return entry.fileName;
        }
        return {};
    }

    static std::vector<K> ImportedKinds() {
        std::vector<K> kinds;
        for (int k = 0; k < kPortListKindCount; ++k) {
            const auto kind = static_cast<K>(k);
            if (HasListFile(kind) && IsListImported(kind) && !FileOf(kind).empty()) kinds.push_back(kind);
        }
        return kinds;
    }

    // The column code of each cell of the kind's lines.
    static std::vector<int16_t> Codes(K kind) { return MakeProgramLine(kind, ListHeaderTables::Build()).codes; }

    // Expects the set refused with nothing changed, the message naming the text and the heading.
    void ExpectRefused(K kind, const std::filesystem::path& path, const std::string& text,
                       const std::string& heading, const std::string& what) {
        auto work = std::make_unique<Codeplug>(*src);
        ui.messages.clear();
        const ListImportFile file{kind, path};
        EXPECT_FALSE(RunListImport(std::span(&file, 1), {}, *work)) << what;
        EXPECT_EQ(ListDifferences(*src, *work), "") << what;
        ASSERT_FALSE(ui.messages.empty()) << what;
        const std::string& message = ui.messages.back().text;
        EXPECT_NE(message.find(heading), std::string::npos) << what << "\n" << message;
        EXPECT_NE(message.find(text), std::string::npos) << what << "\n" << message;
    }

    KeepingNamesUi ui;
    std::unique_ptr<Codeplug> src;
    const TempDir* folder = nullptr;
};

// A cell of a record line of the kind in a column that `fits` accepts: its line and cell; false when
// the file has none.
template <class Fits>
bool PickCell(const SetFile& file, const std::vector<int16_t>& codes, std::mt19937& random, Fits fits,
              std::size_t& line, std::size_t& cell) {
    std::vector<std::pair<std::size_t, std::size_t>> cells;
    for (std::size_t l = 1; l < file.lines.size(); ++l) {
        for (std::size_t c = 0; c < file.lines[l].size() && c < codes.size(); ++c) {
            if (fits(codes[c], file.lines[l][c])) cells.emplace_back(l, c);
        }
    }
    if (cells.empty()) return false;
    std::tie(line, cell) = cells[random() % cells.size()];
    return true;
}

TEST_F(ValueProperty, AChoiceTypoOrANumberPastItsRangeRefusesTheFileNamingTheCell) {
    const std::vector<RangedColumn> ranged = RangedColumns();
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(seed);
        TempDir dir;
        Prepare(seed, dir);
        const std::vector<K> kinds = ImportedKinds();
        // A choice: a cell of a value column that is no number, made a typo.
        const K kind = kinds[random() % kinds.size()];
        SetFile file(Exported(kind));
        const std::vector<int16_t> codes = Codes(kind);
        std::size_t line = 0;
        std::size_t cell = 0;
        const bool found = PickCell(file, codes, random, [&](int16_t code, const std::string& text) {
            return code > 0 && IsValueColumn(kind, code) && FindReferenceColumn(kind, code) == nullptr &&
                   !text.empty() && !ParseNumber(text) && static_cast<unsigned char>(text[0]) < 0x80;
        }, line, cell);
        if (found) {
            std::string& text = file.lines[line][cell];
            text = text.substr(0, text.size() / 2) + "q" + text.substr(text.size() / 2);
            const std::string typo = text;
            file.Save();
            ExpectRefused(kind, file.path, typo, file.lines[0][cell], "seed " + std::to_string(seed) + " typo");
        }
        // A number: a cell of a ranged column, just past one end.
        const RangedColumn& column = ranged[random() % ranged.size()];
        if (!FileOf(column.kind).empty()) {
            SetFile numbers(Exported(column.kind));
            const std::vector<int16_t> numberCodes = Codes(column.kind);
            if (PickCell(numbers, numberCodes, random,
                         [&](int16_t code, const std::string&) { return code == column.code; }, line, cell)) {
                const FieldRange& range = *column.range;
                const double past =
                    random() % 2 == 0 || range.Contains(range.low - 1) ? range.high + 1 : range.low - 1;
                const std::string text = FormatGeneral(range.ToUser(past));
                numbers.lines[line][cell] = text;
                numbers.Save();
                ExpectRefused(column.kind, numbers.path, text, numbers.lines[0][cell],
                              "seed " + std::to_string(seed) + " past the range");
            }
        }
        if (HasFailure()) return;
    }
}

// A number's text as a spreadsheet may write it back: blanks around it, a plus sign, or the exponent
// form ("4.1000000E+02" for "410.00000"); any other text as it is.
std::string Reformed(const std::string& text, int form) {
    if (!ParseNumber(text) || text.find_first_not_of("-0123456789.") != std::string::npos) return text;
    switch (form) {
        case 0:
            return " " + text + " ";
        case 1:
            return text[0] == '-' ? text : "+" + text;
        default: {
            const bool negative = text[0] == '-';
            const std::string unsigned_ = negative ? text.substr(1) : text;
            const std::size_t point = unsigned_.find('.');
            const std::size_t whole = point == std::string::npos ? unsigned_.size() : point;
            std::string digits = unsigned_;
            if (point != std::string::npos) digits.erase(point, 1);
            const std::string exponent = std::to_string(whole - 1);
            return (negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "E+" +
                   (exponent.size() < 2 ? "0" : "") + exponent;
        }
    }
}

TEST_F(ValueProperty, NumbersRewrittenAsSpreadsheetsWriteThemChangeNothing) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(seed);
        TempDir dir;
        Prepare(seed, dir);
        const std::vector<K> kinds = ImportedKinds();
        // Two kinds a seed, each file alone: every kind comes round within a few seeds.
        const K first = kinds[seed % kinds.size()];
        const K second = kinds[(seed * 7 + 3) % kinds.size()];
        for (const K kind : {first, second}) {
            if (kind == second && second == first) break;
            SetFile file(Exported(kind));
            const std::vector<int16_t> codes = Codes(kind);
            for (std::size_t l = 1; l < file.lines.size(); ++l) {
                for (std::size_t c = 0; c < file.lines[l].size() && c < codes.size(); ++c) {
                    if (codes[c] < 1 || !IsValueColumn(kind, codes[c])) continue;
                    file.lines[l][c] = Reformed(file.lines[l][c], static_cast<int>(random() % 3));
                }
            }
            file.Save();
            auto work = std::make_unique<Codeplug>(*src);
            const ListImportFile one{kind, file.path};
            ASSERT_TRUE(RunListImport(std::span(&one, 1), {}, *work))
                << "seed " << seed << ", kind " << static_cast<int>(kind) << "\n"
                << (ui.messages.empty() ? std::string() : ui.messages.back().text);
            EXPECT_EQ(ListDifferences(*src, *work), "") << "seed " << seed << ", kind " << static_cast<int>(kind);
        }
        if (HasFailure()) return;
    }
}

TEST_F(ValueProperty, OneFileImportedTwiceGivesWhatTheFirstImportGave) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        std::mt19937 random(seed);
        TempDir dir;
        Prepare(seed, dir);
        // The receive frequency of one channel moved a step, its transmit cell left as it was; and, in
        // another kind's file, one value cell set to another record's value of that column.
        SetFile channels(Exported(K::Channel));
        const std::vector<int16_t> codes = Codes(K::Channel);
        std::size_t line = 0;
        std::size_t rxCell = 0;
        ASSERT_TRUE(PickCell(channels, codes, random,
                             [](int16_t code, const std::string&) { return code == kReceiveChannelColumn; }, line,
                             rxCell));
        const std::size_t txCell =
            static_cast<std::size_t>(std::find(codes.begin(), codes.end(), kLineEndChannelColumn) - codes.begin());
        const double rx = *ParseNumber(channels.lines[line][rxCell]);
        const double moved = IsFreqInBand(rx + 0.0125) ? rx + 0.0125 : rx - 0.0125;
        channels.lines[line][rxCell] = FormatFixed(moved, 5);
        const std::string tx = channels.lines[line][txCell];
        const int number = std::stoi(channels.lines[line][0]);
        channels.Save();
        std::vector<ListImportFile> files = {{K::Channel, channels.path}};
        const std::vector<K> kinds = ImportedKinds();
        // A choice of another kind (a contact's call type would raise questions about its ID).
        const K other = kinds[random() % kinds.size()];
        if (other != K::Channel && other != K::Contact) {
            SetFile file(Exported(other));
            const std::vector<int16_t> otherCodes = Codes(other);
            std::size_t l = 0;
            std::size_t c = 0;
            if (file.lines.size() > 2 &&
                PickCell(file, otherCodes, random, [&](int16_t code, const std::string& text) {
                    return code > 0 && IsValueColumn(other, code) && FindReferenceColumn(other, code) == nullptr &&
                           !text.empty() && !ParseNumber(text);
                }, l, c)) {
                file.lines[l][c] = file.lines[1 + random() % (file.lines.size() - 1)][c];
                file.Save();
            }
            files.push_back({other, file.path});
        }
        auto once = std::make_unique<Codeplug>(*src);
        ASSERT_TRUE(RunListImport(files, {}, *once))
            << "seed " << seed << "\n" << (ui.messages.empty() ? std::string() : ui.messages.back().text);
        const ChannelData& channel = once->ChannelList[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(FormatFixed(channel.RX_Fre, 5), FormatFixed(moved, 5)) << "seed " << seed;
        EXPECT_EQ(FormatFixed(GetTxFreq(channel.RX_Fre, channel.Dup, channel.Offset_Fre), 5), tx) << "seed " << seed;
        auto twice = std::make_unique<Codeplug>(*once);
        ASSERT_TRUE(RunListImport(files, {}, *twice))
            << "seed " << seed << "\n" << (ui.messages.empty() ? std::string() : ui.messages.back().text);
        EXPECT_EQ(ListDifferences(*once, *twice), "") << "seed " << seed;
        if (HasFailure()) return;
    }
}

}  // namespace
