#pragma once

// The working copy of a list import holds the parts of the codeplug the import reads or writes: every
// list and setting but those only the codeplug file carries (address book, messages, call logs,
// recordings). No list kind reads or names them, and a codeplug read from a radio can hold megabytes
// of recordings, which a copy of the whole codeplug paid for at every import.

#include "core/codeplug.h"

// work := current for every part an import reads or writes. The parts left out are not touched: in a
// working copy they stay as it was made (empty), so nothing of an earlier import can be read there.
void CopyImportParts(const Codeplug& current, Codeplug& work);

// Puts the same parts of the working copy into the current codeplug, the others staying where they
// are: the lists are exchanged, the parts held in place copied (the working copy keeps them too).
// Never fails, so a merged working copy goes into the current codeplug whole or not at all.
void SwapImportParts(Codeplug& current, Codeplug& work) noexcept;
