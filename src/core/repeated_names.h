#pragma once

// Names that repeat in a choice list: each such item says which record it is by its number or key
// after the name ("Dispatch (101, Group Call)", "Repeater (CH 32)", "Patrol (3)"). Names that occur
// once stay as they are.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/combo_item.h"

// For every item whose text another item shares: text := text + " (" + keyOf(i) + ")", i the item's
// position in `items`. textOf(item) gives the item's text as a modifiable std::string.
template <class Item, class TextOf, class KeyOf>
void MarkRepeatedNames(std::span<Item> items, TextOf&& textOf, KeyOf&& keyOf) {
    std::unordered_map<std::string, int> count;
    for (Item& item : items) ++count[textOf(item)];
    if (count.size() == items.size()) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string& text = textOf(items[i]);
        if (count.at(text) > 1) text += " (" + keyOf(i) + ")";
    }
}

// The same for combo items from position `first` on (the items before it are fixed entries such as
// "None"), each named by keyOf(i), i counted from `first`.
template <class KeyOf>
void MarkRepeatedNames(std::vector<ComboItem>& items, std::size_t first, KeyOf&& keyOf) {
    if (first >= items.size()) return;
    MarkRepeatedNames(std::span<ComboItem>(items).subspan(first), [](ComboItem& item) -> std::string& { return item.text; },
                      keyOf);
}

// "CH" and the channel's 1-based number, the key of a channel among channels of one name.
std::string ChannelKeyText(int32_t channelNumber);
// The call ID and the call type's text, the key of a contact among contacts of one name.
std::string ContactKeyText(int32_t callId, int callType);
