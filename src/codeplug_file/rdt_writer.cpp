#include "codeplug_file/rdt_writer.h"

#include <type_traits>

#include "codeplug_file/entry_counts.h"
#include "codeplug_file/file_progress.h"
#include "codeplug_file/rdt_format.h"
#include "core/language.h"
#include "core/record_access.h"
#include "core/record_bytes.h"
#include "core/record_layout.h"
#include "core/recording_bytes.h"

namespace {

template <class Bytes>
void PutInt32(Bytes& out, int32_t value) {
    EncodeRecord(value, out);
}

// The used records in slot order, each carrying its slot number, which is where a reader puts
// it back. Only stored slots are visited: the blanks past them are never in use.
template <class Bytes, class List>
void PutUsedRecords(Bytes& out, const List& list, bool withProgress) {
    list.ForEachStored([&](std::size_t position, const auto& stored) {
        if (!IsPresent(stored)) return;
        auto record = stored;
        NumberOf(record) = static_cast<std::remove_cvref_t<decltype(NumberOf(record))>>(position + 1);
        EncodeRecord(record, out);
        if (withProgress) StepProgressItem();
    });
}

// Room for the recordings' part: each used record and its data entry. Only the data list is
// visited; an unused recording's data counts too, so the room is exact when only used recordings
// hold data, as after a load, and more otherwise.
std::size_t RecordingsRoom(const Codeplug& cp, std::size_t used) {
    std::size_t room = used * StoredSize<RecordingRecord>();
    cp.RecordingDataList.ForEachStored([&room](std::size_t, const RecordingBytes& d) { room += RecordingBytesSize(d); });
    // Used recordings past the stored data read as empty data.
    const std::size_t dataStored = cp.RecordingDataList.StoredSize();
    const std::size_t recordsStored = cp.RecordingList.StoredSize();
    if (recordsStored > dataStored) room += RecordingBytesSize(RecordingBytes{}) * (recordsStored - dataStored);
    return room;
}

// The used recordings in slot order, then the data entry of each in the same order: both parts in
// one pass over the lists, each entry written where it belongs in room made once.
template <class Bytes>
void PutRecordings(Bytes& out, const Codeplug& cp, std::size_t used, std::size_t room, bool withProgress) {
    const std::size_t start = out.size();
    out.resize(start + room);
    uint8_t* record = out.data() + start;
    uint8_t* data = record + used * StoredSize<RecordingRecord>();
    static const RecordingBytes noData{};  // what a data slot the list does not store reads as
    cp.RecordingList.ForEachStored([&](std::size_t position, const RecordingRecord& stored) {
        if (!IsPresent(stored)) return;
        RecordingRecord numbered = stored;
        NumberOf(numbered) = static_cast<int32_t>(position + 1);
        record_bytes_detail::Encode(numbered, record);
        const RecordingBytes* bytes = cp.RecordingDataList.FindStored(static_cast<long long>(position));
        data = PutRecordingBytesAt(bytes != nullptr ? *bytes : noData, data);
        if (withProgress) StepProgressItem();
    });
    out.resize(static_cast<std::size_t>(data - out.data()));
}

template <class Bytes, class List>
void PutWholeList(Bytes& out, const List& list) {
    for (const auto& record : list) EncodeRecord(record, out);
}

// Settings, counts and lists. False when the contacts cannot be packed.
template <class Bytes>
bool PutBody(Bytes& out, const Codeplug& cp, const EntryCountArray& counts,
             std::size_t recordingsRoom, ContactPacking packing, bool withProgress, bool comparing) {
    EncodeRecord(cp.RadioSet, out);
    if (withProgress) ResetFileProgress();
    for (const int32_t count : counts) {
        PutInt32(out, count);
        if (withProgress) AddProgressStage(count);
    }
    if (withProgress) ShowFileProgress(GetLanguageText(30601, "OTHER"));

    PutUsedRecords(out, cp.ChannelList, withProgress);
    PutUsedRecords(out, cp.RadioIdList, withProgress);
    PutUsedRecords(out, cp.ZoneList, withProgress);
    PutUsedRecords(out, cp.ScanLists, withProgress);
    PutUsedRecords(out, cp.AddressBook, withProgress);

    auto stream = PackContacts(cp.ContactList, packing);
    if (!stream) {
        if (!comparing) return false;
        // Contacts the file could not hold still have to compare: take their whole records.
        stream.emplace(1, uint8_t{0xFF});
        PutUsedRecords(*stream, cp.ContactList, false);
    }
    PutInt32(out, static_cast<int32_t>(stream->size()));
    out.insert(out.end(), stream->begin(), stream->end());
    if (withProgress) {
        for (int32_t i = 0; i < counts[kCountContacts]; ++i) StepProgressItem();
    }

    PutUsedRecords(out, cp.CallLogList1, withProgress);
    PutUsedRecords(out, cp.CallLogList2, withProgress);
    PutUsedRecords(out, cp.CallLogList3, withProgress);
    PutUsedRecords(out, cp.SmsList1, withProgress);
    PutUsedRecords(out, cp.SmsList2, withProgress);
    PutUsedRecords(out, cp.SmsList3, withProgress);
    PutUsedRecords(out, cp.PrefabSmsList, withProgress);
    // A recording and its data entry count one item together.
    PutRecordings(out, cp, static_cast<std::size_t>(counts[kCountRecordings]), recordingsRoom, withProgress);
    PutUsedRecords(out, cp.GroupCallList, withProgress);

    PutWholeList(out, cp.EncryptCodeList);
    PutWholeList(out, cp.RepeaterOffsetList);
    PutWholeList(out, cp.Tone2DecodeList);
    EncodeRecord(cp.AlertToneSet, out);
    EncodeRecord(cp.AprsInfo, out);
    PutWholeList(out, cp.AesKeyList);
    PutWholeList(out, cp.RoamingChannelList);
    PutWholeList(out, cp.RoamingZoneList);
    return true;
}

}  // namespace

ContactPacking PackingForTag(std::string_view tag) {
    return tag == kRdtTagGbk ? ContactPacking::Cp936 : ContactPacking::SevenBit;
}

std::optional<RdtFileBytes> BuildRdtFile(const Codeplug& snapshot, std::string_view tag, bool withProgress) {
    const EntryCountArray counts = CountUsedEntries(snapshot);
    const std::size_t recordingsRoom = RecordingsRoom(snapshot, static_cast<std::size_t>(counts[kCountRecordings]));
    RdtFileBytes out;
    out.reserve(RdtFileSizeLimit(0, 0) + recordingsRoom);
    out.insert(out.end(), kRdtVersionMark.begin(), kRdtVersionMark.end());
    EncodeRecord(FixedText<kRdtTagSize>(tag), out);
    const bool ok = PutBody(out, snapshot, counts, recordingsRoom, PackingForTag(tag), withProgress, false);
    if (withProgress) CloseFileProgress();
    if (!ok) return std::nullopt;
    return out;
}

std::vector<uint8_t> BuildComparableRdtBody(const Codeplug& cp) {
    const EntryCountArray counts = CountUsedEntries(cp);
    const std::size_t recordingsRoom = RecordingsRoom(cp, static_cast<std::size_t>(counts[kCountRecordings]));
    std::vector<uint8_t> out;
    out.reserve(RdtFileSizeLimit(0, 0) + recordingsRoom);
    PutBody(out, cp, counts, recordingsRoom, ContactPacking::Cp936, false, true);
    return out;
}
