#pragma once

// What a channel reference carries besides its name, and the first-match look-up of a roaming channel
// the tests compare the merge's look-ups with. Names are compared after CutNullStr, exactly and
// case-sensitively; only present records count. Every reference of a file is resolved by the merge's
// picker (list_merge.cpp), never by a first match.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/codeplug.h"

// The RX and TX frequencies (MHz) a reference carries besides its name.
struct ChannelFreqs {
    double rx = -1;
    double tx = -1;
};

// The first present roaming channel with the name, -1 when none.
int FindRoamChannelByName(const Codeplug& cp, std::string_view name);
