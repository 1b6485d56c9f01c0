#pragma once

// The app database export: the whole codeplug as an SQLite 3 database file for the phone
// application. The database is built in memory and the file replaced in one step, so a failed
// export leaves no partial file and an earlier file of that name as it was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "app_export/sqlite_db.h"
#include "core/codeplug.h"

// Called with the percentage to show before each stage of the rows (20 to 91, then 96).
using AppExportProgress = std::function<void(int percent)>;

inline constexpr std::string_view kAppExportDoneText = "Export Data to App is Ok";
inline constexpr std::string_view kAppModelName = "VR70M";

// A new, empty database in memory.
SqliteDb OpenMemoryDb();
// The table batch: all 44 tables in their order, the machine row (band code and model name) and
// the android_metadata row ("en_US").
void createDatabase(SqliteDb& db, int16_t bandCode);
// The row batch: every row of the codeplug in one transaction, with the progress before each block.
void insert_data(SqliteDb& db, const Codeplug& cp, const AppExportProgress& progress);

// Builds the database for the current band code and replaces the file with it. Shows "Export Data
// to App is Ok" once the file is in place and returns true; on any failure shows why, leaves the
// file system as it was and returns false.
bool ExportAppDatabase(const Codeplug& cp, const std::filesystem::path& file, const AppExportProgress& progress = {});
