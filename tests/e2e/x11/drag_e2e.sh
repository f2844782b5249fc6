#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Dragging every bar's thumb with real input (XTEST through xdotool) on an X server of its own,
# and reading the outputs while the button is still held: at each step of the drag the swatch
# (a pixel of a screenshot) shows the dragged channel grown and the others unchanged, and both
# fields (their pixels) have changed with it. After the release, which sets everything once
# more, the fields and the swatch must look exactly as they did while the thumb was still held,
# and the copied hex code must name the swatch's colour: so what showed during the drag was
# right, not only what shows after it.
# Usage: drag_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
fail() {
    echo "FAIL: $*" >&2
    [ -s "${log:-}" ] && sed 's/^/  app: /' "$log" >&2
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"

for tool in Xvfb xdotool xclip import md5sum; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

make_workdir
trap 'cleanup_started; rm -rf "$WORK"' EXIT
start_xvfb 640x480
log=$WORK/app.log
"$app" >"$log" 2>&1 &
track_pid $!
win=$(await_window_titled "$PROGRAM_TITLE" 150 $!) || fail "no window titled '$PROGRAM_TITLE'"
xdotool windowfocus --sync "$win"

# The swatch's colour as RRGGBB, and a fingerprint of both fields' pixels (txtRGB and txtHex,
# 80,88 to 184,144 in the window).
swatch() { pixel "$win" 232 40; }
fields() { import -window "$win" -crop 105x57+80+88 -depth 8 rgb:- 2>/dev/null | md5sum | cut -d" " -f1; }
# What the window shows, once two screenshots in a row agree.
outputs() { echo "$(swatch) $(fields)"; }
settled() {
    local first second
    first=$(outputs)
    second=$(outputs)
    [ "$first" = "$second" ] && echo "$first" || echo "unsettled"
}
channel() { echo $((16#${1:$2:2})); } # channel <RRGGBB> <0|2|4>

# Every bar to 0 first, so each thumb starts at the left end of its trough.
xdotool key --delay 30 Home Tab Home Tab Home
await_output "all three bars at 0" 000000 50 swatch

names=(red green blue)
rows=(16 40 64) # the middle of each bar, in window coordinates
offsets=(0 2 4) # each channel's place in RRGGBB
for i in 0 1 2; do
    echo "== dragging the ${names[i]} thumb"
    before=$(settled)
    [ "$before" != unsettled ] || fail "the window did not settle before the drag"
    y=${rows[i]}
    xdotool mousemove --window "$win" 46 "$y" mousedown 1
    last_value=$(channel "${before%% *}" "${offsets[i]}")
    last_fields=${before#* }
    for x in 58 70 82 94 106; do
        xdotool mousemove --window "$win" "$x" "$y"
        # The step has shown once the swatch left the last step's colour and the window settled.
        moved() { [ "$1" != unsettled ] && [ "${1%% *}" != "$previous" ]; }
        previous=${last_shown:-${before%% *}}
        poll 50 moved settled || fail "nothing changed while holding the thumb at x $x: $POLLED"
        shown=$POLLED
        colour=${shown%% *}
        value=$(channel "$colour" "${offsets[i]}")
        [ "$value" -gt "$last_value" ] || fail "${names[i]} went from $last_value to $value at x $x"
        for j in 0 1 2; do
            [ "$j" = "$i" ] && continue
            [ "$(channel "$colour" "${offsets[j]}")" = "$(channel "${before%% *}" "${offsets[j]}")" ] \
                || fail "${names[j]} changed while dragging ${names[i]}: swatch $colour"
        done
        [ "${shown#* }" != "$last_fields" ] \
            || fail "the fields did not change while ${names[i]} moved to $value (swatch $colour)"
        echo "ok: held at x $x: swatch $colour, fields changed"
        last_value=$value last_fields=${shown#* } last_shown=$colour
    done
    held=$shown
    xdotool mouseup 1
    poll_equal "$held" 30 settled \
        || fail "after the release the window shows '$POLLED', while held it showed '$held'"
    echo "ok: released: the same swatch and fields as while held"
    # The code the fields showed while held, read back through the clipboard.
    xdotool mousemove --window "$win" 44 136 click 1
    await_output "the copied hex code" "#${held%% *}" 50 x11_clipboard
    unset last_shown
done

grep -q '^tintwell:' "$log" && fail "the program reported failures"
echo "ok: every bar dragged"
