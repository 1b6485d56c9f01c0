#include "list_io/list_line_splitter.h"

#include <algorithm>

#include "core/fixed_text.h"

ListLineFields SplitListLine(std::string_view line) {
    ListLineFields result;
    SplitListLine(line, result);
    return result;
}

namespace {

// One field from `at` on, appended to `field`: the end of the field (its comma, or the line's end), and
// whether a quoted stretch was still open there.
struct FieldEnd {
    std::size_t end;
    bool openQuote;
};

FieldEnd ReadField(std::string_view line, std::size_t at, std::string& field) {
    // Most fields are a quoted stretch with no quote inside it, or text with no quote at all: one copy.
    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        if (close != std::string_view::npos && (close + 1 == line.size() || line[close + 1] == ',')) {
            field.append(line.substr(at + 1, close - at - 1));
            return {close + 1, false};
        }
    } else {
        std::size_t end = at;
        while (end < line.size() && line[end] != '"' && line[end] != ',') ++end;
        if (end == line.size() || line[end] == ',') {
            field.append(line.substr(at, end - at));
            return {end, false};
        }
    }
    std::size_t quotes = 0;  // quote characters seen in the field
    std::size_t i = at;
    while (i < line.size()) {
        // Characters that are neither a quote nor a comma ending the field go in a run at a time; inside
        // a quoted stretch only a quote ends the run.
        std::size_t end = i;
        if (quotes % 2 != 0) {
            end = std::min(line.find('"', i), line.size());
        } else {
            while (end < line.size() && line[end] != '"' && line[end] != ',') ++end;
        }
        if (end > i) field.append(line.substr(i, end - i));
        if (end == line.size()) break;
        if (line[end] == ',') return {end, false};
        if (quotes > 0 && quotes % 2 == 0) field += '"';
        ++quotes;
        i = end + 1;
    }
    return {line.size(), quotes % 2 != 0};
}

}  // namespace

void SplitListLine(std::string_view line, ListLineFields& out) {
    out.problem.clear();
    out.problemField = 0;
    std::size_t count = 0;  // fields begun, the current one included
    const auto tooMany = [&out] {
        out.fields.resize(kMaxListFields);
        out.problem = "more than " + std::to_string(kMaxListFields) + " fields";
        out.problemField = kMaxListFields + 1;
    };
    std::size_t at = 0;
    std::string* field = nullptr;
    bool openQuote = false;
    while (true) {
        if (count == out.fields.size()) out.fields.emplace_back();
        field = &out.fields[count++];
        field->clear();
        const FieldEnd read = ReadField(line, at, *field);
        if (read.end == line.size()) {
            openQuote = read.openQuote;
            break;
        }
        if (count > kMaxListFields) {
            tooMany();
            return;
        }
        at = read.end + 1;
    }
    if (count > kMaxListFields) {
        tooMany();
        return;
    }
    out.fields.resize(count);
    // A quoted stretch never closed took the commas after its opening quote into the field, so the
    // fields after it are lost.
    if (openQuote) {
        out.problem = "a quote is not closed";
        out.problemField = count;
    }
    field->resize(CutNullView(*field).size());
}

bool AllFieldsEmpty(const std::vector<std::string>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); });
}
