#include "core/language_files.h"

#include <utility>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/profile.h"

std::string_view LanguageFileName(int16_t langIndex) {
    switch (langIndex) {
        case 2:
            return "chinese.ini";
        case 3:
            return "Tchinese.ini";
        default:
            return "english.ini";
    }
}

std::filesystem::path LanguageFolder() { return ProgramDir() / "language"; }

std::optional<LanguageFileFault> FindLanguageFileFault(int16_t langIndex) {
    auto file = ReadFileBytes(LanguageFolder() / LanguageFileName(langIndex));
    if (file.status == FileReadStatus::Missing) return LanguageFileFault::Missing;
    if (file.status != FileReadStatus::Ok) return LanguageFileFault::Unreadable;
    if (ProfileFile::Parse(std::move(file.bytes)).Empty()) return LanguageFileFault::NoTexts;
    return std::nullopt;
}

std::optional<std::string> LanguageFileProblem(int16_t langIndex) {
    const auto fault = FindLanguageFileFault(langIndex);
    if (!fault) return std::nullopt;
    switch (*fault) {
        case LanguageFileFault::Missing:
            return "is missing";
        case LanguageFileFault::Unreadable:
            return "cannot be read";
        case LanguageFileFault::NoTexts:
            break;
    }
    return "holds no texts";
}
