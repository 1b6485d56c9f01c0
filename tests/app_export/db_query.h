#pragma once

// Reading a database back, for the tests and the benchmark of the app export.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app_export/sqlite_db.h"

// A value read back from a database: NULL, an integer, a real or a text.
using DbValue = std::variant<std::monostate, int64_t, double, std::string>;
using DbRow = std::vector<DbValue>;

// The rows the query gives; the column names go to `columns` when it is given.
inline std::vector<DbRow> Query(const std::filesystem::path& file, std::string_view sql,
                                std::vector<std::string>* columns = nullptr) {
    auto db = SqliteDb::OpenFile(file.string(), SqliteOpenMode::ReadOnly);
    SqliteStatement statement(db, sql);
    if (columns != nullptr) {
        columns->clear();
        for (int column = 0; column < statement.ColumnCount(); ++column) {
            columns->push_back(statement.ColumnName(column));
        }
    }
    std::vector<DbRow> rows;
    while (statement.Step()) {
        DbRow row;
        for (int column = 0; column < statement.ColumnCount(); ++column) {
            switch (statement.TypeOf(column)) {
                case SqliteStatement::ColumnType::Integer:
                    row.emplace_back(statement.ColumnInt(column));
                    break;
                case SqliteStatement::ColumnType::Real:
                    row.emplace_back(statement.ColumnDouble(column));
                    break;
                case SqliteStatement::ColumnType::Text:
                case SqliteStatement::ColumnType::Blob:
                    row.emplace_back(statement.ColumnText(column));
                    break;
                case SqliteStatement::ColumnType::Null:
                    row.emplace_back(std::monostate{});
                    break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
