#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/settings_records.h"

// The names of the fields in which two option records differ, "" when they are equal: a failed
// comparison of two whole records then says where they part.
inline std::string DifferingFields(const ModeSetting& a, const ModeSetting& b) {
    std::string names;
    ModeSetting::ForEachField(a, [&](std::string_view name, const auto& member) {
        ModeSetting::ForEachField(b, [&](std::string_view other, const auto& theirs) {
            if constexpr (std::is_same_v<decltype(member), decltype(theirs)>) {
                if (name == other && !(member == theirs)) names += std::string(name) + " ";
            }
        });
    });
    return names;
}
