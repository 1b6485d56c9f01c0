#include "codeplug_file/rdt_writer.h"

#include <algorithm>
#include <optional>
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
// it back. Only stored slots are visited: the blanks past them are never in use. Gives the count
// written, which the counts block before the lists takes.
template <class Bytes, class List>
int32_t PutUsedRecords(Bytes& out, const List& list, bool withProgress) {
    int32_t used = 0;
    list.ForEachStored([&](std::size_t position, const auto& stored) {
        if (!IsPresent(stored)) return;
        auto record = stored;
        NumberOf(record) = static_cast<std::remove_cvref_t<decltype(NumberOf(record))>>(position + 1);
        EncodeRecord(record, out);
        ++used;
        if (withProgress) StepProgressItem();
    });
    return used;
}

template <class List>
int32_t CountPresent(const List& list) {
    int32_t used = 0;
    list.ForEachStored([&used](std::size_t, const auto& record) { used += IsPresent(record) ? 1 : 0; });
    return used;
}

// The used recordings in slot order, then the data entry of each in the same order: both parts in
// one pass over both lists, with nothing counted or sized first (a full list has 50,000 of each,
// and every pass over them is a pass over megabytes). The data entries go after room for `slots`
// records, which is at least as many as are used; when fewer are used the data move down to meet
// them. The room grows as data come that do not fit. Gives the count of recordings written.
template <class Bytes>
int32_t PutRecordings(Bytes& out, const Codeplug& cp, std::size_t slots, bool withProgress) {
    const std::size_t recordSize = StoredSize<RecordingRecord>();
    const std::size_t start = out.size();
    out.resize(start + slots * (recordSize + kRdtRecordingEntryHeaderSize + SmallBytes::kInline) + kRecordingBytesSlack);
    uint8_t* record = out.data() + start;
    uint8_t* data = record + slots * recordSize;
    uint8_t* room = out.data() + out.size();
    int32_t used = 0;
    static const RecordingBytes noData{};  // what a data slot the list does not store reads as
    cp.RecordingList.ForEachStored([&](std::size_t position, const RecordingRecord& stored) {
        if (!IsPresent(stored)) return;
        RecordingRecord numbered = stored;
        NumberOf(numbered) = static_cast<int32_t>(position + 1);
        record_bytes_detail::Encode(numbered, record);
        const RecordingBytes* found = cp.RecordingDataList.FindStored(static_cast<long long>(position));
        const RecordingBytes& bytes = found != nullptr ? *found : noData;
        const std::size_t size = RecordingBytesSize(bytes);
        if (static_cast<std::size_t>(room - data) < size + kRecordingBytesSlack) {
            const std::size_t recordAt = static_cast<std::size_t>(record - out.data());
            const std::size_t dataAt = static_cast<std::size_t>(data - out.data());
            out.resize(std::max(2 * out.size(), dataAt + size + kRecordingBytesSlack));
            record = out.data() + recordAt;
            data = out.data() + dataAt;
            room = out.data() + out.size();
        }
        data = PutRecordingBytesWithSlackAt(bytes, data);
        ++used;
        if (withProgress) StepProgressItem();
    });
    uint8_t* const dataStart = out.data() + start + slots * recordSize;
    if (record != dataStart) data = std::copy(dataStart, data, record);
    out.resize(static_cast<std::size_t>(data - out.data()));
    return used;
}

template <class Bytes, class List>
void PutWholeList(Bytes& out, const List& list) {
    for (const auto& record : list) EncodeRecord(record, out);
}

