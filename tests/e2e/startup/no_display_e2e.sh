#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program where no window system can be reached: no display named at all, a display
# that does not exist, a platform that cannot be loaded. Each time it must say in one line what
# is missing and end with status 1, instead of Qt's advice to reinstall and an abort.
# Usage: no_display_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_start_failure <what> <expected line> <env arguments...>
expect_start_failure() {
    local what=$1 expected=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@" \
        timeout -k 5 20 "$app" >"$work/out" 2>"$work/err" </dev/null || status=$?
    local said
    said=$(cat "$work/err")
    if [ "$status" -ne 1 ] || [ "$said" != "$expected" ] || [ -s "$work/out" ]; then
        echo "FAIL: $what: status $status (expected 1), said:" >&2
        sed 's/^/  /' "$work/err" "$work/out" >&2
        echo "  expected exactly: $expected" >&2
        failures=$((failures + 1))
        return
    fi
    echo "ok: $what -> status 1, '$said'"
}

expect_start_failure "no display named" \
    "tintwell: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set"
expect_start_failure "an X display that does not exist" \
    'tintwell: cannot open display ":4093"' DISPLAY=:4093
expect_start_failure "a platform that cannot be loaded" \
    'tintwell: cannot load the window system platform "nowhere"' QT_QPA_PLATFORM=nowhere
expect_start_failure "a Wayland display that does not exist" \
    'tintwell: cannot connect to the Wayland display "nowhere-0"' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere-0

[ "$failures" -eq 0 ] || exit 1
