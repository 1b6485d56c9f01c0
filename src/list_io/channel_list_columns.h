#pragma once

// The channel list file: one line per present channel, references written by name.

#include <cstdint>
#include <string>

#include "core/codeplug.h"
#include "list_io/list_columns.h"

std::string GetChannelHeaderLine();
// "" when the channel is absent or the number lies outside 1-256.
std::string GetChannelRowLine(const Codeplug& cp, int32_t number, ListRowNotes& notes);
