#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program, copies the RGB text and closes the window, again and again: every cycle
# must show the window, put the start colour on the clipboard (replacing what another client
# put there) and end with exit status 0 without reporting a failure.
# Usage: cycles.sh <tintwell binary> <close_window helper> [cycles, default 100]
set -euo pipefail
app=$1
SESSION_CLOSE_WINDOW=$2
cycles=${3:-100}
source "$(dirname "${BASH_SOURCE[0]}")/scripted_session.sh"
session_require "$app"
log=$WORK/app.log

for cycle in $(seq "$cycles"); do
    printf 'held before cycle %d' "$cycle" | xclip -selection clipboard -i
    session_start "$log" "$app"
    session_copy_rgb "^$(expected startTriple)\$" >/dev/null
    session_close
    if grep -q '^tintwell:' "$log"; then
        fail "cycle $cycle reported failures: $(cat "$log")"
    fi
done
echo "ok: $cycles start-copy-close cycles, all exit status 0"
