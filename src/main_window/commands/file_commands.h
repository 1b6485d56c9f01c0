#pragma once

// The File menu's commands (New, Open, Save, Save As) and the Settings entry that restores the
// defaults, each run to its end against the UI host.

#include <cstdint>
#include <string>
#include <vector>

#include "main_window/commands/command_outcome.h"

// While set, New skips its confirmation question. Set only around one New by the defaults entry.
extern int16_t SilentNew;

// The outcome of the Save command, which the save questions of other commands run.
enum class SaveOutcome { Saved, Cancelled, Failed, Busy };

// Save: Save As while the data are untitled, else a question naming the file, then the save.
SaveOutcome FileSave();
// Save As: the save dialog proposing the current name; a cancelled dialog or a failed save keeps
// the current name.
SaveOutcome FileSaveAs();

// New: the save question, the confirmation (unless SilentNew), then the reset to a new codeplug.
CommandOutcome FileNew();
// The defaults entry of the Settings menu: New without its confirmation; Cancel in the save question
// ends it with nothing changed.
CommandOutcome SettingsInit();

struct OpenResult {
    CommandOutcome outcome = CommandOutcome::Cancelled;
    // The zone combo's texts after a load was tried (empty when no file was chosen): the window
    // redraws what shows zone names from them.
    std::vector<std::string> zoneCombo;
};

// Open: the save question, the open dialog, the load. A failed load keeps the current name, so the
// next Save cannot overwrite the chosen file with other data.
OpenResult FileOpen();

// The outcome of the save question some commands ask before they replace the data.
enum class SaveQuestion {
    Proceed,    // No, or Yes and the save succeeded
    Unsaved,    // Yes, but the save failed or its dialog was cancelled: the data must stay
    Cancelled,  // Cancel
};
// Asks the text with Yes, No and Cancel and the exclamation icon when the data changed; Proceed
// without a question when they did not.
SaveQuestion OfferToSave(const std::string& question);
// The save question of New, Program Read and closing (section "MSG", key 9001).
std::string SaveChangesQuestion();
