#include "list_io/merge/previous_record_cells.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "core/fixed_text.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_columns.h"
#include "list_io/export/list_lines.h"

ProgramLine MakeProgramLine(PortListKind kind, const ListHeaderTables& tables) {
    ProgramLine line;
    ListLineFields cells = SplitListLine(GetListHeaderLine(kind));
    if (!cells.ok()) return line;
    line.headings = std::move(cells.fields);
    for (const std::string& cell : line.headings) line.codes.push_back(tables.GetColumnCode(kind, cell, false));
    return line;
}

namespace {

// The fields of a line this program wrote, each in quotes, as SplitListLine gives them: found by the
// quotes alone when no field holds a quote or a NUL; false for any other line, which the general
// reading then splits.
bool SplitQuotedFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    if (line.find('\0') != std::string_view::npos) return false;
    std::size_t at = 0;
    for (;;) {
        if (at >= line.size() || line[at] != '"') return false;
        const std::size_t close = line.find('"', at + 1);
        if (close == std::string_view::npos) return false;
        const std::size_t after = close + 1;
        if (after < line.size() && line[after] != ',') return false;  // a doubled quote, or text after it
        fields.push_back(line.substr(at + 1, close - at - 1));
        if (after == line.size()) break;
        at = after + 1;
        if (at == line.size()) {  // a trailing comma ends the line with an empty field
            fields.push_back(line.substr(at));
            break;
        }
    }
    if (fields.size() > kMaxListFields) return false;
    fields.back() = CutNullView(fields.back());
    return true;
}

}  // namespace

// A file's survey takes every record of before and its lines take most of them again: each line is
// made once, by one writer, which makes each enumerated text once for the whole file as the export does.
struct PreviousRecordCells::TakenLines {
    static constexpr int32_t kNotTaken = -2;
    static constexpr int32_t kAbsent = -1;
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kLineBytesGuess = 4 * 1024;

    // Starts afresh for the records of `codeplug`, keeping the memory: a list set's files take a
    // megabyte between them, and fresh memory for each costs more than filling it again.
    void Restart(const Codeplug& codeplug, int32_t capacity) {
        before = &codeplug;
        firstCell.assign(static_cast<std::size_t>(std::max(capacity, 0)), kNotTaken);
        cells.clear();
        for (std::string& kept : chunks) kept.clear();
        chunk = 0;
        // The texts it kept are those of the file before (its language, its codeplug).
        writer.reset();
        line.Reserve(kLineBytesGuess);
        writer.emplace(line, ListLineForm::Text);
    }

    // Keeps the fields of the line just written and split where they never move: a chunk is filled up
    // to the room it was made with. Nearly every cell is a view into the line, which is copied whole.
    void KeepSplitLine(bool allInLine) {
        const std::string_view written = line.bytes();
        const auto inLine = [&](std::string_view cell) {
            const std::less_equal<const char*> notAfter;
            return notAfter(written.data(), cell.data()) &&
                   notAfter(cell.data() + cell.size(), written.data() + written.size());
        };
        std::size_t bytes = written.size();
        if (!allInLine) {
            for (const std::string_view cell : fields) bytes += inLine(cell) ? 0 : cell.size();
        }
        while (chunk < chunks.size() && chunks[chunk].capacity() - chunks[chunk].size() < bytes) ++chunk;
        if (chunk == chunks.size()) chunks.emplace_back().reserve(std::max(bytes, kChunkBytes));
        std::string& into = chunks[chunk];
        const std::size_t lineAt = into.size();
        into.append(written);
        const std::string_view kept = std::string_view(into).substr(lineAt, written.size());
        if (allInLine) {
            for (const std::string_view cell : fields) {
                cells.push_back(kept.substr(static_cast<std::size_t>(cell.data() - written.data()), cell.size()));
            }
            return;
        }
        for (const std::string_view cell : fields) {
            if (inLine(cell)) {
                const auto offset = static_cast<std::size_t>(cell.data() - written.data());
                cells.push_back(std::string_view(into).substr(lineAt + offset, cell.size()));
                continue;
            }
            const std::size_t at = into.size();
            into.append(cell);
            cells.push_back(std::string_view(into).substr(at, cell.size()));
        }
    }

    const Codeplug* before = nullptr;
    std::vector<int32_t> firstCell;  // by record: its first cell in `cells`, or kNotTaken, kAbsent
    std::vector<std::string_view> cells;
    std::vector<std::string> chunks;
    std::size_t chunk = 0;  // the first that may still have room
    ListFileBuffer line;
    std::optional<ListFieldWriter> writer;  // writes `line`
    std::vector<std::string_view> fields;   // of `line`
    ListLineCells split;                    // the general reading of a line, when it takes one
};

std::unique_ptr<PreviousRecordCells::TakenLines>& PreviousRecordCells::SpareTakenLines() {
    static thread_local std::unique_ptr<TakenLines> spare;
    return spare;
}

PreviousRecordCells::PreviousRecordCells() = default;

