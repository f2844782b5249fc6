# SPDX-License-Identifier: MIT
# Shared by the reliability scripts (sourced, not run): a short scripted session of the real
# program on an X server of the test's own. It starts the program (optionally under a wrapper
# such as valgrind or strace), finds its window by title, drags the red thumb and copies the RGB
# text with real input (xdotool), checks the copy from another client (xclip), and closes the
# window the way a window manager does (WM_DELETE_WINDOW), expecting exit status 0.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/session.sh"

# session_require <tintwell binary> [tool...]: the tools, the window's layout and a display of
# the test's own, or a skip; the scratch folder WORK, removed at the script's exit.
session_require() {
    require_tools xdotool xclip "${@:2}"
    load_layout "$1"
    WORK=$(make_workdir)
    trap 'end_session "$WORK"' EXIT
    start_private_display "$WORK"
}

# Seconds to wait for the window to appear and for the program to end; slow under valgrind.
SESSION_PATIENCE=${SESSION_PATIENCE:-15}
session_pid=
session_win=

# session_start LOG COMMAND...: starts COMMAND (the program, or a wrapper running it) with its
# output in LOG and waits for the window.
session_start() {
    local log=$1
    shift
    start_program session_pid "$log" "$@"
    session_win=$(await_program_window "$session_pid" "$log" "$SESSION_PATIENCE") || exit 1
}

session_clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null || true; }

# The RGB text once the red bar moved from the start colour, as an extended regular expression:
# the oracle's triple of the start colour with any red value in it (999 stands for it: no red
# value is that, and nothing else in a triple of digits and commas is special in a pattern).
SESSION_RED_MOVED="^$(triple_of 999 "$(expected startGreen)" "$(expected startBlue)" | sed 's/999/[0-9]+/')\$"

# session_copy_rgb PATTERN: clicks the RGB copy label and waits until the clipboard matches PATTERN
# (an extended regular expression); prints what it holds.
session_copy_rgb() {
    local pattern=$1 held
    xdotool mousemove --window "$session_win" $(centre rgbTEXT) click 1
    held=$(poll_matching "$pattern" $((SESSION_PATIENCE * 10)) session_clipboard) && {
        echo "$held"
        return 0
    }
    fail "the clipboard holds '$held' after the copy, expected /$pattern/"
}

# Home on the red bar (it has the focus at start), then drags its thumb to the right from its
# left end (past the bar's square arrow button) and releases it below the bar.
session_drag_red() {
    local x=$((scrR_X + scrR_H + 5)) y=$((scrR_Y + scrR_H / 2)) step
    xdotool windowfocus --sync "$session_win" key Home
    xdotool mousemove --window "$session_win" "$x" "$y" mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$session_win" $((x + 14 * step)) "$y"
    done
    xdotool mousemove --window "$session_win" $((x + 14 * 6)) $(centre txtRGB | cut -d' ' -f2) \
        mouseup 1 # released off the bar
}

# Closes the window politely and waits for the program; fails unless it exits with status 0.
session_close() {
    local status=0
    "$SESSION_CLOSE_WINDOW" "$session_win" || fail "could not ask the window to close"
    await_exit "$session_pid" "$SESSION_PATIENCE" || status=$?
    session_pid=
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# session_run LOG COMMAND...: the whole session: start, drag, copy, close.
session_run() {
    local copied
    session_start "$@"
    session_drag_red
    copied=$(session_copy_rgb "$SESSION_RED_MOVED")
    [ "$copied" != "$(triple_of 0 "$(expected startGreen)" "$(expected startBlue)")" ] \
        || fail "the drag left red at 0 ($copied)"
    echo "copied after the drag: $copied"
    session_close
}
