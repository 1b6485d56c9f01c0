#pragma once

// Inserts rows into the tables of the app database. Each table's insert statement is prepared at
// its first row and reused for every row after it; values are bound, never pasted into the text.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app_export/app_db_values.h"
#include "app_export/sqlite_db.h"

struct AppDbField {
    std::string_view column;
    AppDbValue value;
};

class AppDbWriter {
  public:
    explicit AppDbWriter(SqliteDb& db) : db_(db) {}

    // One row. Every row of a table names the same columns in the same order.
    void Insert(std::string_view table, std::initializer_list<AppDbField> fields);

  private:
    struct TableInsert {
        std::vector<std::string> columns;
        SqliteStatement statement;
    };
    TableInsert& InsertFor(std::string_view table, std::initializer_list<AppDbField> fields);

    SqliteDb& db_;
    std::map<std::string, TableInsert, std::less<>> inserts_;
};
