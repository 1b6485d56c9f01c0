#include "codeplug_file/file_progress.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/ui_host.h"

int32_t ProgressStage = 0;
int32_t ProgressStageCount = 0;
int32_t ProgressItemsDone = 0;
std::array<int32_t, kMaxProgressStages> ProgressStageItems{};
bool FileProgressShown = false;

namespace {

FileProgressView* view = nullptr;
std::array<int, 2> barValues{};

// value * 100 / total, halves to the even neighbour, limited to 0..100.
int Percent(int32_t value, int32_t total) {
    if (total <= 0) return 0;
    // Limited before the conversion, so a count far past its total still converts to a number in range.
    return static_cast<int>(std::clamp(RoundHalfEven(static_cast<double>(value) * 100.0 / total), 0.0, 100.0));
}

}  // namespace

void SetFileProgressView(FileProgressView* progressView) { view = progressView; }

int32_t ClampValue(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

void ResetFileProgress() {
    ProgressStage = 0;
    ProgressStageCount = 0;
    ProgressItemsDone = 0;
}

void AddProgressStage(int32_t itemCount) {
    if (itemCount <= 0 || ProgressStageCount >= kMaxProgressStages) return;
    ProgressStageItems[static_cast<std::size_t>(ProgressStageCount)] = itemCount;
    ++ProgressStageCount;
}

void ShowFileProgress(std::string_view caption) {
    barValues = {0, 0};
    if (view) {
        view->Show(caption);
        view->SetBar(0, 0);
        view->SetBar(1, 0);
    }
    FileProgressShown = true;
}

void StepProgressItem() {
    if (ProgressStage >= ProgressStageCount) return;
    ++ProgressItemsDone;
    if (ProgressItemsDone < ProgressStageItems[static_cast<std::size_t>(ProgressStage)]) {
        SetFileProgressBars(1);
    } else {
        NextProgressStage();
    }
}

void NextProgressStage() {
    ++ProgressStage;
    if (ProgressStage < ProgressStageCount) {
        SetFileProgressBars(0);
    } else {
        CloseFileProgress();
    }
}

void CloseFileProgress() {
    if (!FileProgressShown) return;
    if (view) view->Close();
    FileProgressShown = false;
}

void SetFileProgressBars(int which) {
    if (which == 0) {
        const int value = Percent(ProgressStage, ProgressStageCount);
        if (value != barValues[0]) {
            barValues[0] = value;
            if (view && FileProgressShown) view->SetBar(0, value);
        }
        ProgressItemsDone = 0;
        SetFileProgressBars(1);
    } else if (which == 1) {
        if (ProgressStage < 0 || ProgressStage >= ProgressStageCount) return;
        const int value = Percent(ProgressItemsDone, ProgressStageItems[static_cast<std::size_t>(ProgressStage)]);
        if (value != barValues[1]) {
            barValues[1] = value;
            if (view && FileProgressShown) view->SetBar(1, value);
            Ui().ProcessEvents();
        }
    }
}
