#include "list_io/list_file_writer.h"

#include <algorithm>

#include "platform/codepage.h"

void ListLineBuilder::Add(std::string_view value) {
    if (!first_) line_ += ',';
    first_ = false;
    line_ += '"';
    // Plain runs are copied whole; only quotes and line breaks are rewritten.
    std::size_t run = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '"' && c != '\r' && c != '\n') continue;
        line_.append(value.data() + run, i - run);
        line_.append(c == '"' ? "\"\"" : " ");
        run = i + 1;
    }
    line_.append(value.data() + run, value.size() - run);
    line_ += '"';
}

std::string ListLineBuilder::Finish(TrailingComma trailing) {
    if (trailing == TrailingComma::Yes) line_ += ',';
    std::string line = std::move(line_);
    line_.clear();
    first_ = true;
    return line;
}

bool ListFileWriter::WriteLine(std::string_view utf8Line) {
    if (!ok_) return false;
    buffer_ = Utf8ToCp936(utf8Line);
    // The converter writes "?" for what the code page lacks; 0x3F is never the second byte of a
    // double-byte character, so a "?" more than the text had marks a replaced character.
    if (std::count(buffer_.begin(), buffer_.end(), '?') != std::count(utf8Line.begin(), utf8Line.end(), '?')) {
        substituted_ = true;
    }
    buffer_ += "\r\n";
    ok_ = sink_.Write(buffer_);
    return ok_;
}
