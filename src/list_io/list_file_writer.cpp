#include "list_io/list_file_writer.h"

#include "core/unicode.h"
#include "platform/codepage.h"

void ListFieldWriter::Open() {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
}

void ListFieldWriter::AppendPlain(std::string_view utf8) {
    if (form_ == ListLineForm::Text) {
        out_.append(utf8);
    } else if (!AppendCp936(utf8, out_)) {
        substituted_ = true;
    }
}

void ListFieldWriter::Add(std::string_view utf8) {
    Open();
    // Plain runs go whole; only quotes and line breaks are rewritten. They are ASCII, which never
    // stands inside a multi-byte character, so a run never splits one.
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c != '"' && c != '\r' && c != '\n') continue;
        AppendPlain(utf8.substr(run, i - run));
        out_.append(c == '"' ? "\"\"" : " ");
        run = i + 1;
    }
    AppendPlain(utf8.substr(run));
    out_ += '"';
}

void ListFieldWriter::Add(std::u16string_view units) {
    units_.clear();
    AppendUtf8(units, units_);
    Add(std::string_view(units_));
}

void ListFieldWriter::EndLine(TrailingComma trailing) {
    if (trailing == TrailingComma::Yes) out_ += ',';
    if (form_ == ListLineForm::File) out_ += "\r\n";
    first_ = true;
}

std::string ListLineBuilder::Finish(TrailingComma trailing) {
    fields_.EndLine(trailing);
    std::string line = std::move(line_);
    line_.clear();
    return line;
}

bool ListFileWriter::WriteLine(std::string_view utf8Line) {
    if (!ok_) return false;
    buffer_.clear();
    if (!AppendCp936(utf8Line, buffer_)) substituted_ = true;
    buffer_ += "\r\n";
    ok_ = sink_.Write(buffer_);
    return ok_;
}
