#include "list_io/merge/list_merge_index.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/list_checks.h"
#include "core/record_access.h"
#include "core/reference_maintenance.h"

namespace {

constexpr int16_t kGroupCallType = 1;

// Places the records in groups of one name: record records[e] is named nameAt(e), filed under
// hashAt(e); each group in list order. The names no longer move.
template <class Index, class NameAt, class HashAt>
void GroupByName(const std::vector<int>& records, NameAt nameAt, HashAt hashAt, Index& index) {
    const std::size_t count = records.size();
    index.groups.Reserve(count);
    std::vector<uint32_t> groupOf(count);
    std::vector<uint32_t> sizes;
    for (std::size_t e = 0; e < count; ++e) {
        // A new name takes the next group; a name filed already keeps its own, the lower.
        const auto fresh = static_cast<int32_t>(sizes.size());
        const int32_t group = index.groups.KeepFirst(nameAt(e), fresh, hashAt(e));
        if (group == fresh) sizes.push_back(0);
        groupOf[e] = static_cast<uint32_t>(group);
        ++sizes[static_cast<std::size_t>(group)];
    }
    index.groupStart.assign(sizes.size() + 1, 0);
    for (std::size_t g = 0; g < sizes.size(); ++g) index.groupStart[g + 1] = index.groupStart[g] + sizes[g];
    std::vector<uint32_t> next(index.groupStart.begin(), index.groupStart.end() - 1);
    index.entries.resize(count);
    for (std::size_t e = 0; e < count; ++e) index.entries[next[groupOf[e]]++] = {nameAt(e), records[e]};
}

template <class List, class NameOf, class Index>
void IndexNames(const List& list, NameOf nameOf, Index& index) {
    index.names.reserve(list.StoredSize());
    std::vector<int> records;
    records.reserve(list.StoredSize());
    // Only stored slots can be present; each is looked at in place, never as a copy of a blank.
    for (std::size_t i = 0; i < list.StoredSize(); ++i) {
        if (const auto* record = FindPresentRecord(list, static_cast<long long>(i))) {
            index.names.push_back(nameOf(*record).text());
            records.push_back(static_cast<int>(i));
        }
    }
    // The room was reserved whole, so the names no longer move.
    using Groups = decltype(index.groups);
    GroupByName(
        records, [&](std::size_t e) { return std::string_view(index.names[e]); },
        [&](std::size_t e) { return Groups::HashOf(index.names[e]); }, index);
}

// The index from names converted before, when they say exactly which records are present; false, with
// nothing built, when they do not.
template <class List, class Index>
bool IndexGivenNames(const List& list, const StagedRecordNames& given, Index& index) {
    const auto& slots = given.bySlot;
    std::vector<int> records;
    records.reserve(list.StoredSize());
    for (std::size_t i = 0; i < std::max(list.StoredSize(), slots.size()); ++i) {
        const bool present = i < list.StoredSize() && FindPresentRecord(list, static_cast<long long>(i)) != nullptr;
        if (present != (i < slots.size() && slots[i].present)) return false;
        if (present) records.push_back(static_cast<int>(i));
    }
    const auto at = [&](std::size_t e) -> const StagedRecordName& {
        return slots[static_cast<std::size_t>(records[e])];
    };
    GroupByName(
        records, [&](std::size_t e) { return std::string_view(at(e).text); }, [&](std::size_t e) { return at(e).hash; },
        index);
    return true;
}

template <class List, class NameOf, class Index>
std::span<const std::pair<std::string_view, int>> RecordsNamed(std::optional<Index>& index, const List& list,
                                                               NameOf nameOf, std::string_view name) {
    if (!index) IndexNames(list, nameOf, index.emplace());
    const int32_t group = index->groups.Find(name);
    if (group < 0) return {};
    const auto g = static_cast<std::size_t>(group);
    return {index->entries.data() + index->groupStart[g], index->groupStart[g + 1] - index->groupStart[g]};
}

// Whether the channel's "#0.00000" RX and TX texts are the given ones.
bool HasFreqTexts(const ChannelData& channel, const std::string& rxText, const std::string& txText) {
    return FormatFreq(channel.RX_Fre) == rxText && GetTxFreqText(channel.RX_Fre, channel.Dup, channel.Offset_Fre) == txText;
}

void Collect(std::span<const std::pair<std::string_view, int>> named, std::vector<int>& out) {
    out.clear();
    for (const auto& entry : named) out.push_back(entry.second);
}

template <class List>
int FirstPresent(const List& list) {
    for (std::size_t i = 0; i < list.StoredSize(); ++i) {
        if (FindPresentRecord(list, static_cast<long long>(i)) != nullptr) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

MergeLookups::Named MergeLookups::Contacts(std::string_view name) {
    if (!contacts_ && contactNames_ != nullptr &&
        !IndexGivenNames(cp_.ContactList, *contactNames_, contacts_.emplace())) {
        contacts_.reset();
    }
    return RecordsNamed(
        contacts_, cp_.ContactList, [](const DigiContactData& r) -> const auto& { return r.Name; }, name);
}

MergeLookups::Named MergeLookups::Channels(std::string_view name) {
    return RecordsNamed(
        channels_, cp_.ChannelList, [](const ChannelData& r) -> const auto& { return r.Name; }, name);
}

int32_t MergeLookups::GroupContact(std::string_view name, std::optional<int32_t> callId) {
    for (const auto& [_, i] : Contacts(CutNullView(name))) {
        const DigiContactData& contact = *FindPresentRecord(cp_.ContactList, i);  // named, so present
        if (contact.Call_Type == kGroupCallType && (!callId || contact.Code == *callId)) return i;
    }
    return -1;
}

int32_t MergeLookups::Contact(std::string_view name, int32_t defaultIndex, bool fallbackToFirst, int32_t callId) {
    for (const auto& [_, i] : Contacts(CutNullView(name))) {
        if (callId <= 0 || FindPresentRecord(cp_.ContactList, i)->Code == callId) return i;
    }
    const int first = fallbackToFirst ? FirstPresent(cp_.ContactList) : -1;
    return first >= 0 ? first : defaultIndex;
}

int MergeLookups::FirstChannel(std::string_view name, const std::optional<ChannelFreqs>& freqs) {
    const std::string rxText = freqs ? FormatFreq(freqs->rx) : std::string();
    const std::string txText = freqs ? FormatFreq(freqs->tx) : std::string();
    for (const auto& [_, i] : Channels(name)) {
        const ChannelData& r = cp_.ChannelList[static_cast<std::size_t>(i)];
        if (!freqs || HasFreqTexts(r, rxText, txText)) return i;
    }
    return -1;
}

int MergeLookups::Channel(std::string_view name) { return FirstChannel(CutNullView(name), std::nullopt); }

int MergeLookups::ChannelWithFreqs(std::string_view name, double rxMhz, double txMhz) {
    return FirstChannel(CutNullView(name), ChannelFreqs{rxMhz, txMhz});
}

int MergeLookups::ChannelZone(int channel) {
    if (!channelZones_) {
        std::vector<int>& zones = channelZones_.emplace(cp_.ChannelList.size(), -1);
        for (std::size_t z = 0; z < cp_.ZoneList.size(); ++z) {
            const ZoneData& zone = cp_.ZoneList[z];
            if (!IsPresent(zone)) continue;
            const auto& members = zone.Members.Chs;
            const int used = UsedMembers(zone.Members.CH_Count, members.size());
            for (int k = 0; k < used; ++k) {
                const int member = members[static_cast<std::size_t>(k)];
                if (member < 0 || static_cast<std::size_t>(member) >= zones.size()) continue;
                if (zones[static_cast<std::size_t>(member)] < 0)
                    zones[static_cast<std::size_t>(member)] = static_cast<int>(z);
            }
        }
    }
    return (*channelZones_)[static_cast<std::size_t>(channel)];
}

std::optional<std::pair<int, int>> MergeLookups::ScanMember(std::string_view name, std::optional<ChannelFreqs> freqs) {
    const int channel = FirstChannel(TrimNullView(name), freqs);
    if (channel < 0) return std::nullopt;
    const int zone = ChannelZone(channel);
    if (zone < 0) return std::nullopt;
    return std::pair{channel, zone};
}

void MergeLookups::ContactsCarrying(std::string_view name, std::optional<int32_t> callId, std::vector<int>& out) {
    out.clear();
    for (const auto& [_, i] : Contacts(CutNullView(name))) {
        if (!callId || FindPresentRecord(cp_.ContactList, i)->Code == *callId) out.push_back(i);
    }
}

void MergeLookups::ChannelsCarrying(std::string_view name, const std::optional<ChannelFreqs>& freqs,
                                    std::vector<int>& out) {
    out.clear();
    const auto named = Channels(CutNullView(name));
    if (named.empty()) return;
    const std::string rxText = freqs ? FormatFreq(freqs->rx) : std::string();
    const std::string txText = freqs ? FormatFreq(freqs->tx) : std::string();
    for (const auto& [_, i] : named) {
        if (!freqs || HasFreqTexts(cp_.ChannelList[static_cast<std::size_t>(i)], rxText, txText)) out.push_back(i);
    }
}

void MergeLookups::RadioIdsCarrying(std::string_view name, std::vector<int>& out) {
    Collect(RecordsNamed(
                radioIds_, cp_.RadioIdList, [](const SelfCodeData& r) -> const auto& { return r.Name; },
                CutNullView(name)),
            out);
}

void MergeLookups::ZonesCarrying(std::string_view name, std::vector<int>& out) {
    Collect(RecordsNamed(
                zones_, cp_.ZoneList, [](const ZoneData& r) -> const auto& { return r.ZoneName; }, CutNullView(name)),
            out);
}

void MergeLookups::ScanListsCarrying(std::string_view name, std::vector<int>& out) {
    Collect(RecordsNamed(
                scanLists_, cp_.ScanLists, [](const Scan& r) -> const auto& { return r.name; }, CutNullView(name)),
            out);
}

void MergeLookups::GroupListsCarrying(std::string_view name, std::vector<int>& out) {
    Collect(RecordsNamed(
                groupLists_, cp_.GroupCallList, [](const GCall& r) -> const auto& { return r.G_Name; },
                CutNullView(name)),
            out);
}

int MergeLookups::ZoneOfChannel(int channel) {
    if (FindPresentRecord(cp_.ChannelList, channel) == nullptr) return -1;
    return ChannelZone(channel);
}

int MergeLookups::GroupList(std::string_view name, int defaultNumber) {
    const auto found = RecordsNamed(
        groupLists_, cp_.GroupCallList, [](const GCall& r) -> const auto& { return r.G_Name; }, CutNullView(name));
    return found.empty() ? defaultNumber : found.front().second + 1;
}

int MergeLookups::ScanList(std::string_view name, int defaultIndex) {
    const auto found = RecordsNamed(
        scanLists_, cp_.ScanLists, [](const Scan& r) -> const auto& { return r.name; }, CutNullView(name));
    return found.empty() ? defaultIndex : found.front().second;
}

void MergeLookups::RoamChannelsCarrying(std::string_view name, std::vector<int>& out) {
    Collect(RecordsNamed(
                roamChannels_, cp_.RoamingChannelList,
                [](const Wander_Channel& r) -> const auto& { return r.WCName; }, CutNullView(name)),
            out);
}
