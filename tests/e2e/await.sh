# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts (sourced, not run). The program answers real input between
# our events, so a check polls until the answer is there, with a bound, instead of sleeping.
# The sourcing script defines fail.

# await_output <what> <expected> <tries> <command...>: runs the command every 0.1 s, up to
# <tries> times, until it prints exactly <expected>; fails with the last output otherwise.
await_output() {
    local what=$1 expected=$2 tries=$3 actual=
    shift 3
    for _ in $(seq "$tries"); do
        actual=$("$@")
        if [ "$actual" = "$expected" ]; then
            echo "ok: $what -> $actual"
            return 0
        fi
        sleep 0.1
    done
    fail "$what: got '$actual', expected '$expected'"
}
