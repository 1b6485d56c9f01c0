#pragma once

// References by code number: a channel's DTMF, 2-Tone and 5-Tone codes and 2-Tone decode group, the
// alarm's ID code and each quick call's code. An imported code list may hold fewer codes than these
// numbers name, and a channel file may give any number a radio's byte can leave; such a number is
// pointed at a code in use. Only numbers into a list that was imported are checked (all of a
// channel's when the channels were, their numbers coming from the file), and each number that changes
// is noted once: where the file gave it, or at the record that holds it.

#include "list_io/merge/list_merge_kept.h"

// Runs last, after every list is final.
void KeepCodeRefsValid(MergeContext& m);
