#pragma once

// One entry of a choice list as the data model builds it; a window adds these to its combo box.

#include <cstdint>
#include <string>

struct ComboItem {
    std::string text;
    int32_t data = 0;  // the item value (a channel's 1-based number); 0 where a list gives none

    bool operator==(const ComboItem&) const = default;
};
