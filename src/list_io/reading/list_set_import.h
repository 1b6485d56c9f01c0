#pragma once

// Reading a ".LST" index: the list kinds of a set and their files, which lie beside the index.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "list_io/export/list_set_export.h"

struct ListSetIndex {
    std::vector<ListSetEntry> entries;
    std::string problem;  // for the user; empty when the index was read

    bool ok() const { return problem.empty(); }
};

// The index's entries from its text (UTF-8): the entry count, then kind and file name per entry,
// values separated by commas or line ends, a value in double quotes taken without them. An index that
// names no list, one with fewer entries than its count, and a kind that is not a whole number give a
// problem and no entries. So does an index that is no set: an entry whose file name holds a folder or
// is one ("..", an absolute path), a list named twice, more entries than there are list kinds; the
// problem names the entry.
ListSetIndex ParseListSetIndex(std::string_view text);

// Reads the index file (code page 936 or UTF-8, as DecodeListFileBytes takes a list file).
ListSetIndex ReadListSetIndex(const std::filesystem::path& indexFile);

// Where an entry's file lies: a name without a folder is taken from `indexFolder`, the folder of the
// index (its parent_path(), worked out once for all entries).
std::filesystem::path ListSetFilePath(const std::filesystem::path& indexFolder, const std::string& fileName);

// The files of a set's entries, in the entries' order, and why the set cannot be imported (empty when
// it can).
struct ListSetFiles {
    std::vector<std::filesystem::path> paths;
    std::string problem;

    bool ok() const { return problem.empty(); }
};

// Where each entry's file lies (ListSetFilePath). A file that is absent is looked for once more in
// its folder with the letter case of its name ignored: a spreadsheet saves "Channels.csv" where the
// index names "Channels.CSV". Found once, that file is taken; not found, the path stays as named (the
// import then says it does not exist); found twice or more, the set is refused, naming them.
ListSetFiles FindListSetFiles(const std::filesystem::path& indexFolder, const std::vector<ListSetEntry>& entries);
