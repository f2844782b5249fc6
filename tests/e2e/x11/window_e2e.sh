#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program on a real X server: found by its title, driven by real input (XTEST through
# xdotool), its clipboard read by another process (xclip), its swatch read from a screenshot,
# and closed the way a window manager closes it.
# Usage: window_e2e.sh <tintwell binary> <close_window helper>
set -euo pipefail

app=$1
close_window=$2

source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"
require_tools xdotool xclip xwininfo xprop import
load_layout "$app"
WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK"
log=$WORK/app.log
show_logs() { [ -s "$log" ] && sed 's/^/  app: /' "$log"; return 0; }

# start_with [options...]: starts the program and waits for its window (pid and win).
start_with() {
    start_program pid "$log" "$app" "$@"
    win=$(await_program_window "$pid" "$log" 15) || exit 1
}
start_with

clipboard() { x11_clipboard; }

# Any point of the client area: clicks follow the layout.
click_at() { click_in "$win" "$1" "$2"; }
key() { xdotool key --delay 30 "$@"; }
# Keys and clicks reach the program in order, but a key with a modifier may still be on its way
# when the copy label is clicked: the copy is repeated until the text is there, with a bound.
copied_by() {
    "$1"
    sleep 0.05
    clipboard
}
expect_copy() { await_output "$3" "$2" 50 copied_by "$1"; }

# The swatch's colour as "RRGGBB", read from a screenshot of the window at its middle.
swatch() {
    read -r x y < <(centre lblColor)
    pixel "$win" "$x" "$y"
}

expect_swatch() { await_output "swatch" "$1" 30 swatch; }

# A bar's arrow buttons are square, as high as the bar; these are their middles, and the
# thumb's middle when the value is at the bar's left end.
right_arrow() {
    local x=${1}_X y=${1}_Y w=${1}_W h=${1}_H
    echo "$((${!x} + ${!w} - ${!h} / 2)) $((${!y} + ${!h} / 2))"
}
thumb_at_left() {
    local x=${1}_X y=${1}_Y h=${1}_H
    echo "$((${!x} + ${!h} + 5)) $((${!y} + ${!h} / 2))"
}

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
[ "$title" = "_NET_WM_NAME(UTF8_STRING) = \"$(expected title)\"" ] || fail "title: $title"
echo "ok: titled exactly '$(expected title)'"
# _NET_WM_ICON is a run of pictures, each its width, its height and then its pixels; task bars
# and switchers pick the size they show, so every shipped size must be there, once.
# Every picture of the icon comes with the window.
icon_sizes() {
    xprop -id "$win" -notype -f _NET_WM_ICON 32c _NET_WM_ICON \
        | sed 's/^[^=]*=//' | tr ',' '\n' \
        | awk 'NF { v[n++] = $1 }
               END { for (i = 0; i + 1 < n; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }' \
        | sort -n | tr '\n' ' '
}
await_output "_NET_WM_ICON sizes" "32x32 48x48 64x64 128x128 256x256 " 50 icon_sizes
echo "ok: _NET_WM_ICON holds 32, 48, 64, 128 and 256 once each"

# Nothing is typed into the window and its background is shipped decoded: the process maps no
# input method or compose table and no image reader, only the platform plug-in (which shows that
# the process looked at is the program).
maps=$(cat "/proc/$pid/maps")
[[ $maps == *platforms/libqxcb.so* ]] || fail "process $pid maps no libqxcb: not the program?"
unneeded=$(grep -oE '(platforminputcontexts|imageformats)/[^ ]+\.so' <<<"$maps" | sort -u | tr '\n' ' ' || true)
[[ -z $unneeded ]] || fail "plug-ins loaded that the window does not need: $unneeded"
echo "ok: no input method and no image reader loaded"

echo "== copy at start"
printf 'held by another program' | xclip -selection clipboard -i
expect_clipboard 'held by another program' "another program's text"
copy_rgb
expect_clipboard "$(expected startTriple)" "$(expected rgbCaption)"
copy_hex
expect_clipboard "$(expected startCode)" "$(expected hexCaption)"
targets=$(timeout 3 xclip -selection clipboard -t TARGETS -o | sort | tr '\n' ' ')
for target in $targets; do
    case $target in
    text/plain | UTF8_STRING | STRING | TEXT | TARGETS | MULTIPLE | TIMESTAMP | SAVE_TARGETS) ;;
    *) fail "the clipboard offers a format besides plain text: $target (all: $targets)" ;;
    esac
done
echo "ok: plain text only ($targets)"
expect_swatch "$(expected startPixel)"

echo "== keyboard on the red bar (focus starts there)"
xdotool windowfocus --sync "$win"
key Right
copy_rgb
expect_clipboard "$(triple_of 21 96 142)" "Right"
key End Left
copy_hex
expect_clipboard "$(code_of 254 96 142)" "End, Left"
expect_swatch "$(pixel_of 254 96 142)"

echo "== arrow button of the green bar"
click_at $(right_arrow scrG)
copy_hex
expect_clipboard "$(code_of 254 97 142)" "green's right arrow"

echo "== dragging the blue thumb"
xdotool windowfocus --sync "$win"
key Tab Home # clicking the green bar gave it the focus
copy_rgb
expect_clipboard "$(triple_of 254 97 0)" "Tab to blue, Home"
read -r thumb_x thumb_y < <(thumb_at_left scrB)
xdotool mousemove --window "$win" "$thumb_x" "$thumb_y" mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$win" $((thumb_x + 10 * step)) "$thumb_y"
    sleep 0.05
