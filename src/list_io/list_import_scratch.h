#pragma once

// The working copy of a list import holds the parts of the codeplug the import reads or writes: every
// list and setting but those only the codeplug file carries (address book, messages, call logs,
// recordings). No list kind reads or names them, and a codeplug read from a radio can hold megabytes
// of recordings, which a copy of the whole codeplug paid for at every import.

#include "core/codeplug.h"

// work := current for every part an import reads or writes. The parts left out are not touched: in a
// working copy they stay as it was made (empty), so nothing of an earlier import can be read there.
void CopyImportParts(const Codeplug& current, Codeplug& work);

// Exchanges the same parts between the two codeplugs, the others staying where they are. Never fails,
// so a merged working copy goes into the current codeplug whole or not at all.
void SwapImportParts(Codeplug& current, Codeplug& work) noexcept;
