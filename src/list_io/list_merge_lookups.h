#pragma once

// The look-ups of the merge: records found by name, and by frequency or number where names may repeat.
// Names are compared after CutNullStr, exactly and case-sensitively; only present records count.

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

enum class ChannelType { Any, Analogue, Digital };

// The first present channel of the type with the name (and frequencies, when given); without one the
// first present channel of the type; without that the default.
int FindTypedChannel(const Codeplug& cp, std::string_view name, std::optional<ChannelFreqs> freqs, int defaultIndex,
                     ChannelType type);
// The first present member channel of the zone with the name (and frequencies), else the default.
int FindZoneMember(const Codeplug& cp, int zone, std::string_view name, std::optional<ChannelFreqs> freqs,
                   int defaultIndex);
// The first present roaming channel with the name, -1 when none.
int FindRoamChannelByName(const Codeplug& cp, std::string_view name);
