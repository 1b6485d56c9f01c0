#pragma once

// The lexical form every list file shares: each field in double quotes, fields joined by single
// commas, each line ended by CR LF, text in code page 936. A double quote inside a value is doubled
// and a CR or LF inside a value becomes a blank, so every value reads back as one field of one line.

#include <string>
#include <string_view>

#include "list_io/byte_sink.h"

// Whether a line ends with a comma after its last field (an empty trailing field).
enum class TrailingComma { No, Yes };

// Builds one line (without its line end) field by field, in UTF-8.
class ListLineBuilder {
  public:
    void Add(std::string_view value);
    std::string Finish(TrailingComma trailing = TrailingComma::No);

  private:
    std::string line_;
    bool first_ = true;
};

// Writes lines to a sink in code page 936. A character outside the code page is written as "?" and
// noted; it never stops the file.
class ListFileWriter {
  public:
    explicit ListFileWriter(ByteSink& sink) : sink_(sink) {}

    // False once the sink failed; nothing more is written then.
    bool WriteLine(std::string_view utf8Line);

    bool ok() const { return ok_; }
    bool substituted() const { return substituted_; }

  private:
    ByteSink& sink_;
    std::string buffer_;
    bool ok_ = true;
    bool substituted_ = false;
};
