#pragma once

// A stored value a choice list does not offer (a radio may hold more than a page lists) is shown in
// an item of its own after the list's items: it reads as the list's items read their values ("3.1s"
// among "0.5s" to "3.0s"), and the field keeps it until the user chooses another item.

#include <cstdint>
#include <string>
#include <vector>

#include "core/combo_item.h"

// The position of the first item holding the value; -1 when none does.
int PositionOfValue(const std::vector<ComboItem>& items, int32_t value);

// The text of an item of its own for the value: the value in the form the list's numbered items
// share (their prefix and suffix, a number that follows their values in a straight line, as many
// decimals: "3.1s" among "0.5s" to "3.0s"); where they share none, or that text reads as an item
// already there, the value's number in a form that says it is the stored one ("5 (stored)").
std::string StoredValueText(const std::vector<ComboItem>& items, int32_t value);

// The position that shows the value: its item's, or that of an item of its own appended for it, with
// `ownText` as its text (StoredValueText's when empty).
int ShowStoredValue(std::vector<ComboItem>& items, int32_t value, std::string ownText = {});

// Items whose values count up from `first`, one for each text.
std::vector<ComboItem> NumberedItems(const std::vector<std::string>& texts, int32_t first = 0);
// Items for the values first to first + count - 1, each shown as its number.
std::vector<ComboItem> ValueItems(int32_t first, int count);

// The value the item at the position stores; the first item's for a position outside the list, 0 for
// an empty list.
int32_t ValueAt(const std::vector<ComboItem>& items, int position);
