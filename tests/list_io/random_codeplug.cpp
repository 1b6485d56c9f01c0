#include "random_codeplug.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

#include "core/record_access.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/export/list_lines.h"
#include "list_io/merge/list_kept_record.h"
#include "list_io/shared/list_import_staging.h"
#include "list_io_fixture.h"

namespace {

using Random = std::mt19937;

const std::vector<std::string> kRadioIdNames = {"Me", "本机"};
const std::vector<std::string> kGroupListNames = {"Team", "组"};
const std::vector<std::string> kRoamChannelNames = {"Roam", "漫游"};
const std::vector<std::string> kRoamZoneNames = {"RZ", "漫游区", "RZ"};

int Below(Random& random, int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
bool OneIn(Random& random, int n) { return Below(random, n) == 0; }

const std::string& Pick(Random& random, const std::vector<std::string>& pool) {
    return pool[static_cast<std::size_t>(Below(random, static_cast<int>(pool.size())))];
}

// `count` distinct entries of `from`, in a random order.
std::vector<int> Some(Random& random, std::vector<int> from, std::size_t count) {
    std::shuffle(from.begin(), from.end(), random);
    from.resize(std::min(count, from.size()));
    return from;
}

template <class List>
std::vector<int> PresentOf(const List& list) {
    std::vector<int> present;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (FindPresentRecord(list, static_cast<long long>(i)) != nullptr) present.push_back(static_cast<int>(i));
    }
    return present;
}

// Each record but the first kept with a chance of `kept` in 8, else made as the reset leaves it. The
// long lists keep few: names still repeat in every list, and a set stays quick to export and import.
template <class List>
void MakeSomeAbsent(Random& random, List& list, const List& reset, int kept) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (Below(random, 8) >= kept) list[i] = reset[i];
    }
}

}  // namespace

void ResetAbsentRecords(Codeplug& cp, const Codeplug& reset) {
    auto holder = std::make_unique<StagedLists>();
    holder->cp = cp;
    for (int k = 0; k < kPortListKindCount; ++k) {
        const auto kind = static_cast<PortListKind>(k);
        if (!HasListFile(kind) || !IsListImported(kind)) continue;
        for (int32_t n = 1; n <= GetListCapacity(kind); ++n) {
            if (GetListRowLine(cp, kind, n).empty()) KeepPreviousRecord(*holder, kind, n, reset);
        }
    }
    cp = holder->cp;
}

const std::vector<std::string>& ChannelNamePool() {
    static const std::vector<std::string> pool = {"Repeater", "中继", "Simplex"};
    return pool;
}
const std::vector<std::string>& ContactNamePool() {
    static const std::vector<std::string> pool = {"Dispatch", "调度"};
    return pool;
}
const std::vector<std::string>& ZoneNamePool() {
    static const std::vector<std::string> pool = {"Zone", "区域"};
    return pool;
}
const std::vector<std::string>& ScanListNamePool() {
    static const std::vector<std::string> pool = {"Scan All", "扫描"};
    return pool;
}

