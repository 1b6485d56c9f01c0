#pragma once

// Naming a refused value by where it sits in its record, for builders that pack a record's fields
// through shared helpers that know only the value.

#include <stdexcept>
#include <string>

#include "core/record_layout.h"
#include "link/image_fault.h"

// The name of the field of `record` at `address` (an element of an array field names the array);
// "" when no field of the record is there.
template <class R>
std::string FieldNameAt(const R& record, const void* address) {
    std::string found;
    R::ForEachField(record, [&]<class F>(const char* name, const F& field) {
        if (!found.empty()) return;
        if (static_cast<const void*>(&field) == address) found = name;
        if constexpr (IsStdArray<F>::value) {
            for (const auto& element : field) {
                if (static_cast<const void*>(&element) == address) found = name;
            }
        }
    });
    return found;
}

// As PackField, naming the refused value by where it sits in `record`.
template <class R, class F, class Pack>
void PackFieldOf(const R& record, const F& field, Pack&& pack) {
    try {
        pack();
    } catch (const ImageValueError&) {
        throw;
    } catch (const std::logic_error& error) {
        throw ImageValueError(FieldNameAt(record, &field), error.what());
    }
}
