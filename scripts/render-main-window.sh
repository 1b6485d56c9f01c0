#!/usr/bin/env bash
# Draws every window of the program offscreen into PNG files, in English, Simplified and Traditional
# Chinese on a 1280x800 screen: the main window with its grids and menus, every editor, settings and
# signalling page with each tab, the first-run and tool windows, the windows opened from inside them,
# the link, file and import windows, and a read from the radio emulator with its progress window.
# Exits non-zero when a window cannot be drawn, looks up a language key its language file lacks, is
# narrower than its caption needs or larger than the screen (the problems are printed last).
#   scripts/render-main-window.sh [output folder]     (default: build/render)
# BUILD_DIR chooses the build folder (default: build); it is configured when it does not exist yet.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
out="${1:-$build/render}"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja
fi
cmake --build "$build" --target render_main_window
mkdir -p "$out"
LANG=C.UTF-8 "$build/bin/render_main_window" "$out"
