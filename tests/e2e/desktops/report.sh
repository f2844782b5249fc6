#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Turns the log of a desktop run into the desktops' table: one row per desktop, one column per
# step; a cell is "ok (n)" when all n checks of the step passed, else the failed checks; what
# each desktop did (the notes) follows the table. It prints the table and, given a file, writes
# it there as well; that file is the run's record, which no page copies.
# Usage: ctest --test-dir build-test -L desktops -V | bash tests/e2e/desktops/report.sh [FILE]
set -euo pipefail
# ctest -V puts "N: " before each line of test N, so lines of tests run side by side (-j) are
# told apart by N; a plain run of scenario.sh has no such prefix.
report() {
    awk '
{
    id = ""
    if (match($0, /^[0-9]+: /)) { id = substr($0, 1, RLENGTH - 2); $0 = substr($0, RLENGTH + 1) }
}
/^desktop: / { name[id] = $2; order[++n] = $2; next }
{ d = name[id] }
d == "" { next }
/^(ok|FAIL|note): [a-z]+: / {
    split($0, word, " ")
    kind = word[1]; sub(/:$/, "", kind)
    step = word[2]; sub(/:$/, "", step)
    text = $0; sub(/^[^:]+: [a-z]+: /, "", text)
    gsub(/\|/, "\\|", text)
    if (kind == "ok") ok[d, step]++
    else if (kind == "FAIL") bad[d, step] = bad[d, step] (bad[d, step] == "" ? "" : "; ") text
    else notes[d] = notes[d] "\n- " d ", " step ": " text
}
/^SKIP: / { skipped[d] = $0 }
END {
    split("window keys copy maximise close", steps, " ")
    print "| desktop | 1 window | 2 keys and wheel | 3 copy labels | 4 maximise, fullscreen | 5 close |"
    print "| --- | --- | --- | --- | --- | --- |"
    for (i = 1; i <= n; i++) {
        d = order[i]
        if (d in skipped) { print "| " d " | " skipped[d] " | | | | |"; continue }
        row = "| " d
        for (s = 1; s <= 5; s++) {
            cell = bad[d, steps[s]] != "" ? "FAIL: " bad[d, steps[s]] : "ok (" ok[d, steps[s]] + 0 ")"
            row = row " | " cell
        }
        print row " |"
    }
    print ""
    for (i = 1; i <= n; i++) printf "%s", notes[order[i]]
    print ""
}'
}
if (($# > 0)); then
    report | tee "$1"
else
    report
fi
