#pragma once

// The cells the export writes for a record as the codeplug held it before the import. A numbered
// line's cell that reads the same changed nothing: the record keeps its value there, and a reference
// keeps its target while that is still the same record.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_line_splitter.h"
#include "list_io/shared/list_record_cells.h"

// The program's own header line of a kind: each cell's heading and column code.
struct ProgramLine {
    std::vector<std::string> headings;
    std::vector<int16_t> codes;
};
// The line as the program writes it now.
ProgramLine MakeProgramLine(PortListKind kind, const ListHeaderTables& tables);

class PreviousRecordCells {
  public:
    PreviousRecordCells();
    ~PreviousRecordCells();

    // For the files of the kind; `line` is the program's own header line of the kind, which must
    // outlive the use.
    void Begin(PortListKind kind, const ProgramLine& line);

    // The export line of record `number` (1-based) of `before`; false when the record is not present
    // there (the export writes no line for it). Each record's line is made once, however often it is
    // taken: `before` must stay as it is until the next Begin (another codeplug starts afresh).
    bool Take(const Codeplug& before, int32_t number);
    // Whether `text` is what the taken line holds in the column of `code` (false for a code the
    // program's line has not): the same text, or in a column of values the same value.
    bool Same(int16_t code, std::string_view text) const;
    // The taken line's cell of the column of `code`; empty for a code the program's line has not.
    std::string_view Cell(int16_t code) const;
    // Whether the member cells of a line of the one-column-per-member group-list layout (`columns` its
    // header's codes) read, joined as the program joins them, as the taken line's member names and
    // numbers (`namesCode`, `numbersCode` their columns in the program's line).
    bool SameWideMembers(const ColumnMap& columns, const ListRecordCells& fields, int16_t namesCode,
                         int16_t numbersCode) const;

  private:
    // The lines of the records taken so far, as the export writes them.
    struct TakenLines;
    // The memory of the lines of the file read last, for the next.
    static std::unique_ptr<TakenLines>& SpareTakenLines();


    PortListKind kind_ = PortListKind::Channel;
    std::vector<int> positionOfCode_;  // by column code: its cell in the program's line, -1 none
    std::size_t lineCells_ = 0;
    std::unique_ptr<TakenLines> taken_;
    // The record taken last: its first cell in the taken lines' cells (an index, as they grow), or
    // kNoRow while none is taken since Begin.
    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);
    std::size_t rowFirst_ = kNoRow;
    std::string_view RowCell(std::size_t at) const;
};
