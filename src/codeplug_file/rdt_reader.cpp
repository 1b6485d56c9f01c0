#include "codeplug_file/rdt_reader.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "codeplug_file/contact_stream.h"
#include "codeplug_file/entry_counts.h"
#include "codeplug_file/file_progress.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_writer.h"
#include "core/band.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/list_checks.h"
#include "core/record_access.h"
#include "core/record_bytes.h"
#include "core/record_layout.h"
#include "core/ui_host.h"

namespace {

// A cursor over the file's bytes that never reads past their end.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::span<const uint8_t>> Take(std::size_t count) {
        if (bytes_.size() - offset_ < count) return std::nullopt;
        const auto part = bytes_.subspan(offset_, count);
        offset_ += count;
        return part;
    }

    template <class T>
    bool Read(T& value) {
        const auto part = Take(StoredSize<T>());
        return part && DecodeRecord(*part, value);
    }

    std::optional<int32_t> Int32() {
        int32_t value = 0;
        return Read(value) ? std::optional<int32_t>(value) : std::nullopt;
    }

    // The bytes not read yet, for a reader that takes many entries of its own sizes and then
    // moves past what it took with Skip.
    std::span<const uint8_t> Rest() const { return bytes_.subspan(offset_); }
    void Skip(std::size_t count) { offset_ += std::min(count, bytes_.size() - offset_); }

    std::optional<int16_t> Int16() {
        int16_t value = 0;
        return Read(value) ? std::optional<int16_t>(value) : std::nullopt;
    }

private:
    std::span<const uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// A "GBK" file cannot be shown on an old system whose locale is not Chinese.
bool RefusesGbk(std::string_view tag) {
    return SysLcidText != "404" && SysLcidText != "804" && OsMajor < 6 && tag == kRdtTagGbk;
}

RdtReadResult ReadHeader(ByteCursor& cursor, RadioSetData& settings) {
    RdtReadResult result;
    const auto mark = cursor.Take(kRdtMarkSize);
    if (!mark || std::string_view(reinterpret_cast<const char*>(mark->data()), mark->size()) != kRdtVersionMark) {
        result.status = RdtReadStatus::VersionError;
        return result;
    }
    FixedText<kRdtTagSize> tag;
    if (!cursor.Read(tag)) return result;
    result.languageTag = tag.text();
    if (RefusesGbk(result.languageTag)) {
        result.status = RdtReadStatus::LanguageRefused;
        return result;
    }
    if (!cursor.Read(settings)) return result;
    result.status = RdtReadStatus::Ok;
    return result;
}

// Reads `count` entries into the first slots of the list with read(position, slot), which gives a
// slot its whole value. The slots the list stores are read over; the rest are stored as they are
// read, with no blank stored first. False when a read fails: the list is then partly read and its
// later slots are left as made, to be thrown away with it.
template <class List, class Read>
bool ReadIntoFirstSlots(List& list, std::size_t count, Read read) {
    using Slot = std::remove_cvref_t<decltype(list[0])>;
    bool ok = list.FillFirst(std::min(count, list.StoredSize()), read);
    if constexpr (requires { list.StoreMade(count, [](std::size_t) { return Slot{}; }); }) {
        if (ok) {
            list.StoreMade(count, [&](std::size_t position) {
                Slot record;
                ok = ok && read(position, record);
                return record;
            });
        }
    }
    return ok;
}

