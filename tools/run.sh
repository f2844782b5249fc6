#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and starts it. On a machine without a display it starts a virtual one,
# saves a screenshot of the running window, says where it is, and keeps the program running
# until Ctrl+C.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/setup.sh"

ensure_packages "${BUILD_PACKAGES[@]}"

build="$root/build-run"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_BUILD_TESTS=OFF -DTINTWELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target tintwell
app="$build/src/ui/tintwell"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi

ensure_packages xvfb xauth xdotool imagemagick
start_virtual_display
echo "No display found: running on a virtual one ($DISPLAY)."
"$app" &
app_pid=$!
trap 'kill "$app_pid" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null' EXIT INT TERM
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Quorvell Tintwell 1\.0$' | head -n 1)
screenshot="$build/screenshot.png"
# Let the first frame settle before the picture is taken.
sleep 0.5
import -window "$window" "$screenshot"
echo "Screenshot of the running window: $screenshot"
echo "The program keeps running on $DISPLAY; press Ctrl+C to stop it."
wait "$app_pid"
