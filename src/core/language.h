#pragma once

// The language text service: every text the user sees is looked up by key in the current
// language file ("language/english.ini", "chinese.ini" or "Tchinese.ini" in the program folder).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class ProfileFileCache;

// 1 English, 2 Simplified Chinese, 3 Traditional Chinese.
extern int16_t LangIndex;
// The current language file below the program folder, e.g. "language/english.ini".
extern std::string LangPath;

// The value of a numeric key in a section ("OTHER", "OPTION", "MSG") of the current
// language file; "" when the file, the section or the key is missing. Blanks before the
// value are removed; blanks after it stay only when the file quotes the value. Outside a
// LanguageTextScope every lookup answers what the file holds at that moment, also after LangPath
// or the file has changed.
std::string GetLanguageText(int32_t key, std::string_view section = "OTHER");
// The same for a key that is not a number (section "MSG" has keys such as "900C").
std::string GetLanguageText(std::string_view key, std::string_view section);
// The same through the caller's own cache of the language file.
std::string GetLanguageText(ProfileFileCache& cache, std::string_view key, std::string_view section);
// A text with "%1", "%2", ... replaced by values[0], values[1], ... in one pass (a value is never
// searched for marks); a mark without a value becomes empty.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> values);
// The marks as FillText finds them, "%1" to "%9" (any other "%" is text): `run(part)` for each part
// of the text between marks, `mark(i)` for each mark, i from 0, in the order of the text.
template <class Run, class Mark>
void ForEachFillMark(std::string_view text, Run run, Mark mark) {
    std::size_t from = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next < '1' || next > '9') {
            ++at;
            continue;
        }
        run(text.substr(from, at - from));
        mark(static_cast<std::size_t>(next - '1'));
        at += 2;
        from = at;
    }
    run(text.substr(from));
}

// Names the state of the current language file the texts are read from: equal numbers mean every
// text reads the same, so what was built from the texts can be kept. Checks the file as a text
// lookup does (once per LanguageTextScope); LangPath changing or the file changing on disk gives a
// new number.
uint64_t LanguageFileVersion();

// A value built from the language texts, kept while LanguageFileVersion() stays the same. Callers
// hold one in a static that is never destroyed, as texts may be wanted during exit.
template <class T>
class KeptForLanguageFile {
  public:
    // The kept value, built anew by build() when the language file is no longer what it came from.
    template <class Build>
    T& Current(Build&& build) {
        const uint64_t version = LanguageFileVersion();
        if (version_ != version) {
            value_ = build();
            version_ = version;
        }
        return value_;
    }

  private:
    std::optional<uint64_t> version_;
    T value_{};
};

// A key looked up in a section that the current language file does not hold at all (a text the file
// holds as "" is no such key).
struct AbsentLanguageKey {
    std::string section;
    std::string key;

    auto operator<=>(const AbsentLanguageKey&) const = default;
};
// While a sink is set, every lookup of a key the file lacks is added to it; nullptr stops it. A check
// that every window finds its texts in each language.
void NoteAbsentLanguageKeys(std::set<AbsentLanguageKey>* sink);

// The languages the program ships a language file for, by LangIndex.
inline constexpr int16_t kShippedLanguageCount = 3;
// The language file of shipped language 1-3 below the program folder ("language/english.ini" for
// any other value).
std::string ShippedLanguagePath(int16_t langIndex);
// The value of a key in a section of shipped language langIndex's file, read as GetLanguageText reads
// the current one (but never through a LanguageTextScope's held state): a list file written in another
// language is read with that language's texts.
std::string GetShippedLanguageText(int16_t langIndex, std::string_view key, std::string_view section);
// As LanguageFileVersion, for shipped language langIndex's file.
uint64_t ShippedLanguageFileVersion(int16_t langIndex);

// Sets LangIndex and LangPath together: 2 "chinese.ini", 3 "Tchinese.ini", anything else
// "english.ini" (and LangIndex 1).
void SetLanguage(int16_t langIndex);

// One operation's texts (a window's captions, a list file): while any scope lives, the language
// file is checked and parsed once and every lookup through GetLanguageText(key, section) reads
// that state; a change of LangPath is still followed. The next operation sees the file anew.
class LanguageTextScope {
  public:
    LanguageTextScope();
    LanguageTextScope(const LanguageTextScope&) = delete;
    LanguageTextScope& operator=(const LanguageTextScope&) = delete;
    ~LanguageTextScope();
};
