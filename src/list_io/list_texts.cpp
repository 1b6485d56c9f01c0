#include "list_io/list_texts.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>

#include "core/language.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

ListTextScope* activeScope = nullptr;

std::filesystem::path LanguageFilePath() { return ProgramDir() / std::filesystem::path(LangPath).relative_path(); }

std::array<long long, 7> StampOf(const struct stat& info) {
    return {static_cast<long long>(info.st_dev),          static_cast<long long>(info.st_ino),
            static_cast<long long>(info.st_size),         static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_ctim.tv_sec),
            static_cast<long long>(info.st_ctim.tv_nsec)};
}

}  // namespace

ListTextScope::ListTextScope() : outer_(activeScope) {
    // An inner scope reuses the outer one's texts.
    if (outer_ == nullptr) activeScope = this;
}

ListTextScope::~ListTextScope() {
    if (activeScope == this) activeScope = outer_;
}

std::string ListTextScope::Read(int32_t key, std::string_view section) {
    // The parsed file is reused while the file stays the one parsed; a changed file is read again, so a
    // text not read before answers what the file holds now, as GetLanguageText would.
    try {
        const auto path = LanguageFilePath();
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return GetLanguageText(key, section);
        if (!file_ || path != filePath_ || StampOf(info) != fileStamp_) {
            const auto content = ReadFileBytes(path);
            if (content.status != FileReadStatus::Ok) return GetLanguageText(key, section);
            file_ = ProfileFile::Parse(content.bytes);
            filePath_ = path;
            fileStamp_ = StampOf(content.info);
        }
        auto text = file_->Get(section, std::to_string(key)).value_or(std::string_view());
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        return std::string(text);
    } catch (const std::exception&) {
        return GetLanguageText(key, section);
    }
}

std::string ListText(int32_t key, std::string_view section) {
    if (activeScope == nullptr) return GetLanguageText(key, section);
    auto& texts = activeScope->texts_;
    std::string id = std::string(section) + ':' + std::to_string(key);
    const auto found = texts.find(id);
    if (found != texts.end()) return found->second;
    std::string text = activeScope->Read(key, section);
    return texts.emplace(std::move(id), std::move(text)).first->second;
}
