#include "main_window/grid/uniqueness_checks.h"

#include <cstddef>
#include <optional>
#include <string>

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

// The name of the own record, cut with CutNullStr; nullopt when it is not present.
template <class List, class NameOf>
std::optional<std::string> PresentName(const List& list, int32_t ownIndex, NameOf nameOf) {
    const auto* record = FindPresentRecord(list, ownIndex);
    if (record == nullptr) return std::nullopt;
    return CutNullStr(nameOf(*record).text());
}

std::optional<std::string> OwnName(const Codeplug& cp, ListKind kind, int32_t ownIndex) {
    switch (kind) {
        case ListKind::Channel:
            return PresentName(cp.ChannelList, ownIndex, [](const auto& r) { return r.Name; });
        case ListKind::RadioId:
            return PresentName(cp.RadioIdList, ownIndex, [](const auto& r) { return r.Name; });
        case ListKind::Zone:
            return PresentName(cp.ZoneList, ownIndex, [](const auto& r) { return r.ZoneName; });
        case ListKind::ScanList:
            return PresentName(cp.ScanLists, ownIndex, [](const auto& r) { return r.name; });
        case ListKind::AddressBook:
            return PresentName(cp.AddressBook, ownIndex, [](const auto& r) { return r.CBName; });
        case ListKind::Contact:
            return PresentName(cp.ContactList, ownIndex, [](const auto& r) { return r.Name; });
        case ListKind::RoamingZone:
            return PresentName(cp.RoamingZoneList, ownIndex, [](const auto& r) { return r.Name; });
        case ListKind::RoamingChannel:
            return PresentName(cp.RoamingChannelList, ownIndex, [](const auto& r) { return r.WCName; });
        case ListKind::GroupCall:
            return PresentName(cp.GroupCallList, ownIndex, [](const auto& r) { return r.G_Name; });
        default:
            return std::nullopt;
    }
}

// Whether the own record is present and already holds the name: a name the user did not change.
bool IsOwnName(const Codeplug& cp, ListKind kind, int32_t ownIndex, std::string_view name) {
    const auto own = OwnName(cp, kind, ownIndex);
    return own && *own == CutNullStr(name);
}

// Whether the own record is present and already holds the ID (within the call type for contacts).
bool IsOwnId(const Codeplug& cp, ListKind kind, int32_t ownIndex, std::string_view id, int16_t callType) {
    const std::string text = CutNullStr(id);
    switch (kind) {
        case ListKind::RadioId: {
            const auto* own = FindPresentRecord(cp.RadioIdList, ownIndex);
            return own != nullptr && std::to_string(own->Code) == text;
        }
        case ListKind::AddressBook: {
            const auto* own = FindPresentRecord(cp.AddressBook, ownIndex);
            return own != nullptr && GetLeftText(own->CallID.raw(), own->Num) == text;
        }
        case ListKind::Contact: {
            const auto* own = FindPresentRecord(cp.ContactList, ownIndex);
            return own != nullptr && own->Call_Type == callType && std::to_string(own->Code) == text;
        }
        default:
            return false;
    }
}

// Whether the own channel is present with the name and the same receive and transmit frequency texts.
bool IsOwnChannel(const Codeplug& cp, int32_t ownIndex, std::string_view name, const ChannelData& channel) {
    const auto* own = FindPresentRecord(cp.ChannelList, ownIndex);
    return own != nullptr && own->Name.textEquals(CutNullStr(name)) && FormatFreq(own->RX_Fre) == FormatFreq(channel.RX_Fre) &&
           GetTxFreqText(own->RX_Fre, own->Dup, own->Offset_Fre) ==
               GetTxFreqText(channel.RX_Fre, channel.Dup, channel.Offset_Fre);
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
    // What the record already holds is never refused: a radio read or an import may repeat names.
    const auto nameFree = [&] {
        return IsOwnName(cp, kind, ownIndex, candidate.name) || CheckNameRepeat(cp, ownIndex, kind, candidate.name);
    };
    const auto idFree = [&](int16_t callType) {
        return IsOwnId(cp, kind, ownIndex, candidate.id, callType) ||
               CheckIdRepeat(cp, ownIndex, kind, candidate.id, callType);
    };
    switch (kind) {
        case ListKind::Channel:
            if (allowSameName > 0 && !IsOwnChannel(cp, ownIndex, candidate.name, candidate.channel) &&
                !CheckChannelRepeat(cp, ownIndex, candidate.name, candidate.channel)) {
                return kChannelRepeatKey;
            }
            return 0;
        case ListKind::RadioId:
        case ListKind::AddressBook:
            if (!idFree(0)) return kIdRepeatKey;
            if (!nameFree()) return kNameRepeatKey;
            return 0;
        case ListKind::Contact:
            if (!idFree(candidate.callType)) return kIdRepeatKey;
            if (allowSameName < 1 && !nameFree()) return kNameRepeatKey;
            return 0;
        case ListKind::Zone:
        case ListKind::ScanList:
        case ListKind::RoamingZone:
        case ListKind::RoamingChannel:
        case ListKind::GroupCall:
            return nameFree() ? 0 : kNameRepeatKey;
        default:
            return 0;
    }
}
