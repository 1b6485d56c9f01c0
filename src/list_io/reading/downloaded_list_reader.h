#pragma once

// The downloaded list form (a ".cgi" file): a stream of values separated by commas or line ends, in
// which "<br/>" inside a value ends a record.

#include <string>
#include <string_view>
#include <vector>

struct DownloadedRecords {
    // The records in file order, the header record first. Values after the last "<br/>" are not a
    // record.
    std::vector<std::vector<std::string>> records;
    // Empty when the stream was read whole; else why not, in the 1-based record `problemRecord`.
    std::string problem;
    std::size_t problemRecord = 0;

    bool ok() const { return problem.empty(); }
};

// A value in double quotes is taken without them and may hold commas and line ends; blanks before a
// value are skipped; an empty line is no value. Every "<br/>" ends a record: the text before it is the
// record's last value, the text after it starts the next record.
DownloadedRecords ReadDownloadedRecords(std::string_view text);
