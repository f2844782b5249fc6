#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The X server dies under the running program: the program must end with status 1 and Qt's own
# line saying so, not hang and not dump core (a signal would show as a status above 128).
# Usage: lost_display_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/session.sh"
require_tools xdotool
load_layout "$app"
start_private_display
log=$WORK/app.log
show_logs() { [ -s "$log" ] && sed 's/^/  app: /' "$log"; return 0; }

start_program_window "$log" 15 "$app"
kill -KILL "$XVFB_PID"
expect_lost_display "$PROGRAM_PID" "$log" "the X server" \
    "The X11 connection broke (error 1). Did the X11 server die?"
