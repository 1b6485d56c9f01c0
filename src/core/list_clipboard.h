#pragma once

// The per-list clipboard of the main window's grids: one copied record per list kind that can be
// pasted. It lives inside the program and has nothing to do with the system clipboard.

#include <array>
#include <cstdint>

#include "core/channel_plan_records.h"
#include "core/digital_records.h"

inline constexpr int kListClipboardKinds = 19;  // ListKind 0 to 18

struct ListClipboardData {
    // True once a record of that ListKind has been copied or cut.
    std::array<bool, kListClipboardKinds> HasData{};
    ChannelData Channel;
    ZoneData Zone;
    Scan ScanList;
    GCall GroupCall;
};

extern ListClipboardData ListClipboard;

// Forgets every copied record: nothing can be pasted until the next copy or cut.
void ClearListClipboard();

// A contact of the working data moved from oldPosition to newPosition: the copied channel and group
// list follow it, as the working data's records do.
void RelinkClipboardContact(int32_t newPosition, int32_t oldPosition);
