#pragma once

// The codeplug every benchmark measures: every list at capacity, the signalling tables (5-Tone codes,
// 2-Tone encodes and decodes, DTMF codes, status texts) full, names with Chinese characters, and
// every recording slot present.

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/codeplug.h"

std::unique_ptr<Codeplug> MakeFullCodeplug();

// Keeps only the first `percent` of every list's capacity present (at least one record of each),
// the signalling tables (5-Tone codes, 2-Tone encodes, DTMF codes, status texts) included.
void KeepFirstPercent(Codeplug& cp, int percent);
// The records an import of the codeplug's list set reads: the present ones of every list it takes
// back, and the tables a set always carries whole.
int CountListSetRecords(Codeplug& cp);

// A fresh folder for a benchmark's files on a memory file system where there is one, so that the
// flush to disk, which the code does not control, is out of every side of a ratio.
std::filesystem::path BenchFolder(std::string_view name);
