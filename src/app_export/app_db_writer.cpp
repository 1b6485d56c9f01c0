#include "app_export/app_db_writer.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

AppDbWriter::TableInsert& AppDbWriter::InsertFor(std::string_view table, std::initializer_list<AppDbField> fields) {
    if (auto found = inserts_.find(table); found != inserts_.end()) {
        const auto& columns = found->second.columns;
        const bool same =
            std::equal(columns.begin(), columns.end(), fields.begin(), fields.end(),
                       [](const std::string& column, const AppDbField& field) { return column == field.column; });
        if (!same) throw std::logic_error("Rows of " + std::string(table) + " name different columns");
        return found->second;
    }
    std::vector<std::string> columns;
    std::string sql = "INSERT INTO " + std::string(table) + "(";
    std::string parameters;
    for (const auto& field : fields) {
        if (!columns.empty()) {
            sql += ",";
            parameters += ",";
        }
        columns.emplace_back(field.column);
        sql += field.column;
        parameters += "?";
    }
    sql += ") VALUES(" + parameters + ")";
    SqliteStatement statement(db_, sql);
    return inserts_.emplace(std::string(table), TableInsert{std::move(columns), std::move(statement)}).first->second;
}

void AppDbWriter::Insert(std::string_view table, std::initializer_list<AppDbField> fields) {
    auto& insert = InsertFor(table, fields);
    auto& statement = insert.statement;
    // The statement is ready for the next row whatever becomes of this one.
    struct ResetOnExit {
        SqliteStatement& target;
        ~ResetOnExit() { target.Reset(); }
    } reset{statement};
    int index = 1;
    for (const auto& field : fields) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int64_t>) {
                    statement.BindInt(index, value);
                } else if constexpr (std::is_same_v<T, double>) {
                    statement.BindDouble(index, value);
                } else {
                    statement.BindText(index, value);
                }
            },
            field.value);
        ++index;
    }
    statement.Step();
}
