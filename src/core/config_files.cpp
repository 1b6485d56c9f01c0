#include "core/config_files.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/program_records.h"
#include "core/program_state.h"
#include "core/settings_file_reports.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

namespace {

// The text files are expected to hold a few dozen bytes; nothing past this is ever looked at.
constexpr std::size_t kTextFileLimit = 4096;
constexpr std::size_t kViewSettingSize = 8;
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view RightTrim(std::string_view text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Everything from the first NUL on removed, then trailing blanks and line ends.
std::string_view CutAndTrim(std::string_view text) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    return RightTrim(text);
}

std::string_view WithoutBom(std::string_view text) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

// The first item of a list of items: leading blanks skipped; a quoted item runs to its closing
// quote, any other to the first comma or line end.
std::string_view FirstItem(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    if (text.front() == '"') {
        text.remove_prefix(1);
        return text.substr(0, text.find('"'));
    }
    return text.substr(0, text.find_first_of(",\r\n"));
}

int16_t ReadLittle16(std::string_view bytes, std::size_t offset) {
    const auto low = static_cast<uint8_t>(bytes[offset]);
    const auto high = static_cast<uint8_t>(bytes[offset + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

void AppendLittle16(std::string& bytes, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes.push_back(static_cast<char>(bits & 0xFF));
    bytes.push_back(static_cast<char>(bits >> 8));
}

// A configuration file as its reader takes it (at most `limit` bytes); a file larger than any such
// file, or one that is no regular file, is, after telling the user, not read at all and reads as
// unreadable.
FileReadResult ReadConfigFile(const fs::path& file, std::size_t limit) {
    if (SettingsFileRefusal(file)) return {};
    return ReadFileBytes(file, limit);
}

}  // namespace

void ReadCountryData() {
    FreeLanguage = true;
    const auto file = ReadConfigFile(ConfigFileForRead(kCountryDataFile), kTextFileLimit);
    if (file.status != FileReadStatus::Ok) return;
    EditionName = std::string(CutAndTrim(FirstItem(WithoutBom(file.bytes))));
    if (EditionName == kEnglishEdition || EditionName == kTChinaEdition) FreeLanguage = false;
}

void ReadTestModeData() {
    const auto file = ReadConfigFile(ConfigFileForRead(kTestDataFile), kTextFileLimit);
    if (file.status == FileReadStatus::Missing) {
        FactoryTestMode = false;
        return;
    }
    if (file.status != FileReadStatus::Ok) return;
    const std::string_view content = WithoutBom(file.bytes);
    // A longer file can only be the marker when a NUL ends the text within what was read.
    if (file.truncated && content.find('\0') == std::string_view::npos) {
        FactoryTestMode = false;
        return;
    }
    FactoryTestMode = CutAndTrim(content) == kFactoryMarker;
}

void LoadInitExt(Codeplug& codeplug) {
    OptionBlock = {};
    const auto file = ReadConfigFile(ConfigFileForRead(kInitExtFile), OptionBlockData::kSize);
    if (file.status == FileReadStatus::Ok && file.bytes.size() == OptionBlockData::kSize) {
        for (std::size_t i = 0; i < OptionBlockData::kSize; ++i) {
            OptionBlock.Bytes[i] = static_cast<uint8_t>(file.bytes[i]);
        }
    }
    if (OptionBlock.Bytes[OptionBlockData::kManDown] == 0) codeplug.RadioSet.Option.FailAlarm = 0;
}

bool SaveInitExt() {
    std::string bytes;
    bytes.reserve(OptionBlockData::kSize);
    for (const auto byte : OptionBlock.Bytes) bytes.push_back(static_cast<char>(byte));
    const auto file = ConfigFileForWrite(kInitExtFile);
    return !SettingsFileRefusal(file) && WriteFileAtomically(file, bytes);
}

void ReadViewSetting() {
    auto file = ReadConfigFile(ConfigFileForRead(kSettingFile), kViewSettingSize);
    if (file.status == FileReadStatus::Missing) {
        // Created empty, as the record file it is; a folder that refuses it is an open error.
        file.status =
            CreateFileIfMissing(ConfigFileForWrite(kSettingFile)) ? FileReadStatus::Ok : FileReadStatus::Failed;
    }
    if (file.status != FileReadStatus::Ok) {
        ViewSetting.Flags.fill(1);
        return;
    }
    if (file.bytes.size() < kViewSettingSize) {
        ViewSetting.Flags.fill(0);
        return;
    }
    for (std::size_t i = 0; i < ViewSetting.Flags.size(); ++i) ViewSetting.Flags[i] = ReadLittle16(file.bytes, 2 * i);
}

void WriteViewSetting() {
    std::string bytes;
    bytes.reserve(kViewSettingSize);
    for (const auto flag : ViewSetting.Flags) AppendLittle16(bytes, flag);
    const auto file = ConfigFileForWrite(kSettingFile);
    if (SettingsFileRefusal(file)) return;
    // Most sessions change no view: the file that already holds the record is left alone, which spares
    // every exit a replacement and its flushes to disk.
    const auto held = ReadFileBytes(file, kViewSettingSize + 1);
    if (held.status == FileReadStatus::Ok && held.bytes == bytes) return;
    std::string why;
    if (!WriteFileAtomically(file, bytes, why)) ReportSettingsFileNotWritten(file, why);
}

std::string ReadMySetupValue(std::string_view key) {
    const auto file = ConfigFileForRead(kMySetupFile);
    if (SettingsFileRefusal(file)) return "";
    return ProfileReadString(file, kMySetupSection, key, "");
}

bool WriteMySetupValue(std::string_view key, std::string_view value) {
    const auto target = ConfigFileForWrite(kMySetupFile);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    auto result = ProfileWriteString(target, kMySetupSection, key, value, ProgramDir() / kMySetupFile);
    if (result.tooLarge) {
        ReportSettingsFileTooLarge(target);
    } else if (!result) {
        ReportSettingsFileNotWritten(target, result.why);
    }
    return result.written;
}
