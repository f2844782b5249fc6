#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a native Wayland client: a Weston compositor runs nested in a window on
# the X server (its X11 backend gives it a seat with a pointer), the program is found in a
# screenshot of Weston's output, a copy label is clicked with real input through Weston, and
# the clipboard is read by another Wayland client (wl-paste).
# Usage: wayland_e2e.sh <tintwell binary>
set -euo pipefail

app=$1

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no DISPLAY for Weston's X11 backend"
    exit 77
fi
for tool in weston wl-copy wl-paste xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2
    [ -s "${work:-}/weston.log" ] && tail -n 20 "$work/weston.log" | sed 's/^/  weston: /' >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../await.sh"

# Weston and every client share a private runtime folder, closed to other users.
work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket=tintwell-e2e
weston_pid=
app_pid=
seed_pid=
cleanup() {
    for pid in $app_pid $seed_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $app_pid $seed_pid $weston_pid; do
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
# The kiosk shell centres the window and gives it the focus; pixman needs no GPU.
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --socket="$socket" \
    --width=640 --height=480 --idle-time=0 --log="$work/weston.log" &
weston_pid=$!

for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && grep -q 'window id' "$work/weston.log" 2>/dev/null && break
    kill -0 "$weston_pid" 2>/dev/null || fail "Weston did not start"
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "Weston made no socket within 10 s"
# Weston's output is a window on the X server; Weston logs its id.
output=$(sed -n 's/.*x11 output .*window id \([0-9][0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
[ -n "$output" ] || fail "Weston did not log its output window"
export WAYLAND_DISPLAY=$socket

clipboard() { timeout 3 wl-paste -n 2>/dev/null || true; }

expect_clipboard() { await_output "$2" "$1" 50 clipboard; }

wl-copy --foreground 'held by another program' &
seed_pid=$!
expect_clipboard 'held by another program' "another program's text"

# Only the Wayland platform: the program must not fall back to X11.
env -u DISPLAY QT_QPA_PLATFORM=wayland "$app" >"$work/app.log" 2>&1 &
app_pid=$!

# The window is found by its swatch: the only area in the start colour, 63 x 63 inside its
# one-pixel frame, whose top-left is at (201, 9) in the window.
origin=
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || {
        grep -q 'Could not find the Qt platform plugin "wayland"' "$work/app.log" \
            && { echo "SKIP: Qt's Wayland platform plugin is not installed"; exit 77; }
        fail "the program ended on start"
    }
    box=$(import -window "$output" png:- 2>/dev/null \
        | convert - -fill black +opaque '#14608E' -format '%@' info: 2>/dev/null || true)
    if [[ $box =~ ^63x63\+([0-9]+)\+([0-9]+)$ ]]; then
        origin="$((BASH_REMATCH[1] - 201)) $((BASH_REMATCH[2] - 9))"
        break
    fi
    sleep 0.1
done
[ -n "$origin" ] || fail "no swatch in the start colour appeared on Weston's output (last: '$box')"
read -r left top <<<"$origin"
echo "ok: the window shows at ($left, $top) on Weston's output"

# Real pointer input on Weston's window, which Weston passes to the program as Wayland events.
click_at() { xdotool mousemove --window "$output" $((left + $1)) $((top + $2)) click 1; }

click_at 44 104
expect_clipboard '20,96,142' "RGB | Copy ->"
click_at 44 136
expect_clipboard '#14608E' "HEX | Copy ->"
types=$(timeout 3 wl-paste --list-types | tr '\n' ' ')
for type in $types; do
    case $type in
    text/plain | 'text/plain;charset=utf-8') ;;
    *) fail "the clipboard offers a format besides plain text: $type (all: $types)" ;;
    esac
done
echo "ok: plain text only ($types)"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
if grep -q '^tintwell:' "$work/app.log"; then
    fail "the program reported failures"
fi
