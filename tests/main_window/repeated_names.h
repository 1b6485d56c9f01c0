#pragma once

#include "core/codeplug.h"

// Gives the records of every named list names that repeat, as a radio read or an import may leave
// them: runs of 2, 3 and 4 records in turn share one name ("Team 1", "Team 1", "Team 2", ...).
// Radio IDs, contacts and address-book entries keep distinct IDs.
void RepeatNames(Codeplug& cp);
