#include "list_io/shared/list_reference_columns.h"

#include <array>
#include <cstddef>

namespace {

using K = PortListKind;
using T = RefTarget;

constexpr int16_t kLast = 99;  // beyond every list's last column

// Where names may repeat, the numbers or frequencies beside a name tell its records apart.
constexpr KeyColumns kNoKeys = {};
constexpr KeyColumns FrequenciesFrom(int16_t rx) { return {rx, static_cast<int16_t>(rx + 1)}; }

constexpr ReferenceColumn kColumns[] = {
    {K::Channel,
     kChContactColumn,
     kChContactColumn,
     T::Contact,
     true,
     false,
     {kChContactNumberColumn, kChContactNumberColumn}},
    {K::Channel, kChRadioIdColumn, kChRadioIdColumn, T::RadioId, true, false, kNoKeys},
    {K::Channel, kChDtmfColumn, kChFiveToneColumn, T::Code, false, false,
     kNoKeys},  // DTMF, 2-Tone, 5-Tone code numbers
    {K::Channel, kChScanListColumn, kChScanListColumn, T::ScanList, true, true, kNoKeys},
    {K::Channel, kChGroupColumn, kChGroupColumn, T::GroupList, true, false, kNoKeys},
    {K::Channel, kChContactNumberColumn, kChContactNumberColumn, T::Contact, true, false, kNoKeys},
    {K::Zone, kMembersColumn, kMembersColumn, T::Channel, true, true, FrequenciesFrom(kZoneMemberFreqColumn)},
    {K::Zone, kZoneWorkColumn, kZoneWorkColumn, T::MemberChannel, true, false, FrequenciesFrom(kZoneWorkFreqColumn)},
    {K::Zone, kZoneWorkColumn + 1, kZoneWorkColumn + 1, T::MemberChannel, true, false,
     FrequenciesFrom(kZoneWorkFreqColumn + 2)},
    {K::Zone, kZoneMemberFreqColumn, kLast, T::Channel, true, false, kNoKeys},  // the members' frequencies and theirs
    {K::ScanList, kMembersColumn, kMembersColumn, T::Channel, true, true, FrequenciesFrom(kScanMemberFreqColumn)},
    {K::ScanList, kScanPriorityColumn, kScanPriorityColumn, T::Channel, true, false,
     FrequenciesFrom(kScanPriorityFreqColumn)},
    {K::ScanList, kScanPriorityColumn + 1, kScanPriorityColumn + 1, T::Channel, true, false,
     FrequenciesFrom(kScanPriorityFreqColumn + 2)},
    {K::ScanList, kScanMemberFreqColumn, kLast, T::Channel, true, false,
     kNoKeys},  // the members' frequencies and theirs
    {K::GroupCall,
     kMembersColumn,
     kMembersColumn,
     T::GroupCallContact,
     true,
     true,
     {kMemberNumbersColumn, kMemberNumbersColumn}},
    // The numbers; in the one-column-per-member layout the further members' names and numbers.
    {K::GroupCall, kMemberNumbersColumn, kLast, T::GroupCallContact, true, true, kNoKeys},
    {K::QuickCall, kQuickCallCodeColumn, kQuickCallCodeColumn, T::Code, false, false, kNoKeys},
    {K::OneTouch,
     kOneTouchTargetColumn,
     kOneTouchTargetColumn,
     T::Contact,
     true,
     false,
     {kOneTouchTargetNumberColumn, kOneTouchTargetNumberColumn}},
    {K::OneTouch, kOneTouchTargetNumberColumn, kOneTouchTargetNumberColumn, T::Contact, true, false, kNoKeys},
    {K::RoamingZone, kMembersColumn, kMembersColumn, T::RoamingChannel, true, true, kNoKeys},
};

constexpr uint8_t kNoColumn = 0xFF;
static_assert(std::size(kColumns) < kNoColumn);

// By kind and code, the first entry of kColumns that covers it: the import asks for every cell of
// every line, and a table read is cheaper than the walk.
using ColumnOfCode = std::array<std::array<uint8_t, kLast + 1>, kPortListKindCount>;
constexpr ColumnOfCode MakeColumnOfCode() {
    ColumnOfCode table{};
    for (auto& codes : table) codes.fill(kNoColumn);
    for (std::size_t i = std::size(kColumns); i-- > 0;) {
        const ReferenceColumn& column = kColumns[i];
        for (int code = column.first; code <= column.last; ++code) {
            table[static_cast<std::size_t>(column.kind)][static_cast<std::size_t>(code)] = static_cast<uint8_t>(i);
        }
    }
    return table;
}
constexpr ColumnOfCode kColumnOfCode = MakeColumnOfCode();

}  // namespace

std::span<const ReferenceColumn> ReferenceColumns() { return kColumns; }

const ReferenceColumn* FindReferenceColumn(PortListKind kind, int16_t code) {
    const auto k = static_cast<std::size_t>(kind);
    if (k >= kColumnOfCode.size() || code < 0 || code > kLast) return nullptr;
    const uint8_t at = kColumnOfCode[k][static_cast<std::size_t>(code)];
    return at == kNoColumn ? nullptr : &kColumns[at];
}
