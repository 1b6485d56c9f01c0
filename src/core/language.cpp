#include "core/language.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/language_files.h"
#include "platform/paths.h"
#include "platform/profile.h"

int16_t LangIndex = 1;
std::string LangPath = "language/english.ini";

namespace {

// Windows load dozens of texts each; the cache spares them a parse of the whole file per text.
ProfileFileCache& LanguageFile() {
    static ProfileFileCache cache;
    return cache;
}

// The file always lies below the program folder, also when the path is written with a leading "/".
std::filesystem::path LanguageFilePath() { return ProgramDir() / std::filesystem::path(LangPath).relative_path(); }

std::set<AbsentLanguageKey>* absentKeys = nullptr;

std::string TextIn(const ProfileFile& file, std::string_view key, std::string_view section) {
    const auto found = file.Get(section, key);
    if (!found && absentKeys != nullptr) absentKeys->insert({std::string(section), std::string(key)});
    auto text = found.value_or(std::string_view());
    // Blanks that lead a quoted value are dropped too; those that end it stay.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return std::string(text);
}

// What the open scopes share: the language file as checked when the first text was asked for.
struct HeldFile {
    std::string langPath;             // LangPath it was read for; another one is read afresh
    const ProfileFile* file = nullptr;  // LanguageFile()'s parsed form, untouched while a scope is open
    // Numeric keys already looked up, by section: a list export asks for the same few cell texts
    // thousands of times.
    std::vector<std::pair<std::string, std::unordered_map<int32_t, std::string>>> texts;
};

int openScopes = 0;

// Never destroyed: a scope may end during exit (a static import session), after other globals are gone.
HeldFile& Held() {
    static auto* held = new HeldFile;
    return *held;
}

// The file as the open scopes hold it, checked at the first look or after LangPath changed.
const ProfileFile& HeldLanguageFile() {
    HeldFile& held = Held();
    if (held.file == nullptr || held.langPath != LangPath) {
        held = {};
        held.file = &LanguageFile().Get(LanguageFilePath());
        held.langPath = LangPath;
    }
    return *held.file;
}

}  // namespace

LanguageTextScope::LanguageTextScope() { ++openScopes; }

LanguageTextScope::~LanguageTextScope() {
    if (--openScopes == 0) Held() = {};
}

std::string GetLanguageText(int32_t key, std::string_view section) {
    if (openScopes == 0) return GetLanguageText(std::to_string(key), section);
    HeldFile& held = Held();
    const auto sectionTexts = [&] {
        return std::find_if(held.texts.begin(), held.texts.end(), [&](const auto& s) { return s.first == section; });
    };
    if (held.file != nullptr && held.langPath == LangPath) {
        const auto texts = sectionTexts();
        if (texts != held.texts.end()) {
            const auto found = texts->second.find(key);
            if (found != texts->second.end()) return found->second;
        }
    }
    std::string text = GetLanguageText(std::to_string(key), section);  // holds the file as it is now
    if (held.file != nullptr) {
        auto texts = sectionTexts();
        if (texts == held.texts.end()) texts = held.texts.insert(held.texts.end(), {std::string(section), {}});
        texts->second.emplace(key, text);
    }
    return text;
}

std::string GetLanguageText(std::string_view key, std::string_view section) {
    if (openScopes == 0) return GetLanguageText(LanguageFile(), key, section);
    try {
        return TextIn(HeldLanguageFile(), key, section);
    } catch (...) {
        return {};
    }
}

uint64_t LanguageFileVersion() {
    try {
        if (openScopes == 0) {
            LanguageFile().Get(LanguageFilePath());
        } else {
            HeldLanguageFile();
        }
        return LanguageFile().Generation();
    } catch (...) {
        // Texts read now come out empty; a number no state had keeps nothing built before.
        static uint64_t failures = 0;
        return ~++failures;
    }
}

std::string GetLanguageText(ProfileFileCache& cache, std::string_view key, std::string_view section) {
    try {
        return TextIn(cache.Get(LanguageFilePath()), key, section);
    } catch (...) {
        return {};
    }
}

void NoteAbsentLanguageKeys(std::set<AbsentLanguageKey>* sink) { absentKeys = sink; }

std::string ShippedLanguagePath(int16_t langIndex) {
    return "language/" + std::string(LanguageFileName(langIndex));
}

namespace {

// The parsed file of shipped language langIndex (English for any other value), checked for changes as
// the current one is.
const ProfileFile& ShippedLanguageFile(int16_t langIndex, uint64_t* generation = nullptr) {
    static auto* files = new std::array<ProfileFileCache, kShippedLanguageCount>;  // never destroyed
    const int16_t index = langIndex >= 1 && langIndex <= kShippedLanguageCount ? langIndex : int16_t{1};
    ProfileFileCache& cache = (*files)[static_cast<std::size_t>(index - 1)];
    const ProfileFile& file = cache.Get(ProgramDir() / std::filesystem::path(ShippedLanguagePath(index)));
    if (generation != nullptr) *generation = cache.Generation();
    return file;
}

}  // namespace

std::string GetShippedLanguageText(int16_t langIndex, std::string_view key, std::string_view section) {
    try {
        return TextIn(ShippedLanguageFile(langIndex), key, section);
    } catch (...) {
        return {};
    }
}

uint64_t ShippedLanguageFileVersion(int16_t langIndex) {
    try {
        uint64_t generation = 0;
        ShippedLanguageFile(langIndex, &generation);
        return generation;
    } catch (...) {
        // As for the current file: a number no state had keeps nothing built before.
        static uint64_t failures = 0;
        return ~++failures;
    }
}

void SetLanguage(int16_t langIndex) {
    LangIndex = langIndex == 2 || langIndex == 3 ? langIndex : int16_t{1};
    LangPath = ShippedLanguagePath(LangIndex);
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
    std::size_t room = text.size();
    for (const std::string_view value : values) room += value.size();
    std::string filled;
    filled.reserve(room);
    // The text between marks is copied a run at a time: reports fill many texts.
    ForEachFillMark(
        text, [&](std::string_view run) { filled.append(run); },
        [&](std::size_t index) {
            if (index < values.size()) filled.append(*(values.begin() + index));
        });
    return filled;
}
