#pragma once

// What a page or a record editor stores when it closes: the fields the user edited take what the
// window shows, every other field keeps the value stored before the window opened.
//
// A field counts as edited when a user edit reached it: it changed the field's value in the window's
// record form (the form the window writes, against the one it wrote right after its load), or the
// window marked it (Mark): a list the user's choice in its master refilled, a box the user typed into,
// a correction the window shows from its load on. What the load itself changes marks nothing, so a
// stored value the controls cannot show goes back as it was, byte for byte.
//
// Fields written together are named here, once, by field name (WrittenTogether): in a record that has
// every field a group names, one edited field of the group writes them all.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/record_layout.h"

// The groups of fields written together, by name; a group applies to a record holding all of them.
const std::vector<std::vector<std::string_view>>& WrittenTogether();

// The name that marks one entry of an array field alone: "Codes[3]" for entry 3 (from 0) of "Codes".
std::string EntryFieldName(std::string_view field, std::size_t entry);

class EditedFields {
  public:
    // arraysWhole: an array is one field (a member list); otherwise each entry stands alone, as when
    // one array holds the values of several controls.
    explicit EditedFields(bool arraysWhole = false) : arraysWhole_(arraysWhole) {}

    // A user edit reached the field (or the record or array of that name) whatever its value now.
    // An entry's name (EntryFieldName) marks that entry of the array alone, written whole.
    void Mark(std::string_view field) {
        if (Marked(field)) return;
        marked_.emplace_back(field);
        entryMarks_ = entryMarks_ || field.find('[') != std::string_view::npos;
    }
    bool Marked(std::string_view field) const {
        return std::find(marked_.begin(), marked_.end(), field) != marked_.end();
    }
    bool Any() const { return !marked_.empty(); }
    void Clear() {
        marked_.clear();
        entryMarks_ = false;
    }

    // `written` is the record as the window writes it now, `stored` the record before the window
    // opened and `loaded` what the window wrote right after its load: every field not edited takes
    // its stored value back.
    template <class R>
    void Keep(R& written, const R& stored, const R& loaded) const {
        KeepIn({}, written, stored, loaded);
    }

  private:
    template <class R>
    static std::vector<const void*> Addresses(const R& record) {
        std::vector<const void*> addresses;
        R::ForEachField(record, [&addresses](auto, const auto& field) { addresses.push_back(&field); });
        return addresses;
    }

    template <class T>
    void KeepIn(std::string_view name, T& written, const T& stored, const T& loaded) const {
        if constexpr (Record<T>) {
            KeepRecord(written, stored, loaded);
        } else if constexpr (IsStdArray<T>::value) {
            if (Marked(name)) return;
            if (arraysWhole_) {
                if (written == loaded && !AnyEntryMarked(name, written.size())) written = stored;
                return;
            }
            for (std::size_t i = 0; i < written.size(); ++i) {
                if (!EntryMarked(name, i)) KeepIn(name, written[i], stored[i], loaded[i]);
            }
        } else {
            if (!Marked(name) && written == loaded) written = stored;
        }
    }

    template <class R>
    void KeepRecord(R& written, const R& stored, const R& loaded) const {
        const auto storedFields = Addresses(stored);
        const auto loadedFields = Addresses(loaded);
        std::vector<std::string_view> names;
        std::vector<std::string_view> edited;
        std::size_t i = 0;
        R::ForEachField(written, [&](auto fieldName, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            const std::string_view name(fieldName);
            names.push_back(name);
            if (Marked(name) || !(field == *static_cast<const F*>(loadedFields[i]))) edited.push_back(name);
            ++i;
        });
        const auto has = [](const std::vector<std::string_view>& list, std::string_view name) {
            return std::find(list.begin(), list.end(), name) != list.end();
        };
        std::vector<std::string_view> whole;
        for (const auto& group : WrittenTogether()) {
            const bool here = std::ranges::all_of(group, [&](std::string_view n) { return has(names, n); });
            if (here && std::ranges::any_of(group, [&](std::string_view n) { return has(edited, n); })) {
                whole.insert(whole.end(), group.begin(), group.end());
            }
        }
        i = 0;
        R::ForEachField(written, [&](auto fieldName, auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            const std::string_view name(fieldName);
            if (!has(whole, name) && !Marked(name)) {
                KeepIn(name, field, *static_cast<const F*>(storedFields[i]), *static_cast<const F*>(loadedFields[i]));
            }
            ++i;
        });
    }

    bool EntryMarked(std::string_view name, std::size_t entry) const {
        return entryMarks_ && Marked(EntryFieldName(name, entry));
    }
    bool AnyEntryMarked(std::string_view name, std::size_t size) const {
        for (std::size_t i = 0; entryMarks_ && i < size; ++i) {
            if (EntryMarked(name, i)) return true;
        }
        return false;
    }

    bool arraysWhole_;
    std::vector<std::string> marked_;
    bool entryMarks_ = false;  // whether a mark names an entry, so that arrays look for them
};
