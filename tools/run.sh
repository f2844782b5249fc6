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
work=$(make_workdir)
trap 'end_session "$work"' EXIT
trap 'exit 130' INT TERM
start_virtual_display "$work"
echo "No display found: running on a virtual one ($DISPLAY)."
"$app" &
app_pid=$!
track_pid "$app_pid"
window=$(await_window_of "$app_pid" 150) || fail "the window did not appear"
screenshot="$build/screenshot.png"
# Let the first frame settle before the picture is taken.
sleep 0.5
import -window "$window" "$screenshot"
echo "Screenshot of the running window: $screenshot"
echo "The program keeps running on $DISPLAY; press Ctrl+C to stop it."
wait "$app_pid"
