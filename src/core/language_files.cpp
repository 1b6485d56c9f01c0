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

std::optional<std::string> LanguageFileProblem(int16_t langIndex) {
    auto file = ReadFileBytes(LanguageFolder() / LanguageFileName(langIndex));
    if (file.status == FileReadStatus::Missing) return "is missing";
    if (file.status != FileReadStatus::Ok) return "cannot be read";
    if (ProfileFile::Parse(std::move(file.bytes)).Empty()) return "holds no texts";
    return std::nullopt;
}
