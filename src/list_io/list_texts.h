#pragma once

// The language texts of the list files. A file is written from one state of the language file, so
// while a ListTextScope lives each text is read once and then reused; outside a scope every lookup
// reads the file afresh, as GetLanguageText does.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

std::string ListText(int32_t key, std::string_view section = "OTHER");

class ListTextScope {
  public:
    ListTextScope();
    ListTextScope(const ListTextScope&) = delete;
    ListTextScope& operator=(const ListTextScope&) = delete;
    ~ListTextScope();

  private:
    friend std::string ListText(int32_t key, std::string_view section);
    std::unordered_map<std::string, std::string> texts_;  // by section and key
    ListTextScope* outer_;
};
