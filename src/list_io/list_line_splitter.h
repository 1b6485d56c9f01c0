#pragma once

// Cutting one list-file line into its fields: quoted values joined by commas, a doubled quote inside a
// quoted stretch standing for one quote.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
// The same into `out`, whose strings are reused: a file's lines are split without a string built per cell.
void SplitListLine(std::string_view line, ListLineFields& out);

// True when every field is empty.
bool AllFieldsEmpty(const std::vector<std::string>& fields);
