#include "list_io/list_file_writer.h"

#include <algorithm>

#include "platform/codepage.h"

void ListLineBuilder::Add(std::string_view value) {
    if (!first_) line_ += ',';
    first_ = false;
    line_ += '"';
    for (const char c : value) {
        if (c == '"') {
            line_ += "\"\"";
        } else if (c == '\r' || c == '\n') {
            line_ += ' ';
        } else {
            line_ += c;
        }
    }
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
