#include "list_io/merge/previous_record_cells.h"

#include <array>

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

void PreviousRecordCells::Begin(PortListKind kind, const ProgramLine& line) {
    kind_ = kind;
    lineCells_ = line.codes.size();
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
    line_ = GetListRowLine(before, kind_, number);
    if (line_.empty()) return false;
    SplitListLine(line_, row_);
    // The program's line always has its header's cells; anything else is not taken.
    return row_.ok() && row_.cells.size() == lineCells_;
}

bool PreviousRecordCells::Same(int16_t code, std::string_view text) const {
    if (code < 0 || static_cast<std::size_t>(code) >= positionOfCode_.size()) return false;
    const int at = positionOfCode_[static_cast<std::size_t>(code)];
    if (at < 0) return false;
    const std::string_view was = row_.cells[static_cast<std::size_t>(at)];
    // Most cells come back as written; only the others are read as values.
    return was == text || (IsValueColumn(kind_, code) && SameCellValue(was, text)) ||
           (IsValueListColumn(kind_, code) && SameCellValues(was, text));
}

std::string_view PreviousRecordCells::Cell(int16_t code) const {
    if (code < 0 || static_cast<std::size_t>(code) >= positionOfCode_.size()) return {};
    const int at = positionOfCode_[static_cast<std::size_t>(code)];
    return at >= 0 ? std::string_view(row_.cells[static_cast<std::size_t>(at)]) : std::string_view();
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
