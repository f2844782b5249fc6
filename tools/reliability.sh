#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The slow reliability checks, at larger sizes than CI runs.
# Builds what they need into build-test (or $TINTWELL_BUILD) and runs the checks named on the
# command line, or all of them (the scripted ones start an Xvfb of their own):
#   memcheck  one session (start, drag, copy, close) under valgrind's memcheck
#   cycles    100 start-copy-close cycles (TINTWELL_CYCLES to change)
#   syscalls  the system calls of one session, traced with strace
#   memory    heap and resident size after a thousand and after a million notifications
#   random    a million random actions on the window (TINTWELL_FUZZ_STEPS, TINTWELL_FUZZ_SEED)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/setup.sh"

checks=("$@")
[ ${#checks[@]} -gt 0 ] || checks=(memcheck cycles syscalls memory random)

ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev xvfb xauth xdotool xclip x11-utils \
    libx11-dev strace valgrind

build=${TINTWELL_BUILD:-$root/build-test}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target tintwell print_layout close_window memory_growth ui_random_input_tests
app="$build/src/ui/tintwell"
close_window="$build/tests/e2e/close_window"
scripts="$root/tests/reliability"

for check in "${checks[@]}"; do
    echo "== $check"
    case $check in
    memcheck) bash "$scripts/memcheck.sh" "$app" "$close_window" ;;
    cycles) bash "$scripts/cycles.sh" "$app" "$close_window" "${TINTWELL_CYCLES:-100}" ;;
    syscalls) bash "$scripts/syscalls.sh" "$app" "$close_window" ;;
    memory) QT_QPA_PLATFORM=offscreen "$build/tests/reliability/memory_growth" 1000000 64 ;;
    random)
        TINTWELL_FUZZ_STEPS=${TINTWELL_FUZZ_STEPS:-1000000} QT_QPA_PLATFORM=offscreen \
            "$build/tests/ui/ui_random_input_tests"
        ;;
    *)
        echo "unknown check '$check'; known: memcheck cycles syscalls memory random" >&2
        exit 2
        ;;
    esac
done
