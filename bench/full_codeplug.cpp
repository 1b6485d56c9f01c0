#include "full_codeplug.h"

#include <unistd.h>

#include <algorithm>
#include <string>

#include "core/record_access.h"

#include "support/sample_codeplug.h"

std::unique_ptr<Codeplug> MakeFullCodeplug() {
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    cp->RadioSet.ModelName = "VR70M";
    cp->RadioSet.DataVersion = "V110";
    // Both frequencies of every channel inside the band, so that an import takes every channel back.
    for (std::size_t i = 0; i < kChannelCapacity; ++i) cp->ChannelList[i].RX_Fre = 410.0 + static_cast<double>(i) * 0.0125;
    auto& tone5 = cp->RadioSet.Tone5.Codes;
    for (int i = tone5.kFirst; i <= tone5.kLast; ++i) {
        auto& code = tone5[i];
        code.ID = static_cast<int16_t>(i);
        code.Valid = 1;
        code.ToneCount = 5;
        code.ToneLong = 70;
        code.Tones = std::to_string(10000 + i * 7 % 89999).substr(0, 5);
        code.ToneShow = "5Tone" + std::to_string(i);
    }
    auto& tone2 = cp->RadioSet.Tone2.EncodeList;
    for (int i = tone2.kFirst; i <= tone2.kLast; ++i) {
        tone2[i].ID = static_cast<int16_t>(i);
        tone2[i].Valid = 1;
        tone2[i].FirstTone = 300.0 + 10.0 * i;
        tone2[i].SecondTone = 1000.0 + 10.0 * i;
        tone2[i].ToneShow = "2Tone" + std::to_string(i);
    }
    for (std::size_t i = 0; i < cp->Tone2DecodeList.size(); ++i) {
        auto& decode = cp->Tone2DecodeList[i];
        decode.ID = static_cast<int16_t>(i);
        decode.Valid = 1;
        decode.SecondTone = 2000.5 + static_cast<double>(i);
        decode.ToneShow = "Dec" + std::to_string(i);
    }
    auto& dtmf = cp->RadioSet.DTMF.DTMFCodes;
    for (std::size_t i = 0; i < dtmf.size(); ++i) {
        dtmf[i].Code = std::to_string(1000000 + i * 13);
        dtmf[i].Length = 7;
    }
    auto& status = cp->RadioSet.OneKey.StatusList;
    for (std::size_t i = 0; i < status.size(); ++i) {
        status[i].Valid = 1;
        status[i].ID = static_cast<int16_t>(i + 1);
        status[i].Content = "状态 status " + std::to_string(i + 1);
    }
    for (std::size_t i = 0; i < kRecordingCapacity; ++i) {
        auto& recording = cp->RecordingList[i];
        recording.ID = static_cast<int32_t>(i + 1);
        recording.Valid = 1;
        recording.RecNumber = static_cast<int32_t>(i + 1);
        recording.DataLen = 16;
        recording.Duration = 1;
        cp->RecordingDataList[i].Loaded = 1;
        cp->RecordingDataList[i].Data.assign(16, static_cast<uint8_t>(i));
    }
    return cp;
}

namespace {

// The lists a list set carries record by record.
template <class V>
void ForEachListSetList(Codeplug& cp, V&& v) {
    v(cp.ChannelList), v(cp.ZoneList), v(cp.ScanLists), v(cp.RoamingChannelList), v(cp.RoamingZoneList);
    v(cp.RadioIdList), v(cp.ContactList), v(cp.GroupCallList), v(cp.PrefabSmsList);
}

}  // namespace

void KeepFirstPercent(Codeplug& cp, int percent) {
    const auto keepOf = [percent](std::size_t size) {
        return std::max<std::size_t>(1, size * static_cast<std::size_t>(percent) / 100);
    };
    ForEachListSetList(cp, [&keepOf](auto& list) {
        for (std::size_t i = keepOf(list.size()); i < list.size(); ++i) ValidOf(list[i]) = 0;
    });
    auto& tone5 = cp.RadioSet.Tone5.Codes;
    for (std::size_t i = keepOf(tone5.items.size()); i < tone5.items.size(); ++i) tone5.items[i].Valid = 0;
    auto& tone2 = cp.RadioSet.Tone2.EncodeList;
    for (std::size_t i = keepOf(tone2.items.size()); i < tone2.items.size(); ++i) tone2.items[i].Valid = 0;
    auto& dtmf = cp.RadioSet.DTMF.DTMFCodes;
    for (std::size_t i = keepOf(dtmf.size()); i < dtmf.size(); ++i) dtmf[i].Length = 0;
    auto& status = cp.RadioSet.OneKey.StatusList;
    for (std::size_t i = keepOf(status.size()); i < status.size(); ++i) status[i].Valid = 0;
}

int CountListSetRecords(Codeplug& cp) {
    int count = 0;
    ForEachListSetList(cp, [&count](const auto& list) {
        for (const auto& record : list) count += IsPresent(record) ? 1 : 0;
    });
    // A set carries no preset messages, and its roaming channels are not read back.
    for (const auto& message : cp.PrefabSmsList) count -= IsPresent(message) ? 1 : 0;
    for (const auto& channel : cp.RoamingChannelList) count -= IsPresent(channel) ? 1 : 0;
    for (const auto& code : cp.RadioSet.Tone5.Codes.items) count += code.Valid > 0 ? 1 : 0;
    for (const auto& entry : cp.RadioSet.Tone2.EncodeList.items) count += entry.Valid > 0 ? 1 : 0;
    for (const auto& code : cp.RadioSet.DTMF.DTMFCodes) count += code.Length > 0 ? 1 : 0;
    for (const auto& status : cp.RadioSet.OneKey.StatusList) count += status.Valid > 0 ? 1 : 0;
    // The tables a set always carries whole: quick calls, one-touch keys, APRS, position-based zones.
    count += static_cast<int>(cp.RadioSet.OneKey.QuickCalls.size() + cp.RadioSet.OneKey.OneKeyList.size() + 1 +
                              cp.GpsZoneList.size());
    return count;
}

std::filesystem::path BenchFolder(std::string_view name) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path memory = "/dev/shm";
    const fs::path base = fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
    // The process number keeps benchmarks run at once (from two checkouts) out of each other's files.
    const fs::path folder = base / (std::string(name) + "_" + std::to_string(getpid()));
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    return folder;
}
