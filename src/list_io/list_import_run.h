#pragma once

// A whole list import: every chosen file read into the staging copy and checked, then the conflict
// questions, the merge into a copy of the current codeplug, and only then the copy put in the current
// codeplug's place. A stop at a conflict, a refused file or any other failure leaves the current
// codeplug as it was. Nothing is asked before every file has been read: a refusal names every bad
// place of every file at once (the UI host's report), and "Import Complete!" comes with the notes of
// the reading and the merge in the same report.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"

struct ListImportFile {
    PortListKind kind = PortListKind::Channel;
    std::filesystem::path path;
};

// Shows the conflict log (the import has offered it and the user said Yes).
using ConflictLogViewer = std::function<void(const std::vector<std::string>& log)>;

// Imports the files in the order given into `current` (the current codeplug by default). True when
// something was imported and merged; the grid of the current list is then refreshed. Messages and
// questions go through the UI host.
bool RunListImport(std::span<const ListImportFile> files, const ConflictLogViewer& showLog,
                   Codeplug& current = CurrentCodeplug);

// The same for the lists a ".LST" index names; their files are found beside the index. ListSetTable
// becomes the index's entries.
bool RunListSetImport(const std::filesystem::path& indexFile, const ConflictLogViewer& showLog,
                      Codeplug& current = CurrentCodeplug);

// The import dialog's boxes (index = kind): each box that is not empty (cut at its first NUL, trailing
// blanks removed), in ascending kind order.
std::vector<ListImportFile> ListImportFilesFromBoxes(std::span<const std::string> boxes);
