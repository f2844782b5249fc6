#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program under Weston's desktop shell, where Qt draws the title bar with its own
# minimise, maximise and close buttons. Every button but close is clicked with real input, and
# the title bar double-clicked; then the same program must still run with its 280 x 170 client
# area, and a copy label must still put its text on the clipboard.
# Usage: titlebar_e2e.sh <tintwell binary>
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../../tools/session.sh"
source "$here/weston_harness.sh"
weston_harness_start "$1"

# A plain background and no panel: what lies around the window is known, and no launcher
# waits where the pointer passes.
background='#203040'
cat >"$WORK/weston.ini" <<INI
[shell]
panel-position=none
background-color=0xff${background#\#}
locking=false
INI
start_weston_shell desktop-shell.so --config="$WORK/weston.ini"

wl-copy --foreground 'held by another program' &
track_pid $!
expect_clipboard 'held by another program' "another program's text"

# The protocol log shows that a click on a title-bar button reached Qt's title bar.
WAYLAND_DEBUG=1 start_app
locate_window
echo "ok: the window shows at ($left, $top) on Weston's output"

# Qt's title bar is 30 pixels high over a 3-pixel frame; its buttons are 18 pixels square,
# 5 apart and 8 from the right end of the frame, centred in the bar. As points of the client
# area (whose left is 3 pixels in from the frame's):
frame_w=$((CLIENT_W + 2 * 3))
title_y=-15
minimise_x=$((frame_w - 8 - 18 * 3 - 5 * 2 + 9 - 3))
maximise_x=$((frame_w - 8 - 18 * 2 - 5 + 9 - 3))
title_x=$((CLIENT_W / 3))

# pixels <WxH+X+Y>: the number of colours in that part of the screenshot, and the first one.
pixels() { convert "$WORK/shot.png" -crop "$1" +repage -format '%k %[hex:p{0,0}]' info:; }

# The client area is 280 x 170 when the frame's right and bottom sides, 3 pixels wide, are one
# colour right next to it, and only the background lies beyond them.
client_area() {
    screenshot >"$WORK/shot.png"
    local right bottom beyond_right beyond_bottom
    right=$(pixels "3x170+$((left + 280))+$top")
    bottom=$(pixels "280x3+$left+$((top + 170))")
    beyond_right=$(pixels "1x203+$((left + 283))+$((top - 30))")
    beyond_bottom=$(pixels "286x1+$((left - 3))+$((top + 173))")
    if [ "${right%% *}" = 1 ] && [ "$right" = "$bottom" ] \
        && [ "$beyond_right" = "1 ${background#\#}" ] \
        && [ "$beyond_bottom" = "$beyond_right" ]; then
        echo "280x170"
    else
        echo "not 280x170 (frame: '$right' '$bottom', beyond: '$beyond_right' '$beyond_bottom')"
    fi
}

window_shown() { [[ $(swatch_box) =~ ^$((lblColor_W - 2))x$((lblColor_H - 2)) ]] && echo shown || echo hidden; }

# After each action the window is found again, alive and at its size.
expect_window() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended after $1"
    locate_window
    await_output "client area after $1" 280x170 50 client_area
}

expect_window "start"

requests() { grep -c -- '-> xdg_toplevel@[0-9]*\.set_maximized()' "$WORK/app.log" || true; }
# Weston's maximised configure: one with two states (maximised and activated). The awk scripts
# read it from the environment, where no backslash is taken as an escape.
maximised_configure='xdg_toplevel@[0-9]+\.configure\([0-9]+, [0-9]+, array\[8\]\)'
# That configure, then its acknowledgement.
maximised_acked() {
    configure=$maximised_configure awk '$0 ~ ENVIRON["configure"] { seen = 1 }
         seen && /ack_configure/ { print "acked"; exit }' "$WORK/app.log"
}
# The program's requests to leave the maximised state, after that configure.
normal_requests() {
    configure=$maximised_configure awk '$0 ~ ENVIRON["configure"] { seen = 1 }
         seen && /-> xdg_toplevel@[0-9]+\.unset_maximized\(\)/ { n++ }
         END { print n + 0 }' "$WORK/app.log"
}
click_at "$maximise_x" "$title_y"
await_output "maximise requests after a click on the maximise button" 1 50 requests
await_output "Weston's maximised configure, acknowledged" acked 50 maximised_acked
# Weston ends a client whose next frame does not fill the maximised size, so a program that
# stays maximised at its fixed size ends only once it happens to draw. What keeps it alive is
# that it asks for its normal state back as soon as Weston has maximised it: that request is
# awaited, then the program must still run.
await_output "the program's request for its normal state after the maximise" 1 300 normal_requests
kill -0 "$app_pid" 2>/dev/null \
    || fail "the program ended after a click on maximise: $(grep -v '^\[' "$WORK/app.log" | tail -n 2)"
expect_window "a click on maximise"

point_at "$title_x" "$title_y"
xdotool click --repeat 2 --delay 100 1
expect_window "a double click on the title bar"

click_at "$minimise_x" "$title_y"
await_output "the window after a click on minimise" hidden 50 window_shown
# Weston's window switcher (Super+Tab) brings back a minimised window.
point_at 0 0
xdotool keydown super key Tab keyup super
expect_window "a click on minimise and Super+Tab"

copy_rgb
expect_clipboard "$(expected startTriple)" "$(expected rgbCaption) after the title bar's buttons"
copy_hex
expect_clipboard "$(expected startCode)" "$(expected hexCaption) after the title bar's buttons"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the test"
if grep -q '^tintwell:' "$WORK/app.log"; then
    fail "the program reported failures"
fi
echo "ok: the same program (pid $app_pid) runs at 280 x 170 and copies"
