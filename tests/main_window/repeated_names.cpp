#include "main_window/repeated_names.h"

#include <cstddef>
#include <string>

namespace {

// The shared name of record i: runs of 2, 3, 4, 2, 3, 4, ... records.
std::string RunName(const char* base, std::size_t i) {
    std::size_t run = 0;
    std::size_t start = 0;
    for (std::size_t length = 2;; length = length == 4 ? 2 : length + 1) {
        if (i < start + length) return std::string(base) + " " + std::to_string(run + 1) + '\0';
        start += length;
        ++run;
    }
}

template <class List, class NameOf>
void Rename(List& list, const char* base, NameOf nameOf) {
    for (std::size_t i = 0; i < list.size(); ++i) nameOf(list[i]) = RunName(base, i);
}

}  // namespace

void RepeatNames(Codeplug& cp) {
    Rename(cp.ChannelList, "Site", [](auto& r) -> auto& { return r.Name; });
    Rename(cp.RadioIdList, "Unit", [](auto& r) -> auto& { return r.Name; });
    Rename(cp.ZoneList, "Area", [](auto& r) -> auto& { return r.ZoneName; });
    Rename(cp.ScanLists, "Scan", [](auto& r) -> auto& { return r.name; });
    Rename(cp.AddressBook, "Home", [](auto& r) -> auto& { return r.CBName; });
    Rename(cp.ContactList, "调度台", [](auto& r) -> auto& { return r.Name; });
    Rename(cp.RoamingZoneList, "Roam", [](auto& r) -> auto& { return r.Name; });
    Rename(cp.RoamingChannelList, "Hop", [](auto& r) -> auto& { return r.WCName; });
    Rename(cp.GroupCallList, "Team", [](auto& r) -> auto& { return r.G_Name; });
}
