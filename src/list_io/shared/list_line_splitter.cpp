#include "list_io/shared/list_line_splitter.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "list_io/shared/list_reason_texts.h"

ListLineFields SplitListLine(std::string_view line) {
    ListLineFields result;
    SplitListLine(line, result);
    return result;
}

void SplitListLine(std::string_view line, ListLineFields& out) {
    ListLineCells cells;
    SplitListLine(line, cells);
    out.fields.assign(cells.cells.begin(), cells.cells.end());
    out.problem = std::move(cells.problem);
    out.problemField = cells.problemField;
}

namespace {

// One field from `at` on: the end of the field (its comma, or the line's end), and whether a quoted
// stretch was still open there.
struct FieldEnd {
    std::size_t end;
    bool openQuote;
};

// The field as a view into the line, or written into `rewritten` and viewed there.
FieldEnd ReadField(std::string_view line, std::size_t at, std::string_view& field, std::string& rewritten) {
    // Most fields are a quoted stretch with no quote inside it, or text with no quote at all: the
    // line's own text.
    if (at < line.size() && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        if (close != std::string_view::npos && (close + 1 == line.size() || line[close + 1] == ',')) {
            field = line.substr(at + 1, close - at - 1);
            return {close + 1, false};
        }
    } else {
        std::size_t end = at;
        while (end < line.size() && line[end] != '"' && line[end] != ',') ++end;
        if (end == line.size() || line[end] == ',') {
            field = line.substr(at, end - at);
            return {end, false};
        }
    }
    rewritten.clear();
    FieldEnd result{line.size(), false};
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
        if (end > i) rewritten.append(line.substr(i, end - i));
        if (end == line.size()) break;
        if (line[end] == ',') {
            result.end = end;
            break;
        }
        if (quotes > 0 && quotes % 2 == 0) rewritten += '"';
        ++quotes;
        i = end + 1;
    }
    if (result.end == line.size()) result.openQuote = quotes % 2 != 0;
    field = rewritten;
    return result;
}

}  // namespace

void SplitListLine(std::string_view line, ListLineCells& out) {
    out.problem.clear();
    out.problemField = 0;
    // Cells are views into the line or texts made of its characters: a line without a NUL gives none.
    std::vector<std::string_view>& fields = out.cells.Refill(line.find('\0') == std::string_view::npos);
    // One string per field that may be begun, made once: a view into one stays where it is. The views
    // get their room at once too.
    if (out.rewritten.size() < kMaxListFields + 1) {
        out.rewritten.resize(kMaxListFields + 1);
        fields.reserve(kMaxListFields + 1);
    }
    fields.clear();
    const auto tooMany = [&] {
        fields.resize(kMaxListFields);
        out.problem = ReasonText(reason_key::kTooManyFieldsKey, {std::to_string(kMaxListFields)});
        out.problemField = kMaxListFields + 1;
    };
    std::size_t at = 0;
    bool openQuote = false;
    while (true) {
        std::string_view field;
        const FieldEnd read = ReadField(line, at, field, out.rewritten[fields.size()]);
        fields.push_back(field);
        if (read.end == line.size()) {
            openQuote = read.openQuote;
            break;
        }
        if (fields.size() > kMaxListFields) {
            tooMany();
            return;
        }
        at = read.end + 1;
    }
    if (fields.size() > kMaxListFields) {
        tooMany();
        return;
    }
    // A quoted stretch never closed took the commas after its opening quote into the field, so the
    // fields after it are lost.
    if (openQuote) {
        out.problem = ReasonText(reason_key::kQuoteNotClosedKey);
        out.problemField = fields.size();
    }
    fields.back() = CutNullView(fields.back());
}
