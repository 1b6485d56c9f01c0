#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields of one list-file line: quoted values joined by commas, "" inside a value for a quote.
// A line ending with a comma gives a last empty field.
inline std::vector<std::string> CsvFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        std::string field;
        if (line[i] == '"') {
            ++i;
            while (i < line.size()) {
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    break;
                } else {
                    field += line[i++];
                }
            }
        }
        fields.push_back(field);
        if (i < line.size() && line[i] == ',') {
            ++i;
            if (i == line.size()) fields.emplace_back();
        } else {
            break;
        }
    }
    return fields;
}
