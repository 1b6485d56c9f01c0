#include "codeplug_file/rdt_writer.h"

#include <type_traits>

#include "codeplug_file/entry_counts.h"
#include "codeplug_file/file_progress.h"
#include "codeplug_file/rdt_format.h"
#include "core/language.h"
#include "core/record_access.h"
#include "core/record_bytes.h"
#include "core/recording_bytes.h"

namespace {

void PutInt32(std::vector<uint8_t>& out, int32_t value) { EncodeRecord(value, out); }

// The used records in slot order, each carrying its slot number, which is where a reader puts
// it back. Only stored slots are visited: the blanks past them are never in use.
template <class List>
void PutUsedRecords(std::vector<uint8_t>& out, const List& list, bool withProgress) {
    list.ForEachStored([&](std::size_t position, const auto& stored) {
        if (!IsPresent(stored)) return;
        auto record = stored;
        NumberOf(record) = static_cast<std::remove_cvref_t<decltype(NumberOf(record))>>(position + 1);
        EncodeRecord(record, out);
        if (withProgress) StepProgressItem();
    });
}

// An empty output with room for the whole file, made once: the recordings and their data are the
// most of a full file.
std::vector<uint8_t> OutputFor(const Codeplug& cp, const EntryCountArray& counts) {
    std::size_t dataBytes = 0;
    cp.RecordingDataList.ForEachStored([&](std::size_t, const RecordingBytes& d) { dataBytes += d.Data.size(); });
    std::vector<uint8_t> out;
    out.reserve(RdtFileSizeLimit(static_cast<std::size_t>(counts[kCountRecordings]), dataBytes));
    return out;
}

template <class List>
void PutWholeList(std::vector<uint8_t>& out, const List& list) {
    for (const auto& record : list) EncodeRecord(record, out);
}

// Settings, counts and lists. False when the contacts cannot be packed.
bool PutBody(std::vector<uint8_t>& out, const Codeplug& cp, const EntryCountArray& counts, ContactPacking packing,
             bool withProgress, bool comparing) {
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
    PutUsedRecords(out, cp.RecordingList, withProgress);
    cp.RecordingList.ForEachStored([&](std::size_t position, const RecordingRecord& recording) {
        if (IsPresent(recording)) PutRecordingBytes(out, cp.RecordingDataList[position]);
    });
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

std::optional<std::vector<uint8_t>> BuildRdtFile(const Codeplug& snapshot, std::string_view tag, bool withProgress) {
    const EntryCountArray counts = CountUsedEntries(snapshot);
    std::vector<uint8_t> out = OutputFor(snapshot, counts);
    out.insert(out.end(), kRdtVersionMark.begin(), kRdtVersionMark.end());
    EncodeRecord(FixedText<kRdtTagSize>(tag), out);
    const bool ok = PutBody(out, snapshot, counts, PackingForTag(tag), withProgress, false);
    if (withProgress) CloseFileProgress();
    if (!ok) return std::nullopt;
    return out;
}

std::vector<uint8_t> BuildComparableRdtBody(const Codeplug& cp) {
    const EntryCountArray counts = CountUsedEntries(cp);
    std::vector<uint8_t> out = OutputFor(cp, counts);
    PutBody(out, cp, counts, ContactPacking::Cp936, false, true);
    return out;
}
