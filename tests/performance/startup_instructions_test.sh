#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when the program's start-up takes more instructions than the margin allows, as a multiple
# of the bare Qt 6 window that draws a gradient. Both run under callgrind, one after the other in
# this run, each on a fresh Xvfb until its window is mapped and it has idled (the benchmark
# bench/startup_instructions.sh does the counting). Instruction counts do not move with the
# machine's load, so the test cannot fail for a busy machine, only for more work. The callgrind
# files stay in the output folder: callgrind_annotate compares them (docs/performance.md).
#
# Usage: startup_instructions_test.sh <tintwell binary> <bench build folder> <margin> <output folder>
set -euo pipefail
tintwell=$1 bench_build=$2 margin=$3 out=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$(dirname "$here")")

mkdir -p "$out"
bash "$repo/bench/startup_instructions.sh" --tintwell "$tintwell" --bench-build "$bench_build" \
    --build "$(dirname "$bench_build")" --programs tintwell,bare-gradient --out "$out" \
    | tee "$out/table.txt"

count() { awk '/^totals:/ { print $2 }' "$out/callgrind.startup.$1"; }
program=$(count tintwell)
bare=$(count bare-gradient)
[[ $program =~ ^[0-9]+$ && $bare =~ ^[0-9]+$ && $bare -gt 0 ]] \
    || { echo "FAIL: no instruction counts in $out" >&2; exit 1; }

if awk -v p="$program" -v b="$bare" -v m="$margin" 'BEGIN { exit !(p <= b * m) }'; then
    awk -v p="$program" -v b="$bare" -v m="$margin" \
        'BEGIN { printf "ok: start-up %d instructions, %.3f times the bare window (%d), at most %s\n", p, p / b, b, m }'
else
    awk -v p="$program" -v b="$bare" -v m="$margin" \
        'BEGIN { printf "FAIL: start-up %d instructions, %.3f times the bare window (%d), more than %s\n", p, p / b, b, m }' >&2
    cat >&2 <<MSG
Where the work went, function by function (inclusive), in each program:
  callgrind_annotate --inclusive=yes $out/callgrind.startup.tintwell | less
  callgrind_annotate --inclusive=yes $out/callgrind.startup.bare-gradient | less
MSG
    exit 1
fi
