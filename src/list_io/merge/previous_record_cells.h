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
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"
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

    // Takes record `number` (1-based) of `before`, which must stay as it is while the record is
    // asked about; false when the record is not present there (the export writes no line for it).
    bool Take(const Codeplug& before, int32_t number);
    // Whether `text` is what the taken record's line holds in the column of `code` (false for a code
    // the program's line has not): the same text, or in a column of values the same value. A cell
    // that is a number or a plain name is compared with the record's value as it stands, without
    // writing the cell.
    bool Same(int16_t code, std::string_view text) const;
    // Same for every cell of a line at once (`columns` its header's codes); SameAt(j) then tells for
    // cell j, until the next Take.
    void CompareLine(const ColumnMap& columns, const ListRecordCells& fields);
    bool SameAt(std::size_t j) const { return j < sameAt_.size() && sameAt_[j] != 0; }
    // Whether cell j of that line is the taken record's cell exactly, as Reads tells (false for the
    // second cell of a column given twice).
    bool ReadsAt(std::size_t j) const { return j < readsAt_.size() && readsAt_[j] != 0; }
    // SameAt of every cell of that line, by cell.
    std::span<const uint8_t> SameCells() const { return sameAt_; }
    // Whether the taken record's cells of the columns of `codes` are `texts` exactly, each to each
    // (false when a code is one the program's line has not).
    bool Reads(std::span<const int16_t> codes, std::span<const std::string_view> texts) const;
    // The taken record's cell of the column of `code`; empty for a code the program's line has not.
    // It holds until the next Take or Begin.
    std::string_view Cell(int16_t code) const;
    // Whether the member cells of a line of the one-column-per-member group-list layout (`columns` its
    // header's codes) read, joined as the program joins them, as the taken line's member names and
    // numbers (`namesCode`, `numbersCode` their columns in the program's line).
    bool SameWideMembers(const ColumnMap& columns, const ListRecordCells& fields, int16_t namesCode,
                         int16_t numbersCode) const;

  private:
    // The cell at `position` of the program's line, written the first time it is asked for.
    std::string_view CellAt(std::size_t position) const;
    // The position of a code's column in the program's line, -1 none.
    int PositionOf(int16_t code) const;
    // What the record's values tell of the texts `textAt_` asks about, into `matchAt_`.
    void MatchAsked() const;
    // What the record's value tells of `text` at `position`.
    CellMatch MatchOne(std::size_t position, const std::string_view& text) const;
    // Same for a cell whose match with the record's value is known.
    bool SameGiven(CellMatch match, int16_t code, std::size_t position, std::string_view text) const;

    PortListKind kind_ = PortListKind::Channel;
    std::vector<int> positionOfCode_;  // by column code: its cell in the program's line, -1 none
    std::size_t lineCells_ = 0;
    std::unique_ptr<ListRowCells> rowCells_;  // none when they do not make the program's line
    bool taken_ = false;
    // The cells written for the taken record: each position's text, and the Take it was written for.
    struct WrittenCells;
    std::unique_ptr<WrittenCells> written_;
    // What a comparison asks and learns, by position: the text compared there, and what the record's
    // value told of it.
    mutable std::vector<const std::string_view*> textAt_;
    mutable std::vector<CellMatch> matchAt_;
    std::vector<std::size_t> repeatedCells_;  // CompareLine's: the cells of a column given twice,
    std::vector<uint8_t> sameAt_;             // and its answers, by cell of the line
    std::vector<uint8_t> readsAt_;            // and whether each cell is the record's cell exactly
};
