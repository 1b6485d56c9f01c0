#pragma once

// What a record editor's commit keeps of the stored record: only the fields the user edited
// (core/edited_fields.h) take the values the editor writes.
//
// On its load the frame keeps the stored record and the record form of the loaded window (the
// write-back run once into the entry and the entry put back, without a second load); the commit
// then stores:
// - on a record that was present, each field the user edited or marked, the fields written with it
//   (WrittenTogether) and the corrections the window showed from its load on; every other field keeps
//   its stored value, so a commit without an edit leaves the record byte for byte as it was;
// - on a record that was not present, the written record whole (a new one), unless nothing differs
//   from the loaded form: then the record stays absent as it was stored.

#include <functional>
#include <memory>
#include <utility>

#include "core/edited_fields.h"

class EditedRecord {
  public:
    virtual ~EditedRecord() = default;
    // The record as stored now is the original.
    virtual void TakeStored() = 0;
    // The record as written now is the loaded window's form; the original is put back.
    virtual void TakeLoaded() = 0;
    // After a commit's write-back: only the edited fields stay written; false when the record is as
    // it was.
    virtual bool Keep(const EditedFields& edits) = 0;
};

template <class R>
class EditedRecordOf : public EditedRecord {
  public:
    explicit EditedRecordOf(std::function<R&()> entry) : entry_(std::move(entry)) {}

    void TakeStored() override { stored_ = entry_(); }
    void TakeLoaded() override {
        R& entry = entry_();
        loaded_ = entry;
        entry = stored_;
    }
    bool Keep(const EditedFields& edits) override {
        R& entry = entry_();
        if (Present()) {
            edits.Keep(entry, stored_, loaded_);
        } else if (entry == loaded_) {
            entry = stored_;  // a new record the user did not fill in stays absent
        }
        return !(entry == stored_);
    }

  private:
    bool Present() const {
        if constexpr (requires { stored_.Valid; }) {
            return stored_.Valid > 0;
        } else if constexpr (requires { stored_.valid; }) {
            return stored_.valid > 0;
        } else {
            return true;  // a list without a present flag: every record exists
        }
    }

    std::function<R&()> entry_;
    R stored_{};
    R loaded_{};
};

template <class R>
std::unique_ptr<EditedRecord> MakeEditedRecord(std::function<R&()> entry) {
    return std::make_unique<EditedRecordOf<R>>(std::move(entry));
}
