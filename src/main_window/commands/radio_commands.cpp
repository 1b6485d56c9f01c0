#include "main_window/commands/radio_commands.h"

#include <string>

#include "core/codeplug.h"
#include "core/language.h"
#include "core/list_checks.h"
#include "core/ui_host.h"
#include "link/storable_texts.h"
#include "link/transfer.h"
#include "main_window/commands/command_guard.h"
#include "main_window/commands/file_commands.h"
#include "platform/external_program.h"
#include "platform/paths.h"

namespace {

constexpr int32_t kConfirmReadText = 99105;
constexpr int32_t kConfirmWriteText = 99106;
constexpr int32_t kListEmptyText = 99125;
constexpr int32_t kRadioIdsText = 12001;
constexpr int32_t kZonesText = 12002;
constexpr int32_t kContactsText = 12005;
constexpr int32_t kToolMissingText = 99190;

bool Confirm(int32_t key) {
    return Ui().ShowMessage(GetLanguageText(key), MsgButtons::OkCancel, MsgIcon::Question) == MsgAnswer::Ok;
}

// The radio needs at least one radio ID, contact and zone; the first empty list is named.
bool RefuseEmptyLists(const Codeplug& cp) {
    int32_t listText = 0;
    if (IsRadioIdListEmpty(cp)) {
        listText = kRadioIdsText;
    } else if (IsContactListEmpty(cp)) {
        listText = kContactsText;
    } else if (IsZoneListEmpty(cp)) {
        listText = kZonesText;
    } else {
        return false;
    }
    Ui().ShowMessage(GetLanguageText(listText) + " " + GetLanguageText(kListEmptyText), MsgButtons::Ok, MsgIcon::None);
    return true;
}

CommandOutcome TransferOutcome(bool ok) { return ok ? CommandOutcome::Done : CommandOutcome::Failed; }

}  // namespace

CommandOutcome ProgramRead(ProgressView& progress) {
    if (IsCommandBusy()) return CommandOutcome::Busy;
    // Cancel goes on to the read's own confirmation; a save that did not happen stops the read,
    // which would replace the unsaved data.
    if (OfferToSave(SaveChangesQuestion()) == SaveQuestion::Unsaved) return CommandOutcome::Cancelled;
    if (!Confirm(kConfirmReadText)) return CommandOutcome::Cancelled;
    return TransferOutcome(StartProgramRead(progress));
}

CommandOutcome ProgramWrite(ProgressView& progress, TimeCheckView& timeCheck) {
    if (IsCommandBusy()) return CommandOutcome::Busy;
    if (!Confirm(kConfirmWriteText)) return CommandOutcome::Cancelled;
    if (RefuseEmptyLists(CurrentCodeplug)) return CommandOutcome::Refused;
    if (RefuseUnstorableTexts(CurrentCodeplug)) return CommandOutcome::Refused;
    return TransferOutcome(StartProgramWrite(progress, timeCheck));
}

CommandOutcome ReadRMGDataFromRadio() {
    if (IsCommandBusy()) return CommandOutcome::Busy;
    return TransferOutcome(StartRadioInfoRead());
}

std::filesystem::path ExternalToolPath(ExternalTool tool) {
    if (tool == ExternalTool::Recorder) return ProgramDir() / "Record" / "NKRecord.exe";
    return ProgramDir() / "Update" / "Firmware_Update.exe";
}

CommandOutcome StartExternalTool(ExternalTool tool) {
    const std::filesystem::path path = ExternalToolPath(tool);
    if (StartExternalProgram(path)) return CommandOutcome::Done;
    Ui().ShowMessage(GetLanguageText(kToolMissingText) + "\n" + path.string(), MsgButtons::Ok, MsgIcon::Exclamation);
    return CommandOutcome::Failed;
}

CommandOutcome StartRecorder(const std::function<void()>& openRecordingList) {
    if (StartExternalProgram(ExternalToolPath(ExternalTool::Recorder))) return CommandOutcome::Done;
    if (openRecordingList) openRecordingList();
    return CommandOutcome::Done;
}
