#pragma once

// The radio-ID, contact and group-call list files. The contact file's optional columns follow the
// contact columns switched on in the option block; group-call members are written by name and, with
// AllowSameName > 0, by call ID.

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "list_io/list_columns.h"

std::string GetRadioIdHeaderLine();
std::string GetRadioIdRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetContactHeaderLine();
std::string GetContactRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
std::string GetGroupCallHeaderLine();
std::string GetGroupCallRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
