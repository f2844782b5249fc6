#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server dies under the running program: the program must end with status 1 and Qt's own
# line saying so, not hang and not dump core (a signal would show as a status above 128). Once
# its window has closed, the program has done what it was asked: the X server dying while it
# still waits, within its bound, for a clipboard manager that has hung to take its copied text
# ends it all the same, with the status of its event loop, 0.
# Usage: lost_display_e2e.sh <tintwell binary> <close_window helper> <hung_clipboard_manager helper>
set -euo pipefail

app=$1
close_window=$2
hung_manager=$3
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"
require_tools xdotool xclip
load_layout "$app"
WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK" 1280x1024 xvfb_pid
log=$WORK/app.log
show_logs() { [ -s "$log" ] && sed 's/^/  app: /' "$log"; return 0; }

echo "== the X server dies under the running program"
start_program pid "$log" "$app"
await_program_window "$pid" "$log" 15 >/dev/null
kill -KILL "$xvfb_pid"
expect_lost_display "$pid" "$log" "the X server" \
    "The X11 connection broke (error 1). Did the X11 server die?"

echo "== the X server dies after a close, while the program waits for a hung clipboard manager"
mkdir "$WORK/after-close"
start_private_display "$WORK/after-close" 1280x1024 xvfb_pid
log=$WORK/after-close/app.log
start_program pid "$log" "$app"
win=$(await_program_window "$pid" "$log" 15)
click_at() { click_in "$win" "$1" "$2"; }
nonempty() { [ -n "$1" ]; }
copy_hex
poll 50 nonempty -- x11_clipboard >/dev/null || fail "the copy put nothing on the clipboard"
# The manager's lines come through a pipe, so the script learns the moment it is asked.
mkfifo "$WORK/after-close/manager"
"$hung_manager" >"$WORK/after-close/manager" 2>"$WORK/after-close/manager.log" &
track_pid $!
exec 4<"$WORK/after-close/manager"
said=
read -r -t 10 said <&4 || true
[ "$said" = owned ] || fail "the hung clipboard manager did not start: $(cat "$WORK/after-close/manager.log")"
"$close_window" "$win"
read -r -t 10 said <&4 || true
[ "$said" = asked ] || fail "the program never asked the clipboard manager to take its text"
# The program now waits for an answer that never comes, until its bound; the display goes away.
stat=
read -r stat <"/proc/$pid/stat" || true
kill -KILL "$xvfb_pid"
[[ $stat =~ ^[0-9]+\ \(.*\)\ [^Z] ]] || fail "the program had ended before the display went away"
status=0
await_exit "$pid" 10 || status=$?
[ "$status" -eq 0 ] || { show_logs; fail "exit status $status after a close and the X server's death, expected 0"; }
if grep -q '^tintwell:' "$log"; then
    fail "the program reported failures: $(cat "$log")"
fi
echo "ok: the X server killed after a close, while the program waited for the manager: status 0"
