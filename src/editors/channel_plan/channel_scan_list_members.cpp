#include "editors/channel_plan/channel_scan_list_members.h"

#include <cstddef>
#include <cstdio>

#include "core/list_checks.h"
#include "core/record_access.h"

namespace {

MemberItem ScanListEntry(const Scan& scan, int index) {
    char number[12];  // room for any int, so the debug build sees no truncation
    std::snprintf(number, sizeof number, "%03d", index + 1);
    return {index + 1, {number, scan.name.text()}, {std::string("N") + number, std::string("C") + number}};
}

}  // namespace

MemberLists ChannelScanListItems(const Codeplug& cp) {
    MemberLists lists;
    const int used = UsedMembers(ChScanListCount, ChScanListSlots.size());
    for (int i = 0; i < used; ++i) {
        const int index = ChScanListSlots[static_cast<std::size_t>(i)];
        // The load packed the slots, so each names a present list; a stray one is not shown.
        if (const Scan* scan = FindPresentRecord(cp.ScanLists, index))
            lists.members.push_back(ScanListEntry(*scan, index));
    }
    for (int index = 0; index < static_cast<int>(cp.ScanLists.size()); ++index) {
        const Scan& scan = cp.ScanLists[static_cast<std::size_t>(index)];
        if (IsPresent(scan) && !IsInChannelScanLists(index)) lists.available.push_back(ScanListEntry(scan, index));
    }
    return lists;
}

void TakeChannelScanListMembers(const std::vector<int32_t>& memberNumbers) {
    int16_t count = 0;
    for (const int32_t number : memberNumbers) {
        if (count >= static_cast<int16_t>(ChScanListSlots.size())) break;
        if (number < 1 || number > static_cast<int32_t>(kScanListCapacity)) continue;
        ChScanListSlots[static_cast<std::size_t>(count)] = static_cast<int16_t>(number - 1);
        ++count;
    }
    ChScanListCount = count;
    ChScanListEditOK = true;
}
