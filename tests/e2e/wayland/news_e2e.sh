#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The news of a copy on Wayland never takes a click meant for the window, and the news of each
# copy shows below the label that made it, also when the news of another copy still shows. Two
# quick pairs on Weston: the RGB copy label, then within a fifth of the news time the top edge of
# the HEX copy label (under the RGB news), which must copy the colour code and move the news
# below the HEX label;
# then the HEX copy label and the bottom edge of the RGB copy label, which must copy the triple
# and move the news below the RGB label. Where the news shows is read from the program's protocol
# log: the place each popup is made at.
# Usage: news_e2e.sh <tintwell binary>
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../../tools/session.sh"
source "$here/weston_harness.sh"
weston_harness_start "$1"

start_weston_shell kiosk-shell.so
# The program as start_app starts it, with its protocol log: the compositor's timestamps of the
# two presses tell how far apart they came, and its popups where the news shows.
log=$WORK/protocol.log
start_program app_pid "$log" env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$app"
locate_window
echo "ok: the window shows at ($left, $top) on Weston's output"

# press_times: the compositor's time of each left-button press the program has read so far, one
# a line; none yet is no line (and no failure).
press_times() {
    { grep -o 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 1)' "$log" || true; } \
        | sed 's/.*(\([0-9]*\), \([0-9]*\),.*/\2/'
}
# two_presses_after <count>: the program has read two presses more than <count>.
two_presses_after() { [ "$(press_times | wc -l)" -ge $(($1 + 2)) ]; }
# popups_since <line> <count> <x> <y>: the program has made at least <count> popups since the
# first press after that line of its log.
popups_since() { [ "$(wayland_popup_places "$log" "$1" "$3" "$4" | wc -l)" -ge "$2" ]; }

# quick_pair <first label> <second label> <second y> <expected> <what>: a click on the middle of
# the first label, then one at row <second y> of the second, both from one xdotool run, each
# entering Weston's window afresh (its X11 backend takes the pointer's position only on entry),
# and the pointer out of the window at once, so no label's tooltip shows. The second press must
# come while the first copy's news still shows: within a fifth of the news time, which the build
# names; a pair that a loaded machine spread further apart is tried again, up to three times. The
# clipboard must then hold <expected>, and the news show below the second label.
quick_pair() {
    local first=$1 second=$2 second_y=$3 expected=$4 what=$5 x first_y gap= mark presses
    local places news_x news_y
    read -r x first_y < <(centre "$first")
    local away=(mousemove --window "$output" $((weston_width + 10)) $((weston_height + 10)))
    for _ in 1 2 3; do
        # No news left from before: the program has taken down every popup it made, within the
        # news time and a generous 30 s more.
        await_success $(((TINTWELL_NEWS_SHOWN_MS + 30000) / 100)) no_popup_open "$log" \
            || fail "$what: the news of the last pair still showed 30 s after its time"
        mark=$(wc -l <"$log")
        presses=$(press_times | wc -l)
        xdotool "${away[@]}" mousemove --window "$output" $((left + x)) $((top + first_y)) click 1 \
            "${away[@]}" mousemove --window "$output" $((left + x)) $((top + second_y)) click 1 \
            "${away[@]}"
        # The program logs each press as it reads it, late on a loaded machine.
        await_success 300 two_presses_after "$presses" \
            || fail "$what: the program did not read the two presses within 30 s: $(press_times | tr '\n' ' ')"
        gap=$(press_times | tail -n 2 | awk 'NR == 1 { a = $1 } NR == 2 { print $1 - a }')
        [ -n "$gap" ] && [ "$gap" -le "$quick" ] && break
    done
    [ -n "$gap" ] && [ "$gap" -le "$quick" ] \
        || fail "$what: the two presses came '${gap:-?}' ms apart, not within $quick ms"
    expect_clipboard "$expected" "$what, the second click $gap ms after the first"
    # The news of each copy is a popup made where it shows: a second one, for the second copy,
    # is awaited; the last one made is the news that shows.
    await_success 200 popups_since "$mark" 2 "$x" "$second_y" || true
    places=$(wayland_popup_places "$log" "$mark" "$x" "$second_y" | sed "s/ /, /; s/.*/(&)/" | paste -sd " ")
    read -r news_x news_y < <(wayland_popup_places "$log" "$mark" "$x" "$second_y" | tail -n 1) \
        || fail "$what: no news showed"
    if just_below "$second" "$news_x" "$news_y"; then
        echo "ok: $what: the news of the second copy shows at ($news_x, $news_y), just below its label"
    else
        echo "FAIL: $what: the news of the second copy shows at ($news_x, $news_y), not just below its label, whose bottom-left corner is at ($((${second}_X)), $((${second}_Y + ${second}_H - 1))); the places of the popups made since the first click: $places" >&2
        misplaced=1
    fi
}
misplaced=0
quick=$((TINTWELL_NEWS_SHOWN_MS / 5))

quick_pair rgbTEXT hrxTEXT $((hrxTEXT_Y + 1)) "$(expected startCode)" \
    "$(expected rgbCaption), then the top edge of $(expected hexCaption)"
quick_pair hrxTEXT rgbTEXT $((rgbTEXT_Y + rgbTEXT_H - 2)) "$(expected startTriple)" \
    "$(expected hexCaption), then the bottom edge of $(expected rgbCaption)"
exited "$app_pid" && fail "the program ended during the test"
[ "$misplaced" -eq 0 ] || fail "the news of a second copy showed below the other label"
echo "ok: the news took no click and showed below the label of each copy"
