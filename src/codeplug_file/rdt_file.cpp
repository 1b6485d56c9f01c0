#include "codeplug_file/rdt_file.h"

#include <memory>
#include <span>

#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/rdt_format.h"
#include "codeplug_file/rdt_reader.h"
#include "codeplug_file/rdt_writer.h"
#include "core/band.h"
#include "core/data_reset.h"
#include "core/file_failure_message.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "platform/file_io.h"

std::string LoadedLangTag;

namespace {

constexpr int kFileErrorText = 99113;
constexpr int kFileLabelText = 2012;

void ShowText(std::string_view text) { Ui().ShowMessage(text, MsgButtons::Ok); }
void ShowFileError() { ShowText(GetLanguageText(kFileErrorText, "OTHER")); }

std::span<const uint8_t> AsBytes(std::span<const char> bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The refusals every reader shows; other failures are the caller's to report.
void ShowRefusal(RdtReadStatus status) {
    if (status == RdtReadStatus::VersionError) ShowText("File Version Error!");
    if (status == RdtReadStatus::LanguageRefused) {
        ShowText("This file is not an English version, Win7 previous operating system does not support opening");
    }
}

bool IsRefusal(RdtReadStatus status) {
    return status == RdtReadStatus::VersionError || status == RdtReadStatus::LanguageRefused;
}

// Reads the file over the snapshot, and adopts what it gives when all is good.
RdtReadResult ReadAndAdopt(const std::filesystem::path& path, bool checkModel, bool withProgress) {
    // A file larger than any codeplug's is refused by its size, before it takes time and memory.
    const UnfilledFileReadResult file = ReadWholeFileUnfilled(path, MaxRdtFileSize());
    if (file.status != FileReadStatus::Ok) return {};
    RdtLoad load = ReadRdtOverSnapshot(AsBytes(file.bytes), CodeplugBuf, checkModel, withProgress);
    RdtReadResult result = std::move(load.result);
    if (result.status != RdtReadStatus::Ok) return result;

    LoadedLangTag = result.languageTag;
    Codeplug previous = std::move(CodeplugBuf);
    CodeplugBuf = std::move(*load.codeplug);
    if (!LoadDataFromFileBuf()) {
        CodeplugBuf = std::move(previous);
        result.status = RdtReadStatus::BandError;
    }
    return result;
}

}  // namespace

bool CheckFileVersion(std::string_view mark) {
    if (mark == kRdtVersionMark) return false;
    ShowText("File Version Error!");
    return true;
}

std::string MainWindowTitle() {
    return "VR70M[" + GetModelKey(ModelName, BandCode) + ":" + BandText + "][" +
           GetLanguageText(kFileLabelText, "OTHER") + ":" + CurFileName + "]";
}

bool SaveRdtFile() {
    // The snapshot becomes the change reference only once the file is written.
    StampSettingsHeader(CurrentCodeplug.RadioSet);
    const std::string tag(EditionName == kEnglishEdition ? kRdtTagEnglish : kRdtTagGbk);
    if (SysLcidText != "404" && SysLcidText != "804" && OsMajor < 6 && tag == kRdtTagGbk) {
        ShowText("Please use English software!");
        return false;
    }
    const auto bytes = BuildRdtFile(CurrentCodeplug, tag, true);
    if (!bytes) {  // a record that cannot be packed: no file was touched
        ShowFileError();
        return false;
    }
    std::string why;
    if (!WriteFileAtomically(CurFileName, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             why)) {
        ShowText(FileNotWrittenMessage(CurFileName, why));
        return false;
    }
    CodeplugBuf = CurrentCodeplug;
    IsNewFile = false;
    Ui().Notify(UiEvent::TitleChanged);
    ShowText("Save File OK");
    return true;
}

bool LoadRdtFile() {
    const RdtReadResult result = ReadAndAdopt(CurFileName, true, true);
    if (result.contactsEndedEarly) ShowText("Open file RX_Contact Error!");
    if (result.status != RdtReadStatus::Ok) {
        if (IsRefusal(result.status)) {
            ShowRefusal(result.status);
        } else if (result.status == RdtReadStatus::BandError) {
            ShowText(kBandErrorText);
        } else {
            ShowFileError();
        }
        return false;
    }
    IsNewFile = false;
    Ui().Notify(UiEvent::CodeplugReplaced);
    ShowText("Load File OK");
    return true;
}

bool LoadInitRdtFile(const std::filesystem::path& path) {
    const RdtReadResult result = ReadAndAdopt(path, false, false);
    if (result.contactsEndedEarly) ShowText("Open file RX_Contact Error!");
    if (result.status == RdtReadStatus::Ok) return true;
    ShowRefusal(result.status);
    SaveDataToFileBuf();
    return false;
}

bool ReadRdtHeader(const std::filesystem::path& path) {
    const FileReadResult file = ReadFileBytes(path, kRdtCountsOffset);  // mark, tag and settings record
    bool ok = false;
    if (file.status == FileReadStatus::Ok) {
        auto settings = std::make_unique<RadioSetData>();
        const RdtReadResult result = ReadRdtSettings(AsBytes(file.bytes), *settings);
        ShowRefusal(result.status);
        if (result.status == RdtReadStatus::Ok) {
            LoadedLangTag = result.languageTag;
            CurrentCodeplug.RadioSet = *settings;
            ok = true;
        }
    }
    SaveDataToFileBuf();
    return ok;
}

void RegisterDefaultCodeplugLoader() {
    SetInitCodeplugLoader([](const std::filesystem::path& modelFile, const std::filesystem::path& fallbackFile) {
        std::error_code error;
        if (!modelFile.empty() && std::filesystem::exists(modelFile, error)) {
            LoadInitRdtFile(modelFile);
        } else if (std::filesystem::exists(fallbackFile, error)) {
            ReadRdtHeader(fallbackFile);
        } else {
            // Without default files the reset values are the new codeplug.
            SaveDataToFileBuf();
        }
    });
}