// Reads `count` records into the first slots of the list. The bytes of all of them are checked at
// once, before any is read: a full list of recordings has 50,000. `placed` tells whether each record
// named its own slot or none; each that did is numbered for its slot, as normalising would number it
// (a record naming another slot moves there, and what it names is kept for that).
template <class List>
bool ReadFirstSlots(ByteCursor& cursor, List& list, int32_t count, bool withProgress, bool& placed) {
    placed = count == 0;
    if (count <= 0) return count == 0;
    if (!List::Contains(count - 1)) return false;
    using Record = std::remove_cvref_t<decltype(list[0])>;
    const auto bytes = cursor.Take(static_cast<std::size_t>(count) * StoredSize<Record>());
    if (!bytes) return false;
    const uint8_t* const first = bytes->data();
    const std::size_t recordSize = StoredSize<Record>();
    bool inPlace = true;
    const bool ok = ReadIntoFirstSlots(list, static_cast<std::size_t>(count),
                                       [first, recordSize, &inPlace, withProgress](std::size_t position, Record& slot) {
        // Found from the position, so no record waits for the one before it to move a cursor on.
        const uint8_t* field = first + position * recordSize;
        record_bytes_detail::Decode(field, slot);
        // Checked while the record is at hand: normalising would otherwise pass over all of them again.
        auto& number = NumberOf(slot);
        if (number <= 0 || static_cast<std::size_t>(number) == position + 1) {
            number = static_cast<std::remove_cvref_t<decltype(number)>>(position + 1);
        } else {
            inPlace = false;
        }
        if (withProgress) StepProgressItem();
        return true;
    });
    placed = ok && inPlace;
    return ok;
}

// A slot a sparse list does not store keeps reading as its blank when the file holds just that.
template <class List>
bool ReadWholeList(ByteCursor& cursor, List& list) {
    for (std::size_t k = 0; k < List::size(); ++k) {
        const auto& current = std::as_const(list)[k];
        std::remove_cvref_t<decltype(current)> record = current;
        if (!cursor.Read(record)) return false;
        if (k < list.StoredSize() || !(record == current)) list[k] = std::move(record);
    }
    return true;
}

// Reads one data entry at `at`, short of `end`, and moves `at` past it. `budget`: what the
// recordings' data limit leaves for this and the later recordings. The fields are taken straight
// from the bytes: a full list has 50,000 of these entries.
bool ReadRecordingBytes(const uint8_t*& at, const uint8_t* end, RecordingBytes& data, std::size_t& budget) {
    using record_bytes_detail::GetLittleEndian;
    if (end - at < 4) return false;
    const auto dimensions = static_cast<int16_t>(GetLittleEndian<uint16_t>(at + 2));
    data.Loaded = static_cast<int16_t>(GetLittleEndian<uint16_t>(at));
    at += 4;
    if (dimensions == 0) {
        data.Data.clear();
        return true;
    }
    if (dimensions != 1 || end - at < 8) return false;
    const auto count = static_cast<int32_t>(GetLittleEndian<uint32_t>(at));
    at += 8;
    if (count < 0 || static_cast<std::size_t>(count) > budget || end - at < count) return false;
    budget -= static_cast<std::size_t>(count);
    if (end - at >= static_cast<std::ptrdiff_t>(SmallBytes::kInline)) {
        data.Data.assignFromLonger(at, static_cast<std::size_t>(count));
    } else {
        data.Data.assign(at, at + count);
    }
    at += count;
    return true;
}

// Reads the data entries of the first `count` recordings.
bool ReadRecordingData(ByteCursor& cursor, RecordingDataSlots& list, std::size_t count) {
    const auto rest = cursor.Rest();
    const uint8_t* at = rest.data();
    const uint8_t* const end = at + rest.size();
    std::size_t budget = kRdtRecordingDataLimit;
    const bool ok = ReadIntoFirstSlots(list, count, [&](std::size_t, RecordingBytes& data) {
        // A copy the compiler keeps in a register through the entry.
        const uint8_t* field = at;
        const bool read = ReadRecordingBytes(field, end, data, budget);
        at = field;
        return read;
    });
    cursor.Skip(static_cast<std::size_t>(at - rest.data()));
    return ok;
}

// Swaps a codeplug's recordings out for empty lists while it lives, and back when it ends.
class RecordingsSetAside {
public:
    explicit RecordingsSetAside(Codeplug& cp) : cp_(cp) { Swap(); }
    RecordingsSetAside(const RecordingsSetAside&) = delete;
    RecordingsSetAside& operator=(const RecordingsSetAside&) = delete;
    ~RecordingsSetAside() { Swap(); }

private:
    void Swap() noexcept {
        cp_.RecordingList.swap(list_);
        cp_.RecordingDataList.swap(data_);
    }

