#include "tools/recording_list_model.h"

#include <utility>

#include "core/language.h"
#include "core/program_records.h"
#include "core/ui_host.h"
#include "link/comm_session.h"
#include "link/transfer.h"
#include "main_window/grid/cell_formatters.h"
#include "tools/recording_playback.h"
#include "tools/recording_transfer.h"

int16_t PlayModeState = kListMode;

namespace {

constexpr int32_t kEnterText = 30402;
constexpr int32_t kLeaveText = 30403;
constexpr int32_t kReadQuestionText = 99105;
constexpr int32_t kRxTxTextBase = 11450;
constexpr int32_t kLoadedTextBase = 91000;
constexpr int32_t kCallTypeTextBase = 11460;

// Read without writing: the rows past the stored recordings are not stored by being shown.
const RecordingRecord* ShownEntry(int row) {
    if (row < 1 || row > kRecordRows) return nullptr;
    const auto index = static_cast<std::size_t>(row - 1);
    if (std::as_const(RadioRecordingList)[index].Valid < 1) return nullptr;
    return &RadioRecordingList[index];  // present, so stored
}

// The text of a coded value; a value the radio sent outside the texts shows nothing.
std::string CodeText(int32_t base, int value, int count) {
    return value >= 0 && value < count ? GetLanguageText(base + value) : std::string();
}

}  // namespace

std::array<std::string, 8> RecordRowTexts(int row) {
    std::array<std::string, 8> texts;
    const RecordingRecord* entry = ShownEntry(row);
    if (!entry) return texts;
    const RecordingBytes& data = std::as_const(RadioRecordingDataList)[static_cast<std::size_t>(row - 1)];
    texts[0] = std::to_string(entry->RecNumber);
    texts[1] = std::to_string(entry->DataLen);
    texts[2] = FormatDateTime(entry->RecYear, entry->RecMonth, entry->RecDay, entry->RecHour, entry->RecMinute, 0);
    texts[3] = std::to_string(entry->Duration);
    texts[4] = CodeText(kRxTxTextBase, entry->RxTxType, 3);
    texts[5] = CodeText(kLoadedTextBase, data.Loaded, 2);
    texts[6] = CodeText(kCallTypeTextBase, entry->CallType, 3);
    if (entry->CallId >= 0) texts[7] = std::to_string(entry->CallId);
    return texts;
}

bool IsRecordRowPresent(int row) { return ShownEntry(row) != nullptr; }

int CountPresentRows() {
    int count = 0;
    for (int row = 1; row <= kRecordRows; ++row) count += IsRecordRowPresent(row) ? 1 : 0;
    return count;
}

RecordListModel::RecordListModel() : playModeCaptionKey_(kEnterText) {
    PlayModeState = kListMode;
    ResetPlayIndexes();
}

void RecordListModel::ShowDataByComm() {
    if (CountPresentRows() > 0) playModeEnabled_ = true;
}

bool RecordListModel::CommandRead() {
    if (busy() || PlayModeState != kListMode || !readEnabled_) return false;
    if (Ui().ShowMessage(GetLanguageText(kReadQuestionText), MsgButtons::OkCancel, MsgIcon::Question) !=
        MsgAnswer::Ok) {
        return false;
    }
    action_ = Action::CommLink;
    return true;
}

bool RecordListModel::CommandPlayMode() {
    if (busy() || !playModeEnabled_) return false;
    if (PlayModeState == kListMode) {
        modeCommand_ = Action::RecModeIn;
    } else if (PlayModeState == kPlaybackMode) {
        modeCommand_ = Action::RecModeOut;
    } else {
        return false;
    }
    playModeEnabled_ = false;
    readEnabled_ = false;
    PlayModeState = kPlayModeCommand;
    action_ = modeCommand_;
    return true;
}

void RecordListModel::CommandPlayModeOver(bool error) {
    if (PlayModeState != kPlayModeCommand || modeCommand_ == Action::None) return;
    const bool entering = modeCommand_ == Action::RecModeIn;
    // The command is over, whether or not its tick came.
    if (action_ == modeCommand_) action_ = Action::None;
    modeCommand_ = Action::None;
    // Success moves to the other mode, failure stays in the one the command started from.
    const bool inPlayback = entering != error;
    PlayModeState = inPlayback ? kPlaybackMode : kListMode;
    if (!error) playModeCaptionKey_ = entering ? kLeaveText : kEnterText;
    playModeEnabled_ = true;
    // Reading is offered again whenever the radio is back in list mode.
    readEnabled_ = !inPlayback;
}

RecordListModel::DoubleClick RecordListModel::DoubleClickRow(int row) {
    if (busy() || !IsRecordRowPresent(row)) return DoubleClick::Nothing;
    if (PlayModeState == kListMode) {
        SelectedRecNumber = row;
        return DoubleClick::OpenViewer;
    }
    if (PlayModeState == kPlaybackMode) {
        playRow_ = row;
        action_ = Action::PlayRecord;
        return DoubleClick::Play;
    }
    return DoubleClick::Nothing;
}

void RecordListModel::Tick() {
    const Action action = action_;
    if (action == Action::None || running_) return;
    action_ = Action::None;
    running_ = true;
    switch (action) {
        case Action::CommLink:
            StartToolTransfer(kCommReadRecordingList);
            break;
        case Action::RecModeIn:
        case Action::RecModeOut:
            RunPlaybackExchange(action == Action::RecModeIn ? PlaybackCommand::ModeIn : PlaybackCommand::ModeOut);
            // A port that failed before or during the exchange told nobody: the mode stays as it was.
            CommandPlayModeOver(true);
            break;
        case Action::PlayRecord:
            RunPlaybackExchange(PlaybackCommand::Play, playRow_);
            break;
        case Action::None:
            break;
    }
    running_ = false;
}
