#pragma once

// Cutting one list-file line into its fields: quoted values joined by commas, a doubled quote inside a
// quoted stretch standing for one quote.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "list_io/shared/list_record_cells.h"

inline constexpr std::size_t kMaxListFields = 100;

struct ListLineFields {
    std::vector<std::string> fields;
    // Empty when the line was split whole; else why it could not be, at the 1-based field `problemField`.
    std::string problem;
    std::size_t problemField = 0;

    bool ok() const { return problem.empty(); }
};

// The fields of the line (without its line end). Quotes are dropped wherever they stand, except the
// second of a doubled quote inside a quoted stretch; a comma inside a quoted stretch belongs to the
// field; text around quoted stretches stays part of the field. Fields are kept exactly, except the
// last, which loses its trailing blanks and anything from a NUL on. An empty line gives one empty
// field. A line of more than kMaxListFields fields, or one that ends inside a quoted stretch, is a
// problem: its fields are not to be used.
ListLineFields SplitListLine(std::string_view line);
// The same into `out`, whose strings are reused.
void SplitListLine(std::string_view line, ListLineFields& out);

// The same fields as views: into the line for a field that is the line's text as it stands (a quoted
// stretch without a quote inside, or text without quotes: nearly every field), else into `rewritten`.
// The views hold while the line and `out` do, until the next split. A file's lines are split so
// without a string built per cell.
struct ListLineCells {
    ListRecordCells cells;
    std::vector<std::string> rewritten;  // by field, for the fields whose text differs from the line's
    std::string problem;
    std::size_t problemField = 0;

    bool ok() const { return problem.empty(); }
};
void SplitListLine(std::string_view line, ListLineCells& out);
