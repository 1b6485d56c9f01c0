#pragma once

// The list kinds of import and export: how many records each has and which of them have a list file.

#include <cstdint>
#include <string>

#include "core/list_kinds.h"

// The number of record numbers of the kind (the loop limit of an export and an import, the size of
// a progress stage); -1 for FM radio and for any value outside the kinds.
int32_t GetListCapacity(PortListKind kind);

// False for the address book, the preset messages and FM radio, whose rows the export and import
// dialogs hide, and for any value outside the kinds.
bool HasListFile(PortListKind kind);

// Whether an import reads the kind: every kind with a file but the roaming channels, which are
// exported only. A value outside the kinds counts as imported, so the import itself refuses it.
bool IsListImported(PortListKind kind);

// The caption of the kind's file button (language text 29110 + kind), "&" marks included.
std::string GetListKindCaption(PortListKind kind);
// The caption without its accelerator mark: a "(&C)" after the name goes whole, any other "&" alone,
// and "&&" shows as "&".
std::string GetListKindName(PortListKind kind);
// A caption text without its accelerator mark, as GetListKindName.
std::string WithoutAccelerator(std::string caption);
