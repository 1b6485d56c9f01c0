#pragma once

// A small RAII layer over libsqlite3: a database, a prepared statement and a transaction. Every
// failure throws SqliteError carrying SQLite's own message.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class SqliteOpenMode { ReadOnly, ReadWriteCreate };

class SqliteDb {
  public:
    // An empty database that lives in memory only.
    static SqliteDb OpenMemory();
    static SqliteDb OpenFile(const std::string& path, SqliteOpenMode mode);

    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    ~SqliteDb();

    // Runs one or more statements that return no rows.
    void Execute(std::string_view sql);
    // The main database as the bytes of an SQLite 3 database file.
    std::string Serialize() const;

    sqlite3* handle() const { return db_; }
    // Throws SqliteError with `what` and the database's last error message.
    [[noreturn]] void Fail(std::string_view what) const;

  private:
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
  public:
    SqliteStatement(const SqliteDb& db, std::string_view sql);
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters are numbered from 1.
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view utf8);
    int ParameterCount() const;

    // True when a result row is ready, false when the statement has finished.
    bool Step();
    // Makes the statement ready to run again, with its parameters cleared.
    void Reset();

    enum class ColumnType { Integer, Real, Text, Blob, Null };
    int ColumnCount() const;
    std::string ColumnName(int column) const;
    ColumnType TypeOf(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

  private:
    void CheckBind(int result, int index);
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN on construction; ROLLBACK on destruction unless committed.
class SqliteTransaction {
  public:
    explicit SqliteTransaction(SqliteDb& db);
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction();

    void Commit();

  private:
    SqliteDb& db_;
    bool open_ = true;
};
