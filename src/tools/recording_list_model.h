#pragma once

// The rules of the recording list window without the window: what each row shows, which buttons
// are offered in which playback state, what the buttons and a double click start, and the outcome
// of entering or leaving playback mode. The window draws and forwards; its one-shot timer calls
// Tick, which runs the prepared transfer to its end.

#include <array>
#include <cstdint>
#include <string>

// -1 list mode, 0 a playback-mode command is under way, 1 the radio is in playback mode.
extern int16_t PlayModeState;
inline constexpr int16_t kListMode = -1;
inline constexpr int16_t kPlayModeCommand = 0;
inline constexpr int16_t kPlaybackMode = 1;

// Rows below the header; entries from this one on are held but never shown.
inline constexpr int kRecordRows = 20000;
inline constexpr int kRecordColumns = 10;

// Columns 1 to 8 of grid row `row` (1-based, entry row - 1); all empty for an absent entry or a
// row outside the grid.
std::array<std::string, 8> RecordRowTexts(int row);
// The row shows a present entry.
bool IsRecordRowPresent(int row);
int CountPresentRows();

class RecordListModel {
  public:
    enum class Action { None, CommLink, RecModeIn, RecModeOut, PlayRecord };
    enum class DoubleClick { Nothing, OpenViewer, Play };

    // The window's load: list mode, nothing playing or waiting, playback disabled.
    RecordListModel();

    bool readEnabled() const { return readEnabled_; }
    bool playModeEnabled() const { return playModeEnabled_; }
    // Language text of the playback-mode button: enter (30402) or leave (30403).
    int32_t playModeCaptionKey() const { return playModeCaptionKey_; }
    Action pendingAction() const { return action_; }
    // An action waits for its tick or a transfer runs: the window stays open and refuses new ones.
    bool busy() const { return action_ != Action::None || running_; }

    // After a list read: playback offered when a shown row holds a present entry.
    void ShowDataByComm();
    // Asks text 99105; true when the read was prepared for the tick.
    bool CommandRead();
    // Enter or leave playback mode by PlayModeState; true when the command was prepared.
    bool CommandPlayMode();
    // The outcome of the enter or leave command sent.
    void CommandPlayModeOver(bool error);
    // A double click on row `row`: in list mode SelectedRecNumber is set for the viewer, in
    // playback mode the play is prepared for the tick.
    DoubleClick DoubleClickRow(int row);
    // The timer's tick: runs the prepared action to its end.
    void Tick();

  private:
    Action action_ = Action::None;
    Action modeCommand_ = Action::None;  // the enter or leave command under way
    int playRow_ = 0;
    bool running_ = false;
    bool readEnabled_ = true;
    bool playModeEnabled_ = false;
    int32_t playModeCaptionKey_;
};
