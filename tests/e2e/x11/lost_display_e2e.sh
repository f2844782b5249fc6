#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server dies under the running program: the program must end with status 1 and Qt's own
# line saying so, not hang and not dump core (a signal would show as a status above 128).
# Usage: lost_display_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"
require_tools xdotool
start_private_display
log=$WORK/app.log
show_logs() { [ -s "$log" ] && sed 's/^/  app: /' "$log"; return 0; }

start_program_window "$log" 15 "$app"
kill -KILL "$XVFB_PID"
await_exit "$PROGRAM_PID" 10
[ "$EXIT_STATUS" -eq 1 ] || fail "exit status $EXIT_STATUS after the X server died, expected 1"
last=$(tail -n 1 "$log")
[ "$last" = "The X11 connection broke (error 1). Did the X11 server die?" ] \
    || fail "the last line is '$last', not Qt's word that the X11 connection broke"
echo "ok: the X server killed under the program: status 1, '$last'"
