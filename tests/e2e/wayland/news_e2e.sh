#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The news of a copy never takes a click meant for the window on Wayland: right after a copy
# with "RGB | Copy ->", whose news shows just below that label over the top of "HEX | Copy ->",
# a click on the top edge of the HEX label still copies the hex code.
# Usage: news_e2e.sh <tintwell binary>
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../../tools/session.sh"
source "$here/weston_harness.sh"
weston_harness_start "$1"

start_weston_shell kiosk-shell.so
# The program as start_app starts it, with its protocol log: the compositor's timestamps of the
# two presses tell how far apart they came.
start_program app_pid "$WORK/protocol.log" env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$app"
locate_window
echo "ok: the window shows at ($left, $top) on Weston's output"

# press_times: the compositor's time of each left-button press the program has read so far, one
# a line; none yet is no line (and no failure).
press_times() {
    { grep -o 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 1)' "$WORK/protocol.log" || true; } \
        | sed 's/.*(\([0-9]*\), \([0-9]*\),.*/\2/'
}
# two_presses_after <count>: the program has read two presses more than <count>.
two_presses_after() { [ "$(press_times | wc -l)" -ge $(($1 + 2)) ]; }

# Both clicks from one xdotool run, each entering Weston's window afresh (its X11 backend takes
# the pointer's position only on entry); a pair that a loaded machine spread further apart is
# tried again, up to three times. The second press must come while the first copy's news still
# shows: within a fifth of the news time, which the build names.
read -r rgb_x rgb_y < <(centre rgbTEXT)
hex_top=$((hrxTEXT_Y + 1))
away=(mousemove --window "$output" $((weston_width + 10)) $((weston_height + 10)))
quick=$((TINTWELL_NEWS_SHOWN_MS / 5))
gap=
for _ in 1 2 3; do
    # No news left from before: the program has taken down every popup it made, within the
    # news time and a generous 30 s more.
    await_success $(((TINTWELL_NEWS_SHOWN_MS + 30000) / 100)) no_popup_open "$WORK/protocol.log" \
        || fail "the news of the last pair still showed 30 s after its time"
    presses=$(press_times | wc -l)
    xdotool "${away[@]}" mousemove --window "$output" $((left + rgb_x)) $((top + rgb_y)) click 1 \
        "${away[@]}" mousemove --window "$output" $((left + rgb_x)) $((top + hex_top)) click 1
    # The program logs each press as it reads it, late on a loaded machine.
    await_success 300 two_presses_after "$presses" \
        || fail "the program did not read the two presses within 30 s: $(press_times | tr '\n' ' ')"
    gap=$(press_times | tail -n 2 | awk 'NR == 1 { a = $1 } NR == 2 { print $1 - a }')
    [ -n "$gap" ] && [ "$gap" -le "$quick" ] && break
done
[ -n "$gap" ] && [ "$gap" -le "$quick" ] || fail "the two presses came '${gap:-?}' ms apart, not within $quick ms"
expect_clipboard '#14608E' "HEX | Copy -> clicked $gap ms after the RGB copy, through its news"
exited "$app_pid" && fail "the program ended during the test"
echo "ok: the news took no click"
