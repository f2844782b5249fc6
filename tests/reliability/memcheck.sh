#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under valgrind's memcheck for one session (start, drag, copy, close): no
# invalid read or write, no use of uninitialised memory, nothing definitely lost, and exit status
# 0. Faults of system libraries the program cannot reach are suppressed in memcheck.supp, each
# with its reason. Slow (about half a minute), so not part of CI; tools/reliability.sh runs it.
# Usage: memcheck.sh <tintwell binary> <close_window helper> [valgrind log]
set -euo pipefail
app=$(readlink -f "$1")
SESSION_CLOSE_WINDOW=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/scripted_session.sh"
session_require "$app" valgrind
log=${3:-$WORK/memcheck.log}
SESSION_PATIENCE=120

# A fork that only execs (libdbus looking for dbus-launch) is not the program: stay silent there.
session_run "$WORK/output" valgrind --tool=memcheck --error-exitcode=99 \
    --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --child-silent-after-fork=yes --num-callers=40 --suppressions="$here/memcheck.supp" \
    --log-file="$log" "$app" || { cat "$log" >&2; exit 1; }

grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:|suppressed:' "$log" \
    | sed 's/^==[0-9]*== *//'
grep -q 'ERROR SUMMARY: 0 errors' "$log" || fail "memcheck found errors: see $log"
echo "ok: memcheck clean, exit status 0"
