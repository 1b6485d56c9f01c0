#include "main_window/commands/file_commands.h"

#include <optional>
#include <string>

#include "codeplug_file/codeplug_snapshot.h"
#include "codeplug_file/rdt_file.h"
#include "core/codeplug.h"
#include "core/data_reset.h"
#include "core/language.h"
#include "core/text_width.h"
#include "core/ui_host.h"
#include "main_window/commands/command_guard.h"
#include "main_window/grid/main_combos.h"

int16_t SilentNew = 0;

namespace {

constexpr int32_t kConfirmNewText = 99112;
constexpr int32_t kConfirmSaveText = 99114;
constexpr int32_t kOpenSaveQuestionText = 99115;
constexpr int32_t kCodeplugFilesText = 99116;
constexpr int32_t kSaveQuestionKey = 9001;

std::string CodeplugFileFilter() { return GetLanguageText(kCodeplugFilesText) + " (*.rdt)|*.rdt"; }

SaveOutcome SaveFile() {
    const FileJobScope job;
    return SaveRdtFile() ? SaveOutcome::Saved : SaveOutcome::Failed;
}

// Clears SilentNew however the New it surrounds ends.
class SilentNewScope {
  public:
    SilentNewScope() { SilentNew = 1; }
    SilentNewScope(const SilentNewScope&) = delete;
    SilentNewScope& operator=(const SilentNewScope&) = delete;
    ~SilentNewScope() { SilentNew = 0; }
};

CommandOutcome OpenFile(OpenResult& result) {
    const std::optional<std::string> chosen = Ui().AskFileName(
        {.mode = FileDialogMode::Open, .title = {}, .filter = CodeplugFileFilter(), .proposedName = {}});
    if (!chosen) return CommandOutcome::Cancelled;

    const std::string previousName = CurFileName;
    CurFileName = *chosen;
    bool loaded = false;
    {
        const FileJobScope job;
        loaded = LoadRdtFile();
    }
    if (!loaded) CurFileName = previousName;
    result.zoneCombo = GetZoneComboTexts(CurrentCodeplug);
    return loaded ? CommandOutcome::Done : CommandOutcome::Failed;
}

}  // namespace

std::string SaveChangesQuestion() { return GetLanguageText(kSaveQuestionKey, "MSG"); }

SaveQuestion OfferToSave(const std::string& question) {
    if (!IsDataChanged()) return SaveQuestion::Proceed;
    switch (Ui().ShowMessage(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        case MsgAnswer::Yes:
            return FileSave() == SaveOutcome::Saved ? SaveQuestion::Proceed : SaveQuestion::Unsaved;
        case MsgAnswer::No:
            return SaveQuestion::Proceed;
        default:
            return SaveQuestion::Cancelled;
    }
}

SaveOutcome FileSave() {
    if (IsCommandBusy()) return SaveOutcome::Busy;
    if (IsNewFile) return FileSaveAs();
    const std::string question = "\"" + GetFileTitle(CurFileName) + "\"" + GetLanguageText(kConfirmSaveText);
    if (Ui().ShowMessage(question, MsgButtons::OkCancel, MsgIcon::Question) != MsgAnswer::Ok) {
        return SaveOutcome::Cancelled;
    }
    return SaveFile();
}

SaveOutcome FileSaveAs() {
    if (IsCommandBusy()) return SaveOutcome::Busy;
    const std::optional<std::string> chosen = Ui().AskFileName(
        {.mode = FileDialogMode::Save, .title = {}, .filter = CodeplugFileFilter(), .proposedName = CurFileName});
    if (!chosen) return SaveOutcome::Cancelled;
    const std::string previousName = CurFileName;
    CurFileName = *chosen;
    const SaveOutcome outcome = SaveFile();
    // The data stay under their old name: a name they were never saved to would mislead the next Save.
    if (outcome != SaveOutcome::Saved) CurFileName = previousName;
    return outcome;
}

CommandOutcome FileNew() {
    if (IsCommandBusy()) return CommandOutcome::Busy;
    // Cancel leads on to the confirmation, which can still stop the command. Without that
    // confirmation (the defaults entry) nothing else would protect the data: Cancel ends it there.
    const SaveQuestion answer = OfferToSave(SaveChangesQuestion());
    if (answer == SaveQuestion::Unsaved) return CommandOutcome::Cancelled;
    if (answer == SaveQuestion::Cancelled && SilentNew != 0) return CommandOutcome::Cancelled;
    if (SilentNew == 0 && Ui().ShowMessage(GetLanguageText(kConfirmNewText), MsgButtons::OkCancel,
                                           MsgIcon::Exclamation) != MsgAnswer::Ok) {
        return CommandOutcome::Cancelled;
    }
    ResetData();
    return CommandOutcome::Done;
}

CommandOutcome SettingsInit() {
    const SilentNewScope silent;
    return FileNew();
}

OpenResult FileOpen() {
    OpenResult result;
    if (IsCommandBusy()) {
        result.outcome = CommandOutcome::Busy;
        return result;
    }
    if (OfferToSave(GetLanguageText(kOpenSaveQuestionText)) != SaveQuestion::Proceed) return result;
    result.outcome = OpenFile(result);
    return result;
}
