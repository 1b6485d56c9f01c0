#pragma once

// What a record editor's commit keeps of the stored record: the values the user did not change
// (core/untouched_fields.h).
//
// On its load the editor's frame takes what a commit without any edit would store (the untouched
// form); the commit then compares what it wrote with that form:
// - on a record that was present, a field written as the untouched form has it gets its stored value
//   back, so that only what the user changed reaches the record. Fields stored together (a member
//   count and its members, a number and its digit count, the frequencies of a channel, a tone kind
//   and its tones, a scan list's priority mode and its channels) count as one:
//   one changed, all are written; a member list is one field. A field whose correction the editor
//   keeps (a call-type or an accessory rule) is written whatever the user did, also by a commit
//   without an edit;
// - on a record that was not present, the written record stands whole (a new one), unless nothing
//   differs: then the record stays absent as it was stored.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/untouched_fields.h"

// The rules of every editor's record: the fields written together, named as the records name them,
// and the editor's own corrections.
inline UntouchedRules EditorUntouchedRules(std::vector<std::string_view> corrected) {
    return UntouchedRules{.together = {{"CH_Count", "Chs"},
                                       {"cH_Count", "Zone_Index", "CH_Index"},
                                       {"G_Count", "G_List"},
                                       {"RomaCH_Count", "RomaCH_Index"},
                                       {"CallID", "Num"},
                                       {"EMG_Key", "aes_key_num"},
                                       {"RX_Fre", "Dup", "Offset_Fre"},
                                       // A tone kind and its tones, a priority mode and its channels:
                                       // a kind picked is stored with the values its lists show.
                                       {"Dec_Type", "Dec_CTCSS", "Dec_DCS"},
                                       {"Enc_Type", "Enc_CTCSS", "Enc_DCS"},
                                       {"Scn_PriorityCh", "Scn_PriorityCH1", "Scn_PriorityCH2", "Scn_RevertCh"}},
                          .corrected = std::move(corrected),
                          .arraysWhole = true};
}

// The stored record an editor writes, kept from its load: the record as stored and what a commit
// without an edit stores.
class UntouchedRecord {
  public:
    virtual ~UntouchedRecord() = default;
    // The record as stored now is the original.
    virtual void TakeOriginal() = 0;
    // The record as stored now is the untouched form; the original is put back.
    virtual void TakeUntouched() = 0;
    // After a commit's write-back: only the user's changes (and the kept corrections) stay in the
    // stored record (KeepUntouchedEntry); false when it is as it was.
    virtual bool KeepUntouched() = 0;
};

template <class R>
class UntouchedRecordOf : public UntouchedRecord {
  public:
    UntouchedRecordOf(std::function<R&()> entry, std::vector<std::string_view> corrected)
        : entry_(std::move(entry)), rules_(EditorUntouchedRules(std::move(corrected))) {}

    void TakeOriginal() override { original_ = entry_(); }
    void TakeUntouched() override {
        R& entry = entry_();
        untouched_ = entry;
        entry = original_;
    }
    bool KeepUntouched() override { return KeepUntouchedEntry(entry_(), original_, untouched_, rules_); }

  private:
    std::function<R&()> entry_;
    UntouchedRules rules_;
    R original_{};
    R untouched_{};
};

template <class R>
std::unique_ptr<UntouchedRecord> MakeUntouchedRecord(std::function<R&()> entry,
                                                     std::vector<std::string_view> corrected = {}) {
    return std::make_unique<UntouchedRecordOf<R>>(std::move(entry), std::move(corrected));
}
