#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"

echo "== build (build/)"
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)" --target vr70m-cps language_files

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. To run the program on a virtual display:"
    echo "    sudo apt-get install -y xvfb && xvfb-run -a ./run.sh"
    exit 1
fi
echo "== starting build/bin/vr70m-cps"
exec build/bin/vr70m-cps "$@"
