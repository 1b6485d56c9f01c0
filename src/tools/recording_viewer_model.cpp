#include "tools/recording_viewer_model.h"

#include <utility>

#include "core/language.h"
#include "core/program_records.h"
#include "core/ui_host.h"
#include "link/transfer.h"
#include "main_window/grid/cell_formatters.h"
#include "tools/recording_file.h"

namespace {

constexpr int32_t kCaptionText = 21400;
constexpr int32_t kReadQuestionText = 99105;
constexpr double kShownBlocks = 4;  // 64 bytes

int ItemOf(int value, int count) { return value >= 0 && value < count ? value : 0; }

bool IsListNumber(int32_t number) { return RadioRecordingList.Contains(static_cast<long long>(number) - 1); }

}  // namespace

RecordingFields ShowRecordingFields(const RecordingEntry& entry) {
    RecordingFields shown;
    const RecordingRecord& r = entry.record;
    if (r.Valid <= 0) return shown;
    shown.filled = true;
    shown.texts[0] = std::to_string(r.RecNumber);
    shown.texts[1] = std::to_string(r.DataLen);
    shown.texts[2] = FormatDateTime(r.RecYear, r.RecMonth, r.RecDay, r.RecHour, r.RecMinute, 0);
    shown.texts[3] = std::to_string(r.Duration);
    if (entry.bytes.Loaded >= 1) shown.texts[4] = GetHexDumpText(entry.bytes.Data, kShownBlocks);
    if (r.CallId >= 0) shown.texts[5] = std::to_string(r.CallId);
    shown.items = {ItemOf(r.RxTxType, 3), ItemOf(entry.bytes.Loaded, 2), ItemOf(r.CallType, 3)};
    return shown;
}

RecordingViewerModel::RecordingViewerModel() : hasEntry_(IsListNumber(SelectedRecNumber)) {
    EditRecording = RecordingEntry{};
    if (!hasEntry_) return;
    const auto index = static_cast<std::size_t>(SelectedRecNumber - 1);
    EditRecording.record = std::as_const(RadioRecordingList)[index];
    EditRecording.bytes = std::as_const(RadioRecordingDataList)[index];
}

std::string RecordingViewerModel::Caption() const {
    return GetLanguageText(kCaptionText) + "---" + std::to_string(SelectedRecNumber);
}

bool RecordingViewerModel::ReadData() {
    if (!hasEntry_ || running_) return false;
    if (Ui().ShowMessage(GetLanguageText(kReadQuestionText), MsgButtons::OkCancel, MsgIcon::Question) !=
        MsgAnswer::Ok) {
        return false;
    }
    // An absent entry or one without data has nothing to read: no port is opened.
    if (!PrepareRecordingRead()) return false;
    running_ = true;
    const bool ok = StartToolTransfer(kCommReadRecording);
    running_ = false;
    return ok;
}

void RecordingViewerModel::Export() {
    if (!hasEntry_ || running_) return;
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    const auto file = Ui().AskFileName(request);
    if (!file || file->empty()) return;
    SaveRecordingFile(*file);
}

bool RecordingViewerModel::Ok(bool numberEmpty) {
    if (!hasEntry_ || running_) return false;
    EditRecording.record.Valid = numberEmpty ? 0 : 1;
    const auto index = static_cast<std::size_t>(SelectedRecNumber - 1);
    RadioRecordingList[index] = EditRecording.record;
    RadioRecordingDataList[index] = EditRecording.bytes;
    return true;
}
