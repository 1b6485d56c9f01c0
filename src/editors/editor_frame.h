#pragma once

// The record editor frame: what every record editor shares, without a window. An editor edits
// record CurListRow[kind] - 1 of the list its kind names, numbered in its caption, steps to the
// previous or next record after a commit, and commits through one pipeline:
//
//   leave rules -> checks in the editor's order -> write-back -> reference maintenance (at most one)
//   -> OK: close; Previous/Next: redraw the row left (UiHost::RefreshGridRow), move CurListRow, load.
//
// The write-back keeps only what the user edited (editors/edited_record.h): every load also runs the
// leave rules, checks and write-back once on the loaded state, silently, keeps what it stored as the loaded form and puts the
// record and the working copy back (the record is not loaded again). A user action that reaches a field
// without changing its value in that form marks it (MarkEdited). A commit that stores nothing else
// leaves the record byte for byte as it was and maintains no references.
//
// A refused check shows its message (language text, OK button), names the box to focus and ends the
// commit with nothing written, the row and CurListRow unchanged. Cancel is the dialog's alone: it
// destroys the model without a commit, so nothing the user changed reaches the lists.
//
// Extension points (an editor derives from RecordEditorModel, or from WorkingCopyModel when it edits a
// copy of the record):
//   LoadRecord()          the record into the editor's state (box texts, choices, working copy);
//   ApplyLeaveRules()     the leave rules the commit applies before the checks, whatever has the focus;
//   CheckRecord()         the checks in order; the first refusal ends the commit;
//   WriteBack()           the state into the list entry (the working copy's default copies it back whole);
//   MaintainReferences()  the one reference-maintenance call, after the write-back;
//   SubIndex()            the sub-list index of the caption's number (0 as a rule);
//   HasRecord()           whether there is a record to load and commit (a row inside the list as a
//                         rule; an editor of a single record outside the lists says so itself).
//   LastRow()             the last record number (the kind's list size as a rule).
//   Edited()              the stored record the write-back writes, so that a commit stores only what
//                         the user edited (editors/edited_record.h); nullptr for an editor that keeps
//                         its record alone. A working copy's is its entry, with CorrectedFields().
//   CorrectedFields()     the fields whose correction the window shows from its load on: stored by
//                         every commit.
// The Qt side (editors/ui/editor_frame_ui.h) draws the state, applies the box rules of
// editors/text_box_rules.h and forwards OK, Previous, Next and Cancel here.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "core/range_corrections.h"
#include "core/edited_fields.h"
#include "editors/edited_record.h"

// The last record number of the list an editor of that kind edits; 0 for a kind without editor.
int32_t LastRecordNumber(ListKind kind);
// Whether an editor of the kind can open on that 1-based row.
bool IsEditorRow(ListKind kind, int32_t row);

// Previous is enabled above record 1, Next below the list's last record.
struct StepButtons {
    bool previous = false;
    bool next = false;

    bool operator==(const StepButtons&) const = default;
};
StepButtons GetStepButtons(ListKind kind, int32_t row);

// The caption text, "---", then the record number as GetRecordNumText gives it.
std::string EditorCaption(std::string_view captionText, ListKind kind, int32_t row, int16_t subIndex);

// What the button that starts a commit asks for afterwards.
enum class PendingAction : int16_t { Ok = 0, Previous = 1, Next = 2 };

// A refused check: the message's language key and the editor's number for the box to focus (-1 none);
// `text`, when set, is the whole message (the key's text with the file and the reason it names).
struct Refusal {
    int32_t messageKey = 0;
    int box = -1;
    std::string text{};

    bool operator==(const Refusal&) const = default;
};
// What the user is shown for a refusal.
std::string RefusalMessage(const Refusal& refusal);

enum class CommitEnd {
    Refused,  // a check refused: nothing written, the dialog stays on the record
    Close,    // OK: written, the dialog closes (the main window redraws the row)
    Moved,    // Previous or Next: written, the row left redrawn, the next record loaded
    Ignored,  // Previous on the first or Next on the last record, or a row outside the list: nothing done
};

struct CommitResult {
    CommitEnd end = CommitEnd::Ignored;
    Refusal refusal;
};

class RecordEditorModel {
  public:
    RecordEditorModel(Codeplug& cp, ListKind kind);
    RecordEditorModel(const RecordEditorModel&) = delete;
    RecordEditorModel& operator=(const RecordEditorModel&) = delete;
    virtual ~RecordEditorModel() = default;

    ListKind Kind() const { return kind_; }
    Codeplug& Data() { return cp_; }
    const Codeplug& Data() const { return cp_; }
    // The 1-based record number (CurListRow of the kind) and its 0-based list position.
    int32_t Row() const;
    int32_t Index() const { return Row() - 1; }

    virtual StepButtons Steps() const { return {Row() > 1, Row() < LastRow()}; }
    virtual std::string Caption(std::string_view captionText) const;

    // Loads record Row(): on opening and after every Previous or Next; a row outside the list loads nothing.
    void Load();

    // A commit timer sets the pending action on every click and commits once, on its tick.
    void SetPendingAction(PendingAction action) { pending_ = action; }
    PendingAction Pending() const { return pending_; }
    CommitResult Commit();
    CommitResult Commit(PendingAction action) {
        SetPendingAction(action);
        return Commit();
    }

