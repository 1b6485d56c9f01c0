#include "list_io/list_reference_columns.h"

namespace {

using K = PortListKind;
using T = RefTarget;

// The codes past a member list's or a single channel's name are the numbers or frequencies that
// tell records of one name apart.
constexpr ReferenceColumn kColumns[] = {
    {K::Channel, 9, 9, T::Contact, true, false},
    {K::Channel, 10, 10, T::RadioId, true, false},
    {K::Channel, 14, 16, T::Code, false, false},  // DTMF, 2-Tone, 5-Tone code numbers
    {K::Channel, 20, 20, T::ScanList, true, true},
    {K::Channel, 21, 21, T::GroupList, true, false},
    {K::Channel, 32, 32, T::Contact, true, false},  // the contact's number
    {K::Zone, 2, 2, T::Channel, true, true},
    {K::Zone, 3, 4, T::Channel, true, false},  // the work channels
    {K::Zone, 5, 99, T::Channel, true, false},  // their frequencies and the members'
    {K::ScanList, 2, 2, T::Channel, true, true},
    {K::ScanList, 5, 6, T::Channel, true, false},  // the priority channels
    {K::ScanList, 12, 99, T::Channel, true, false},  // their frequencies and the members'
    {K::GroupCall, 2, 99, T::GroupCallContact, true, true},  // names, one column each in the wide layout, numbers
    {K::QuickCall, 2, 2, T::Code, false, false},
    {K::OneTouch, 4, 4, T::Contact, true, false},
    {K::OneTouch, 7, 7, T::Contact, true, false},  // the target's number
    {K::RoamingZone, 2, 2, T::RoamingChannel, true, true},
};

}  // namespace

std::span<const ReferenceColumn> ReferenceColumns() { return kColumns; }

const ReferenceColumn* FindReferenceColumn(PortListKind kind, int16_t code) {
    for (const ReferenceColumn& column : kColumns) {
        if (column.kind == kind && code >= column.first && code <= column.last) return &column;
    }
    return nullptr;
}
