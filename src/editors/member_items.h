#pragma once

// One entry of a member editor's two lists (available and members), as a model builds it and the
// member pane shows it: a value the editor reads back (a channel or scan-list number), the texts of
// its columns (column 0 the item, then its sub-items) and the keys of those columns ("" none).

#include <cstdint>
#include <string>
#include <vector>

struct MemberItem {
    int32_t value = 0;
    std::vector<std::string> texts;
    std::vector<std::string> keys;

    bool operator==(const MemberItem&) const = default;
};

// The entries of both lists, in display order.
struct MemberLists {
    std::vector<MemberItem> available;
    std::vector<MemberItem> members;
};
