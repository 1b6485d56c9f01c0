#include "core/default_channel.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/file_failure_message.h"
#include "core/freq_codec.h"
#include "core/language.h"
#include "core/list_kinds.h"
#include "core/number_text.h"
#include "core/record_bytes.h"
#include "core/settings_file_reports.h"
#include "core/unique_names.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/profile.h"

ChannelData DefaultChannel;
bool DefaultChMode = false;

namespace {

// The frequency text through the band check, read back as a number.
double CheckedFreq(const std::string& text, double defaultMhz) {
    const std::string checked = FormatFreqText(text, defaultMhz, false);
    return ParseNumber(checked).value_or(defaultMhz);
}

}  // namespace

double BandSlotMiddle(int slot) {
    const std::size_t s = slot == 1 ? 1 : 0;
    return (RxLowLimit[s] + RxHighLimit[s]) / 2;
}

void SetDefaultChannelTemplate(ChannelData& channel) {
    channel.RX_Fre = BandSlotMiddle(0);
    channel.Dup = 0;
    channel.Offset_Fre = 0;
    channel.Name = "CH001";
    channel.Type = 1;  // digital
    channel.Power = 2;
    channel.WN = 0;
    channel.Invert = 0;
    channel.OVIE = 0;
    channel.OacsuSet = 0;
    channel.TalkAround = 0;
    channel.Dec_Type = 0;
    channel.Dec_CTCSS = 0;
    channel.Dec_DCS = 17;
    channel.Enc_Type = 0;
    channel.Enc_CTCSS = 0;
    channel.Enc_DCS = 17;
    channel.Define_CTCSS = 2511;  // 251.1 Hz
    channel.Call_ID = 0;
    channel.Own_ID = 0;
    channel.Ptt_ID = 0;
    channel.RepLock = 0;
    channel.SQLCON = 0;
    channel.GroupID = 0;
    channel.RPGA = 0;
    channel.RPGRCODE_2T = 0;
    channel.RPGRCODE_5T = 0;
    channel.DTMFCode = 0;
    channel.CC = 1;
    channel.Slot = 0;
    channel.TDMA = 0;
    channel.TRUNK = 0;
    channel.BS_Mode = 0;
    channel.EMG_Key = 0;
    channel.Alone = 0;
    channel.EMG_Kind = 0;
    channel.GPS_Report = 0;
    channel.AprsUpDateKind = 0;
    channel.AnaAprsUpDate = 0;
    channel.DigiAprsUpDate = 0;
    channel.DigiAprsUpNum = 0;
    channel.ScanListSlot.fill(255);
    channel.ExtraFlag[0] = 0;
    channel.ExtraFlag[1] = 0;
    channel.ExtraFlag[2] = 13;
    channel.Valid = 1;
}

void NormaliseDefaultChannel(ChannelData& channel) {
    const double middle = BandSlotMiddle(0);
    // The texts are the ones the channel grid shows; one that is not a number ("") takes the default.
    const double receive = CheckedFreq(FormatFreq(channel.RX_Fre), middle);
    channel.RX_Fre = receive;
    const double transmit = CheckedFreq(GetTxFreqText(channel.RX_Fre, channel.Dup, channel.Offset_Fre), channel.RX_Fre);
    if (transmit > receive) {
        channel.Offset_Fre = transmit - receive;
        channel.Dup = 1;
    } else if (transmit == receive) {
        channel.Offset_Fre = 0;
        channel.Dup = 0;
    } else {
        channel.Offset_Fre = receive - transmit;
        channel.Dup = 2;
    }
    channel.GroupID = 0;
    channel.Name = "CH001";
}

