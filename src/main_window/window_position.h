#pragma once

// The main window's position and size, kept per user between runs (section "Settings": "MainLeft",
// "MainTop", "MainWidth", "MainHeight", in pixels). A file larger than settings files ever are, or
// one that is no regular file, is neither read nor written (the user is told once): the defaults hold.

#include "main_window/window_layout.h"

// The stored rectangle; each value missing or not a number takes its default.
WindowRect ReadWindowRect(const WindowRect& defaults);
void WriteWindowRect(const WindowRect& rect);
