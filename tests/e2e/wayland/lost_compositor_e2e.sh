#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Wayland compositor dies under the running program: the program must end with status 1 and
# Qt's own line saying so, not hang and not dump core (a signal would show as a status above
# 128).
# Usage: lost_compositor_e2e.sh <tintwell binary>
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../../../tools/session.sh"
source "$here/weston_harness.sh"
weston_harness_start "$1"

start_weston_shell kiosk-shell.so
start_app
locate_window
kill -KILL "$weston_pid"
expect_lost_display "$app_pid" "$WORK/app.log" "the compositor" \
    "The Wayland connection broke. Did the Wayland compositor die?"