    Codeplug& cp_;
    RecordingSlots list_;
    RecordingDataSlots data_;
};

// The recording slots from `first` on as `from` holds them; the file's own fill the slots before.
void TakeRecordingsFrom(const Codeplug& from, std::size_t first, Codeplug& staging) {
    from.RecordingList.ForEachStoredFrom(
        first, [&](std::size_t k, const RecordingRecord& record) { staging.RecordingList[k] = record; });
    from.RecordingDataList.ForEachStoredFrom(
        first, [&](std::size_t k, const RecordingBytes& data) { staging.RecordingDataList[k] = data; });
}

// `recordingsFrom`: where the recordings the staging copy started without are, or nullptr when it
// holds its own.
RdtReadResult ReadCodeplug(std::span<const uint8_t> bytes, Codeplug& staging, const Codeplug* recordingsFrom,
                           bool checkModel, bool withProgress);

}  // namespace

int CheckFileModel(std::string_view model, std::string_view dataVersion) {
    if (CutNullStr(model) != kRdtModelName) return 1;
    if (CutNullStr(dataVersion) != kRdtDataVersion) return 2;
    return 0;
}

RdtReadResult ReadRdtSettings(std::span<const uint8_t> bytes, RadioSetData& settings) {
    ByteCursor cursor(bytes);
    return ReadHeader(cursor, settings);
}

RdtReadResult ReadRdtCodeplug(std::span<const uint8_t> bytes, Codeplug& staging, bool checkModel, bool withProgress) {
    return ReadCodeplug(bytes, staging, nullptr, checkModel, withProgress);
}

RdtLoad ReadRdtOverSnapshot(std::span<const uint8_t> bytes, Codeplug& snapshot, bool checkModel, bool withProgress) {
    std::unique_ptr<Codeplug> staging;
    {
        const RecordingsSetAside aside(snapshot);
        staging = std::make_unique<Codeplug>(snapshot);
    }
    RdtLoad load;
    load.result = ReadCodeplug(bytes, *staging, &snapshot, checkModel, withProgress);
    if (load.result.status == RdtReadStatus::Ok) load.codeplug = std::move(staging);
    return load;
}

