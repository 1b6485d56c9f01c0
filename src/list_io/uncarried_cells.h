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

class UncarriedCells {
  public:
    // For a file of the kind whose header gave `headerCodes`; `lineCodes` are the codes of the cells of
    // the program's own line of the kind (ProgramLineCodes). Nothing is kept in a file without a
    // record-number column (its records are numbered by line). The group-list file's wide layout gives
    // its name the code the program's own layout gives it, and its members are not kept here.
    void Begin(PortListKind kind, std::span<const int16_t> headerCodes, std::span<const int16_t> lineCodes);

    // The codes of the columns left out that a record keeps, in the order the program writes them.
    std::span<const int16_t> codes() const { return codes_; }

    // The cells of those columns for record `number` (1-based) as `before` holds it, in the order of
    // codes(); false when that record is not present there.
    bool Take(const Codeplug& before, int32_t number);
    std::string_view cell(std::size_t i) const { return row_.cells[positions_[i]]; }

  private:
    PortListKind kind_ = PortListKind::Channel;
    std::vector<int16_t> codes_;
    std::vector<std::size_t> positions_;  // of each code's cell in the program's line
    std::size_t lineCells_ = 0;
    std::string line_;
    ListLineCells row_;
};

// The column code of each cell of the program's own lines of the kind, as the program writes them now.
std::vector<int16_t> ProgramLineCodes(PortListKind kind, const ListHeaderTables& tables);

// Whether the merge follows the column's references itself when a file leaves it out (or keeps the
// contact fields of before), so that no cell is to be made for it.
bool IsKeptByMerge(PortListKind kind, int16_t code);
