#pragma once

// Lets the main window's Tools menu open the radio tools' windows (main_window/window_dispatch.h).
void RegisterToolWindows();
