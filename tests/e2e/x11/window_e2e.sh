#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program on a real X server: found by its title, driven by real input (XTEST through
# xdotool), its clipboard read by another process (xclip), its swatch read from a screenshot,
# and closed the way a window manager closes it.
# Usage: window_e2e.sh <tintwell binary> <close_window helper>
set -euo pipefail

app=$1
close_window=$2

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no DISPLAY"
    exit 77
fi
for tool in xdotool xclip xwininfo xprop import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

fail() {
    echo "FAIL: $*" >&2
    [ -s "${log:-}" ] && sed 's/^/  app: /' "$log" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"

log=$(mktemp)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

# start_program [options...]: starts the program and waits for its window. On a loaded machine
# the shared X server has been seen to refuse a connection for a moment (the program then says
# "cannot open display" and ends); such a start is tried once more. Any other end fails.
start_program() {
    local attempt
    for attempt in 1 2; do
        "$app" "$@" >"$log" 2>&1 &
        pid=$!
        win=$(await_window_titled "$PROGRAM_TITLE" 150 "$pid") && return 0
        grep -q '^tintwell: cannot open display' "$log" || break
        echo "note: the X server refused the program's connection (start $attempt)"
    done
    fail "no window titled '$PROGRAM_TITLE' appeared (options: $*)"
}
start_program

clipboard() { timeout 3 xclip -selection clipboard -o 2>/dev/null || true; }

expect_clipboard() { await_output "$2" "$1" 50 clipboard; }

click_at() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
copy_rgb() { click_at 44 104; }
copy_hex() { click_at 44 136; }
key() { xdotool key --delay 30 "$@"; }
# Keys and clicks reach the program in order, but a key with a modifier may still be on its way
# when the copy label is clicked: the copy is repeated until the text is there, with a bound.
copied_by() {
    "$1"
    sleep 0.05
    clipboard
}
expect_copy() { await_output "$3" "$2" 50 copied_by "$1"; }

# The swatch's colour as "RRGGBB", read from a screenshot of the window.
swatch() {
    import -window "$win" -crop 1x1+232+40 -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

expect_swatch() { await_output "swatch" "$1" 30 swatch; }

echo "== window"
geometry=$(xwininfo -id "$win")
grep -q 'Width: 280$' <<<"$geometry" || fail "client width is not 280: $geometry"
grep -q 'Height: 170$' <<<"$geometry" || fail "client height is not 170: $geometry"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q 'minimum size: 280 by 170' <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q 'maximum size: 280 by 170' <<<"$hints" || fail "no fixed maximum size: $hints"
echo "ok: 280x170, fixed size"
# Window managers show _NET_WM_NAME; it must be the caption alone, with nothing appended.
title=$(xprop -id "$win" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Quorvell Tintwell 1.0"' ] || fail "title: $title"
echo "ok: titled exactly 'Quorvell Tintwell 1.0'"
# _NET_WM_ICON is a run of pictures, each its width, its height and then its pixels; task bars
# and switchers pick the size they show, so every shipped size must be there, once.
# The title bar's pictures come at once, the larger ones once the first frame is drawn.
icon_sizes() {
    xprop -id "$win" -notype -f _NET_WM_ICON 32c _NET_WM_ICON \
        | sed 's/^[^=]*=//' | tr ',' '\n' \
        | awk 'NF { v[n++] = $1 }
               END { for (i = 0; i + 1 < n; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }' \
        | sort -n | tr '\n' ' '
}
await_output "_NET_WM_ICON sizes" "32x32 48x48 64x64 128x128 256x256 " 50 icon_sizes
echo "ok: _NET_WM_ICON holds 32, 48, 64, 128 and 256 once each"

echo "== copy at start"
printf 'held by another program' | xclip -selection clipboard -i
expect_clipboard 'held by another program' "another program's text"
copy_rgb
expect_clipboard '20,96,142' "RGB | Copy ->"
copy_hex
expect_clipboard '#14608E' "HEX | Copy ->"
targets=$(timeout 3 xclip -selection clipboard -t TARGETS -o | sort | tr '\n' ' ')
for target in $targets; do
    case $target in
    text/plain | UTF8_STRING | STRING | TEXT | TARGETS | MULTIPLE | TIMESTAMP | SAVE_TARGETS) ;;
    *) fail "the clipboard offers a format besides plain text: $target (all: $targets)" ;;
    esac
done
echo "ok: plain text only ($targets)"
expect_swatch 14608E

echo "== keyboard on the red bar (focus starts there)"
xdotool windowfocus --sync "$win"
key Right
copy_rgb
expect_clipboard '21,96,142' "Right"
key End Left
copy_hex
expect_clipboard '#FE608E' "End, Left"
expect_swatch FE608E

echo "== arrow button of the green bar"
click_at 187 40
copy_hex
expect_clipboard '#FE618E' "green's right arrow"

echo "== dragging the blue thumb"
xdotool windowfocus --sync "$win"
key Tab Home # clicking the green bar gave it the focus
copy_rgb
expect_clipboard '254,97,0' "Tab to blue, Home"
xdotool mousemove --window "$win" 46 64 mousedown 1
for x in 56 66 76 86 96 106; do
    xdotool mousemove --window "$win" "$x" 64
    sleep 0.05
done
xdotool mouseup 1
copy_rgb
sleep 0.2
rgb=$(clipboard)
blue=${rgb##*,}
[[ $rgb == 254,97,* ]] && [ "$blue" -gt 0 ] || fail "drag left the RGB text at '$rgb'"
copy_hex
expect_clipboard "$(printf '#FE61%02X' "$blue")" "after dragging blue to $blue"
expect_swatch "$(printf 'FE61%02X' "$blue")"

echo "== modifiers and the wheel on the focused blue bar"
# The drag gave the blue bar the focus; every arrow moves the same way whatever is held.
xdotool windowfocus --sync "$win"
key shift+Right
expect_copy copy_rgb "254,97,$((blue + 1))" "Shift+Right adds one"
key ctrl+Left ctrl+Left
expect_copy copy_rgb "254,97,$((blue - 1))" "Ctrl+Left twice takes two away"
key super+Up shift+Page_Up
expect_copy copy_rgb "254,97,$((blue + 1))" "Super+Up and Shift+PageUp add one each"
wheel() { xdotool mousemove --window "$win" 100 64 click "$1"; }
wheel 4
expect_copy copy_rgb "254,97,$((blue + 2))" "wheel up adds one"
wheel 5
wheel 5
expect_copy copy_rgb "254,97,$blue" "wheel down twice takes two away"
wheel 7
expect_copy copy_rgb "254,97,$((blue + 1))" "wheel right adds one"

echo "== the focus shows on the focused bar only"
# A pixel on the top edge of a bar, over its left arrow, where no value moves the thumb.
edge_of_bar() {
    import -window "$win" -crop "1x1+30+$1" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p'
}
red_edge=$(edge_of_bar 8)
blue_edge_differs() { [ "$(edge_of_bar 56)" != "$red_edge" ] && echo yes || echo no; }
await_output "the focused blue bar's edge differs from the red bar's ($red_edge)" yes 30 \
    blue_edge_differs
key Tab
await_output "the blue bar's edge once the focus is in a field" "$red_edge" 30 edge_of_bar 56

echo "== a double click in a field selects the whole value"
xdotool mousemove --window "$win" 132 100 click --repeat 2 --delay 60 1
printf 'held by another program' | xclip -selection clipboard -i
key ctrl+c
expect_clipboard "254,97,$((blue + 1))" "Ctrl+C after a double click in the RGB field"

echo "== a copy is confirmed beside its label, then the news goes"
copy_hex
expect_clipboard "$(printf '#FE61%02X' $((blue + 1)))" "HEX | Copy ->"
news="Copied $(printf '#FE61%02X' $((blue + 1)))"
confirmation() { window_titled "$news"; }
bubble=$(await_window_titled "$news" 50) || fail "no confirmation '$news' appeared"
xdotool mousemove --window "$win" 270 20 # the pointer moves on; the news stays a while
eval "$(xdotool getwindowgeometry --shell "$bubble")"
bubble_y=$Y
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$bubble_y" -gt $((Y + 145)) ] && [ "$bubble_y" -lt $((Y + 155)) ] \
    || fail "the confirmation is not just below the HEX label: y $bubble_y, window y $Y"
echo "ok: '$news' shows below the label"
await_output "the confirmation after a while" "" 50 confirmation

echo "== the news of one copy does not catch the click on the other label"
# Below the RGB label the news covers the top of the HEX label for a moment; a click there
# right after the RGB copy still reaches the HEX label.
copy_rgb
await_window_titled "Copied 254,97,$((blue + 1))" 50 >/dev/null \
    || fail "no confirmation appeared after the RGB copy"
click_at 44 130
expect_clipboard "$(printf '#FE61%02X' $((blue + 1)))" "HEX | Copy -> clicked through the news"

echo "== closing"
"$close_window" "$win"
status=0
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program is still running after its window was closed"
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -q '^tintwell:' "$log"; then
    fail "the program reported failures: $(cat "$log")"
fi
echo "ok: closed with status 0"

echo "== a right-to-left session keeps the window as it is"
start_program -reverse
xdotool windowfocus --sync "$win"
key Right
copy_rgb
expect_clipboard '21,96,142' "Right on the red bar under -reverse"
click_at 187 40
copy_hex
expect_clipboard '#15618E' "green's right-hand arrow under -reverse"