void FillRandomCodeplug(Codeplug& cp, uint32_t seed) {
    Random random(seed);
    FillForRoundTrip(cp);
    // What the import's reset leaves in each list, for the absent records.
    const auto staged = std::make_unique<StagedLists>();
    ResetAllStagedLists(*staged, cp);
    const Codeplug& reset = staged->cp;

    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) cp.ChannelList[i].Name = Pick(random, ChannelNamePool());
    for (std::size_t i = 0; i < cp.ContactList.size(); ++i) cp.ContactList[i].Name = Pick(random, ContactNamePool());
    for (std::size_t i = 0; i < cp.ZoneList.size(); ++i) cp.ZoneList[i].ZoneName = Pick(random, ZoneNamePool());
    for (std::size_t i = 0; i < cp.ScanLists.size(); ++i) cp.ScanLists[i].name = Pick(random, ScanListNamePool());
    for (std::size_t i = 0; i < cp.RadioIdList.size(); ++i) cp.RadioIdList[i].Name = Pick(random, kRadioIdNames);
    for (std::size_t i = 0; i < cp.GroupCallList.size(); ++i) cp.GroupCallList[i].G_Name = Pick(random, kGroupListNames);
    for (std::size_t i = 0; i < cp.RoamingChannelList.size(); ++i) {
        cp.RoamingChannelList[i].WCName = Pick(random, kRoamChannelNames);
    }
    for (std::size_t i = 0; i < cp.RoamingZoneList.size(); ++i) cp.RoamingZoneList[i].Name = Pick(random, kRoamZoneNames);

    MakeSomeAbsent(random, cp.ChannelList, reset.ChannelList, 2);
    MakeSomeAbsent(random, cp.ContactList, reset.ContactList, 1);
    MakeSomeAbsent(random, cp.ZoneList, reset.ZoneList, 6);
    MakeSomeAbsent(random, cp.ScanLists, reset.ScanLists, 6);
    MakeSomeAbsent(random, cp.RadioIdList, reset.RadioIdList, 1);
    MakeSomeAbsent(random, cp.GroupCallList, reset.GroupCallList, 1);
    MakeSomeAbsent(random, cp.RoamingZoneList, reset.RoamingZoneList, 2);

    ResetAbsentRecords(cp, reset);

    const std::vector<int> channels = PresentOf(cp.ChannelList);
    const std::vector<int> contacts = PresentOf(cp.ContactList);
    const std::vector<int> radioIds = PresentOf(cp.RadioIdList);
    const std::vector<int> scanLists = PresentOf(cp.ScanLists);
    const std::vector<int> roamChannels = PresentOf(cp.RoamingChannelList);
    std::vector<int> groupContacts;
    for (const int c : contacts) {
        if (cp.ContactList[static_cast<std::size_t>(c)].Call_Type == 1) groupContacts.push_back(c);
    }
    const auto any = [&](const std::vector<int>& of) { return of[static_cast<std::size_t>(Below(random, static_cast<int>(of.size())))]; };

    // Zones first: a scan list's members must lie in a zone.
    for (std::size_t z = 0; z < cp.ZoneList.size(); ++z) {
        ZoneData& zone = cp.ZoneList[z];
        if (!IsPresent(zone)) continue;
        const std::vector<int> members = Some(random, channels, static_cast<std::size_t>(1 + Below(random, 16)));
        zone.Members.Chs.fill(-1);
        for (std::size_t k = 0; k < members.size(); ++k) zone.Members.Chs[k] = static_cast<int16_t>(members[k]);
        zone.Members.CH_Count = static_cast<int16_t>(members.size());
        zone.CurWorkCH = static_cast<int16_t>(any(members));
        zone.CurWorkCH_Sub = static_cast<int16_t>(any(members));
    }
    const std::vector<int> zones = PresentOf(cp.ZoneList);
    std::vector<int> firstZone(cp.ChannelList.size(), -1);
    for (const int z : zones) {
        const auto& members = cp.ZoneList[static_cast<std::size_t>(z)].Members;
        for (int k = 0; k < members.CH_Count; ++k) {
            int& first = firstZone[static_cast<std::size_t>(members.Chs[static_cast<std::size_t>(k)])];
            if (first < 0) first = z;
        }
    }
    std::vector<int> zoned;
    for (const int c : channels) {
        if (firstZone[static_cast<std::size_t>(c)] >= 0) zoned.push_back(c);
    }

    for (const int c : channels) {
        ChannelData& channel = cp.ChannelList[static_cast<std::size_t>(c)];
        channel.Call_ID = any(contacts);
        channel.Own_ID = static_cast<int16_t>(any(radioIds));
        const std::vector<int> groups = PresentOf(cp.GroupCallList);
        channel.GroupID = static_cast<int16_t>(OneIn(random, 4) || groups.empty() ? 0 : any(groups) + 1);
        channel.ScanListSlot.fill(255);
        const std::vector<int> slots = Some(random, scanLists, static_cast<std::size_t>(Below(random, 4)));
        for (std::size_t j = 0; j < slots.size(); ++j) channel.ScanListSlot[j] = static_cast<uint8_t>(slots[j]);
    }
    for (const int s : scanLists) {
        Scan& scan = cp.ScanLists[static_cast<std::size_t>(s)];
        const std::vector<int> members = Some(random, zoned, static_cast<std::size_t>(1 + Below(random, 32)));
        scan.Members.CH_Index.fill(-1);
        scan.Members.Zone_Index.fill(-1);
        for (std::size_t k = 0; k < members.size(); ++k) {
            scan.Members.CH_Index[k] = static_cast<int16_t>(members[k]);
            scan.Members.Zone_Index[k] = static_cast<int16_t>(firstZone[static_cast<std::size_t>(members[k])]);
        }
        scan.Members.cH_Count = static_cast<int16_t>(members.size());
        const auto priority = [&]() -> int16_t {
            const int choice = Below(random, 4);
            return static_cast<int16_t>(choice < 2 ? choice : any(channels) + 2);
        };
        scan.Timing.Scn_PriorityCH1 = priority();
        scan.Timing.Scn_PriorityCH2 = priority();
    }
    for (const int g : PresentOf(cp.GroupCallList)) {
        GCall& group = cp.GroupCallList[static_cast<std::size_t>(g)];
        // A radio read keeps private calls among a group list's members.
        const std::vector<int>& from = OneIn(random, 2) ? contacts : groupContacts;
        const std::vector<int> members = Some(random, from, static_cast<std::size_t>(1 + Below(random, 8)));
        group.G_List.fill(-1);
        for (std::size_t k = 0; k < members.size(); ++k) group.G_List[k] = members[k];
        group.G_Count = static_cast<int16_t>(members.size());
    }
    for (OneKey& entry : cp.RadioSet.OneKey.OneKeyList) {
        if (entry.CallAttr == 2) entry.CallList = any(contacts) + 1;
    }
    for (const int z : PresentOf(cp.RoamingZoneList)) {
        RomaZone& zone = cp.RoamingZoneList[static_cast<std::size_t>(z)];
        const std::vector<int> members = Some(random, roamChannels, static_cast<std::size_t>(1 + Below(random, 12)));
        zone.RomaCH_Index.fill(-1);
        for (std::size_t k = 0; k < members.size(); ++k) zone.RomaCH_Index[k] = static_cast<int16_t>(members[k]);
        zone.RomaCH_Count = static_cast<int16_t>(members.size());
    }
    std::vector<int> analogue;
    std::vector<int> digital;
    for (const int c : channels) ((cp.ChannelList[static_cast<std::size_t>(c)].Type & 1) != 0 ? digital : analogue).push_back(c);
    if (!analogue.empty()) cp.RadioSet.Alert.AnaChan = static_cast<int16_t>(any(analogue));
    if (!digital.empty()) cp.RadioSet.Alert.DigiChan = static_cast<int16_t>(any(digital));
    cp.RadioSet.Option.Work_Zone1 = static_cast<int16_t>(any(zones));
    // The report channels (1-based, 0 none) and the zones the position-based zones switch to.
    const auto reportChannel = [&]() -> int16_t {
        return static_cast<int16_t>(digital.empty() || OneIn(random, 4) ? 0 : any(digital) + 1);
    };
    auto& option = cp.RadioSet.Option;
    for (int16_t* channel : {&option.UserRecordUpDateCH, &option.MsgUpDateCH, &option.GpsUpDateChan}) {
        *channel = reportChannel();
    }
    for (int16_t& channel : cp.AprsInfo.DigiUpChan) channel = reportChannel();
    for (std::size_t z = 0; z < cp.GpsZoneList.size(); ++z) {
        cp.GpsZoneList[z].Zone = static_cast<uint8_t>(OneIn(random, 4) ? 255 : any(zones));
    }
}
