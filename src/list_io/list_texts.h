#pragma once

// The language texts of the list files. A file is written from one state of the language file, so
// while a ListTextScope lives each text is read once and then reused (and the language file is parsed
// again only when it changed); outside a scope every lookup reads the file afresh, as GetLanguageText
// does.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/language.h"
#include "platform/profile.h"

std::string ListText(int32_t key, std::string_view section = "OTHER");

class ListTextScope {
  public:
    ListTextScope();
    ListTextScope(const ListTextScope&) = delete;
    ListTextScope& operator=(const ListTextScope&) = delete;
    ~ListTextScope();

  private:
    friend std::string ListText(int32_t key, std::string_view section);
    std::string Read(int32_t key, std::string_view section);

    std::unordered_map<std::string, std::string> texts_;  // by section and key
    // The language file as last parsed, reused while it stays the file parsed; a changed file is read
    // again, so a text not read before answers what the file holds now.
    ProfileFileCache file_{std::chrono::nanoseconds::zero()};

    ListTextScope* outer_;
    // Cell texts looked up directly (lookups, formatters) share one check of the language file too.
    LanguageTextScope language_;
};
