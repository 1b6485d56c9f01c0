#include "list_io/shared/list_reference_columns.h"

namespace {

using K = PortListKind;
using T = RefTarget;

// The codes past a member list's or a single channel's name are the numbers or frequencies that
// tell records of one name apart.
constexpr int16_t kLast = 99;  // beyond every list's last column

constexpr ReferenceColumn kColumns[] = {
    {K::Channel, kChContactColumn, kChContactColumn, T::Contact, true, false},
    {K::Channel, kChRadioIdColumn, kChRadioIdColumn, T::RadioId, true, false},
    {K::Channel, kChDtmfColumn, kChFiveToneColumn, T::Code, false, false},  // DTMF, 2-Tone, 5-Tone code numbers
    {K::Channel, kChScanListColumn, kChScanListColumn, T::ScanList, true, true},
    {K::Channel, kChGroupColumn, kChGroupColumn, T::GroupList, true, false},
    {K::Channel, kChContactNumberColumn, kChContactNumberColumn, T::Contact, true, false},
    {K::Zone, kMembersColumn, kMembersColumn, T::Channel, true, true},
    {K::Zone, kZoneWorkColumn, kZoneWorkColumn + 1, T::Channel, true, false},
    {K::Zone, kZoneWorkColumn + 2, kLast, T::Channel, true, false},  // their frequencies and the members'
    {K::ScanList, kMembersColumn, kMembersColumn, T::Channel, true, true},
    {K::ScanList, kScanPriorityColumn, kScanPriorityColumn + 1, T::Channel, true, false},
    {K::ScanList, 12, kLast, T::Channel, true, false},  // their frequencies and the members'
    // Names, numbers; one column each in the one-column-per-member layout.
    {K::GroupCall, kMembersColumn, kLast, T::GroupCallContact, true, true},
    {K::QuickCall, kQuickCallCodeColumn, kQuickCallCodeColumn, T::Code, false, false},
    {K::OneTouch, kOneTouchTargetColumn, kOneTouchTargetColumn, T::Contact, true, false},
    {K::OneTouch, kOneTouchTargetNumberColumn, kOneTouchTargetNumberColumn, T::Contact, true, false},
    {K::RoamingZone, kMembersColumn, kMembersColumn, T::RoamingChannel, true, true},
};

struct KeyedName {
    PortListKind kind;
    int16_t name;
    KeyColumns keys;
};

constexpr KeyedName kKeyedNames[] = {
    {K::Channel, kChContactColumn, {kChContactNumberColumn, kChContactNumberColumn}},
    {K::Zone, kMembersColumn, {kZoneMemberFreqColumn, kZoneMemberFreqColumn + 1}},
    {K::Zone, kZoneWorkColumn, {kZoneWorkFreqColumn, kZoneWorkFreqColumn + 1}},
    {K::Zone, kZoneWorkColumn + 1, {kZoneWorkFreqColumn + 2, kZoneWorkFreqColumn + 3}},
    {K::ScanList, kMembersColumn, {kScanMemberFreqColumn, kScanMemberFreqColumn + 1}},
    {K::ScanList, kScanPriorityColumn, {kScanPriorityFreqColumn, kScanPriorityFreqColumn + 1}},
    {K::ScanList, kScanPriorityColumn + 1, {kScanPriorityFreqColumn + 2, kScanPriorityFreqColumn + 3}},
    {K::GroupCall, kMembersColumn, {kMemberNumbersColumn, kMemberNumbersColumn}},
    {K::OneTouch, kOneTouchTargetColumn, {kOneTouchTargetNumberColumn, kOneTouchTargetNumberColumn}},
};

}  // namespace

std::span<const ReferenceColumn> ReferenceColumns() { return kColumns; }

const ReferenceColumn* FindReferenceColumn(PortListKind kind, int16_t code) {
    for (const ReferenceColumn& column : kColumns) {
        if (column.kind == kind && code >= column.first && code <= column.last) return &column;
    }
    return nullptr;
}

KeyColumns KeyColumnsBeside(PortListKind kind, int16_t nameCode) {
    for (const KeyedName& keyed : kKeyedNames) {
        if (keyed.kind == kind && keyed.name == nameCode) return keyed.keys;
    }
    return {0, -1};
}
