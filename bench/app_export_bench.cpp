// Export of a full codeplug as the app database, beside a plain build of the same database: the same
// tables created, the same rows (read back from an export) inserted through one prepared statement per
// table in one transaction, and the file written the same way. The "ratio" counter is the export's
// time over the plain build's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app_export/app_db_export.h"
#include "app_export/app_db_schema.h"
#include "app_export/db_query.h"
#include "app_export/sqlite_db.h"
#include "core/codeplug.h"
#include "core/ui_host.h"
#include "platform/file_io.h"
#include "support/sample_codeplug.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Shows nothing; counts what is not the success message.
class SilentUi : public SilentUiHost {
  public:
    MsgAnswer ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon, std::string_view) override {
        if (text != kAppExportDoneText) ++failures;
        return CautiousAnswer(buttons);
    }

    int failures = 0;
};

struct TableRows {
    std::string insertSql;
    std::vector<DbRow> rows;
};

// Every row of every table of the file, each table with an insert statement naming all its columns.
std::vector<TableRows> ReadRows(const fs::path& file) {
    std::vector<TableRows> tables;
    for (const AppDbTable& table : AppDbTables()) {
        TableRows rows;
        std::vector<std::string> names;
        rows.rows = Query(file, "SELECT * FROM " + std::string(table.name) + " ORDER BY rowid", &names);
        std::string columns;
        std::string parameters;
        for (std::size_t column = 0; column < names.size(); ++column) {
            columns += (column > 0 ? "," : "") + names[column];
            parameters += column > 0 ? ",?" : "?";
        }
        rows.insertSql = "INSERT INTO " + std::string(table.name) + "(" + columns + ") VALUES(" + parameters + ")";
        tables.push_back(std::move(rows));
    }
    return tables;
}

bool PlainBuild(const std::vector<TableRows>& tables, const fs::path& file) {
    SqliteDb db = SqliteDb::OpenMemory();
    {
        SqliteTransaction batch(db);
        for (const AppDbTable& table : AppDbTables()) db.Execute(table.createSql);
        batch.Commit();
    }
    SqliteTransaction batch(db);
    for (const TableRows& table : tables) {
        if (table.rows.empty()) continue;
        SqliteStatement insert(db, table.insertSql);
        for (const auto& row : table.rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const int index = static_cast<int>(i) + 1;
                if (const auto* number = std::get_if<int64_t>(&row[i])) {
                    insert.BindInt(index, *number);
                } else if (const auto* real = std::get_if<double>(&row[i])) {
                    insert.BindDouble(index, *real);
                } else if (const auto* text = std::get_if<std::string>(&row[i])) {
                    insert.BindText(index, *text);
                }
            }
            insert.Step();
            insert.Reset();
        }
    }
    batch.Commit();
    return WriteFileAtomically(file, db.Serialize());
}

void BM_ExportFullCodeplugAsAppDatabase(benchmark::State& state) {
    SilentUi ui;
    SetUiHost(&ui);
    auto cp = std::make_unique<Codeplug>();
    FillCodeplug(*cp);
    const fs::path folder = fs::temp_directory_path() / "vr70m_app_export_bench";
    fs::create_directories(folder);
    const fs::path exportFile = folder / "app.db3";
    const fs::path plainFile = folder / "plain.db3";

    ExportAppDatabase(*cp, exportFile);
    const auto tables = ReadRows(exportFile);
    int64_t rowCount = 0;
    for (const auto& table : tables) rowCount += static_cast<int64_t>(table.rows.size());

    double exportSeconds = 0;
    double plainSeconds = 0;
    bool allWritten = true;
    for (auto _ : state) {
        const auto exportStart = Clock::now();
        allWritten = ExportAppDatabase(*cp, exportFile) && allWritten;
        const auto exportEnd = Clock::now();
        allWritten = PlainBuild(tables, plainFile) && allWritten;
        const auto plainEnd = Clock::now();

        const double exportTime = std::chrono::duration<double>(exportEnd - exportStart).count();
        exportSeconds += exportTime;
        plainSeconds += std::chrono::duration<double>(plainEnd - exportEnd).count();
        state.SetIterationTime(exportTime);
    }
    SetUiHost(nullptr);
    fs::remove_all(folder);
    if (!allWritten || ui.failures != 0) state.SkipWithError("an export failed");
    state.counters["rows"] = static_cast<double>(rowCount);
    state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plainSeconds > 0 ? exportSeconds / plainSeconds : 0;
}
BENCHMARK(BM_ExportFullCodeplugAsAppDatabase)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
