#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The pages (README.md, docs/*.md) name only what exists: every GoogleTest name they give
# (`Suite.Name`) is a test in tests/, every CTest name of a script (`e2e.x11.window`,
# `desktops.mutter`, ...) is registered, and every path in the tree they name is there. A page
# that goes on naming a test, a script or a file after it was renamed or removed fails here.
# Usage: names_test.sh <top of the tree>
set -euo pipefail
root=${1:?usage: names_test.sh <top of the tree>}
cd "$root"
pages=(README.md docs/*.md)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# What the pages put in backticks, one piece a line, with the page it is on.
quoted() { grep -o '`[^`]*`' "$1" | tr -d '`'; }

tests_source=$(find tests -name '*.cpp' -exec cat {} +)
registered=$(find src tests bench tools -name CMakeLists.txt -exec cat {} +)
desktops=$(sed -n 's/^set(TINTWELL_DESKTOPS \(.*\))$/\1/p' tests/e2e/desktops/CMakeLists.txt)

for page in "${pages[@]}"; do
    while IFS= read -r piece; do
        # A GoogleTest name: Suite.Name, both in CamelCase.
        if [[ $piece =~ ^([A-Z][A-Za-z0-9]*)\.([A-Z][A-Za-z0-9]*)$ ]]; then
            suite=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
            grep -Eq "TEST(_F|_P)?\($suite, *$name\)" <<<"$tests_source" \
                || fail "$page names the test $piece, which tests/ does not hold"
        # A CTest name of a script: lower-case words joined by dots, under a known label.
        elif [[ $piece =~ ^(e2e|desktops|reliability|packaging|performance)\.[a-z0-9_.]+$ ]]; then
            if [[ $piece == desktops.* ]]; then
                [[ " $desktops " == *" ${piece#desktops.} "* ]] \
                    || fail "$page names $piece, which is not in TINTWELL_DESKTOPS"
            else
                grep -Eq "(^|[^a-z0-9_.])${piece//./\\.}([^a-z0-9_.]|$)" <<<"$registered" \
                    || fail "$page names the test $piece, which no CMakeLists.txt registers"
            fi
        # A path in the tree: a top folder of the project, then no placeholder or pattern.
        elif [[ $piece =~ ^(src|tests|tools|bench|cmake|packaging|assets|docs|\.ci)/[^\ ]*$ ]] \
            && [[ $piece != *[\<\>\*\$]* ]]; then
            path=${piece%%[:(]*}
            path=${path%/}
            # What a run writes (the benchmarks' results) is no file of the tree.
            [[ -e "$path" || $path == bench/results* ]] \
                || fail "$page names $path, which is not in the tree"
        fi
    done < <(quoted "$page")
done

if ((failures > 0)); then
    echo "$failures names on the pages that the tree does not hold"
    exit 1
fi
echo "ok: every test, script test and path the pages name exists"
