#include "list_io/merge/list_merge_lookups.h"

#include "core/fixed_text.h"
#include "core/record_access.h"

int FindRoamChannelByName(const Codeplug& cp, std::string_view name) {
    const std::string wanted = CutNullStr(name);
    for (std::size_t i = 0; i < cp.RoamingChannelList.size(); ++i) {
        const Wander_Channel& channel = cp.RoamingChannelList[i];
        if (IsPresent(channel) && channel.WCName.textEquals(wanted)) return static_cast<int>(i);
    }
    return -1;
}
