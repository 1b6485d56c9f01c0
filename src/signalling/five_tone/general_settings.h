#pragma once

// The general 5-Tone settings of the 5-Tone editor without a window: the entries of its lists
// Combo1(1) to Combo1(12), how a stored field chooses an entry (the show) and what the entry shown
// stores (the collect).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/combo_item.h"
#include "core/signalling_records.h"

// The lists by their control index.
enum class GeneralList : int {
    Standard = 1,         // UncodeToneSet: the fifteen names and the user-defined standard
    DecodeResponse = 2,   // UncodeAck
    TonePeriod = 3,       // UncodeToneLong, "30" to "100"
    PreCarrier = 4,       // EncodeDelay
    AutoReset = 5,        // UncodeResetTime
    DelayAfterCode = 6,   // EndTM
    PttIdPause = 7,       // LockOutTM
    FirstDigitDelay = 8,  // FirstDelay
    PauseTime = 9,        // StopTime
    PauseCode = 10,       // StopTimeCode
    DecodeTime = 11,      // DecodeTime
    FirstCodeDelay = 12,  // FirstDelayAfterStop
};
inline constexpr int kGeneralLists = 12;
// Characters the user may type into the self-ID box, and the length OK asks for.
inline constexpr int kSelfIdLength = 5;

// The own ID as the radio takes it: five decimal digits. A stored ID holding anything else is shown
// as "00000", as the DTMF own ID is; a shorter one is completed with "0"s, a longer one cut.
std::string HeldSelfId(std::string_view stored);

// The entries of list Combo1(index), 1 to 12; none for another index. The decode responses, the
// off entries and the user-defined standard come from the current language file.
std::vector<std::string> GeneralListEntries(int index);
// The tone periods "30" to "100", as the period lists of the editor hold them.
std::vector<std::string> TonePeriodEntries();
// The entry position of a period in those lists; -1 outside 30..100.
int TonePeriodPosition(int period);
// The period of an entry position; 70 for a position outside the lists.
int TonePeriodAt(int position);
// A PTT-ID frame's period as a position counted from the lists' first period, also beyond them (a
// stored period the lists lack), and back.
int FramePeriodPosition(int period);
int FramePeriodAt(int position);

// What the controls of the general settings show.
struct GeneralSettingsForm {
    std::string selfId;                             // Text2
    std::array<int, kGeneralLists + 1> position{};  // Combo1(1) to Combo1(12); [0] unused
    // The timing lists' items, their data the value each stores, an item of its own after the entries
    // for a stored value they lack; none for the standard, chosen by position.
    std::array<std::vector<ComboItem>, kGeneralLists + 1> items;
    bool sideTone = false;                          // Check1

    int& At(GeneralList list) { return position[static_cast<std::size_t>(list)]; }
    int At(GeneralList list) const { return position[static_cast<std::size_t>(list)]; }

    bool operator==(const GeneralSettingsForm&) const = default;
};

// The general fields as the controls show them. A standard that names no entry shows the first one;
// any other value a list lacks shows in an item of its own.
GeneralSettingsForm ShowGeneralSettings(Tone5Data& edit);

// The entries shown into the general fields (self ID, standard and timing, side tone). The other
// fields of the record stay as they are.
void CollectGeneralSettings(const GeneralSettingsForm& form, Tone5Data& edit);
