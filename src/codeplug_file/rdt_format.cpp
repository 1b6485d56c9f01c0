#include "codeplug_file/rdt_format.h"

#include <type_traits>
#include <utility>

#include "codeplug_file/contact_stream.h"
#include "core/codeplug.h"
#include "core/record_layout.h"

namespace {

// The stored size of every slot of the list.
template <class List>
std::size_t Full() {
    using Record = std::remove_cvref_t<decltype(std::declval<List&>()[0])>;
    return List::size() * StoredSize<Record>();
}

// The recordings' part: each record with its data entry, and their data.
std::size_t RecordingsPart(std::size_t recordings, std::size_t recordingDataBytes) {
    return recordings * (StoredSize<RecordingRecord>() + kRdtRecordingEntryHeaderSize) + recordingDataBytes;
}

// Everything but the recordings' part, every partly stored list full.
std::size_t ComputeLimitWithoutRecordings() {
    using C = Codeplug;
    std::size_t total = kRdtListsOffset;  // mark, tag, settings record and counts
    total += Full<decltype(C::ChannelList)>() + Full<decltype(C::RadioIdList)>() + Full<decltype(C::ZoneList)>() +
             Full<decltype(C::ScanLists)>() + Full<decltype(C::AddressBook)>();
    total += 4 + kContactStreamCapacity;  // the stream's length, then the stream
    total += 3 * Full<decltype(C::CallLogList1)>() + 4 * Full<decltype(C::SmsList1)>();
    total += Full<decltype(C::GroupCallList)>();
    // The lists stored whole.
    total += Full<decltype(C::EncryptCodeList)>() + Full<decltype(C::RepeaterOffsetList)>() +
             Full<decltype(C::Tone2DecodeList)>() + StoredSize<decltype(C::AlertToneSet)>() +
             StoredSize<decltype(C::AprsInfo)>() + Full<decltype(C::AesKeyList)>() +
             Full<decltype(C::RoamingChannelList)>() + Full<decltype(C::RoamingZoneList)>();
    return total;
}

}  // namespace

std::size_t MaxRdtFileSize() { return RdtFileSizeLimit(kRecordingCapacity, kRdtRecordingDataLimit); }

std::size_t RdtFileSizeLimit(std::size_t recordings, std::size_t recordingDataBytes) {
    static const std::size_t withoutRecordings = ComputeLimitWithoutRecordings();
    return withoutRecordings + RecordingsPart(recordings, recordingDataBytes);
}