void LoadDefaultChannel() {
    // Only the record at the start is looked at; a missing or unreadable file reads as empty.
    const auto path = ConfigFileForRead(kDefaultChannelFile);
    const auto file = SettingsFileRefusal(path) ? FileReadResult{} : ReadFileBytes(path, StoredSize<ChannelData>());
    const std::span bytes(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
    // A file shorter than one record is as good as none: half a record would be a broken template.
    ChannelData loaded = DefaultChannel;
    if (!DecodeRecord(bytes, loaded)) {
        SetDefaultChannelTemplate(DefaultChannel);
        return;
    }
    NormaliseDefaultChannel(loaded);
    DefaultChannel = loaded;
}

bool SaveDefaultIni(std::string& failure) {
    std::string why;
    try {
        const auto target = ConfigFileForWrite(kDefaultChannelFile);
        std::vector<uint8_t> record;
        EncodeRecord(DefaultChannel, record);
        // The bytes after the record stay as the file held them; an unreadable file counts as empty. A
        // file too large to read is left as it is rather than rewritten from a part.
        const auto source = ConfigFileForRead(kDefaultChannelFile);
        auto refusal = SettingsFileRefusal(source);
        if (!refusal) refusal = SettingsFileRefusal(target);
        if (refusal) {
            why = std::move(*refusal);
        } else if (auto read = ReadWholeFileBytes(source, kMaxSettingsFileSize); read.truncated) {
            why = FileWriteFailureText(EFBIG);
        } else {
            std::string bytes = std::move(read.bytes);
            if (bytes.size() < record.size()) bytes.resize(record.size());
            std::copy(record.begin(), record.end(), bytes.begin());
            if (WriteFileAtomically(target, bytes, why)) return true;
        }
    } catch (const std::bad_alloc&) {
        why = FileWriteFailureText(ENOMEM);
    }
    failure = FileNotWrittenMessage(ConfigFileForWrite(kDefaultChannelFile), why);
    return false;
}

namespace {

// The template's name cut at the first NUL, then right-trimmed.
std::string TemplateName() {
    std::string name = DefaultChannel.Name.raw();
    name = name.substr(0, name.find('\0'));
    const std::size_t last = name.find_last_not_of(' ');
    name.erase(last == std::string::npos ? 0 : last + 1);
    return name;
}

void SetNumberedTemplate(ChannelData& channel, int32_t number, std::string name) {
    channel = DefaultChannel;
    channel.ID = static_cast<int16_t>(number);
    channel.Valid = 0;
    name.push_back('\0');
    channel.Name = name;
}

ChannelData NumberedTemplate(int32_t number, std::string name) {
    ChannelData channel;
    SetNumberedTemplate(channel, number, std::move(name));
    return channel;
}

}  // namespace

ChannelData GetDefaultChannelRec(const Codeplug& cp, int32_t number) {
    return NumberedTemplate(number, MakeUniqueName(cp, static_cast<int>(UniqueNameKind::Channel), TemplateName(),
                                                   number - 1, kRecordNameBytes));
}

void SetDefaultChannelRecs(const Codeplug& cp, std::span<ChannelData> channels) {
    const std::vector<std::string> names =
        MakeUniqueNames(cp, static_cast<int>(UniqueNameKind::Channel), TemplateName(), kRecordNameBytes);
    for (std::size_t i = 0; i < names.size() && i < channels.size(); ++i) {
        if (i > 0 && names[i] == names[i - 1]) {
            // Most slots share one name: the record before, renumbered, is this one.
            channels[i] = channels[i - 1];
            channels[i].ID = static_cast<int16_t>(i + 1);
        } else {
            SetNumberedTemplate(channels[i], static_cast<int32_t>(i + 1), names[i]);
        }
    }
}

bool CreateDefaultChannel(Codeplug& cp, int32_t number, double rxMhz, int16_t dup, double offsetMhz) {
    ChannelData* channel = cp.ChannelList.Find(static_cast<long long>(number) - 1);
    if (!channel) return false;
    *channel = DefaultChannel;
    channel->ID = static_cast<int16_t>(number);
    channel->RX_Fre = rxMhz;
    channel->Dup = dup;
    channel->Offset_Fre = offsetMhz;
    char name[8];
    std::snprintf(name, sizeof name, "CH%03d", static_cast<int>(number));
    channel->Name = name;
    channel->Valid = 1;
    return true;
}

bool IsKnownDataVersion(std::string_view text) {
    const std::string marker = GetLanguageText(11515, "OTHER");
    return text.find(marker) != std::string_view::npos;
}
