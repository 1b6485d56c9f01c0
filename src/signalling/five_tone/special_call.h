#pragma once

// The special-call composer without a window: a data, ANI or PTT-ID call composed into one of the
// 5-Tone editor's code records with its grid row, or into a PTT-ID code box.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/signalling_records.h"
#include "signalling/five_tone/code_list.h"

enum class SpecialKind : int { Data = 0, Ani = 1, PttId = 2 };

// The composer's targets (SpecialCallTarget).
inline constexpr int16_t kSpecialToCodeList = 0;
inline constexpr int16_t kSpecialToPttIdBegin = 1;
inline constexpr int16_t kSpecialToPttIdEnd = 2;
// Characters the user may type into the ID and message boxes.
inline constexpr int kSpecialIdTyped = 5;
inline constexpr int kSpecialMessageTyped = 16;
// The entries of the separator list after its none entry.
inline constexpr std::string_view kSeparatorLetters = "ABCDEF";

struct SpecialCall {
    SpecialKind kind = SpecialKind::Data;
    int16_t target = kSpecialToCodeList;
    int number = 0;       // entry of the number list: code record and grid row number + 1
    std::string id;       // the called unit's ID of a data or ANI call
    std::string message;  // of a data call
    int separator = 0;    // entry of the separator list: 0 none, 1 to 6 "A" to "F"
};

// The separator entry of a stored ANI_InterChar: 10 to 15 its letter, anything else none.
int StoredSeparator(int16_t aniInterChar);
// The number entry preselected for the grid's current row (1 to 100; the header row 0 gives 0).
int PresetCodeNumber(int currentRow);

// Composes the call with the own ID (the self-ID box) and writes it: ANI_InterChar from the
// separator, then code record `number + 1` and its kind and code cells, or the PTT-ID box of the
// target. A data or ANI call whose ID has fewer than 5 characters is refused with message "900C" and
// changes nothing. True when written.
bool ComposeSpecialCall(const SpecialCall& call, std::string_view ownId, Tone5Data& edit, CodeListModel& codes);
