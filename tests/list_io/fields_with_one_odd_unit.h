#pragma once

#include <cstddef>
#include <span>
#include <string>

// Calls check(field, oddUnit, at) for every field made of one of the backgrounds with one odd unit put
// at each of its places: the fast paths that read a fixed field in blocks must give what its text gives
// whatever unit sits wherever. A background shorter than the field is padded with blanks, as names are.
template <class Field, class Check>
void ForEachFieldWithOneOddUnit(Field field, std::span<const std::u16string> backgrounds,
                                std::span<const char16_t> oddUnits, Check&& check) {
    constexpr std::size_t kSize = Field::kLength;
    for (const auto& background : backgrounds) {
        for (std::size_t at = 0; at < kSize; ++at) {
            for (const char16_t odd : oddUnits) {
                for (std::size_t i = 0; i < kSize; ++i) field.units()[i] = i < background.size() ? background[i] : u' ';
                field.units()[at] = odd;
                check(field, odd, at);
            }
        }
    }
}
