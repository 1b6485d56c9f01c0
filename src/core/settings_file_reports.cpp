#include "core/settings_file_reports.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "core/file_failure_message.h"
#include "core/language.h"
#include "core/ui_host.h"
#include "platform/file_io.h"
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

std::optional<std::string> SettingsFileRefusal(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    if (!S_ISREG(info.st_mode)) {
        // Told as the writers tell it, so the one message of the file reads the same whoever meets it first.
        std::string why = FileWriteFailureText(0);
        ReportSettingsFileNotWritten(file, why);
        return why;
    }
    if (static_cast<std::uintmax_t>(info.st_size) <= kMaxSettingsFileSize) return std::nullopt;
    ReportSettingsFileTooLarge(file);
    return FileWriteFailureText(EFBIG);
}
