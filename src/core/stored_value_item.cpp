#include "core/stored_value_item.h"

#include <cstddef>
#include <utility>

int PositionOfValue(const std::vector<ComboItem>& items, int32_t value) {
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (items[position].data == value) return static_cast<int>(position);
    }
    return -1;
}

int ShowStoredValue(std::vector<ComboItem>& items, int32_t value, std::string ownText) {
    const int position = PositionOfValue(items, value);
    if (position >= 0) return position;
    items.push_back({ownText.empty() ? std::to_string(value) : std::move(ownText), value});
    return static_cast<int>(items.size()) - 1;
}

std::vector<ComboItem> NumberedItems(const std::vector<std::string>& texts, int32_t first) {
    std::vector<ComboItem> items;
    items.reserve(texts.size());
    for (const std::string& text : texts) items.push_back({text, first + static_cast<int32_t>(items.size())});
    return items;
}

std::vector<ComboItem> ValueItems(int32_t first, int count) {
    std::vector<ComboItem> items;
    for (int32_t value = first; value < first + count; ++value) items.push_back({std::to_string(value), value});
    return items;
}

int32_t ValueAt(const std::vector<ComboItem>& items, int position) {
    if (items.empty()) return 0;
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return items.front().data;
    return items[static_cast<std::size_t>(position)].data;
}
