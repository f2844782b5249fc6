#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Dragging every bar's thumb with real input (XTEST through xdotool) on an X server of its own,
# and reading the outputs while the button is still held: at each step of the drag the swatch
# (a pixel of a screenshot) shows the dragged channel grown and the others unchanged, and both
# fields (their pixels) have changed with it. After the release, which sets everything once
# more, the fields and the swatch must look exactly as they did while the thumb was still held,
# and the copied colour code must name the swatch's colour: so what showed during the drag was
# right, not only what shows after it.
# Usage: drag_e2e.sh <tintwell binary>
set -euo pipefail

app=$1

source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"
require_tools xdotool xclip import md5sum
load_layout "$app"
WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK" 640x480
log=$WORK/app.log
show_logs() { [ -s "$log" ] && sed 's/^/  app: /' "$log"; return 0; }
start_program pid "$log" "$app"
win=$(await_program_window "$pid" "$log" 15) || exit 1
xdotool windowfocus --sync "$win"

# The swatch's colour as pixel prints it, and a fingerprint of both fields' pixels (from the top of
# txtRGB to the bottom of txtHex).
swatch() { pixel "$win" $(centre lblColor); }
fields_crop="${txtRGB_W}x$((txtHex_Y + txtHex_H - txtRGB_Y))+${txtRGB_X}+${txtRGB_Y}"
fields() { import -window "$win" -crop "$fields_crop" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d" " -f1; }
# What the window shows, once two screenshots in a row agree.
outputs() { echo "$(swatch) $(fields)"; }
settled() {
    local first second
    first=$(outputs)
    second=$(outputs)
    [ "$first" = "$second" ] && echo "$first" || echo "unsettled"
}
# channel <colour> <0|2|4>: one channel of a colour as pixel prints it, a pair of hex digits each.
channel() { echo $((16#${1:$2:2})); }
# channels <colour>: "red green blue" of a colour as pixel prints it.
channels() { echo "$(channel "$1" 0) $(channel "$1" 2) $(channel "$1" 4)"; }

# Every bar to 0 first, so each thumb starts at the left end of its trough.
xdotool key --delay 30 Home Tab Home Tab Home
await_output "all three bars at 0" "$(pixel_of 0 0 0)" 50 swatch

names=(red green blue)
bars=(scrR scrG scrB)
offsets=(0 2 4) # each channel's place in a colour as pixel prints it
for i in 0 1 2; do
    echo "== dragging the ${names[i]} thumb"
    before=$(settled)
    [ "$before" != unsettled ] || fail "the window did not settle before the drag"
    # The thumb at value 0 sits just right of the bar's left arrow, which is as wide as the bar
    # is high; the drag starts on it and moves right in steps of 12 pixels.
    read -r _ y < <(centre "${bars[i]}")
    bar_x=${bars[i]}_X bar_h=${bars[i]}_H
    start_x=$((${!bar_x} + ${!bar_h} + 5))
    xdotool mousemove --window "$win" "$start_x" "$y" mousedown 1
    last_value=$(channel "${before%% *}" "${offsets[i]}")
    last_fields=${before#* }
    for step in 1 2 3 4 5; do
        x=$((start_x + 12 * step))
        xdotool mousemove --window "$win" "$x" "$y"
        # The step has shown once the swatch left the last step's colour and the window settled.
        moved() { [ "$1" != unsettled ] && [ "${1%% *}" != "$previous" ]; }
        previous=${last_shown:-${before%% *}}
        shown=$(poll 50 moved -- settled) || fail "nothing changed while holding the thumb at x $x: $shown"
        color=${shown%% *}
        value=$(channel "$color" "${offsets[i]}")
        [ "$value" -gt "$last_value" ] || fail "${names[i]} went from $last_value to $value at x $x"
        for j in 0 1 2; do
            [ "$j" = "$i" ] && continue
            [ "$(channel "$color" "${offsets[j]}")" = "$(channel "${before%% *}" "${offsets[j]}")" ] \
                || fail "${names[j]} changed while dragging ${names[i]}: swatch $color"
        done
        [ "${shown#* }" != "$last_fields" ] \
            || fail "the fields did not change while ${names[i]} moved to $value (swatch $color)"
        echo "ok: held at x $x: swatch $color, fields changed"
        last_value=$value last_fields=${shown#* } last_shown=$color
    done
    held=$shown
    xdotool mouseup 1
    released=$(poll_equal "$held" 30 settled) \
        || fail "after the release the window shows '$released', while held it showed '$held'"
    echo "ok: released: the same swatch and fields as while held"
    # The code the fields showed while held, read back through the clipboard.
    xdotool mousemove --window "$win" $(centre hrxTEXT) click 1
    # shellcheck disable=SC2046 # the channels are three numbers
    await_output "the copied colour code" "$(code_of $(channels "${held%% *}"))" 50 x11_clipboard
    unset last_shown
done

grep -q '^tintwell:' "$log" && fail "the program reported failures"
echo "ok: every bar dragged"
