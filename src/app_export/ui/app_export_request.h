#pragma once

// What the app export asks of the user before it builds anything: the file to save the database to.

#include <string_view>

#include "core/ui_host.h"

inline constexpr std::string_view kAppDbFilter = " (*.db3)|*.db3";

// The save dialog of the export: the ".db3" filter, no title of its own (the host's default) and no
// name proposed, since the dialog keeps no name from one export to the next.
FileDialogRequest AppExportFileRequest();
