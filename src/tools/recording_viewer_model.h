#pragma once

// The rules of the recording viewer without the window: what its boxes show of the working copy
// EditRecording, reading the recording's data from the radio, the export and OK. The viewer opens
// on entry SelectedRecNumber; for a number outside the list it shows nothing and offers no action.

#include <array>
#include <cstdint>
#include <string>

#include "tools/recording_transfer.h"

// What ShowRecording puts into the controls: the six boxes (number, size, time, duration, first
// 64 data bytes in hexadecimal, call ID) and the items of the three lists (receive or transmit,
// data read, call type). Not filled for an absent entry: the controls keep what they hold.
struct RecordingFields {
    bool filled = false;
    std::array<std::string, 6> texts;
    std::array<int, 3> items{};
};

RecordingFields ShowRecordingFields(const RecordingEntry& entry);

class RecordingViewerModel {
  public:
    // The window's load: EditRecording copied from entry SelectedRecNumber when the list has it.
    RecordingViewerModel();

    // SelectedRecNumber names an entry of the list: reading, export and OK are offered.
    bool hasEntry() const { return hasEntry_; }
    bool busy() const { return running_; }
    // Language text 21400, "---" and the number.
    std::string Caption() const;

    // Asks text 99105, then reads the data when the entry has any; true when the read succeeded.
    bool ReadData();
    // Asks for a file name and writes the recording file there.
    void Export();
    // Stores EditRecording as entry SelectedRecNumber, present unless the number box was emptied.
    bool Ok(bool numberEmpty);

  private:
    bool hasEntry_ = false;
    bool running_ = false;
};
