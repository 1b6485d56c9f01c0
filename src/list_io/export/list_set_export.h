#pragma once

// A whole set of list files at once: one file per kind in one folder, named from the kinds' button
// captions, and beside them a ".LST" index that names each kind's file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/export/list_export.h"
#include "list_io/shared/byte_sink.h"

struct ListSetEntry {
    PortListKind kind = PortListKind::Channel;
    std::string fileName;  // no folder

    bool operator==(const ListSetEntry&) const = default;
};

// The set last built for an export or read from an index.
extern std::vector<ListSetEntry> ListSetTable;

// A file name made from a caption: the "&" marks and blanks removed, every character that a file name
// should not hold ("/", "\", ":", "*", "?", quotes, "<", ">", "|", control characters, characters
// outside code page 936) replaced by "_", then ".CSV". A caption that leaves nothing gives "List"
// and the kind.
std::string MakeListFileName(std::string_view caption, PortListKind kind);

// Two file names that differ at most in the case of their Latin letters (other characters' bytes
// compare as they are): names a case-blind file system takes for one.
bool FileNamesEqualIgnoringCase(std::string_view a, std::string_view b);

// One entry for every kind 0-18, hidden ones included, named from the current language's captions;
// names that would repeat (letter case ignored) get the kind number added.
void BuildListSetTable();

// Writes the file of every entry of ListSetTable that has a list file into the index's folder, then
// the index: the entry count, then one line per entry: kind, comma, the file name in double quotes;
// code page 936, CR LF. A file name equal to the index's own gets the kind number added. Every file is
// written to its temporary first and they replace the old files only when all were written, the index
// last; when one could not be written, no file is replaced and the report says which and why.
ListExportReport ExportListSet(const Codeplug& cp, const std::filesystem::path& indexFile,
                               const SinkOpener& open = OpenAtomicFileSink);
