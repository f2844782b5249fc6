#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program where no window system can be reached. Each way start-up can fail must be
# named in one line, the exact one in the table below, with status 1 and nothing else printed,
# instead of Qt's advice to reinstall and an abort. Needs no display: the displays named do not
# exist.
# Usage: no_display_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Qt's choice of platform depends on these; each case starts from none of them.
unset_all=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
    -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP)

# One case a line: what | the exact line expected on standard error | environment (VAR=value
# words) | program arguments.
cases=$(
    cat <<EOF
no display at all|tintwell: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set||
no display at all, in a Wayland session|tintwell: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set|XDG_SESSION_TYPE=wayland|
a dead X display|tintwell: cannot open display ":4093"|DISPLAY=:4093|
a dead Wayland display, no session type|tintwell: cannot connect to the Wayland display "nowhere-0"; no X display to open: DISPLAY is not set|WAYLAND_DISPLAY=nowhere-0|
a dead Wayland display in a Wayland session|tintwell: cannot connect to the Wayland display "nonexistent"; no X display to open: DISPLAY is not set|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nonexistent|
a dead Wayland display, Wayland platform asked for|tintwell: cannot connect to the Wayland display "nowhere-0"|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0|
both dead, in a Wayland session|tintwell: cannot connect to the Wayland display "nowhere-0"; cannot open display ":4093"|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nowhere-0 DISPLAY=:4093|
both dead, no session type|tintwell: cannot connect to the Wayland display "nowhere-0"; cannot open display ":4093"|WAYLAND_DISPLAY=nowhere-0 DISPLAY=:4093|
a dead Wayland display, X11 platform asked for|tintwell: no X display to open: DISPLAY is not set|QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=nowhere-0|
an unknown platform in the environment|tintwell: cannot load the window system platform "nowhere"|QT_QPA_PLATFORM=nowhere|
an unknown platform on the command line|tintwell: cannot load the window system platform "nowhere"|DISPLAY=:4093|-platform nowhere
EOF
)

while IFS='|' read -r what expected environment arguments; do
    status=0
    # shellcheck disable=SC2086 # the environment and arguments are words
    env "${unset_all[@]}" XDG_RUNTIME_DIR="$work" $environment \
        timeout -k 5 20 "$app" $arguments >"$work/out" 2>"$work/err" </dev/null || status=$?
    said=$(cat "$work/err")
    if [ "$status" -ne 1 ] || [ "$said" != "$expected" ] || [ -s "$work/out" ]; then
        echo "FAIL: $what: status $status (expected 1), said:" >&2
        sed 's/^/  /' "$work/err" "$work/out" >&2
        echo "  expected exactly: $expected" >&2
        failures=$((failures + 1))
        continue
    fi
    echo "ok: $what -> status 1, '$said'"
done <<<"$cases"

[ "$failures" -eq 0 ] || exit 1
