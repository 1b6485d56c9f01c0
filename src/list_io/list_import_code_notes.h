#pragma once

// A channel file may give a DTMF, 2-Tone or 5-Tone code number that names no code in use (a radio
// read can leave any number a byte holds); the merge points such a channel at a code that is in use.
// The numbers the file gave are noted before the merge, and every one the merge changed is reported
// where the file gave it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"
#include "list_io/list_import_staging.h"

class ChannelCodeNumbers {
  public:
    // The code numbers of the staged channels, when channels are imported; call before the merge.
    explicit ChannelCodeNumbers(const StagedLists& staged);

    // After the merge into `cp`: a note for every code number of an imported channel that now differs.
    void AddNotes(const StagedLists& staged, const Codeplug& cp, std::vector<std::string>& notes) const;

  private:
    struct Codes {
        int16_t dtmf = 0;
        int16_t twoTone = 0;
        int16_t fiveTone = 0;
    };
    bool imported_ = false;
    std::array<Codes, kChannelCapacity> given_{};
};
