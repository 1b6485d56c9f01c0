#pragma once

// The production data file (".EPM") of the factory test mode: the summary of every packed channel,
// the block map of the chosen categories and every byte of the image a codeplug write would send,
// one decimal number or quoted text per line, CR LF, code page 936.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/channel_plan_records.h"
#include "core/epm_categories.h"
#include "core/sparse_list.h"
#include "core/ui_host.h"
#include "list_io/shared/byte_sink.h"

inline constexpr int kEpmLinesPerChannel = 10;
inline constexpr std::size_t kEpmSummaryCapacity = 32768;
// The fixed message of a file that cannot be written.
inline constexpr std::string_view kEpmFileErrorText = "错误！文件无法操作！";

// Line c of summarised channel n at n * 10 + c: "name|value"; only the lines up to the last one
// written are stored (the table is large and only the production export fills it).
extern SparseList<std::string, kEpmSummaryCapacity> EpmSummaryLines;
// The channels summarised since the image was last cleared in production mode.
extern int16_t EpmChannelCount;

// EpmSummaryLines[EpmChannelCount * 10 + column] = name|value; a column outside 0-9 or a row past
// the end of the lines is ignored.
void AddEpmLine(int column, std::string_view name, std::string_view value);
// The ten summary lines of a packed channel, then the count moved on (the channel builder's hook).
void AddEpmChannelSummary(const ChannelData& channel, int16_t displayOffset, int16_t radioOffset);

// The check boxes' values (ticked or not) become EpmWriteFlags 1 or 0.
void ReadEpmCategories(const std::array<bool, kEpmCategoryCount>& ticked);

// While it lives the image builders work in production mode: EpmMode on, marks into EpmBlockMap,
// channel summaries collected. Its end puts the normal mode back (EpmMode off, marks into PassMap)
// however the production export dialog closed.
class EpmSession {
  public:
    EpmSession();
    EpmSession(const EpmSession&) = delete;
    EpmSession& operator=(const EpmSession&) = delete;
    ~EpmSession();
};

// Writes the whole file's bytes: "N,10", the quoted summary lines, the block map, the image. False
// when the sink refused bytes (it is not finished then).
bool WriteEpm(ByteSink& sink);
// A sink that streams into a temporary sibling of the file and replaces the file on Finish; nullptr
// when the temporary file cannot be created.
std::unique_ptr<ByteSink> OpenEpmFileSink(const std::filesystem::path& file);
// WriteEpm into a streaming sink that replaces the file only when complete; on failure no file is
// left (an existing one stays as it was) and the fixed file error is shown.
bool WriteEpmFile(const std::filesystem::path& file, const SinkOpener& open = {});

// The export: refuses a codeplug holding a text the radio cannot store (RefuseUnstorableTexts, nothing
// built or written), then builds the image of the codeplug as for a write (CommObjects the codeplug only),
// refreshes the grids (the build compacts the contact list), and writes the file when every builder
// succeeded. False when a builder failed (it showed its message; no file is written) or the file
// could not be written.
bool ExportEpmFile(const std::filesystem::path& file, const SinkOpener& open = {});

// The export dialog's Export button: the categories taken from its boxes, the save dialog asked
// (filter "电调生产频 (*.EPM)|*.EPM"), then the export. False when the save dialog was cancelled:
// nothing is built or written and the dialog stays open.
FileDialogRequest EpmFileRequest();
bool EpmExportCommand(const std::array<bool, kEpmCategoryCount>& ticked, const SinkOpener& open = {});
// The boxes as the flags stand (ticked where the flag is above 0).
std::array<bool, kEpmCategoryCount> EpmCategoriesTicked();

// The summary empty, no channels (test fixtures).
void ResetEpmExport();
