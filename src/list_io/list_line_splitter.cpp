#include "list_io/list_line_splitter.h"

#include <algorithm>

#include "core/fixed_text.h"

ListLineFields SplitListLine(std::string_view line) {
    ListLineFields result;
    std::string field;
    std::size_t quotes = 0;  // quote characters seen in the current field
    const auto tooMany = [&result] {
        result.problem = "more than " + std::to_string(kMaxListFields) + " fields";
        result.problemField = kMaxListFields + 1;
    };
    for (const char c : line) {
        if (c == '"') {
            if (quotes > 0 && quotes % 2 == 0) field += '"';
            ++quotes;
        } else if (c == ',' && quotes % 2 == 0) {
            if (result.fields.size() == kMaxListFields) {
                tooMany();
                return result;
            }
            result.fields.push_back(std::move(field));
            field.clear();
            quotes = 0;
        } else {
            field += c;
        }
    }
    if (result.fields.size() == kMaxListFields) {
        tooMany();
        return result;
    }
    // An odd count means a quoted stretch was never closed: the commas after its opening quote were
    // taken into the field, so the fields after it are lost.
    if (quotes % 2 != 0) {
        result.problem = "a quote is not closed";
        result.problemField = result.fields.size() + 1;
    }
    result.fields.push_back(CutNullStr(field));
    return result;
}

bool AllFieldsEmpty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); });
}
