#include "core/list_clipboard.h"

ListClipboardData ListClipboard;

void ClearListClipboard() { ListClipboard.HasData.fill(false); }
