#include "core/settings_file_reports.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

#include "core/file_failure_message.h"
#include "core/language.h"
#include "core/ui_host.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kSettingsNotWrittenText = 29312;
constexpr int32_t kSettingsTooLargeText = 29313;

// True the first time a file is named in this run.
bool FirstReport(const fs::path& file) {
    static std::mutex mutex;
    static auto* reported = new std::set<fs::path>;  // never destroyed: the last write comes at exit
    const std::lock_guard guard(mutex);
    return reported->insert(file).second;
}

}  // namespace

void ReportSettingsFileNotWritten(const fs::path& file, std::string_view why) {
    if (!FirstReport(file)) return;
    Ui().ShowMessage(FileFailureMessage(GetLanguageText(kSettingsNotWrittenText), file, why), MsgButtons::Ok,
                     MsgIcon::Exclamation);
}

void ReportSettingsFileTooLarge(const fs::path& file) {
    if (!FirstReport(file)) return;
    Ui().ShowMessage(FileFailureMessage(GetLanguageText(kSettingsTooLargeText), file, {}), MsgButtons::Ok,
                     MsgIcon::Exclamation);
}

bool SettingsFileTooLarge(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size <= kMaxSettingsFileSize) return false;
    ReportSettingsFileTooLarge(file);
    return true;
}
