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
WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK" 1280x1024 xvfb_pid
log=$WORK/app.log
show_logs() { [ -s "$log" ] && sed 's/^/  app: /' "$log"; return 0; }

start_program pid "$log" "$app"
await_program_window "$pid" "$log" 15 >/dev/null
kill -KILL "$xvfb_pid"
expect_lost_display "$pid" "$log" "the X server" \
    "The X11 connection broke (error 1). Did the X11 server die?"
