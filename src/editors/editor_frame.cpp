#include "editors/editor_frame.h"

#include <cstddef>

#include "core/language.h"
#include "core/list_cursors.h"
#include "core/record_numbers.h"
#include "core/ui_host.h"

int32_t LastRecordNumber(ListKind kind) {
    switch (kind) {
        case ListKind::Channel:
            return static_cast<int32_t>(kChannelCapacity);
        case ListKind::RadioId:
            return static_cast<int32_t>(kRadioIdCapacity);
        case ListKind::Zone:
            return static_cast<int32_t>(kZoneCapacity);
        case ListKind::ScanList:
            return static_cast<int32_t>(kScanListCapacity);
        case ListKind::AddressBook:
            return static_cast<int32_t>(kAddressBookCapacity);
        case ListKind::Contact:
            return static_cast<int32_t>(kContactCapacity);
        case ListKind::RoamingZone:
            return static_cast<int32_t>(kRoamingZoneCapacity);
        case ListKind::RoamingChannel:
            return static_cast<int32_t>(kRoamingChannelCapacity);
        case ListKind::GpsZone:
            return static_cast<int32_t>(kGpsZoneCapacity);
        case ListKind::SmsList2:
        case ListKind::SmsList3:
        case ListKind::PrefabSms:
            return static_cast<int32_t>(kSmsCapacity);
        case ListKind::GroupCall:
            return static_cast<int32_t>(kGroupCallCapacity);
        case ListKind::EncryptCode:
            return static_cast<int32_t>(kEncryptCodeCapacity);
        case ListKind::RepeaterOffset:
            return static_cast<int32_t>(kRepeaterOffsetCapacity);
        case ListKind::AesKey:
            return static_cast<int32_t>(kAesKeyCapacity);
        default:
            return 0;
    }
}

bool IsEditorRow(ListKind kind, int32_t row) { return row >= 1 && row <= LastRecordNumber(kind); }

std::string RefusalMessage(const Refusal& refusal) {
    return refusal.text.empty() ? GetLanguageText(refusal.messageKey) : refusal.text;
}

StepButtons GetStepButtons(ListKind kind, int32_t row) { return {row > 1, row < LastRecordNumber(kind)}; }

std::string EditorCaption(std::string_view captionText, ListKind kind, int32_t row, int16_t subIndex) {
    return std::string(captionText) + "---" + GetRecordNumText(kind, row, subIndex);
}

RecordEditorModel::RecordEditorModel(Codeplug& cp, ListKind kind) : cp_(cp), kind_(kind) {}

int32_t RecordEditorModel::Row() const { return CurListRow[static_cast<std::size_t>(kind_)]; }

std::string RecordEditorModel::Caption(std::string_view captionText) const {
    return EditorCaption(captionText, kind_, Row(), SubIndex());
}

// A row outside the list (a cursor no grid set) is neither read nor written.
bool RecordEditorModel::HasRecord() const { return Row() >= 1 && Row() <= LastRow(); }

void RecordEditorModel::Load() {
    if (!HasRecord()) return;
    edits_.Clear();
    LoadRecord();
    edited_ = Edited();
    if (!edited_) return;
    for (const std::string_view field : CorrectedFields()) edits_.Mark(field);
    // The window's record form as loaded, written once and undone: what the user's edits are told
    // apart from.
    edited_->TakeStored();
    {
        UiHost& host = Ui();
        SilentUiHost quiet;
        SetUiHost(&quiet);
        WriteLoadedForm();
        SetUiHost(&host);
    }
    edited_->TakeLoaded();
}

CommitResult RecordEditorModel::Commit() {
    const StepButtons steps = Steps();
    if (!HasRecord()) return {CommitEnd::Ignored, {}};
    if ((pending_ == PendingAction::Previous && !steps.previous) || (pending_ == PendingAction::Next && !steps.next)) {
        return {CommitEnd::Ignored, {}};
    }
    ApplyLeaveRules();
    if (const auto refusal = CheckRecord()) {
        Ui().ShowMessage(RefusalMessage(*refusal));
        return {CommitEnd::Refused, *refusal};
    }
    WriteBack();
    // A record the user did not change stays as it was stored, and so does every reference to it.
    if (!edited_ || edited_->Keep(edits_)) MaintainReferences();
    if (pending_ == PendingAction::Ok) return {CommitEnd::Close, {}};
    const int32_t row = Row();
    Ui().RefreshGridRow(kind_, row);
    CurListRow[static_cast<std::size_t>(kind_)] = pending_ == PendingAction::Previous ? row - 1 : row + 1;
    Load();
    return {CommitEnd::Moved, {}};
}