done
xdotool mouseup 1
copy_rgb
sleep 0.2
rgb=$(clipboard)
blue=${rgb##*,}
[ "$rgb" = "$(triple_of 254 97 "$blue")" ] && [ "$blue" -gt 0 ] \
    || fail "drag left the RGB text at '$rgb'"
copy_hex
expect_clipboard "$(code_of 254 97 "$blue")" "after dragging blue to $blue"
expect_swatch "$(pixel_of 254 97 "$blue")"

echo "== modifiers and the wheel on the focused blue bar"
# The drag gave the blue bar the focus; every arrow moves the same way whatever is held.
xdotool windowfocus --sync "$win"
key shift+Right
expect_copy copy_rgb "$(triple_of 254 97 $((blue + 1)))" "Shift+Right adds one"
key ctrl+Left ctrl+Left
expect_copy copy_rgb "$(triple_of 254 97 $((blue - 1)))" "Ctrl+Left twice takes two away"
key super+Up shift+Page_Up
expect_copy copy_rgb "$(triple_of 254 97 $((blue + 1)))" "Super+Up and Shift+PageUp add one each"
wheel() { xdotool mousemove --window "$win" $(centre scrB) click "$1"; }
wheel 4
expect_copy copy_rgb "$(triple_of 254 97 $((blue + 2)))" "wheel up adds one"
wheel 5
wheel 5
expect_copy copy_rgb "$(triple_of 254 97 "$blue")" "wheel down twice takes two away"
wheel 7
expect_copy copy_rgb "$(triple_of 254 97 $((blue + 1)))" "wheel right adds one"

echo "== the focus shows on the focused bar only"
# A pixel on the top edge of a bar, over its left arrow, where no value moves the thumb.
edge_of_bar() {
    local x=${1}_X y=${1}_Y
    pixel "$win" $((${!x} + 6)) "${!y}"
}
red_edge=$(edge_of_bar scrR)
blue_edge_differs() { [ "$(edge_of_bar scrB)" != "$red_edge" ] && echo yes || echo no; }
await_output "the focused blue bar's edge differs from the red bar's ($red_edge)" yes 30 \
    blue_edge_differs
key Tab
await_output "the blue bar's edge once the focus is in a field" "$red_edge" 30 edge_of_bar scrB

echo "== a double click in a field selects the whole value"
xdotool mousemove --window "$win" $(centre txtRGB) click --repeat 2 --delay 60 1
printf 'held by another program' | xclip -selection clipboard -i
key ctrl+c
expect_clipboard "$(triple_of 254 97 $((blue + 1)))" "Ctrl+C after a double click in the RGB field"

echo "== a triple click in a field selects the whole value too"
# A click elsewhere first, so the third press is not read as part of the double click above.
xdotool mousemove --window "$win" $(centre txtHex) click 1
xdotool mousemove --window "$win" $(centre txtRGB) click --repeat 3 --delay 60 1
printf 'held by another program' | xclip -selection clipboard -i
key ctrl+c
expect_clipboard "$(triple_of 254 97 $((blue + 1)))" "Ctrl+C after a triple click in the RGB field"

echo "== the news of a copy shows beside its label, then goes"
# The news shows for the news time from the click (the build names it), so it is looked for
# first; waiting for the clipboard can take longer than that on a loaded machine.
news=$(expected_format copiedNews "$(code_of 254 97 $((blue + 1)))")
news_showing() { window_titled "$news"; }
# Tries of 0.1 s for the news to go: its own time and a generous 30 s more.
news_tries=$(((TINTWELL_NEWS_SHOWN_MS + 30000) / 100))
copy_hex
news_window=$(await_window_titled "$news" 300) || fail "no news '$news' appeared"
# The pointer moves on, to the picture right of the swatch; the news stays a while.
xdotool mousemove --window "$win" $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
eval "$(xdotool getwindowgeometry --shell "$news_window")"
news_y=$Y
eval "$(xdotool getwindowgeometry --shell "$win")"
label_bottom=$((Y + hrxTEXT_Y + hrxTEXT_H))
[ "$news_y" -ge "$label_bottom" ] && [ "$news_y" -lt $((label_bottom + 10)) ] \
    || fail "the news is not just below the HEX label: y $news_y, window y $Y"
echo "ok: '$news' shows below the label"
expect_clipboard "$(code_of 254 97 $((blue + 1)))" "$(expected hexCaption)"
await_output "the news after a while" "" "$news_tries" news_showing

echo "== the news of one copy does not catch the click on the other label"
# Below the RGB label the news covers the top of the HEX label for a moment; a click there
# right after the RGB copy still reaches the HEX label.
copy_rgb
await_window_titled "$(expected_format copiedNews "$(triple_of 254 97 $((blue + 1)))")" 300 >/dev/null \
    || fail "no news appeared after the RGB copy"
click_at $(centre hrxTEXT | cut -d' ' -f1) $((hrxTEXT_Y + 1))
expect_clipboard "$(code_of 254 97 $((blue + 1)))" "$(expected hexCaption) clicked through the news"

echo "== closing"
"$close_window" "$win"
status=0
await_exit "$pid" 10 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
if grep -q '^tintwell:' "$log"; then
    fail "the program reported failures: $(cat "$log")"
fi
echo "ok: closed with status 0"

echo "== a right-to-left session keeps the window as it is"
start_with -reverse
xdotool windowfocus --sync "$win"
key Right
copy_rgb
expect_clipboard "$(triple_of 21 96 142)" "Right on the red bar under -reverse"
click_at $(right_arrow scrG)
copy_hex
expect_clipboard "$(code_of 21 97 142)" "green's right-hand arrow under -reverse"
