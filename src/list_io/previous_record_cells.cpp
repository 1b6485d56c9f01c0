#include "list_io/previous_record_cells.h"

#include "list_io/list_lines.h"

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
    return at >= 0 && row_.cells[static_cast<std::size_t>(at)] == text;
}
