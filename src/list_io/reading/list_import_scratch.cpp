#include "list_io/reading/list_import_scratch.h"

#include <type_traits>
#include <utility>

namespace {

// Every part of a codeplug an import reads or writes, as a pair of the same part of `a` and `b`. A
// part added to the codeplug must be named here or below, so the sizes are checked to add up.
template <class A, class B, class F>
void ForEachImportPart(A& a, B& b, F&& f) {
    f(a.ChannelList, b.ChannelList);
    f(a.ZoneList, b.ZoneList);
    f(a.ScanLists, b.ScanLists);
    f(a.GpsZoneList, b.GpsZoneList);
    f(a.RoamingChannelList, b.RoamingChannelList);
    f(a.RoamingZoneList, b.RoamingZoneList);
    f(a.RepeaterOffsetList, b.RepeaterOffsetList);
    f(a.RadioIdList, b.RadioIdList);
    f(a.ContactList, b.ContactList);
    f(a.GroupCallList, b.GroupCallList);
    f(a.EncryptCodeList, b.EncryptCodeList);
    f(a.AesKeyList, b.AesKeyList);
    f(a.RadioSet, b.RadioSet);
    f(a.Tone2DecodeList, b.Tone2DecodeList);
    f(a.AlertToneSet, b.AlertToneSet);
    f(a.AprsInfo, b.AprsInfo);
}

constexpr std::size_t kImportPartBytes =
    sizeof(Codeplug::ChannelList) + sizeof(Codeplug::ZoneList) + sizeof(Codeplug::ScanLists) +
    sizeof(Codeplug::GpsZoneList) + sizeof(Codeplug::RoamingChannelList) + sizeof(Codeplug::RoamingZoneList) +
    sizeof(Codeplug::RepeaterOffsetList) + sizeof(Codeplug::RadioIdList) + sizeof(Codeplug::ContactList) +
    sizeof(Codeplug::GroupCallList) + sizeof(Codeplug::EncryptCodeList) + sizeof(Codeplug::AesKeyList) +
    sizeof(Codeplug::RadioSet) + sizeof(Codeplug::Tone2DecodeList) + sizeof(Codeplug::AlertToneSet) +
    sizeof(Codeplug::AprsInfo);
// The parts no import reads or writes.
constexpr std::size_t kFileOnlyPartBytes = sizeof(Codeplug::AddressBook) + sizeof(Codeplug::SmsList1) +
                                           sizeof(Codeplug::SmsList2) + sizeof(Codeplug::SmsList3) +
                                           sizeof(Codeplug::PrefabSmsList) + sizeof(Codeplug::CallLogList1) +
                                           sizeof(Codeplug::CallLogList2) + sizeof(Codeplug::CallLogList3) +
                                           sizeof(Codeplug::RecordingList) + sizeof(Codeplug::RecordingDataList);
static_assert(kImportPartBytes + kFileOnlyPartBytes == sizeof(Codeplug),
              "a codeplug part is missing from the import's working copy or from the parts it leaves out");

}  // namespace

void CopyImportParts(const Codeplug& current, Codeplug& work) {
    ForEachImportPart(work, current, [](auto& to, const auto& from) { to = from; });
}

void SwapImportParts(Codeplug& current, Codeplug& work) noexcept {
    ForEachImportPart(current, work, [](auto& a, auto& b) {
        using Part = std::remove_reference_t<decltype(a)>;
        if constexpr (std::is_trivially_copyable_v<Part>) {
            // A part held in place (the settings, some 20 KB) is copied once instead of moved three
            // times; the working copy is assigned afresh before it is read again.
            a = b;
        } else {
            static_assert(std::is_nothrow_swappable_v<Part>);
            using std::swap;
            swap(a, b);
        }
    });
}
