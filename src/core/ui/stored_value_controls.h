#pragma once

// Controls that show a stored value their choices lack, so that what a window shows is what the record
// holds: a list whose fields store the chosen entry's position, and a check box that stores 0 and 1.

#include <cstdint>

class QCheckBox;
class QComboBox;

// Selects the entry at position `value` among the list's first `entries` (every entry when < 0); any
// other value is shown in an item of its own after them, in the form of their texts (StoredValueText
// of the entries read as their positions). Every item holds the value it shows as its item data.
void ShowStoredPosition(QComboBox* combo, int32_t value, int entries = -1);

// Ticked as `ticked` says (by default at 1 only); a value other than 0 and 1 is named after the box's
// text ("Side Tone (stored value 2)") until the user ticks or clears it. Call it after the box has its
// text.
void ShowStoredCheck(QCheckBox* box, int32_t value, bool ticked);
inline void ShowStoredCheck(QCheckBox* box, int32_t value) { ShowStoredCheck(box, value, value == 1); }
