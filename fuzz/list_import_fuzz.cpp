// Feeds arbitrary text to the list-file line splitter, the field setters and the import of one file
// (whole, in any encoding, or after the kind's own header line, so record lines reach the setters),
// and merges such a file into a copy of the codeplug: whatever a file holds, nothing reads or writes
// out of bounds and the live codeplug stays as it was. Seeds: list_seed_corpus.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/ui_host.h"
#include "fuzz_config_folder.h"
#include "list_fuzz_language.h"
#include "list_io/columns/list_field_setters.h"
#include "list_io/export/list_lines.h"
#include "list_io/merge/list_merge.h"
#include "list_io/reading/list_import.h"
#include "list_io/shared/list_line_splitter.h"
#include "platform/paths.h"

namespace {

std::unique_ptr<Codeplug> live;
std::unique_ptr<Codeplug> untouched;  // what the live codeplug must stay
std::unique_ptr<StagedLists> staged;
std::unique_ptr<ListImportSession> session;
std::unique_ptr<Codeplug> merged;  // the merge's target, a copy of the live codeplug

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WriteListFuzzLanguageFile(UseTemporaryConfigFolder("list-import-fuzz"));
    SetLanguage(1);
    live = std::make_unique<Codeplug>();
    untouched = std::make_unique<Codeplug>();
    staged = std::make_unique<StagedLists>();
    session = std::make_unique<ListImportSession>(*staged, *live);
    merged = std::make_unique<Codeplug>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const auto kind = static_cast<PortListKind>(data[0] % (kPortListKindCount + 1));
    const auto mode = static_cast<ListFuzzMode>(data[1] % kListFuzzModes);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    // A session gathers the problems and notes of one import: each input is an import of its own.
    session = std::make_unique<ListImportSession>(*staged, *live);
    switch (mode) {
        case ListFuzzMode::SplitLine:
            SplitListLine(text);
            break;
        case ListFuzzMode::SetField: {
            const auto code = static_cast<int16_t>(static_cast<int8_t>(text[0]) % 48);
            const int32_t number = static_cast<int8_t>(text.size() > 1 ? text[1] : 0);
            for (const bool wide : {false, true}) {
                SetImportField({*staged, static_cast<int16_t>(wide ? 1 : 0), wide}, kind, number, code,
                               text.substr(text.size() > 2 ? 2 : text.size()));
            }
            break;
        }
        case ListFuzzMode::RecordLines:
            ImportListText(*session, kind, GetListHeaderLine(kind) + "\r\n" + std::string(text), false, "fuzz.csv");
            break;
        case ListFuzzMode::FileBytes:
        case ListFuzzMode::DownloadedBytes:
            // Only this file's list is merged, whatever earlier inputs staged.
            ResetAllStagedLists(*staged, *live);
            ImportListBytes(*session, kind, text, mode == ListFuzzMode::DownloadedBytes, "fuzz");
            *merged = *live;
            MergeStagedLists(*staged, *merged, session->allowSameName());
            break;
        case ListFuzzMode::MergeRecords:
            ResetAllStagedLists(*staged, *live);
            ImportListText(*session, kind, GetListHeaderLine(kind) + "\r\n" + std::string(text), false, "fuzz.csv");
            *merged = *live;
            MergeStagedLists(*staged, *merged, session->allowSameName());
            break;
    }
    // The import writes only into the staging copy.
    if (!(*live == *untouched)) std::abort();
    return 0;
}
