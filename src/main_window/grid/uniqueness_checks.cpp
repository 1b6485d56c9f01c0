#include "main_window/grid/uniqueness_checks.h"

#include <cstddef>

#include "core/fixed_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/record_access.h"
#include "core/unique_names.h"
#include "main_window/grid/cell_formatters.h"
#include "main_window/grid/lookups.h"

namespace {

// True when no present record other than the own one matches.
template <class List, class Matches>
bool NoOtherMatches(const List& list, int32_t ownIndex, Matches matches) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int64_t>(i) == ownIndex || !IsPresent(list[i])) continue;
        if (matches(list[i])) return false;
    }
    return true;
}

bool IsNameFreeIn(const Codeplug& cp, UniqueNameKind kind, int32_t ownIndex, std::string_view name) {
    return IsNameFree(cp, static_cast<int>(kind), name, ownIndex);
}

}  // namespace

bool CheckNameRepeat(const Codeplug& cp, int32_t ownIndex, ListKind kind, std::string_view name) {
    switch (kind) {
        case ListKind::Channel:
            return IsNameFreeIn(cp, UniqueNameKind::Channel, ownIndex, name);
        case ListKind::RadioId:
            return IsNameFreeIn(cp, UniqueNameKind::RadioId, ownIndex, name);
        case ListKind::Zone:
            return IsNameFreeIn(cp, UniqueNameKind::Zone, ownIndex, name);
        case ListKind::ScanList:
            return IsNameFreeIn(cp, UniqueNameKind::ScanList, ownIndex, name);
        case ListKind::AddressBook: {
            const std::string wanted = CutNullStr(name);
            return NoOtherMatches(cp.AddressBook, ownIndex,
                                  [&](const CommunicationUnit& r) { return r.CBName.textEquals(wanted); });
        }
        case ListKind::Contact:
            return IsNameFreeIn(cp, UniqueNameKind::Contact, ownIndex, name);
        case ListKind::RoamingZone:
            return IsNameFreeIn(cp, UniqueNameKind::RoamingZone, ownIndex, name);
        case ListKind::RoamingChannel:
            return IsNameFreeIn(cp, UniqueNameKind::RoamingChannel, ownIndex, name);
        case ListKind::GroupCall:
            return IsNameFreeIn(cp, UniqueNameKind::GroupCall, ownIndex, name);
        default:
            return true;
    }
}

bool CheckIdRepeat(const Codeplug& cp, int32_t ownIndex, ListKind kind, std::string_view id, int16_t callType) {
    const std::string text = CutNullStr(id);
    if (kind == ListKind::AddressBook) {
        return NoOtherMatches(cp.AddressBook, ownIndex,
                              [&](const CommunicationUnit& r) { return GetLeftText(r.CallID.raw(), r.Num) == text; });
    }
    const auto number = ParseNumber(text);
    if (!number) return false;
    // No record can hold a number the 32-bit field cannot, and no editor may store one.
    const auto value = RoundToInt32(*number);
    if (!value) return false;
    switch (kind) {
        case ListKind::RadioId:
            return NoOtherMatches(cp.RadioIdList, ownIndex, [&](const SelfCodeData& r) { return r.Code == *value; });
        case ListKind::Contact:
            return NoOtherMatches(cp.ContactList, ownIndex, [&](const DigiContactData& r) {
                return r.Call_Type == callType && r.Code == *value;
            });
        default:
            return true;
    }
}

bool CheckChannelRepeat(const Codeplug& cp, int32_t ownIndex, std::string_view name, const ChannelData& channel) {
    const std::string wanted = CutNullStr(name);
    const std::string rxText = FormatFreq(channel.RX_Fre);
    const std::string txText = GetTxFreqText(channel.RX_Fre, channel.Dup, channel.Offset_Fre);
    return NoOtherMatches(cp.ChannelList, ownIndex, [&](const ChannelData& r) {
        return r.Name.textEquals(wanted) && FormatFreq(r.RX_Fre) == rxText &&
               GetTxFreqText(r.RX_Fre, r.Dup, r.Offset_Fre) == txText;
    });
}

int32_t CheckRecordRepeat(const Codeplug& cp, ListKind kind, int32_t ownIndex, const RepeatCandidate& candidate,
                          int16_t allowSameName) {
    switch (kind) {
        case ListKind::Channel:
            if (allowSameName > 0 && !CheckChannelRepeat(cp, ownIndex, candidate.name, candidate.channel)) {
                return kChannelRepeatKey;
            }
            return 0;
        case ListKind::RadioId:
        case ListKind::AddressBook:
            if (!CheckIdRepeat(cp, ownIndex, kind, candidate.id, 0)) return kIdRepeatKey;
            if (!CheckNameRepeat(cp, ownIndex, kind, candidate.name)) return kNameRepeatKey;
            return 0;
        case ListKind::Contact:
            if (!CheckIdRepeat(cp, ownIndex, kind, candidate.id, candidate.callType)) return kIdRepeatKey;
            if (allowSameName < 1 && !CheckNameRepeat(cp, ownIndex, kind, candidate.name)) return kNameRepeatKey;
            return 0;
        case ListKind::Zone:
        case ListKind::ScanList:
        case ListKind::RoamingZone:
        case ListKind::RoamingChannel:
        case ListKind::GroupCall:
            return CheckNameRepeat(cp, ownIndex, kind, candidate.name) ? 0 : kNameRepeatKey;
        default:
            return 0;
    }
}
