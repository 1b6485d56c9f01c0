#pragma once

// Copy, cut, paste and delete of whole records in the main window's grids. Each list kind that can
// be pasted has its own buffer in ListClipboard. Deleting and cutting make a record not present; every
// change runs the reference maintenance of the list, so nothing keeps pointing at a record that went.
// A row is the grid's 1-based record number; a row outside the list does nothing.

#include <cstdint>

#include "core/list_kinds.h"

struct Codeplug;

// Copies the record of the row into the kind's buffer, present or not (channels, zones, scan lists
// and group lists; other kinds: nothing).
void CopyListItem(Codeplug& cp, ListKind kind, int32_t row);

// As CopyListItem, then removes the record as DeleteListItem does; radio IDs and contacts are
// removed without being copied. True when the row must be redrawn.
bool CutListItem(Codeplug& cp, ListKind kind, int32_t row);

// Makes the record not present and repairs what pointed at it. The only present group-call contact
// stays.
void DeleteListItem(Codeplug& cp, ListKind kind, int32_t row);

// Overwrites the record of the row with the kind's buffer, numbered after the row and named free in
// its list. False when nothing of that kind was copied.
bool PasteListItem(Codeplug& cp, ListKind kind, int32_t row);

// True when the contact at the 0-based position is present, a group call, and no other present
// contact is one: the radio needs at least one group-call contact.
bool IsLastGroupContact(const Codeplug& cp, int32_t index);

// The Enabled states of the grid context menu's entries for a row.
struct ListEditMenuState {
    bool copy = false;
    bool cut = false;
    bool paste = false;
    bool remove = false;

    bool operator==(const ListEditMenuState&) const = default;
};
ListEditMenuState EnableListEditMenu(const Codeplug& cp, ListKind kind, int32_t row);

// The keys a grid acts on, and what each does.
enum class GridKey { Other, C, V, X, Delete, Enter };
enum class GridKeyAction { None, Copy, Paste, Cut, Delete, OpenEditor };
// Ctrl held alone: C copies, V pastes, X cuts, every other key does nothing. Otherwise Delete
// deletes, and Enter without Ctrl or Alt opens the row's editor.
GridKeyAction GetGridKeyAction(GridKey key, bool ctrl, bool shift, bool alt);
