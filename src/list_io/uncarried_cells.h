#pragma once

// The columns a numbered list file leaves out (a user deleted them in a spreadsheet): a record the file
// names by its number, present before the import, keeps its own values there. They are taken as the
// program's own file of that record would give them, so each goes through the same field setter as a
// cell of the file. References the merge follows itself are not among them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/list_column_map.h"
#include "list_io/list_line_splitter.h"

// The program's own header line of a kind: each cell's heading and column code.
struct ProgramLine {
    std::vector<std::string> headings;
    std::vector<int16_t> codes;
};
// The line as the program writes it now.
ProgramLine MakeProgramLine(PortListKind kind, const ListHeaderTables& tables);

class UncarriedCells {
  public:
    // For a file of the kind whose header gave `headerCodes`; `line` is the program's own header line
    // of the kind, which must outlive the use. Nothing is kept in a file without a
    // record-number column (its records are numbered by line). The group-list file's wide layout gives
    // its name the code the program's own layout gives it, and its members are not kept here.
    void Begin(PortListKind kind, std::span<const int16_t> headerCodes, const ProgramLine& line);

    // The codes of the columns left out that a record keeps, in the order the program writes them.
    std::span<const int16_t> codes() const { return codes_; }

    // The cells of those columns for record `number` (1-based) as `before` holds it, in the order of
    // codes(); false when that record is not present there.
    bool Take(const Codeplug& before, int32_t number);
    std::string_view cell(std::size_t i) const { return row_.cells[positions_[i]]; }
    // The heading of the program's column i of codes(), for a message.
    const std::string& heading(std::size_t i) const { return (*headings_)[positions_[i]]; }

  private:
    PortListKind kind_ = PortListKind::Channel;
    std::vector<int16_t> codes_;
    std::vector<std::size_t> positions_;  // of each code's cell in the program's line
    const std::vector<std::string>* headings_ = nullptr;
    std::size_t lineCells_ = 0;
    std::string line_;
    ListLineCells row_;
};

// Whether the merge follows the column's references itself when a file leaves it out (or keeps the
// contact fields of before), so that no cell is to be made for it.
bool IsKeptByMerge(PortListKind kind, int16_t code);
