#include "codeplug_file/entry_counts.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/record_access.h"

namespace {

// Every list of the counts block with its count index. The visitor gets the list and, for the
// recordings, the parallel data list that moves with it.
template <class Cp, class V>
void ForEachCountedList(Cp& cp, V&& v) {
    v(kCountChannels, cp.ChannelList);
    v(kCountRadioIds, cp.RadioIdList);
    v(kCountZones, cp.ZoneList);
    v(kCountScanLists, cp.ScanLists);
    v(kCountAddressBook, cp.AddressBook);
    v(kCountContacts, cp.ContactList);
    v(kCountCallLog1, cp.CallLogList1);
    v(kCountCallLog2, cp.CallLogList2);
    v(kCountCallLog3, cp.CallLogList3);
    v(kCountSms1, cp.SmsList1);
    v(kCountSms2, cp.SmsList2);
    v(kCountSms3, cp.SmsList3);
    v(kCountPrefabSms, cp.PrefabSmsList);
    v(kCountRecordings, cp.RecordingList);
    v(kCountGroupCalls, cp.GroupCallList);
}

}  // namespace

EntryCountArray CountUsedEntries(const Codeplug& cp) {
    EntryCountArray counts{};
    ForEachCountedList(cp, [&counts](int index, const auto& list) {
        int32_t used = 0;
        for (const auto& record : list) used += IsPresent(record) ? 1 : 0;
        counts[static_cast<std::size_t>(index)] = used;
    });
    return counts;
}

int32_t EntryCountCapacity(int index) {
    switch (index) {
        case kCountChannels: return kChannelCapacity;
        case kCountRadioIds: return kRadioIdCapacity;
        case kCountZones: return kZoneCapacity;
        case kCountScanLists: return kScanListCapacity;
        case kCountAddressBook: return kAddressBookCapacity;
        case kCountContacts: return kContactCapacity;
        case kCountCallLog1:
        case kCountCallLog2:
        case kCountCallLog3: return kCallLogCapacity;
        case kCountSms1:
        case kCountSms2:
        case kCountSms3:
        case kCountPrefabSms: return kSmsCapacity;
        case kCountRecordings: return kRecordingCapacity;
        case kCountGroupCalls: return kGroupCallCapacity;
        default: return -1;
    }
}

bool NormaliseListsAfterLoad(Codeplug& cp, const EntryCountArray& counts) {
    bool ok = true;
    ForEachCountedList(cp, [&](int index, auto& list) {
        if (!ok) return;
        using List = std::remove_cvref_t<decltype(list)>;
        const auto n = static_cast<long long>(counts[static_cast<std::size_t>(index)]);
        for (long long k = n < 0 ? 0 : n; k < static_cast<long long>(List::size()); ++k) {
            ValidOf(list[static_cast<std::size_t>(k)]) = 0;
        }
        for (long long i = std::min<long long>(n, List::size()) - 1; i >= 0; --i) {
            auto& record = list[static_cast<std::size_t>(i)];
            const long long number = NumberOf(record);
            if (number <= 0 || number - 1 == i) continue;
            if (!List::Contains(number - 1)) {
                ok = false;
                return;
            }
            list[static_cast<std::size_t>(number - 1)] = record;
            ValidOf(record) = 0;
            if constexpr (std::is_same_v<List, decltype(cp.RecordingList)>) {
                cp.RecordingDataList[static_cast<std::size_t>(number - 1)] =
                    std::move(cp.RecordingDataList[static_cast<std::size_t>(i)]);
                cp.RecordingDataList[static_cast<std::size_t>(i)] = RecordingBytes{};
            }
        }
        for (std::size_t k = 0; k < List::size(); ++k) {
            NumberOf(list[k]) = static_cast<std::remove_cvref_t<decltype(NumberOf(list[k]))>>(k + 1);
        }
    });
    return ok;
}
