#include "core/startup.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "core/band.h"
#include "core/codeplug.h"
#include "core/config_files.h"
#include "core/data_reset.h"
#include "core/epm_categories.h"
#include "core/image_text.h"
#include "core/language.h"
#include "core/language_files.h"
#include "core/list_cursors.h"
#include "core/program_state.h"
#include "core/ui_host.h"
#include "platform/port_list.h"

namespace {

template <typename Int>
std::optional<Int> ParseWhole(std::string_view text) {
    Int value{};
    const auto end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A missing, empty or unreadable flag counts as a first run, whose questions then repair the key.
bool ReadIsFirstRun() {
    const auto value = ParseWhole<int16_t>(ReadMySetupValue(kIsFirstRunKey));
    return !value || *value != 0;
}

void SettleCommPort() {
    if (auto explicitPort = ExplicitSerialPort()) {
        CommPort = std::move(*explicitPort);
        return;
    }
    if (IsVista) return;
    // A value saved by an older version ("3") is no device path and so is never listed. A device
    // no listing shows (a typed pseudo-terminal or Bluetooth port) stays while it exists.
    if (IsDevicePath(CommPort)) return;
    const auto ports = ListSerialPorts();
    if (std::find(ports.begin(), ports.end(), CommPort) == ports.end()) CommPort = ports.empty() ? "" : ports.front();
}

// The language of the run: the chosen one when its file gives texts; else English, after a message
// naming the file and the folder, when the English file gives them. A window without any text would
// say nothing of what went wrong, so the message is in English, from the program itself. False when
// no file gives texts: the message then says the program ends.
bool SettleLanguage(int16_t chosen) {
    const auto problem = LanguageFileProblem(chosen);
    if (!problem) {
        SetLanguage(chosen);
        return true;
    }
    const auto englishProblem = chosen == 1 ? problem : LanguageFileProblem(1);
    std::string message = "The language file \"" + std::string(LanguageFileName(chosen)) + "\" in the folder \"" +
                          LanguageFolder().string() + "\" " + *problem + ".";
    if (!englishProblem) {
        Ui().ShowMessage(message + " The program starts in English.", MsgButtons::Ok, MsgIcon::Exclamation);
        SetLanguage(1);
        return true;
    }
    if (chosen != 1) {
        message += " The English file \"" + std::string(LanguageFileName(1)) + "\" there " + *englishProblem + " too.";
    }
    Ui().ShowMessage(message +
                         " The program has no texts to show without it and ends. Install the program again "
                         "with its \"language\" folder.",
                     MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

}  // namespace

std::string SysLcidTextForLocale(std::string_view localeName) {
    const auto languageEnd = localeName.find_first_of("_.@");
    const auto language = localeName.substr(0, languageEnd);
    std::string_view territory;
    if (languageEnd != std::string_view::npos && localeName[languageEnd] == '_') {
        territory = localeName.substr(languageEnd + 1);
        territory = territory.substr(0, territory.find_first_of(".@"));
    }
    if (language == "zh") {
        if (territory == "CN" || territory == "SG") return "804";
        if (territory == "TW" || territory == "HK" || territory == "MO") return "404";
    }
    if (language == "de") return "407";
    if (language == "ru") return "419";
    return "409";
}

std::string SysLcidTextFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return SysLcidTextForLocale(value);
    }
    return SysLcidTextForLocale("");
}

int16_t StartupLanguageIndex(std::string_view sysLcidText, bool freeLanguage, std::string_view editionName) {
    int16_t index = 1;
    if (sysLcidText == "804") {
        index = 2;
    } else if (sysLcidText == "404") {
        index = 3;
    }
    if (!freeLanguage && index == 2) {
        if (editionName == kEnglishEdition) {
            index = 1;
        } else if (editionName == kTChinaEdition) {
            index = 3;
        }
    }
    return index;
}

bool RunStartup() {
    ReadCountryData();
    ResetEpmCategories();
    LoadInitExt(CurrentCodeplug);
    CommLogOn = false;
    CommObjects = {0, 1};

    // Numbers are always formatted with ".", so the user's decimal separator is never touched.
    UserLcid = 0;

    SysLcidText = SysLcidTextFromEnvironment();
    // Before anything is written or shown: a start that ends here leaves every file as it was.
    if (!SettleLanguage(StartupLanguageIndex(SysLcidText, FreeLanguage, EditionName))) return false;
    TypedPassWord.clear();

    ModelName = "VR70M";
    BandText = "UHF{400 - 480 MHz}";
    BandCode = 0;
    RadioHwVersion = "V100";
    RadioVersion = "1.03";
    // The default band text is one of ours and always parses.
    static_cast<void>(SetBandLimits());

    OsMajor = 10;
    IsVista = false;

    const bool firstRun = ReadIsFirstRun();
    CommPort = ReadMySetupValue(kComPortKey);
    AllowSameName = ParseWhole<int16_t>(ReadMySetupValue(kSameNameKey)).value_or(0);
    CommPortHandle = ParseWhole<int32_t>(ReadMySetupValue(kCommHandleKey)).value_or(0);

    // A handle noted by an earlier run belonged to a process that is gone: only the note is cleared.
    if (CommPortHandle != 0) {
        CommPortHandle = 0;
        WriteMySetupValue(kCommHandleKey, "0");
    }

    SettleCommPort();

    if (firstRun) {
        AllowSameName = 0;
        if (!FreeLanguage) Ui().ShowWindow(UiWindow::DuplicateNameOption);
        Ui().ShowWindow(UiWindow::AccessoryOptions);
        WriteMySetupValue(kIsFirstRunKey, "0");
    }

    WriteMySetupValue(kComPortKey, CommPort);

    ResetGridState();
    InitAllData();
    InitRadioInfo();
    ReadTestModeData();

    ReadViewSetting();
    return true;
}

void RunShutdown() { WriteViewSetting(); }
