// The list files under the language files we ship: every heading and every enumerated value has a
// text in all three languages, and every text can be written in code page 936.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "csv_fields.h"
#include "list_io/columns/list_kind_table.h"
#include "list_io/columns/list_value_texts.h"
#include "list_io/export/list_lines.h"
#include "list_io/shared/list_column_map.h"
#include "list_io/shared/list_file_writer.h"
#include "list_io_fixture.h"
#include "platform/paths.h"
#include "support/source_dir.h"
#include "test_sinks.h"

namespace {

using ShippedLanguages = ListIoTest;

using ValueCall = std::tuple<int, int16_t, int16_t, int16_t, bool>;  // kind, code, value, second, vibration

std::string Value(const ValueCall& call) {
    const auto& [kind, code, value, second, vibration] = call;
    OptionBlock.Bytes[OptionBlockData::kVibration] = vibration ? 1 : 0;
    return GetListValueText(static_cast<PortListKind>(kind), code, value, second);
}

TEST_F(ShippedLanguages, EveryHeadingAndValueHasAText) {
    // With the key file every text that comes from the language file shows; note which calls give one.
    std::set<ValueCall> calls;
    for (int kind = 0; kind < kPortListKindCount; ++kind) {
        for (int16_t code = 0; code < 40; ++code) {
            for (int16_t value = -1; value < 16; ++value) {
                for (const int16_t second : {0, 1}) {
                    for (const bool vibration : {false, true}) {
                        const ValueCall call{kind, code, value, second, vibration};
                        if (!Value(call).empty()) calls.insert(call);
                    }
                }
            }
        }
    }
    ASSERT_GT(calls.size(), 100u);

    SetProgramDirOverride(SourceDir() / "data");
    for (const int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        for (const bool withOptions : {false, true}) {
            AllowSameName = withOptions ? 1 : 0;
            OptionBlock = {};
            if (withOptions) OptionBlock.Bytes.fill(1);
            for (int value = 0; value < kPortListKindCount; ++value) {
                const auto kind = static_cast<PortListKind>(value);
                if (!HasListFile(kind)) continue;
                const std::string header = GetListHeaderLine(kind);
                auto headings = CsvFields(header);
                if (kind == PortListKind::Zone) headings.pop_back();  // its lines end with an empty field
                for (const auto& heading : headings) {
                    EXPECT_FALSE(heading.empty()) << "language " << language << " kind " << value << ": " << header;
                }
                StringSink sink;
                ListFileWriter writer(sink);
                writer.WriteLine(header);
                EXPECT_FALSE(writer.substituted()) << "language " << language << " kind " << value;
            }
        }
        for (const auto& call : calls) {
            const std::string text = Value(call);
            EXPECT_FALSE(text.empty()) << "language " << language << " kind " << std::get<0>(call) << " code "
                                       << std::get<1>(call) << " value " << std::get<2>(call);
            StringSink sink;
            ListFileWriter writer(sink);
            writer.WriteLine(text);
            EXPECT_FALSE(writer.substituted()) << text;
        }
        for (int kind = 0; kind < kPortListKindCount; ++kind) {
            EXPECT_FALSE(GetListKindName(static_cast<PortListKind>(kind)).empty()) << language << " " << kind;
        }
    }
}

TEST_F(ShippedLanguages, EveryHeadingTheImportRecognisesHasAText) {
    // A key a language file lacks reads as "", and an empty heading recognises nothing.
    const std::vector<HeadingKey> keys = ListHeaderTables::Keys();
    ASSERT_GT(keys.size(), 150u);
    SetProgramDirOverride(SourceDir() / "data");
    for (const int16_t language : {1, 2, 3}) {
        SetLanguage(language);
        for (const auto& key : keys) {
            EXPECT_FALSE(GetLanguageText(key.key, key.section).empty())
                << "language " << language << ": [" << key.section << "] " << key.key;
        }
    }
}

}  // namespace
