#pragma once

// The two list views of the zone, scan-list and roaming-zone editors: the available channels and the
// members. Each item's keys carry what the editors read back when they save: "N" and the 1-based
// channel number; sub-item keys "C" and "S" followed by k, where k is the channel number in the zone
// and roaming lists and, in the scan-list lists, the 0-based index of the zone that holds the channel.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codeplug.h"

struct ListViewSubItem {
    std::string key;
    std::string text;

    bool operator==(const ListViewSubItem&) const = default;
};

struct ListViewItem {
    std::string key;                          // "N" and the number
    std::string text;                         // the number
    std::array<ListViewSubItem, 2> subItems;  // the name ("C" key), the number as "0000" ("S" key)

    bool operator==(const ListViewItem&) const = default;
};

using ListViewItems = std::vector<ListViewItem>;

// Every present channel in index order.
ListViewItems ShowChannelListView(const Codeplug& cp);

// The zone's present member channels in member order; every other present channel, in index order,
// as available.
void ShowZoneChannelLists(const Codeplug& cp, const ZoneMembers& zone, ListViewItems& available,
                          ListViewItems& members);

// Refills the available view only: the present channels of the present zones, zone by zone in member
// order, each once and under the first zone that holds it, leaving out those already in either view.
void ShowScanAvailList(const Codeplug& cp, ListViewItems& available, const ListViewItems& members);

// The scan list's present members that some zone holds, each once, under the zone that holds it now;
// then ShowScanAvailList.
void ShowScanChannelLists(const Codeplug& cp, const ScanMembers& scan, ListViewItems& available,
                          ListViewItems& members);

// True when no item of the view has this number text as its text and this name as its sub-item 1 text.
bool IsNotInListView(const ListViewItems& view, std::string_view name, std::string_view number);

// Every present roaming channel in index order.
ListViewItems ShowRoamChannelListView(const Codeplug& cp);

// The present roaming channels among the first count members, in member order; every other present
// roaming channel, in index order, as available.
void ShowRoamZoneChannelLists(const Codeplug& cp, int count, std::span<const int16_t> memberIndexes,
                              ListViewItems& available, ListViewItems& members);
