#pragma once
// The language file of the list-import fuzz target and its seed writer: every key a list file uses
// reads as "T" and the key, so the seeds' headings and values match what the target recognises.

#include <filesystem>
#include <fstream>

inline void WriteListFuzzLanguageFile(const std::filesystem::path& configFolder) {
    std::filesystem::create_directories(configFolder / "language");
    std::ofstream out(configFolder / "language" / "english.ini");
    const auto add = [&out](const char* section, int first, int last) {
        out << "[" << section << "]\n";
        for (int key = first; key <= last; ++key) out << key << "=T" << key << "\n";
    };
    add("OTHER", 1602, 1602);
    add("OTHER", 2402, 2435);
    add("OTHER", 3102, 3102);
    add("OTHER", 10000, 11999);
    add("OTHER", 20000, 22010);
    add("OTHER", 29100, 29132);
    add("OTHER", 29900, 29999);
    add("OTHER", 30000, 30386);
    add("OTHER", 99014, 99015);
    add("OTHER", 299402, 299402);
    add("OPTION", 60000, 60400);
}

// The fuzz input's first two bytes: the list kind and what to do with the rest.
enum class ListFuzzMode : unsigned char {
    SplitLine,
    SetField,
    RecordLines,     // after the kind's header line
    FileBytes,       // a whole list file, in any encoding
    MergeRecords,    // record lines after the header, then the merge
    DownloadedBytes  // a whole downloaded list
};
inline constexpr unsigned char kListFuzzModes = 6;
