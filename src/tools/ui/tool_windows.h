#pragma once

// Lets the main window's Tools menu open the power-on picture and its Help menu the production export
// (main_window/window_dispatch.h).
void RegisterToolWindows();
