#!/usr/bin/env bash
# Draws the main window, with a codeplug of a few channels, zones and contacts, offscreen into PNG
# files (the window in each language, its grids, its menus, its dialogs, and a read from the radio
# emulator with its progress window), so it can be looked at without a display.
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
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$build/bin/render_main_window" "$out"
