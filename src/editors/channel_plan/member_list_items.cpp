#include "editors/channel_plan/member_list_items.h"

#include <charconv>

MemberItem ToMemberItem(const ListViewItem& item, int32_t value) {
    MemberItem entry{value, {item.text}, {item.key}};
    for (const ListViewSubItem& sub : item.subItems) {
        entry.texts.push_back(sub.text);
        entry.keys.push_back(sub.key);
    }
    return entry;
}

std::optional<int32_t> ItemIndex(const ListViewItem& item) {
    int32_t number = 0;
    const char* end = item.text.data() + item.text.size();
    const auto [stop, error] = std::from_chars(item.text.data(), end, number);
    if (item.text.empty() || error != std::errc() || stop != end || number < 1) return std::nullopt;
    return number - 1;
}

std::vector<MemberItem> IndexedMemberItems(const ListViewItems& items) {
    std::vector<MemberItem> entries;
    for (const ListViewItem& item : items) {
        if (const auto index = ItemIndex(item)) entries.push_back(ToMemberItem(item, *index));
    }
    return entries;
}
