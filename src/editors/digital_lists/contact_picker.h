#pragma once

// The contact picker without its window: the result variables it shares with its callers, and the
// grid it shows (the present named contacts sorted by name, six to a row, optionally after a none
// entry) with its marked cell.
//
// Calling sequence: set ContactSelNone, ContactSelName and ContactSelId (and ContactSelIndex, -1 when
// unknown) to the caller's current choice; open the picker; when ContactSelOK is true take the name,
// the call ID and the contact's index. When it is false the picker has changed none of them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/codeplug.h"

// Set by the caller: the list starts with the none entry.
extern bool ContactSelNone;
// Cleared as the picker opens; true only when the user chose an entry.
extern bool ContactSelOK;
// In: the caller's current choice; out: the chosen entry (-1 ID and index for the none entry).
extern std::string ContactSelName;
extern int32_t ContactSelId;
// The chosen contact's 0-based ContactList index. Name and ID alone can name two contacts (a
// private and a group contact may share both), so callers store this one.
extern int32_t ContactSelIndex;

struct ContactSelEntry {
    std::string name;
    int32_t callId = -1;
    int32_t index = -1;  // ContactList position, -1 for the none entry

    bool operator==(const ContactSelEntry&) const = default;
};

// The none entry (text 30350) when withNone, then every present contact whose name is not empty,
// sorted by name by an exchange sort over UTF-16 code units (the none entry stays first).
std::vector<ContactSelEntry> BuildContactSelEntries(const Codeplug& cp, bool withNone);

class ContactPicker {
  public:
    static constexpr int kColumns = 6;
    static constexpr int32_t kNoneText = 30350;

    // Opening: clears ContactSelOK, builds the entries from ContactSelNone and marks the caller's
    // choice: the entry at ContactSelIndex when it has ContactSelName and ContactSelId, else the last
    // entry with that name and ID, else none.
    explicit ContactPicker(const Codeplug& cp);

    const std::vector<ContactSelEntry>& Entries() const { return entries_; }
    // Rows of the grid: the entries six to a row; 0 without entries.
    int Rows() const;
    // The cell's text: "" past the last entry; a name that another entry shares followed by
    // " (ID, call type)"; the marked cell's name of its own followed by "(ID)".
    std::string CellText(int cell) const;
    // The marked cell (row * 6 + column), -1 for none.
    int Marked() const { return marked_; }

    // The current cell moved there: the marked cell shows its plain name again; a cell with an entry
    // becomes the marked one, an empty cell marks none.
    void MoveTo(int cell);
    // Double-click or Enter on the cell: an empty cell does nothing (false); else the result variables
    // take the entry and ContactSelOK becomes true.
    bool Choose(int cell);

  private:
    std::vector<ContactSelEntry> entries_;
    std::vector<std::string> shown_;  // each entry's cell text; a repeated name with its ID and call type
    int marked_ = -1;
};
