#include "list_io/list_line_splitter.h"

#include <algorithm>

#include "core/fixed_text.h"

ListLineFields SplitListLine(std::string_view line) {
    ListLineFields result;
    SplitListLine(line, result);
    return result;
}

void SplitListLine(std::string_view line, ListLineFields& out) {
    out.problem.clear();
    out.problemField = 0;
    std::size_t count = 0;  // fields begun, the current one included
    const auto nextField = [&out, &count]() -> std::string& {
        if (count == out.fields.size()) out.fields.emplace_back();
        std::string& field = out.fields[count++];
        field.clear();
        return field;
    };
    const auto tooMany = [&out] {
        out.fields.resize(kMaxListFields);
        out.problem = "more than " + std::to_string(kMaxListFields) + " fields";
        out.problemField = kMaxListFields + 1;
    };
    std::string* field = &nextField();
    std::size_t quotes = 0;  // quote characters seen in the current field
    std::size_t i = 0;
    while (i < line.size()) {
        // Characters that are neither a quote nor a comma ending the field go in a run at a time; inside
        // a quoted stretch (most of a line) only a quote ends the run.
        std::size_t end = i;
        if (quotes % 2 != 0) {
            end = std::min(line.find('"', i), line.size());
        } else {
            while (end < line.size() && line[end] != '"' && line[end] != ',') ++end;
        }
        if (end > i) field->append(line.substr(i, end - i));
        if (end == line.size()) break;
        if (line[end] == '"') {
            if (quotes > 0 && quotes % 2 == 0) *field += '"';
            ++quotes;
        } else {
            if (count > kMaxListFields) {
                tooMany();
                return;
            }
            field = &nextField();
            quotes = 0;
        }
        i = end + 1;
    }
    if (count > kMaxListFields) {
        tooMany();
        return;
    }
    out.fields.resize(count);
    // An odd count means a quoted stretch was never closed: the commas after its opening quote were
    // taken into the field, so the fields after it are lost.
    if (quotes % 2 != 0) {
        out.problem = "a quote is not closed";
        out.problemField = count;
    }
    field->resize(CutNullView(*field).size());
}

bool AllFieldsEmpty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); });
}
