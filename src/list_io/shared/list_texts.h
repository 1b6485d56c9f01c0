#pragma once

// The language texts of the list files. A file is written from one state of the language file, so
// while a ListTextScope lives each text is read once and then reused (and the language file is parsed
// again only when it changed); outside a scope every lookup reads the file afresh, as GetLanguageText
// does. The texts a scope checking once has read are kept for the next such scope while the language
// file stays as it was (LanguageFileVersion).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/language.h"

std::string ListText(int32_t key, std::string_view section = "OTHER");
// FillText of ListText(key), without a copy of the language text: reports fill thousands.
std::string FillListText(int32_t key, std::initializer_list<std::string_view> values);
// A text a list file's cells are made of (a heading, an enumerated value's text): ListText, or inside a
// ListFileLanguage of another language that language's text.
std::string ListCellText(int32_t key, std::string_view section = "OTHER");
// The text of `key` in section "OTHER" of shipped language `language` (LangIndex numbering): ListText
// for the user's language or a value that names no shipped language.
std::string ListTextIn(int16_t language, int32_t key);
// Whether the text equals ListCellText(key) (section "OTHER"), without a copy of the language text.
bool IsListText(std::string_view text, int32_t key);

// While one lives, a list file is read (or its cells made) in shipped language `language` (LangIndex
// numbering): its headings and the texts of its enumerated values come from that language's file.
// Every other text (notes, messages) stays in the user's language. The user's own language changes
// nothing.
class ListFileLanguage {
  public:
    explicit ListFileLanguage(int16_t language);
    ListFileLanguage(const ListFileLanguage&) = delete;
    ListFileLanguage& operator=(const ListFileLanguage&) = delete;
    ~ListFileLanguage();

  private:
    friend std::string ListCellText(int32_t key, std::string_view section);
    friend bool IsListText(std::string_view text, int32_t key);
    // The active scope when it reads another language than the user's, else nullptr.
    static ListFileLanguage* Foreign();
    const std::string& Text(int32_t key, std::string_view section);

    int16_t language_;
    ListFileLanguage* outer_;
    // Read once per scope: a file's cells compare with the same few texts thousands of times.
    std::vector<std::pair<std::string, std::unordered_map<int32_t, std::string>>> texts_;
};

// When a scope looks at the language file again for a text it has not read yet.
enum class ListTextCheck {
    EachNewText,  // every time: a text not read before answers what the file holds now
    Once,         // at the first text only: a whole operation's texts come from one state of the file
};

class ListTextScope {
  public:
    explicit ListTextScope(ListTextCheck check = ListTextCheck::EachNewText);
    ListTextScope(const ListTextScope&) = delete;
    ListTextScope& operator=(const ListTextScope&) = delete;
    ~ListTextScope();

    // By section, then by key: a cell's text is found without building a name for it.
    using Sections = std::vector<std::pair<std::string, std::unordered_map<int32_t, std::string>>>;

  private:
    friend std::string ListText(int32_t key, std::string_view section);
    friend std::string FillListText(int32_t key, std::initializer_list<std::string_view> values);
    friend bool IsListText(std::string_view text, int32_t key);
    friend class ListTextMemo;
    const std::string& Text(int32_t key, std::string_view section);
    std::string Read(int32_t key, std::string_view section) const;
    // The texts this scope reads into: its own, or those kept for the state of the language file.
    Sections& Texts();

    Sections sections_;
    ListTextCheck check_;

    ListTextScope* outer_;
    // Cell texts looked up directly (lookups, formatters) share one check of the language file too.
    LanguageTextScope language_;
};

// While one lives inside a ListTextScope, the texts of section "OTHER" are remembered by key without
// asking the scope again: a list file's enumerated cells compare with a few dozen texts thousands of
// times, and each look through the scope checks the state of the language file. A file's cells are
// thereby read against the texts as they stood when the memo first read them. An inner memo reads
// through the outer one.
class ListTextMemo {
  public:
    ListTextMemo();
    ListTextMemo(const ListTextMemo&) = delete;
    ListTextMemo& operator=(const ListTextMemo&) = delete;
    ~ListTextMemo();

  private:
    friend std::string ListText(int32_t key, std::string_view section);
    friend std::string FillListText(int32_t key, std::initializer_list<std::string_view> values);
    friend bool IsListText(std::string_view text, int32_t key);
    const std::string& Text(int32_t key);

    // One text per slot, by key: the keys of one list's choices lie close together.
    struct Slot {
        bool filled = false;
        int32_t key = 0;
        std::string text;
    };
    std::array<Slot, 128> slots_;
    ListTextScope* scope_;  // the scope it was made in; it remembers nothing outside that one
    ListTextMemo* outer_;
};
