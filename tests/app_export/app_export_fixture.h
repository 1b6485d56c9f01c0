#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app_export/db_query.h"
#include "app_export/sqlite_db.h"
#include "core/band.h"
#include "core/codeplug.h"
#include "core/language.h"
#include "support/scripted_ui_host.h"
#include "support/source_dir.h"
#include "support/temp_dir.h"

inline int64_t CountRows(const std::filesystem::path& file, std::string_view table) {
    return std::get<int64_t>(Query(file, "SELECT count(*) FROM " + std::string(table))[0][0]);
}

// Row number `position` (1-based, in insertion order) of the table, by column name; empty when the
// table has fewer rows.
inline std::map<std::string, DbValue> RowByColumn(const std::filesystem::path& file, std::string_view table,
                                                  int position) {
    std::vector<std::string> columns;
    const auto rows = Query(
        file, "SELECT * FROM " + std::string(table) + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(position - 1),
        &columns);
    std::map<std::string, DbValue> row;
    if (rows.empty()) return row;
    for (std::size_t column = 0; column < columns.size(); ++column) row[columns[column]] = rows[0][column];
    return row;
}

// The double a 15-significant-digit decimal text of the value reads back as.
inline double FifteenDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// Gives every field of a record (nested records and arrays included) a value of its own: integers
// of both signs, doubles with more digits than the database keeps, short texts.
class DistinctFiller {
  public:
    explicit DistinctFiller(int seed) : next_(seed) {}

    template <class T>
    void operator()(std::string_view, T& field) {
        Fill(field);
    }

    template <class T>
    void Fill(T& field) {
        const int n = next_++;
        if constexpr (std::is_same_v<T, uint8_t>) {
            field = static_cast<uint8_t>(1 + n % 250);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            field = static_cast<int16_t>((n % 2 == 0 ? 1 : -1) * (n % 30000));
        } else if constexpr (std::is_same_v<T, int32_t>) {
            field = (n % 2 == 0 ? 1 : -1) * n * 70001;
        } else if constexpr (std::is_same_v<T, double>) {
            field = n + 1.0 / 3.0;
        } else if constexpr (IsFixedText<T>::value) {
            field = std::string("T") + std::to_string(n) + "xyzw";
        } else if constexpr (IsStdArray<T>::value) {
            for (auto& item : field) Fill(item);
        } else {
            T::ForEachField(field, *this);
        }
    }

  private:
    int next_;
};

template <class Record>
void FillDistinct(Record& record, int seed) {
    DistinctFiller(seed).Fill(record);
}

// The value each scalar field of a record should take in a column of the same name. Nested records
// are searched too; a name found twice is marked ambiguous.
class FieldCollector {
  public:
    template <class T>
    void operator()(std::string_view name, const T& field) {
        DbValue value;
        if constexpr (std::is_integral_v<T>) {
            value = static_cast<int64_t>(field);
        } else if constexpr (std::is_same_v<T, double>) {
            value = FifteenDigits(field);
        } else if constexpr (IsFixedText<T>::value) {
            value = field.text();
        } else if constexpr (IsStdArray<T>::value) {
            return;  // member arrays have tables of their own
        } else {
            T::ForEachField(field, *this);
            return;
        }
        if (!values.emplace(std::string(name), value).second) ambiguous.insert(std::string(name));
    }

    std::map<std::string, DbValue> values;
    std::set<std::string> ambiguous;
};

template <class Record>
FieldCollector FieldsOf(const Record& record) {
    FieldCollector collector;
    Record::ForEachField(record, collector);
    return collector;
}

// Every column of the row except the key and `skip` holds the record's field of the same name.
template <class Record>
void ExpectRowCarriesFields(const std::filesystem::path& file, std::string_view table, int position,
                            const Record& record, const std::set<std::string>& skip = {}) {
    SCOPED_TRACE(std::string(table) + " row " + std::to_string(position));
    const auto row = RowByColumn(file, table, position);
    ASSERT_FALSE(row.empty());
    const auto fields = FieldsOf(record);
    for (const auto& [column, value] : row) {
        if (column == "fid" || skip.contains(column)) continue;
        const auto field = fields.values.find(column);
        ASSERT_NE(field, fields.values.end()) << column << " has no field of that name";
        EXPECT_FALSE(fields.ambiguous.contains(column)) << column;
        EXPECT_EQ(value, field->second) << column;
    }
}

// Temporary folders with the shipped language files, a scripted host and band code 0.
class AppExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy(SourceDir() / "data/language", dirs.programDir().file("language"));
        SetLanguage(1);
        savedBand = BandCode;
        BandCode = 0;
    }
    void TearDown() override { BandCode = savedBand; }

    std::filesystem::path DbFile(std::string_view name = "app.db3") const { return files.file(name); }

    ScopedConfigDirs dirs;
    TempDir files;
    ScriptedUiHost ui;
    std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();
    int16_t savedBand = 0;
};
