# SPDX-License-Identifier: MIT
# Shared by the reliability scripts (sourced, not run): a short scripted session of the real
# program on the X server of DISPLAY. It starts the program (optionally under a wrapper such as
# valgrind or strace), finds its window by title, drags the red thumb and copies the RGB text
# with real input (xdotool), checks the copy from another client (xclip), and closes the window
# the way a window manager does (WM_DELETE_WINDOW), expecting exit status 0.
# shellcheck shell=bash

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/session.sh"

# Skips the calling test (exit status 77) when there is no X server or a tool is missing.
session_require() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "SKIP: no DISPLAY"
        exit 77
    fi
    local tool
    for tool in xdotool xclip "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

session_fail() {
    echo "FAIL: $*" >&2
    exit 1
}
fail() { session_fail "$@"; }

# Seconds to wait for the window to appear and for the program to end; slow under valgrind.
SESSION_PATIENCE=${SESSION_PATIENCE:-15}
session_pid=
session_win=

# session_start LOG COMMAND...: starts COMMAND (the program, or a wrapper running it) with its
# output in LOG and waits for the window.
session_start() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    session_pid=$!
    session_win=$(await_window_titled "$PROGRAM_TITLE" $((SESSION_PATIENCE * 10)) "$session_pid") \
        && return 0
    kill -0 "$session_pid" 2>/dev/null || session_fail "the program ended early: $(cat "$log")"
    session_fail "no window titled '$PROGRAM_TITLE' appeared"
}

session_clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null || true; }

# session_copy_rgb PATTERN: clicks "RGB | Copy ->" and waits until the clipboard matches PATTERN
# (an extended regular expression); prints what it holds.
session_copy_rgb() {
    local pattern=$1
    xdotool mousemove --window "$session_win" 44 104 click 1
    poll_matching "$pattern" $((SESSION_PATIENCE * 10)) session_clipboard && {
        echo "$POLLED"
        return 0
    }
    session_fail "the clipboard holds '$POLLED' after the copy, expected /$pattern/"
}

# Home on the red bar (it has the focus at start), then drags its thumb to the right.
session_drag_red() {
    xdotool windowfocus --sync "$session_win" key Home
    xdotool mousemove --window "$session_win" 46 16 mousedown 1
    local x
    for x in 56 70 84 98 112 126; do
        xdotool mousemove --window "$session_win" "$x" 16
    done
    xdotool mousemove --window "$session_win" 126 90 mouseup 1 # released off the bar
}

# Closes the window politely and waits for the program; fails unless it exits with status 0.
session_close() {
    local status=0
    "$SESSION_CLOSE_WINDOW" "$session_win" || session_fail "could not ask the window to close"
    for _ in $(seq $((SESSION_PATIENCE * 50))); do
        kill -0 "$session_pid" 2>/dev/null || break
        sleep 0.02
    done
    kill -0 "$session_pid" 2>/dev/null \
        && session_fail "still running ${SESSION_PATIENCE}s after its window was closed"
    wait "$session_pid" || status=$?
    session_pid=
    [ "$status" -eq 0 ] || session_fail "exit status $status"
}

# Ends a program left running by a failed session.
session_cleanup() {
    [ -n "$session_pid" ] && kill "$session_pid" 2>/dev/null
    return 0
}

# session_run LOG COMMAND...: the whole session: start, drag, copy, close.
session_run() {
    local copied
    session_start "$@"
    session_drag_red
    copied=$(session_copy_rgb '^[0-9]+,96,142$')
    [ "${copied%%,*}" -gt 0 ] || session_fail "the drag left red at 0 ($copied)"
    echo "copied after the drag: $copied"
    session_close
}
