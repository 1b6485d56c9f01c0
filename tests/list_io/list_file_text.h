#pragma once

// A list file as a spreadsheet saves it: the cells of each line quoted, joined by commas, CR LF after
// each line, UTF-8 with its byte-order mark.

#include <string>
#include <vector>

inline std::string SpreadsheetLine(const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ',';
        text += '"';
        for (const char c : cells[i]) text += c == '"' ? std::string("\"\"") : std::string(1, c);
        text += '"';
    }
    return text + "\r\n";
}

inline std::string SpreadsheetFile(const std::vector<std::vector<std::string>>& lines) {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& cells : lines) text += SpreadsheetLine(cells);
    return text;
}
