#pragma once

// The tables of the app database and their creation statements, in the order they are created.
// The statements are kept exactly as the phone application knows them, odd blanks and spellings
// included.

#include <span>
#include <string_view>

struct AppDbTable {
    std::string_view name;
    std::string_view createSql;
};

// All 44 tables; `machine` is the 43rd and `android_metadata` the last.
std::span<const AppDbTable> AppDbTables();
