#include "core/default_names.h"

#include <string_view>

#include "core/list_kinds.h"
#include "core/unique_names.h"

namespace {

std::string FreeName(const Codeplug& cp, UniqueNameKind kind, std::string_view base, int32_t ownIndex,
                     int maxBytes = kRecordNameBytes) {
    return MakeUniqueName(cp, static_cast<int>(kind), base, ownIndex, maxBytes);
}

}  // namespace

std::string GetDefaultChannelName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::Channel, "Channel 1", ownIndex);
}

std::string GetDefaultPersonName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::RadioId, "Radio 1", ownIndex);
}

std::string GetDefaultZoneName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::Zone, "Zone 1", ownIndex);
}

std::string GetDefaultScanName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::ScanList, "Scan List 1", ownIndex);
}

// Only the contact editor names contacts, and it is open only over the contact list, so the name is
// made free among the contacts.
std::string GetDefaultContactName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::Contact, "Contact 1", ownIndex);
}

std::string GetDefaultGCallName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::GroupCall, "Group List 1", ownIndex, kGroupListNameBytes);
}

std::string GetDefaultRoamZoneName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::RoamingZone, "Roam Zone 1", ownIndex);
}

std::string GetDefaultRoamChName(const Codeplug& cp, int32_t ownIndex) {
    return FreeName(cp, UniqueNameKind::RoamingChannel, "Roam Channel 1", ownIndex);
}
