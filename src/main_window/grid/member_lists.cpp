#include "main_window/grid/member_lists.h"

#include <algorithm>
#include <cstddef>

#include "core/list_checks.h"
#include "core/number_format.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"

namespace {

ListViewItem MakeItem(std::size_t index, const std::string& name, int64_t k) {
    const auto number = static_cast<int64_t>(index) + 1;
    const std::string kText = std::to_string(k);
    return {"N" + std::to_string(number),
            std::to_string(number),
            {ListViewSubItem{"C" + kText, name}, ListViewSubItem{"S" + kText, FormatZeroPadded(number, 4)}}};
}

ListViewItem ChannelItem(const Codeplug& cp, std::size_t index, int64_t k) {
    return MakeItem(index, cp.ChannelList[index].Name.text(), k);
}

ListViewItem ChannelItem(const Codeplug& cp, std::size_t index) {
    return ChannelItem(cp, index, static_cast<int64_t>(index) + 1);
}

ListViewItem RoamChannelItem(const Codeplug& cp, std::size_t index) {
    return MakeItem(index, cp.RoamingChannelList[index].WCName.text(), static_cast<int64_t>(index) + 1);
}

// The first `count` members (the count kept within the array).
template <class T>
std::span<const T> UsedMembersOf(std::span<const T> members, long long count) {
    return members.first(static_cast<std::size_t>(UsedMembers(count, members.size())));
}

// Members first, in member order; the rest of the present records as available, in index order.
template <class List, class MakeFor>
void SplitByMembers(const List& list, std::span<const int16_t> used, ListViewItems& available, ListViewItems& members,
                    MakeFor makeFor) {
    available.clear();
    members.clear();
    std::vector<bool> isMember(list.size(), false);
    for (const int16_t index : used) {
        if (FindPresentRecord(list, index) == nullptr) continue;
        const auto position = static_cast<std::size_t>(index);
        // A member block may repeat an index after a bad file; the channel is still listed once.
        if (isMember[position]) continue;
        isMember[position] = true;
        members.push_back(makeFor(position));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsPresent(list[i]) && !isMember[i]) available.push_back(makeFor(i));
    }
}

}  // namespace

ListViewItems ShowChannelListView(const Codeplug& cp) {
    ListViewItems items;
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        if (IsPresent(cp.ChannelList[i])) items.push_back(ChannelItem(cp, i));
    }
    return items;
}

void ShowZoneChannelLists(const Codeplug& cp, const ZoneMembers& zone, ListViewItems& available,
                          ListViewItems& members) {
    SplitByMembers(cp.ChannelList, UsedMembersOf(std::span<const int16_t>(zone.Chs), zone.CH_Count), available, members,
                   [&](std::size_t i) { return ChannelItem(cp, i); });
}

void ShowScanAvailList(const Codeplug& cp, ListViewItems& available, const ListViewItems& members) {
    available.clear();
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        const ZoneData& zone = cp.ZoneList[z];
        if (!IsPresent(zone)) continue;
        for (const int16_t index : UsedMembersOf(std::span<const int16_t>(zone.Members.Chs), zone.Members.CH_Count)) {
            if (FindPresentRecord(cp.ChannelList, index) == nullptr) continue;
            ListViewItem item = ChannelItem(cp, static_cast<std::size_t>(index), static_cast<int64_t>(z));
            const std::string& name = item.subItems[0].text;
            if (IsNotInListView(available, name, item.text) && IsNotInListView(members, name, item.text)) {
                available.push_back(std::move(item));
            }
        }
    }
}

void ShowScanChannelLists(const Codeplug& cp, const ScanMembers& scan, ListViewItems& available,
                          ListViewItems& members) {
    members.clear();
    for (const int16_t index : UsedMembersOf(std::span<const int16_t>(scan.CH_Index), scan.cH_Count)) {
        if (FindPresentRecord(cp.ChannelList, index) == nullptr) continue;
        const int zone = FindChannelZone(cp, index);
        if (zone < 0) continue;
        ListViewItem item = ChannelItem(cp, static_cast<std::size_t>(index), zone);
        if (IsNotInListView(members, item.subItems[0].text, item.text)) members.push_back(std::move(item));
    }
    ShowScanAvailList(cp, available, members);
}

bool IsNotInListView(const ListViewItems& view, std::string_view name, std::string_view number) {
    return std::none_of(view.begin(), view.end(),
                        [&](const ListViewItem& item) { return item.text == number && item.subItems[0].text == name; });
}

ListViewItems ShowRoamChannelListView(const Codeplug& cp) {
    ListViewItems items;
    for (std::size_t i = 0; i < cp.RoamingChannelList.size(); ++i) {
        if (IsPresent(cp.RoamingChannelList[i])) items.push_back(RoamChannelItem(cp, i));
    }
    return items;
}

void ShowRoamZoneChannelLists(const Codeplug& cp, int count, std::span<const int16_t> memberIndexes,
                              ListViewItems& available, ListViewItems& members) {
    SplitByMembers(cp.RoamingChannelList, UsedMembersOf(memberIndexes, count), available, members,
                   [&](std::size_t i) { return RoamChannelItem(cp, i); });
}
