#pragma once

// Storing one field of one record line into the staging copy: the entry point that dispatches by list
// kind and column code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/codeplug.h"
#include "core/list_kinds.h"
#include "list_io/shared/list_import_staging.h"

struct ImportFieldTarget {
    StagedLists& staged;
    int16_t allowSameName = 0;         // as when the import started
    bool groupListWideLayout = false;  // the group-call file has one column per member
    // The codeplug imported into: a value it already holds may be taken where a new one is refused.
    const Codeplug* live = nullptr;
    // Where a setter says what it took that the user should hear of; the caller adds the place.
    std::string* note = nullptr;
};

// The channel's transmit-frequency column: its duplex direction and offset are worked out against the
// receive frequency of the same line, so it is stored after every other cell of the line, wherever it
// stands.
inline constexpr int16_t kLineEndChannelColumn = 3;

// The receive-frequency column that the transmit frequency is worked out against.
inline constexpr int16_t kReceiveChannelColumn = 2;

// The column code of the kind that is stored after the rest of the line; -1 for none.
inline int16_t GetLineEndColumn(PortListKind kind) {
    return kind == PortListKind::Channel ? kLineEndChannelColumn : int16_t{-1};
}
// The column the line-end column is worked out against: when its cell changed, the line-end cell is
// stored even when it reads as before (a channel keeps the transmit frequency its cell gives, not the
// offset it had); -1 for none.
inline int16_t GetLineEndBaseColumn(PortListKind kind) {
    return kind == PortListKind::Channel ? kReceiveChannelColumn : int16_t{-1};
}

// Stores the field (the cell as the line gave it) of record `number` (1-based) under the column code.
// A code the kind does not know, and a kind that is not imported, store nothing. nullopt when the
// field was stored; else why it could not be. Fields stored before a failure stay.
std::optional<std::string> SetImportField(const ImportFieldTarget& target, PortListKind kind, int32_t number,
                                          int16_t code, std::string_view field);

// The setter SetImportField calls for a kind's fields, given the field text (FieldView of the cell); it
// throws ImportFieldFailure. nullptr for a kind whose fields are not stored. A file's records take it
// once, instead of choosing it again for every field.
using ImportFieldSetter = void (*)(const ImportFieldTarget& target, PortListKind kind, int32_t number, int16_t code,
                                   std::string_view text);
ImportFieldSetter GetImportFieldSetter(PortListKind kind);

// The setters of each family; they throw ImportFieldFailure. `text` is the field text (trimmed, cut
// at its first NUL).
void SetChannelField(const ImportFieldTarget& target, int32_t number, int16_t code, std::string_view text);
void SetDigitalListField(const ImportFieldTarget& target, PortListKind kind, int32_t number, int16_t code,
                         std::string_view text);
void SetSignallingField(const ImportFieldTarget& target, PortListKind kind, int32_t number, int16_t code,
                        std::string_view text);

// The 5-Tone standard named (trailing blanks and anything from a NUL on ignored, compared exactly), the
// inverse of GetTone5StandardName; 0 when no standard has the name.
int16_t GetTone5StandardIndex(std::string_view name);