  protected:
    virtual void LoadRecord() = 0;
    virtual void ApplyLeaveRules() {}
    virtual std::optional<Refusal> CheckRecord() { return std::nullopt; }
    virtual void WriteBack() = 0;
    virtual void MaintainReferences() {}
    virtual int16_t SubIndex() const { return 0; }
    virtual bool HasRecord() const;
    // The last record number: the size of the kind's list as a rule; an editor whose list is not the
    // one its cursor's kind names gives its own.
    virtual int32_t LastRow() const { return LastRecordNumber(kind_); }
    virtual std::unique_ptr<EditedRecord> Edited() { return nullptr; }
    virtual std::vector<std::string_view> CorrectedFields() const { return {}; }
    // The write-back of the loaded form (the leave rules and checks prepare it; a refusal writes
    // nothing): a working copy keeps its state.
    virtual void WriteLoadedForm() {
        ApplyLeaveRules();
        if (!CheckRecord()) WriteBack();
    }

    // A user action reached the field (a list its master refilled, a box typed into).
    void MarkEdited(std::string_view field) { edits_.Mark(field); }
    // The fields the user's actions reached so far, for an editor that stores its record itself.
    const EditedFields& Edits() const { return edits_; }

    // The edited entry of one of the codeplug's lists; the hooks run only for a row inside the list.
    template <class List>
    auto& EntryOf(List Codeplug::*list) {
        return (Data().*list)[static_cast<std::size_t>(Index())];
    }
    // Edited() of an editor that writes the entry of one of the lists itself.
    template <class List>
    std::unique_ptr<EditedRecord> EditedEntryOf(List Codeplug::*list) {
        using Entry = std::remove_reference_t<decltype(EntryOf(list))>;
        return MakeEditedRecord<Entry>([this, list]() -> Entry& { return EntryOf(list); });
    }

  private:
    Codeplug& cp_;
    ListKind kind_;
    PendingAction pending_ = PendingAction::Ok;
    std::unique_ptr<EditedRecord> edited_;
    EditedFields edits_{true};
};

// An editor that edits a copy of the record: the load copies the entry into `edit` before
// LoadCopy(); the write-back calls TakeControls() and copies `edit` back whole. The copy is the
// model's own unless the editor names one that outlives it (the channel editor's global).
template <class Record, std::size_t N>
class WorkingCopyModel : public RecordEditorModel {
    Record own_{};

  public:
    // The list entry at a position (lists of the same record may differ in type).
    using Entry = std::function<Record&(Codeplug&, std::size_t)>;

    WorkingCopyModel(Codeplug& cp, ListKind kind, Entry entry) : WorkingCopyModel(cp, kind, std::move(entry), nullptr) {}
    WorkingCopyModel(Codeplug& cp, ListKind kind, Entry entry, Record& copy)
        : WorkingCopyModel(cp, kind, std::move(entry), &copy) {}
    template <class List>
    WorkingCopyModel(Codeplug& cp, ListKind kind, List Codeplug::*list)
        : WorkingCopyModel(cp, kind, EntryIn(list), nullptr) {}
    template <class List>
    WorkingCopyModel(Codeplug& cp, ListKind kind, List Codeplug::*list, Record& copy)
        : WorkingCopyModel(cp, kind, EntryIn(list), &copy) {}

    // The working copy.
    Record& edit;

  protected:
    // The record the copy is taken from and written back to: the list entry, as a rule.
    virtual Record& Stored() { return entry_(this->Data(), static_cast<std::size_t>(this->Index())); }

    std::unique_ptr<EditedRecord> Edited() override {
        return MakeEditedRecord<Record>([this]() -> Record& { return Stored(); });
    }
    void WriteLoadedForm() override {
        const Record loaded = edit;
        RecordEditorModel::WriteLoadedForm();
        edit = loaded;
    }

    // The copy into the editor's own state (box texts, choices).
    virtual void LoadCopy() = 0;
    // The editor's state that is not yet in the copy, into the copy.
    virtual void TakeControls() {}

    // A value the radio cannot hold is shown corrected from the start, and stored so; whether there was one.
    bool CorrectCopy() {
        const std::vector<std::string> corrected = CorrectToRanges(edit);
        for (const std::string& field : corrected) this->MarkEdited(field);
        return !corrected.empty();
    }

    void LoadRecord() override {
        edit = Stored();
        CorrectCopy();
        LoadCopy();
    }
    void WriteBack() override {
        TakeControls();
        Stored() = edit;
    }

  private:
    // The model's own copy is named only here, once the object is under construction: naming a
    // member in a delegating constructor's arguments touches an object that does not exist yet.
    WorkingCopyModel(Codeplug& cp, ListKind kind, Entry entry, Record* copy)
        : RecordEditorModel(cp, kind), edit(copy != nullptr ? *copy : own_), entry_(std::move(entry)) {}

    template <class List>
    static Entry EntryIn(List Codeplug::*list) {
        static_assert(List::kCapacity == N);
        return [list](Codeplug& data, std::size_t position) -> Record& { return (data.*list)[position]; };
    }

    Entry entry_;
};
