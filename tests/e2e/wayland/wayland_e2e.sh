#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a native Wayland client: a Weston compositor runs nested in a window on
# the X server (its X11 backend gives it a seat with a pointer), the program is found in a
# screenshot of Weston's output, a copy label is clicked with real input through Weston, and
# the clipboard is read by another Wayland client (wl-paste), also after two clicks that reach
# the program together.
# Usage: wayland_e2e.sh <tintwell binary>
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../../tools/session.sh"
source "$here/weston_harness.sh"
weston_harness_start "$1"

# The kiosk shell centres the window and gives it the focus.
start_weston_shell kiosk-shell.so

wl-copy --foreground 'held by another program' &
track_pid $!
expect_clipboard 'held by another program' "another program's text"

start_app
locate_window
echo "ok: the window shows at ($left, $top) on Weston's output"

copy_rgb
expect_clipboard "$(expected startTriple)" "$(expected rgbCaption)"
copy_hex
expect_clipboard "$(expected startCode)" "$(expected hexCaption)"
# Two clicks that reach a busy program together (held stopped while both are sent, so the
# compositor queues them): the copy of the last one is what the clipboard holds, not nothing.
# The pair begins on the other label than the click before: on the same one, soon after, its
# press would be the second half of a double click, which copies nothing, and the pair would
# hold one copy, not two.
kill -STOP "$app_pid"
copy_rgb
copy_hex
kill -CONT "$app_pid"
expect_clipboard "$(expected startCode)" "the RGB copy label then the HEX copy label reaching the program together"
copy_rgb
expect_clipboard "$(expected startTriple)" "the RGB copy label, after those"
types=$(timeout 3 wl-paste --list-types | tr '\n' ' ')
for type in $types; do
    case $type in
    text/plain | 'text/plain;charset=utf-8') ;;
    *) fail "the clipboard offers a format besides plain text: $type (all: $types)" ;;
    esac
done
echo "ok: plain text only ($types)"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
if grep -q '^tintwell:' "$WORK/app.log"; then
    fail "the program reported failures"
fi
