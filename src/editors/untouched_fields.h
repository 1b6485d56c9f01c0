#pragma once

// What a record editor's commit keeps of the stored record: the values the user did not change.
//
// An editor's controls cannot show every value a radio holds (a text without its NUL, a code its box
// holds within other bounds, unused member entries). On its load the editor's frame takes what a
// commit without any edit would store (the untouched form); the commit then compares what it wrote
// with that form, field by field:
// - on a record that was present, a field written as the untouched form has it gets its stored value
//   back, so that only what the user changed reaches the record. Fields stored together (a member
//   count and its members, a number and its digit count, the frequencies of a channel) count as one:
//   one changed, all are written. A field whose correction the editor keeps (a call-type or an
//   accessory rule) is written whatever the user did, also by a commit without an edit;
// - on a record that was not present, the written record stands whole (a new one), unless nothing
//   differs: then the record stays absent as it was stored.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/record_layout.h"

namespace untouched_detail {

// The fields written together; a record names each group by its own field names.
inline constexpr std::array<std::array<std::string_view, 3>, 7> kLinkedFields = {{
    {"CH_Count", "Chs", ""},
    {"cH_Count", "Zone_Index", "CH_Index"},
    {"G_Count", "G_List", ""},
    {"RomaCH_Count", "RomaCH_Index", ""},
    {"CallID", "Num", ""},
    {"EMG_Key", "aes_key_num", ""},
    {"RX_Fre", "Dup", "Offset_Fre"},
}};

inline bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names of the fields (at every depth) that differ from the untouched form, a group counting
// whole.
template <class R>
void CollectChanged(const R& written, const R& untouched, std::vector<std::string_view>& changed) {
    std::vector<const void*> base;
    R::ForEachField(untouched, [&]<class F>(const char*, F& field) { base.push_back(&field); });
    std::size_t i = 0;
    R::ForEachField(written, [&]<class F>(const char* name, F& field) {
        const auto& other = *static_cast<const std::remove_const_t<F>*>(base[i++]);
        if constexpr (Record<std::remove_const_t<F>>) {
            CollectChanged(field, other, changed);
        } else if (!(field == other)) {
            changed.push_back(name);
        }
    });
}

template <class R>
void RestoreUnchanged(R& written, const R& original, std::span<const std::string_view> changed,
                      std::span<const std::string_view> corrected) {
    std::vector<const void*> stored;
    R::ForEachField(original, [&]<class F>(const char*, F& field) { stored.push_back(&field); });
    std::size_t i = 0;
    R::ForEachField(written, [&]<class F>(const char* name, F& field) {
        const auto& old = *static_cast<const F*>(stored[i++]);
        if constexpr (Record<F>) {
            RestoreUnchanged(field, old, changed, corrected);
        } else if (!Contains(changed, name) && !Contains(corrected, name)) {
            field = old;
        }
    });
}

template <class R>
bool WasPresent(const R& record) {
    if constexpr (requires { record.Valid; }) {
        return record.Valid > 0;
    } else if constexpr (requires { record.valid; }) {
        return record.valid > 0;
    } else {
        return true;  // a list without a valid flag: every record exists
    }
}

}  // namespace untouched_detail

// Keeps of `written` what the user changed: on a present `original`, every field that `written` holds
// as `untouched` does gets its `original` value back, the `corrected` ones excepted; an absent
// `original` takes `written` whole when anything differs from `untouched`, else stays as it was.
// Returns whether the record now differs from `original`.
template <class R>
bool KeepUntouchedFields(R& written, const R& untouched, const R& original,
                         std::span<const std::string_view> corrected) {
    std::vector<std::string_view> changed;
    untouched_detail::CollectChanged(written, untouched, changed);
    if (!untouched_detail::WasPresent(original)) {
        if (changed.empty()) written = original;  // a new record the user did not fill in stays absent
        return !changed.empty();
    }
    for (const auto& group : untouched_detail::kLinkedFields) {
        const bool touched = std::any_of(group.begin(), group.end(), [&](std::string_view name) {
            return !name.empty() && untouched_detail::Contains(changed, name);
        });
        if (!touched) continue;
        for (const std::string_view name : group) {
            if (!name.empty()) changed.push_back(name);
        }
    }
    untouched_detail::RestoreUnchanged(written, original, changed, corrected);
    return !(written == original);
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
    // stored record (KeepUntouchedFields); false when it is as it was.
    virtual bool KeepUntouched() = 0;
};

template <class R>
class UntouchedRecordOf : public UntouchedRecord {
  public:
    UntouchedRecordOf(std::function<R&()> entry, std::vector<std::string_view> corrected)
        : entry_(std::move(entry)), corrected_(std::move(corrected)) {}

    void TakeOriginal() override { original_ = entry_(); }
    void TakeUntouched() override {
        R& entry = entry_();
        untouched_ = entry;
        entry = original_;
    }
    bool KeepUntouched() override {
        R& entry = entry_();
        return KeepUntouchedFields(entry, untouched_, original_, corrected_);
    }

  private:
    std::function<R&()> entry_;
    std::vector<std::string_view> corrected_;
    R original_{};
    R untouched_{};
};

template <class R>
std::unique_ptr<UntouchedRecord> MakeUntouchedRecord(std::function<R&()> entry,
                                                     std::vector<std::string_view> corrected = {}) {
    return std::make_unique<UntouchedRecordOf<R>>(std::move(entry), std::move(corrected));
}
