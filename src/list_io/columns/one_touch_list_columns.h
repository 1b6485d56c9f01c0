#pragma once

// The list files of the one-touch settings: quick calls, status messages and one-touch operations.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/codeplug.h"
#include "list_io/columns/list_columns.h"
#include "list_io/columns/list_row_cells.h"

void WriteQuickCallHeader(ListFieldWriter& out);
bool WriteQuickCallRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeQuickCallRowCells();
void WriteStatusMessageHeader(ListFieldWriter& out);
bool WriteStatusMessageRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeStatusMessageRowCells();
void WriteOneTouchHeader(ListFieldWriter& out);
bool WriteOneTouchRow(const Codeplug& cp, int32_t number, ListRowNotes& notes, ListFieldWriter& out);
std::unique_ptr<ListRowCells> MakeOneTouchRowCells();

// The call target of a one-touch operation: "QuickCall n" for a quick-call slot in use, the contact's
// name for a contact, else language text 30350.
std::string GetOneTouchTargetText(const Codeplug& cp, const OneKey& entry);
// The one-touch target a quick-call text names ("QuickCall 1" to "QuickCall 4"), 0 for any other text.
int32_t ParseQuickCallTarget(std::string_view text);