namespace {

RdtReadResult ReadCodeplug(std::span<const uint8_t> bytes, Codeplug& staging, const Codeplug* recordingsFrom,
                           bool checkModel, bool withProgress) {
    ByteCursor cursor(bytes);
    RdtReadResult result = ReadHeader(cursor, staging.RadioSet);
    if (result.status != RdtReadStatus::Ok) return result;
    result.status = RdtReadStatus::Broken;
    if (checkModel && CheckFileModel(staging.RadioSet.ModelName.text(), staging.RadioSet.DataVersion.text()) != 0) {
        result.status = RdtReadStatus::ModelMismatch;
        return result;
    }

    EntryCountArray counts{};
    PlacedArray placed{};
    for (auto& count : counts) {
        const auto value = cursor.Int32();
        if (!value) return result;
        count = *value;
    }
    for (int index = 0; index < static_cast<int>(counts.size()); ++index) {
        const int32_t capacity = EntryCountCapacity(index);
        const int32_t count = counts[static_cast<std::size_t>(index)];
        if (capacity >= 0 && (count < 0 || count > capacity)) return result;
    }

    struct ProgressScope {
        bool on;
        ~ProgressScope() {
            if (on) CloseFileProgress();
        }
    } progressScope{withProgress};
    if (withProgress) {
        ResetFileProgress();
        for (const int32_t count : counts) AddProgressStage(count);
        ShowFileProgress(GetLanguageText(30600, "OTHER"));
    }

    if (!ReadFirstSlots(cursor, staging.ChannelList, counts[kCountChannels], withProgress, placed[kCountChannels]) ||
        !ReadFirstSlots(cursor, staging.RadioIdList, counts[kCountRadioIds], withProgress, placed[kCountRadioIds]) ||
        !ReadFirstSlots(cursor, staging.ZoneList, counts[kCountZones], withProgress, placed[kCountZones]) ||
        !ReadFirstSlots(cursor, staging.ScanLists, counts[kCountScanLists], withProgress, placed[kCountScanLists]) ||
        !ReadFirstSlots(cursor, staging.AddressBook, counts[kCountAddressBook], withProgress, placed[kCountAddressBook])) {
        return result;
    }

    const auto streamLength = cursor.Int32();
    if (!streamLength || *streamLength < 1 || *streamLength > static_cast<int32_t>(kContactStreamCapacity)) {
        return result;
    }
    const auto stream = cursor.Take(static_cast<std::size_t>(*streamLength));
    if (!stream) return result;
    const auto unpacked =
        UnpackContacts(*stream, counts[kCountContacts], PackingForTag(result.languageTag), staging.ContactList);
    if (unpacked == UnpackStatus::Overrun) return result;
    result.contactsEndedEarly = unpacked == UnpackStatus::EndedEarly;
    if (withProgress) {
        for (int32_t i = 0; i < counts[kCountContacts]; ++i) StepProgressItem();
    }

    if (!ReadFirstSlots(cursor, staging.CallLogList1, counts[kCountCallLog1], withProgress, placed[kCountCallLog1]) ||
        !ReadFirstSlots(cursor, staging.CallLogList2, counts[kCountCallLog2], withProgress, placed[kCountCallLog2]) ||
        !ReadFirstSlots(cursor, staging.CallLogList3, counts[kCountCallLog3], withProgress, placed[kCountCallLog3]) ||
        !ReadFirstSlots(cursor, staging.SmsList1, counts[kCountSms1], withProgress, placed[kCountSms1]) ||
        !ReadFirstSlots(cursor, staging.SmsList2, counts[kCountSms2], withProgress, placed[kCountSms2]) ||
        !ReadFirstSlots(cursor, staging.SmsList3, counts[kCountSms3], withProgress, placed[kCountSms3]) ||
        !ReadFirstSlots(cursor, staging.PrefabSmsList, counts[kCountPrefabSms], withProgress, placed[kCountPrefabSms]) ||
        !ReadFirstSlots(cursor, staging.RecordingList, counts[kCountRecordings], withProgress, placed[kCountRecordings])) {
        return result;
    }
    if (!ReadRecordingData(cursor, staging.RecordingDataList, static_cast<std::size_t>(counts[kCountRecordings]))) {
        return result;
    }
    if (recordingsFrom != nullptr) {
        TakeRecordingsFrom(*recordingsFrom, static_cast<std::size_t>(counts[kCountRecordings]), staging);
    }
    if (!ReadFirstSlots(cursor, staging.GroupCallList, counts[kCountGroupCalls], withProgress, placed[kCountGroupCalls])) return result;

    if (!ReadWholeList(cursor, staging.EncryptCodeList) || !ReadWholeList(cursor, staging.RepeaterOffsetList) ||
        !ReadWholeList(cursor, staging.Tone2DecodeList) || !cursor.Read(staging.AlertToneSet) ||
        !cursor.Read(staging.AprsInfo) || !ReadWholeList(cursor, staging.AesKeyList) ||
        !ReadWholeList(cursor, staging.RoamingChannelList) || !ReadWholeList(cursor, staging.RoamingZoneList)) {
        return result;
    }
    // Whatever follows the roaming zones is not ours to read.

    if (!NormaliseListsAfterLoad(staging, counts, placed)) return result;
    if (!IsKnownBandCode(staging.RadioSet.BandCode)) {
        result.status = RdtReadStatus::BandError;
        return result;
    }
    CheckListLinks(staging);
    result.status = RdtReadStatus::Ok;
    return result;
}

}  // namespace
