#include "list_io/list_merge_lookups.h"

#include <algorithm>

#include "core/fixed_text.h"
#include "core/freq_codec.h"
#include "core/record_access.h"

namespace {

bool Matches(const ChannelData& channel, const std::string& name, const std::optional<ChannelFreqs>& freqs) {
    if (!IsPresent(channel) || !channel.Name.textEquals(name)) return false;
    if (!freqs) return true;
    return FormatFreq(channel.RX_Fre) == FormatFreq(freqs->rx) &&
           GetTxFreqText(channel.RX_Fre, channel.Dup, channel.Offset_Fre) == FormatFreq(freqs->tx);
}

bool OfType(const ChannelData& channel, ChannelType type) {
    if (!IsPresent(channel)) return false;
    switch (type) {
        case ChannelType::Analogue:
            return (channel.Type & 1) == 0;
        case ChannelType::Digital:
            return (channel.Type & 1) == 1;
        case ChannelType::Any:
            break;
    }
    return true;
}

}  // namespace

int FindTypedChannel(const Codeplug& cp, std::string_view name, std::optional<ChannelFreqs> freqs, int defaultIndex,
                     ChannelType type) {
    const std::string wanted = CutNullStr(name);
    int first = -1;
    for (std::size_t i = 0; i < cp.ChannelList.size(); ++i) {
        const ChannelData& channel = cp.ChannelList[i];
        if (!OfType(channel, type)) continue;
        if (Matches(channel, wanted, freqs)) return static_cast<int>(i);
        if (first < 0) first = static_cast<int>(i);
    }
    return first >= 0 ? first : defaultIndex;
}

int FindZoneMember(const Codeplug& cp, int zone, std::string_view name, std::optional<ChannelFreqs> freqs,
                   int defaultIndex) {
    const ZoneData* record = FindPresentRecord(cp.ZoneList, zone);
    if (record == nullptr) return defaultIndex;
    const std::string wanted = CutNullStr(name);
    const auto& members = record->Members;
    const int count = std::clamp<int>(members.CH_Count, 0, static_cast<int>(members.Chs.size()));
    for (int k = 0; k < count; ++k) {
        const int channel = members.Chs[static_cast<std::size_t>(k)];
        const ChannelData* c = FindPresentRecord(cp.ChannelList, channel);
        if (c != nullptr && Matches(*c, wanted, freqs)) return channel;
    }
    return defaultIndex;
}

int FindRoamChannelByName(const Codeplug& cp, std::string_view name) {
    const std::string wanted = CutNullStr(name);
    for (std::size_t i = 0; i < cp.RoamingChannelList.size(); ++i) {
        const Wander_Channel& channel = cp.RoamingChannelList[i];
        if (IsPresent(channel) && channel.WCName.textEquals(wanted)) return static_cast<int>(i);
    }
    return -1;
}
