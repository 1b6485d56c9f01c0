#pragma once

// Registers every window the main window opens (main_window/window_dispatch.h): its tree commands,
// the record editors, the pages and the tools. The program calls it at start; tests call it to reach
// the same table.
void RegisterAppWindows();
