#include "core/file_failure_message.h"

#include <cstdint>

#include "core/language.h"

namespace {

constexpr int32_t kFileNotWrittenText = 99126;

}  // namespace

std::string FileFailureMessage(std::string_view what, const std::filesystem::path& file, std::string_view why) {
    std::string message(what);
    message += '\n';
    message += file.string();
    if (!why.empty()) {
        message += '\n';
        message += why;
    }
    return message;
}

std::string FileNotWrittenMessage(const std::filesystem::path& file, std::string_view why) {
    return FileFailureMessage(GetLanguageText(kFileNotWrittenText), file, why);
}
