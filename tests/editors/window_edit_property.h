#pragma once

// What the window edit property tests share: random stored values within the radio's ranges, the
// fields an OK changed (down to an entry of a list inside a record), what one edit may change, and
// the seeded, time-bounded run.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/combo_item.h"
#include "core/edited_fields.h"
#include "core/field_ranges.h"
#include "core/record_layout.h"

namespace window_property {

inline constexpr auto kBound = std::chrono::seconds(3);
inline constexpr uint32_t kSeeds = 400;

// Runs `one` for seeds 1, 2, ... until a failure, the seed count or the time bound.
inline void ForSeeds(const std::function<void(std::mt19937&)>& one, uint32_t seeds = kSeeds) {
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t seed = 1; seed <= seeds && std::chrono::steady_clock::now() - start < kBound; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        one(rng);
        if (::testing::Test::HasFailure()) return;
    }
}

// A position in the list other than `current`.
inline int OtherPosition(std::mt19937& rng, std::size_t size, int current) {
    if (size < 2) return current;
    int position = current;
    while (position == current) position = static_cast<int>(rng() % size);
    return position;
}

inline int Uniform(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

inline std::string Digits(std::mt19937& rng, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('0' + rng() % 10);
    return text;
}

inline std::string Letters(std::mt19937& rng, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('A' + rng() % 26);
    return text;
}

// The reopened page shows what the page showed at OK, control by control (each a text).
inline void ExpectShownAlike(const std::vector<std::string>& reopened, const std::vector<std::string>& atOk) {
    ASSERT_EQ(reopened.size(), atOk.size());
    int reported = 0;
    for (std::size_t i = 0; i < atOk.size() && reported < 5; ++i) {
        if (reopened[i] == atOk[i]) continue;
        ADD_FAILURE() << "control " << i << " showed \"" << atOk[i] << "\" at OK, \"" << reopened[i] << "\" reopened";
        ++reported;
    }
}

// An item of a list as it shows: its text and the value it stores; "-" for no selection.
inline std::string ItemShown(const std::vector<ComboItem>& items, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= items.size()) return "-";
    return items[static_cast<std::size_t>(at)].text + "|" + std::to_string(items[static_cast<std::size_t>(at)].data);
}

namespace detail {

template <class T>
void Diff(const std::string& path, const T& before, const T& after, std::set<std::string>& changed) {
    if constexpr (Record<T>) {
        std::vector<const void*> fields;
        T::ForEachField(before, [&fields](const char*, const auto& field) { fields.push_back(&field); });
        std::size_t i = 0;
        T::ForEachField(after, [&](const char* name, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            Diff(path.empty() ? std::string(name) : path + "." + name, *static_cast<const F*>(fields[i++]), field,
                 changed);
        });
    } else if constexpr (IsStdArray<T>::value) {
        for (std::size_t i = 0; i < before.size(); ++i) {
            Diff(path + "[" + std::to_string(i) + "]", before[i], after[i], changed);
        }
    } else if (!(before == after)) {
        changed.insert(path);
    }
}

inline std::string_view LastName(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

}  // namespace detail

// The fields whose values differ, by path: "Codes[3].ToneShow", "DigiUpChan[2]", "Beep".
template <class R>
std::set<std::string> ChangedFields(const R& before, const R& after) {
    std::set<std::string> changed;
    detail::Diff("", before, after, changed);
    return changed;
}

// The names of the fields whose values differ, for a test that names fields as the editors do: a
// nested record's fields by their own names, an array as one field.
template <class R>
std::set<std::string> ChangedFieldNames(const R& before, const R& after) {
    std::set<std::string> names;
    for (const std::string& path : ChangedFields(before, after)) {
        const std::string_view name = detail::LastName(path);
        names.emplace(name.substr(0, name.find('[')));
    }
    return names;
}

// The fields with those written together with any of them.
inline std::set<std::string> WithFieldsWrittenTogether(std::set<std::string> fields) {
    for (const auto& group : WrittenTogether()) {
        bool reached = false;
        for (const auto name : group) reached = reached || fields.count(std::string(name)) == 1;
        if (reached) {
            for (const auto name : group) fields.emplace(name);
        }
    }
    return fields;
}

// What one edit may change: fields (or whole records and lists) by path, each with the fields
// written together with it (WrittenTogether) in its record.
class AllowedChanges {
  public:
    AllowedChanges() = default;
    AllowedChanges(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) Add(path);
    }

    void Add(const std::string& path) {
        paths_.insert(path);
        const std::string_view name = detail::LastName(path);
        const std::string prefix = path.substr(0, path.size() - name.size());
        for (const auto& group : WrittenTogether()) {
            if (std::find(group.begin(), group.end(), name) == group.end()) continue;
            for (const std::string_view member : group) paths_.insert(prefix + std::string(member));
        }
    }
    void Add(const std::set<std::string>& paths) {
        for (const std::string& path : paths) Add(path);
    }

    bool Allows(const std::string& changed) const {
        for (const std::string& path : paths_) {
            if (changed == path) return true;
            if (changed.size() > path.size() && changed.starts_with(path) &&
                (changed[path.size()] == '.' || changed[path.size()] == '[')) {
                return true;
            }
        }
        return false;
    }

    std::string Text() const {
        std::string text;
        for (const std::string& path : paths_) text += (text.empty() ? "" : ", ") + path;
        return text;
    }

  private:
    std::set<std::string> paths_;
};

// Every change of `before` to `after` is one the edit may make.
template <class R>
void ExpectOnlyAllowed(const R& before, const R& after, const AllowedChanges& allowed) {
    for (const std::string& field : ChangedFields(before, after)) {
        EXPECT_TRUE(allowed.Allows(field)) << field << " changed; the edit may change " << allowed.Text();
    }
}

// A record with its covered fields held to their ranges, the way a window shows it from its load on:
// random values of a wider span stay valid when the table later narrows a field.
template <class R>
void HoldToRanges(R& record) {
    R::ForEachField(record, [](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        const FieldRange* range = FieldRangeIfCovered<R>(name);
        if (range == nullptr) return;
        if constexpr (std::is_arithmetic_v<F>) {
            field = static_cast<F>(range->Nearest(static_cast<double>(field)));
        } else if constexpr (IsStdArray<F>::value) {
            if constexpr (std::is_arithmetic_v<typename F::value_type>) {
                for (auto& entry : field) entry = static_cast<typename F::value_type>(range->Nearest(static_cast<double>(entry)));
            }
        }
    });
}

}  // namespace window_property
