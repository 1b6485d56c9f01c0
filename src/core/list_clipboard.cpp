#include "core/list_clipboard.h"

#include <algorithm>

#include "core/list_checks.h"

ListClipboardData ListClipboard;

void ClearListClipboard() { ListClipboard.HasData.fill(false); }

void RelinkClipboardContact(int32_t newPosition, int32_t oldPosition) {
    if (ListClipboard.Channel.Call_ID == oldPosition) ListClipboard.Channel.Call_ID = newPosition;
    auto& members = ListClipboard.GroupCall.G_List;
    const auto used = members.begin() + UsedMembers(ListClipboard.GroupCall.G_Count, members.size());
    std::replace(members.begin(), used, oldPosition, newPosition);
}
