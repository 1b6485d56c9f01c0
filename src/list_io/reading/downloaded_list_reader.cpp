#include "list_io/reading/downloaded_list_reader.h"

#include "list_io/shared/list_line_splitter.h"
#include "list_io/shared/list_reason_texts.h"

namespace {

constexpr std::string_view kRecordEnd = "<br/>";

class RecordBuilder {
  public:
    explicit RecordBuilder(DownloadedRecords& out) : out_(out) {}

    // One value of the stream, cut at each record end it holds.
    bool Add(std::string_view value) {
        std::size_t end = value.find(kRecordEnd);
        while (end != std::string_view::npos) {
            if (!Append(value.substr(0, end))) return false;
            out_.records.push_back(std::move(current_));
            current_.clear();
            value.remove_prefix(end + kRecordEnd.size());
            end = value.find(kRecordEnd);
        }
        return Append(value);
    }

  private:
    bool Append(std::string_view value) {
        if (current_.size() == kMaxListFields) {
            out_.problem = ReasonText(reason_key::kTooManyValuesKey, {std::to_string(kMaxListFields)});
            out_.problemRecord = out_.records.size() + 1;
            return false;
        }
        current_.emplace_back(value);
        return true;
    }

    DownloadedRecords& out_;
    std::vector<std::string> current_;
};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

DownloadedRecords ReadDownloadedRecords(std::string_view text) {
    DownloadedRecords result;
    RecordBuilder builder(result);
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        while (i < size && text[i] == ' ') ++i;
        if (i < size && IsLineEnd(text[i])) {
            ++i;  // an empty line, or the line end after a value that ended with a comma
            continue;
        }
        std::string value;
        bool quoted = false;
        while (i < size) {
            const char c = text[i];
            if (c == '"' && quoted && i + 1 < size && text[i + 1] == '"') {
                value += '"';  // a doubled quote inside quotes
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && (c == ',' || IsLineEnd(c))) {
                break;
            } else {
                value += c;
            }
            ++i;
        }
        if (!builder.Add(value)) return result;
        if (i < size && text[i] == ',') ++i;
    }
    return result;
}
