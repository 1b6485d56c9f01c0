#pragma once

// The entries the zone, scan-list and roaming-zone editors hand to their member pane: the list-view
// items their list builders make, each with the index (or indexes) the commit reads back as its value.

#include <cstdint>
#include <optional>

#include "editors/member_items.h"
#include "main_window/grid/member_lists.h"

// The item's texts and keys column by column (the number, the name, the four-digit sort number).
MemberItem ToMemberItem(const ListViewItem& item, int32_t value);

// The 0-based index of the record an item stands for: its number text less 1; nullopt for an item
// without a number.
std::optional<int32_t> ItemIndex(const ListViewItem& item);

// Each item with its 0-based record index as the value.
std::vector<MemberItem> IndexedMemberItems(const ListViewItems& items);

// The messages of the zone, scan-list and roaming-zone panes: In, Up or Down with nothing selected,
// and Out with no member selected.
inline constexpr int32_t kSelectEntryText = 99002;
inline constexpr int32_t kSelectMemberText = 99003;
