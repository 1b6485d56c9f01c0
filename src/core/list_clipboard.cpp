#include "core/list_clipboard.h"

#include "core/reference_maintenance.h"

ListClipboardData ListClipboard;

void ClearListClipboard() { ListClipboard.HasData.fill(false); }

void RelinkClipboardContact(int32_t newPosition, int32_t oldPosition) {
    RelinkContactIn(ListClipboard.Channel, newPosition, oldPosition);
    RelinkContactIn(ListClipboard.GroupCall, newPosition, oldPosition);
}
