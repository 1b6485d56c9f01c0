#pragma once

// The channel's scan-list membership dialog without its window: the entries it opens with and what
// its OK takes back. It works only on the globals of core/list_checks.h, never on a channel.

#include <vector>

#include "core/codeplug.h"
#include "editors/member_items.h"

// Members: the counted ChScanListSlots in order; available: every other present scan list in index
// order, an unnamed one too. An entry's value is the 1-based scan-list number, its texts that number
// in three digits and the list's name, its keys "N" and "C" followed by the same three digits.
MemberLists ChannelScanListItems(const Codeplug& cp);

// OK: ChScanListSlots := the member numbers - 1 in their order (at most eight are counted; a number
// outside the scan lists is left out), ChScanListCount their number, ChScanListEditOK true.
void TakeChannelScanListMembers(const std::vector<int32_t>& memberNumbers);
