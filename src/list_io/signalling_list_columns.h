#pragma once

// The list files of the 5-Tone codes, the 2-Tone encode entries and the DTMF encode codes of the
// settings record.

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "list_io/list_columns.h"

std::string GetTone5CodeHeaderLine();
std::string GetTone5CodeRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetTone2CodeHeaderLine();
std::string GetTone2CodeRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetDtmfCodeHeaderLine();
std::string GetDtmfCodeRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
