#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "app_export/app_db_writer.h"
#include "app_export/sqlite_db.h"
#include "app_export_fixture.h"

namespace {

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SqliteError& error) {
        return error.what();
    }
    return "no error";
}

int OpenStatements(const SqliteDb& db) {
    int count = 0;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(db.handle(), nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(db.handle(), statement)) {
        ++count;
    }
    return count;
}

int64_t Count(SqliteDb& db, std::string_view sql) {
    SqliteStatement statement(db, sql);
    EXPECT_TRUE(statement.Step());
    return statement.ColumnInt(0);
}

TEST(SqliteDb, FailuresCarrySqlitesOwnMessage) {
    auto db = SqliteDb::OpenMemory();
    db.Execute("CREATE TABLE t(a int)");
    EXPECT_NE(ErrorOf([&] { db.Execute("CREATE TABLE t(a int)"); }).find("table t already exists"), std::string::npos);
    EXPECT_NE(ErrorOf([&] { db.Execute("CREAT TABLE u(a int)"); }).find("syntax error"), std::string::npos);
    EXPECT_NE(ErrorOf([&] { SqliteStatement(db, "INSERT INTO missing(a) VALUES(?)"); }).find("no such table: missing"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] {
                  SqliteDb::OpenFile("/nonexistent-folder/x.db3", SqliteOpenMode::ReadOnly);
              }).find("unable to open database file"),
              std::string::npos);
    db.Execute("CREATE TABLE k(a int PRIMARY KEY)");
    db.Execute("INSERT INTO k VALUES(1)");
    SqliteStatement duplicate(db, "INSERT INTO k VALUES(?)");
    duplicate.BindInt(1, 1);
    EXPECT_NE(ErrorOf([&] { duplicate.Step(); }).find("UNIQUE constraint failed: k.a"), std::string::npos);
}

TEST(SqliteDb, StatementRunsAgainAfterResetWithItsParametersCleared) {
    auto db = SqliteDb::OpenMemory();
    db.Execute("CREATE TABLE t(i int, r real, s text)");
    SqliteStatement insert(db, "INSERT INTO t(i, r, s) VALUES(?, ?, ?)");
    EXPECT_EQ(insert.ParameterCount(), 3);
    for (int row = 0; row < 3; ++row) {
        insert.BindInt(1, -row);
        insert.BindDouble(2, row + 0.5);
        insert.BindText(3, std::string("行\"") + std::to_string(row) + "'");
        EXPECT_FALSE(insert.Step());
        insert.Reset();
    }
    EXPECT_FALSE(insert.Step());  // nothing bound: NULLs
    SqliteStatement select(db, "SELECT i, r, s, typeof(s) FROM t ORDER BY rowid");
    ASSERT_EQ(select.ColumnCount(), 4);
    EXPECT_EQ(select.ColumnName(2), "s");
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(select.Step());
        EXPECT_EQ(select.ColumnInt(0), -row);
        EXPECT_EQ(select.ColumnDouble(1), row + 0.5);
        EXPECT_EQ(select.ColumnText(2), std::string("行\"") + std::to_string(row) + "'");
        EXPECT_EQ(select.ColumnText(3), "text");
    }
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.TypeOf(0), SqliteStatement::ColumnType::Null);
    EXPECT_EQ(select.TypeOf(2), SqliteStatement::ColumnType::Null);
    EXPECT_FALSE(select.Step());
}

TEST(SqliteDb, TransactionRollsBackUnlessCommitted) {
    auto db = SqliteDb::OpenMemory();
    db.Execute("CREATE TABLE t(a int)");
    {
        SqliteTransaction transaction(db);
        db.Execute("INSERT INTO t VALUES(1)");
    }
    EXPECT_EQ(Count(db, "SELECT count(*) FROM t"), 0);
    {
        SqliteTransaction transaction(db);
        db.Execute("INSERT INTO t VALUES(2)");
        transaction.Commit();
    }
    EXPECT_EQ(Count(db, "SELECT count(*) FROM t"), 1);
    try {
        SqliteTransaction transaction(db);
        db.Execute("INSERT INTO t VALUES(3)");
        db.Execute("INSERT INTO nowhere VALUES(3)");
        transaction.Commit();
    } catch (const SqliteError&) {
    }
    EXPECT_EQ(Count(db, "SELECT count(*) FROM t"), 1);
}

TEST(SqliteDb, SerializedMemoryDatabaseOpensAsAFile) {
    TempDir files;
    auto db = SqliteDb::OpenMemory();
    db.Execute("CREATE TABLE t(a text); INSERT INTO t VALUES('区域');");
    const std::string bytes = db.Serialize();
    ASSERT_GE(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 16), std::string("SQLite format 3\0", 16));
    files.write("copy.db3", bytes);
    EXPECT_EQ(Query(files.file("copy.db3"), "SELECT a FROM t"), (std::vector<DbRow>{{std::string("区域")}}));
    EXPECT_EQ(Query(files.file("copy.db3"), "PRAGMA integrity_check"), (std::vector<DbRow>{{std::string("ok")}}));
}

TEST(AppDbWriter, PreparesEachTableOnceAndRefusesRowsOfOtherColumns) {
    auto db = SqliteDb::OpenMemory();
    db.Execute("CREATE TABLE a(x int, y text); CREATE TABLE b(z real)");
    AppDbWriter writer(db);
    for (int row = 0; row < 5; ++row) {
        writer.Insert("a", {{"x", int64_t{row}}, {"y", std::string("y") + std::to_string(row)}});
        writer.Insert("b", {{"z", row * 0.25}});
    }
    EXPECT_EQ(OpenStatements(db), 2);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM a"), 5);
    EXPECT_EQ(Count(db, "SELECT sum(x) FROM a"), 10);
    EXPECT_THROW(writer.Insert("a", {{"y", std::string("y")}, {"x", int64_t{1}}}), std::logic_error);
    EXPECT_THROW(writer.Insert("a", {{"x", int64_t{1}}}), std::logic_error);
    EXPECT_THROW(writer.Insert("c", {{"x", int64_t{1}}}), SqliteError);
    // A failed row leaves the statement ready for the next one.
    db.Execute("CREATE UNIQUE INDEX ax ON a(x)");
    EXPECT_THROW(writer.Insert("a", {{"x", int64_t{1}}, {"y", std::string("again")}}), SqliteError);
    writer.Insert("a", {{"x", int64_t{7}}, {"y", std::string("seven")}});
    EXPECT_EQ(Count(db, "SELECT count(*) FROM a"), 6);
}

}  // namespace
