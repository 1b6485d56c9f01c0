#include "app_export/sqlite_db.h"

#include <sqlite3.h>

#include <utility>

namespace {

std::string ErrorText(std::string_view what, sqlite3* db) {
    std::string text(what);
    text += ": ";
    text += db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    return text;
}

}  // namespace

SqliteDb SqliteDb::OpenMemory() { return OpenFile(":memory:", SqliteOpenMode::ReadWriteCreate); }

SqliteDb SqliteDb::OpenFile(const std::string& path, SqliteOpenMode mode) {
    const int flags =
        mode == SqliteOpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    SqliteDb owner(db);  // a failed open still hands back a handle to close
    if (result != SQLITE_OK) owner.Fail("Cannot open " + path);
    sqlite3_extended_result_codes(db, 1);
    return owner;
}

SqliteDb::SqliteDb(SqliteDb&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

SqliteDb::~SqliteDb() { sqlite3_close_v2(db_); }

void SqliteDb::Execute(std::string_view sql) {
    const std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string error = "Cannot run \"" + text + "\": ";
        error += message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw SqliteError(error);
    }
}

std::string SqliteDb::Serialize() const {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
    if (bytes == nullptr) Fail("Cannot copy the database");
    std::string copy(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return copy;
}

void SqliteDb::Fail(std::string_view what) const { throw SqliteError(ErrorText(what, db_)); }

SqliteStatement::SqliteStatement(const SqliteDb& db, std::string_view sql) : db_(db.handle()) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        db.Fail("Cannot prepare \"" + std::string(sql) + "\"");
    }
    if (stmt_ == nullptr) throw SqliteError("Cannot prepare \"" + std::string(sql) + "\": no statement");
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::CheckBind(int result, int index) {
    if (result != SQLITE_OK) {
        throw SqliteError(ErrorText(
            "Cannot bind parameter " + std::to_string(index) + " of \"" + std::string(sqlite3_sql(stmt_)) + "\"", db_));
    }
}

void SqliteStatement::BindInt(int index, int64_t value) { CheckBind(sqlite3_bind_int64(stmt_, index, value), index); }

void SqliteStatement::BindDouble(int index, double value) {
    CheckBind(sqlite3_bind_double(stmt_, index, value), index);
}

void SqliteStatement::BindText(int index, std::string_view utf8) {
    CheckBind(sqlite3_bind_text64(stmt_, index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8), index);
}

int SqliteStatement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

bool SqliteStatement::Step() {
    const int result = sqlite3_step(stmt_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw SqliteError(ErrorText("Cannot run \"" + std::string(sqlite3_sql(stmt_)) + "\"", db_));
}

void SqliteStatement::Reset() {
    // The outcome of the last step was already reported by Step.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string SqliteStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name != nullptr ? name : "";
}

SqliteStatement::ColumnType SqliteStatement::TypeOf(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return ColumnType::Integer;
        case SQLITE_FLOAT:
            return ColumnType::Real;
        case SQLITE_TEXT:
            return ColumnType::Text;
        case SQLITE_BLOB:
            return ColumnType::Blob;
        default:
            return ColumnType::Null;
    }
}

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return {};
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

SqliteTransaction::SqliteTransaction(SqliteDb& db) : db_(db) { db_.Execute("BEGIN"); }

SqliteTransaction::~SqliteTransaction() {
    if (open_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    db_.Execute("COMMIT");
    open_ = false;
}