PreviousRecordCells::~PreviousRecordCells() {
    if (taken_) SpareTakenLines() = std::move(taken_);
}

void PreviousRecordCells::Begin(PortListKind kind, const ProgramLine& line) {
    kind_ = kind;
    lineCells_ = line.codes.size();
    if (taken_) taken_->before = nullptr;  // taken afresh
    rowFirst_ = kNoRow;
    positionOfCode_.clear();
    for (std::size_t i = 0; i < line.codes.size(); ++i) {
        const int16_t code = line.codes[i];
        if (code < 0) continue;
        const auto at = static_cast<std::size_t>(code);
        if (positionOfCode_.size() <= at) positionOfCode_.resize(at + 1, -1);
        if (positionOfCode_[at] < 0) positionOfCode_[at] = static_cast<int>(i);
    }
}

bool PreviousRecordCells::Take(const Codeplug& before, int32_t number) {
    const int32_t capacity = GetListCapacity(kind_);
    if (number < 1 || number > capacity) return false;
    if (!taken_ || taken_->before != &before) {
        if (!taken_) taken_ = std::move(SpareTakenLines());
        if (!taken_) taken_ = std::make_unique<TakenLines>();
        taken_->Restart(before, capacity);
        rowFirst_ = kNoRow;  // its cells are gone
    }
    TakenLines& taken = *taken_;
    int32_t& first = taken.firstCell[static_cast<std::size_t>(number - 1)];
    if (first == TakenLines::kNotTaken) {
        taken.line.Clear();
        ListRowNotes notes;
        WriteListRowLine(before, kind_, number, notes, *taken.writer);
        first = TakenLines::kAbsent;
        const std::string_view line = taken.line.bytes();
        // The quotes alone give views into the line; the general reading may give cells of its own.
        const bool quoted = !line.empty() && SplitQuotedFields(line, taken.fields);
        bool split = quoted;
        if (!split && !line.empty()) {
            SplitListLine(line, taken.split);
            split = taken.split.ok();
            taken.fields.assign(taken.split.cells.begin(), taken.split.cells.end());
        }
        // The program's line always has its header's cells; anything else is not taken.
        if (split && taken.fields.size() == lineCells_) {
            first = static_cast<int32_t>(taken.cells.size());
            taken.KeepSplitLine(quoted);
        }
    }
    if (first < 0) return false;
    rowFirst_ = static_cast<std::size_t>(first);
    return true;
}

std::string_view PreviousRecordCells::RowCell(std::size_t at) const {
    if (rowFirst_ == kNoRow || !taken_ || at >= lineCells_ || rowFirst_ + at >= taken_->cells.size()) return {};
    return taken_->cells[rowFirst_ + at];
}

bool PreviousRecordCells::Same(int16_t code, std::string_view text) const {
    if (code < 0 || static_cast<std::size_t>(code) >= positionOfCode_.size()) return false;
    const int at = positionOfCode_[static_cast<std::size_t>(code)];
    if (at < 0) return false;
    const std::string_view was = RowCell(static_cast<std::size_t>(at));
    // Most cells come back as written; only the others are read as values.
    return was == text || (IsValueColumn(kind_, code) && SameCellValue(was, text)) ||
           (IsValueListColumn(kind_, code) && SameCellValues(was, text));
}

std::string_view PreviousRecordCells::Cell(int16_t code) const {
    if (code < 0 || static_cast<std::size_t>(code) >= positionOfCode_.size()) return {};
    const int at = positionOfCode_[static_cast<std::size_t>(code)];
    return at >= 0 ? RowCell(static_cast<std::size_t>(at)) : std::string_view();
}

bool PreviousRecordCells::SameWideMembers(const ColumnMap& columns, const ListRecordCells& fields, int16_t namesCode,
                                          int16_t numbersCode) const {
    std::array<std::string_view, kWideMemberCount> names{};
    std::array<std::string_view, kWideMemberCount> numbers{};
    bool numbersGiven = false;
    for (std::size_t j = 0; j < fields.size() && j < columns.size(); ++j) {
        const int k = columns[j] - kWideFirstMemberColumn;
        if (k < 0 || k >= 2 * kWideMemberCount) continue;
        // A name holding the separator would join into other members than the file gives.
        if (fields[j].find('|') != std::string_view::npos) return false;
        if (k < kWideMemberCount) {
            names[static_cast<std::size_t>(k)] = fields[j];
        } else {
            numbers[static_cast<std::size_t>(k - kWideMemberCount)] = fields[j];
            numbersGiven = true;
        }
    }
    // The reader drops a member without a name, and its number with it.
    std::string joinedNames;
    std::string joinedNumbers;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k].empty()) continue;
        if (!joinedNames.empty()) {
            joinedNames += '|';
            joinedNumbers += '|';
        }
        joinedNames += names[k];
        joinedNumbers += numbers[k];
    }
    return Same(namesCode, joinedNames) && (!numbersGiven || Same(numbersCode, joinedNumbers));
}
