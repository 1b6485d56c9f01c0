#pragma once

// What a main-window command did, so the window (or a test) knows without looking at its dialogs.
enum class CommandOutcome {
    Busy,       // a transfer or a file job is running: nothing was asked or done
    Cancelled,  // the user answered a question or a dialog with Cancel
    Refused,    // a check refused the command; its message has been shown
    Failed,     // the command ran and failed; its message has been shown
    Done,
};
