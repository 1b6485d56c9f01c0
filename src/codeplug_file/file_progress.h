#pragma once

// Two-level progress of long file operations: the caller declares its stages (one per list,
// sized by its records) and then only counts items; stages advance by themselves and the
// window closes after the last item of the last stage.

#include <array>
#include <cstdint>
#include <string_view>

// What draws the progress: the GUI installs a window, tests a recorder; none by default.
class FileProgressView {
public:
    virtual ~FileProgressView() = default;
    virtual void Show(std::string_view caption) = 0;
    // Bar 0 shows the stages, bar 1 the items of the current stage; values 0-100.
    virtual void SetBar(int bar, int value) = 0;
    virtual void Close() = 0;
};

void SetFileProgressView(FileProgressView* view);

inline constexpr int kMaxProgressStages = 101;

extern int32_t ProgressStage;
extern int32_t ProgressStageCount;
extern int32_t ProgressItemsDone;
extern std::array<int32_t, kMaxProgressStages> ProgressStageItems;
extern bool FileProgressShown;

void ResetFileProgress();
// A count of 0 or less adds no stage; stages past the 101st are ignored.
void AddProgressStage(int32_t itemCount);
void ShowFileProgress(std::string_view caption);
void StepProgressItem();
void NextProgressStage();
void CloseFileProgress();
void SetFileProgressBars(int which);
int32_t ClampValue(int32_t value, int32_t low, int32_t high);