// Settings, counts and lists. False when the contacts cannot be packed. `counted`: the counts
// worked out before, which the progress needs to show its stages first; nullptr without progress.
// Either way the counts block is filled in from what the lists' passes wrote.
template <class Bytes>
bool PutBody(Bytes& out, const Codeplug& cp, const EntryCountArray* counted, ContactPacking packing,
             bool withProgress, bool comparing) {
    EncodeRecord(cp.RadioSet, out);
    const std::size_t countsAt = out.size();
    out.resize(countsAt + 4 * kRdtCountCount);
    if (withProgress) {
        ResetFileProgress();
        for (const int32_t count : *counted) AddProgressStage(count);
        ShowFileProgress(GetLanguageText(30601, "OTHER"));
    }

    EntryCountArray counts{};
    counts[kCountChannels] = PutUsedRecords(out, cp.ChannelList, withProgress);
    counts[kCountRadioIds] = PutUsedRecords(out, cp.RadioIdList, withProgress);
    counts[kCountZones] = PutUsedRecords(out, cp.ZoneList, withProgress);
    counts[kCountScanLists] = PutUsedRecords(out, cp.ScanLists, withProgress);
    counts[kCountAddressBook] = PutUsedRecords(out, cp.AddressBook, withProgress);

    auto stream = PackContacts(cp.ContactList, packing);
    if (!stream) {
        if (!comparing) return false;
        // Contacts the file could not hold still have to compare: take their whole records.
        stream.emplace(1, uint8_t{0xFF});
        PutUsedRecords(*stream, cp.ContactList, false);
    }
    counts[kCountContacts] = CountPresent(cp.ContactList);
    PutInt32(out, static_cast<int32_t>(stream->size()));
    out.insert(out.end(), stream->begin(), stream->end());
    if (withProgress) {
        for (int32_t i = 0; i < counts[kCountContacts]; ++i) StepProgressItem();
    }

    counts[kCountCallLog1] = PutUsedRecords(out, cp.CallLogList1, withProgress);
    counts[kCountCallLog2] = PutUsedRecords(out, cp.CallLogList2, withProgress);
    counts[kCountCallLog3] = PutUsedRecords(out, cp.CallLogList3, withProgress);
    counts[kCountSms1] = PutUsedRecords(out, cp.SmsList1, withProgress);
    counts[kCountSms2] = PutUsedRecords(out, cp.SmsList2, withProgress);
    counts[kCountSms3] = PutUsedRecords(out, cp.SmsList3, withProgress);
    counts[kCountPrefabSms] = PutUsedRecords(out, cp.PrefabSmsList, withProgress);
    // A recording and its data entry count one item together.
    const std::size_t recordingSlots = counted != nullptr ? static_cast<std::size_t>((*counted)[kCountRecordings])
                                                          : cp.RecordingList.StoredSize();
    counts[kCountRecordings] = PutRecordings(out, cp, recordingSlots, withProgress);
    counts[kCountGroupCalls] = PutUsedRecords(out, cp.GroupCallList, withProgress);

    PutWholeList(out, cp.EncryptCodeList);
    PutWholeList(out, cp.RepeaterOffsetList);
    PutWholeList(out, cp.Tone2DecodeList);
    EncodeRecord(cp.AlertToneSet, out);
    EncodeRecord(cp.AprsInfo, out);
    PutWholeList(out, cp.AesKeyList);
    PutWholeList(out, cp.RoamingChannelList);
    PutWholeList(out, cp.RoamingZoneList);

    uint8_t* at = out.data() + countsAt;
    for (const int32_t count : counts) record_bytes_detail::PutLittleEndian(static_cast<uint32_t>(count), at);
    return true;
}

// Room for the whole file when every recording's data is kept inline, as short data are: a
// recording with longer data makes the room grow as it is written.
std::size_t FileRoom(const Codeplug& cp) {
    const std::size_t recordings = cp.RecordingList.StoredSize();
    return RdtFileSizeLimit(recordings, recordings * SmallBytes::kInline) + kRecordingBytesSlack;
}

}  // namespace

ContactPacking PackingForTag(std::string_view tag) {
    return tag == kRdtTagGbk ? ContactPacking::Cp936 : ContactPacking::SevenBit;
}

std::optional<RdtFileBytes> BuildRdtFile(const Codeplug& snapshot, std::string_view tag, bool withProgress) {
    // The progress shows its stages before the first item: only then are the entries counted first.
    std::optional<EntryCountArray> counted;
    if (withProgress) counted = CountUsedEntries(snapshot);
    RdtFileBytes out;
    out.reserve(FileRoom(snapshot));
    out.insert(out.end(), kRdtVersionMark.begin(), kRdtVersionMark.end());
    EncodeRecord(FixedText<kRdtTagSize>(tag), out);
    const bool ok = PutBody(out, snapshot, counted ? &*counted : nullptr, PackingForTag(tag), withProgress, false);
    if (withProgress) CloseFileProgress();
    if (!ok) return std::nullopt;
    return out;
}

std::vector<uint8_t> BuildComparableRdtBody(const Codeplug& cp) {
    std::vector<uint8_t> out;
    out.reserve(FileRoom(cp));
    PutBody(out, cp, nullptr, ContactPacking::Cp936, false, true);
    return out;
}
