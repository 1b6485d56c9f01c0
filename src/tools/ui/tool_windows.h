#pragma once

// Lets the main window's Tools menu open the power-on picture and the recording list, its Help menu
// the production export, and the recordings grid the recording viewer (main_window/window_dispatch.h).
void RegisterToolWindows();
