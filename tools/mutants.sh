#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Planted faults: applies each small fault listed in tools/mutants.txt, one at a time, to a
# scratch copy of the tracked files, rebuilds incrementally, runs the fast test suites and
# prints which faults no test caught. The unmodified copy is built and tested first; a failing
# baseline stops the run. Nothing in the work tree itself is changed.
#
#   bash tools/mutants.sh               # every fault; exit 0 when every one is caught
#   bash tools/mutants.sh --list        # the faults' names and files
#   bash tools/mutants.sh --only NAME   # one fault (may be repeated)
#   bash tools/mutants.sh --keep        # leave build-mutants/ for the next run (incremental)
#
# A fault that only a real window system shows names the end-to-end tests that catch it
# ("tests: e2e.x11.window", a CTest name pattern); they run after the fast suites, on a virtual
# X display the tool starts for the run.
#
# Scratch copy in build-mutants/src-copy, build in build-mutants/build, one log per fault in
# build-mutants/logs. Exit status: 0 every fault caught (a fault the compiler rejects counts as
# caught, but is listed as a weak plant), 1 a fault not caught or a stale entry, 2 the baseline
# failed or the command line or the list is wrong.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list="$root/tools/mutants.txt"
scratch="$root/build-mutants"
copy="$scratch/src-copy"
build="$scratch/build"
logs="$scratch/logs"
# The suites run for every fault: everything that needs no display and no packaging, the long
# random-input runs (label slow) included, since some faults only they catch.
fast_labels='e2e|desktops|packaging|reliability|bench|performance'

usage() {
    sed -n '8,11s/^# \{0,3\}//p' "${BASH_SOURCE[0]}" >&2
    exit 2
}

only=()
list_only=false
keep=false
while (($#)); do
    case "$1" in
    --only)
        (($# >= 2)) || usage
        only+=("$2")
        shift 2
        ;;
    --list) list_only=true && shift ;;
    --keep) keep=true && shift ;;
    *) usage ;;
    esac
done

# --- the list -------------------------------------------------------------------------------
names=() files=() finds=() replaces=() extras=()
parse_list() {
    local line key value name="" file="" find="" replace="" extra="" have_find=false
    local have_replace=false number=0 start=0 entry_re='^(name|file|find|replace|tests): ?(.*)$'
    flush() {
        if [[ -z "$name$file" ]] && ! $have_find && ! $have_replace; then
            return
        fi
        if [[ -z "$name" || -z "$file" ]] || ! $have_find || ! $have_replace || [[ -z "$find" ]]; then
            echo "mutants.txt:$start: an entry needs name:, file:, a non-empty find: and replace:" >&2
            exit 2
        fi
        if [[ ! "$name" =~ ^[A-Za-z0-9_.-]+$ ]]; then
            echo "mutants.txt:$start: name '$name' may hold only letters, digits, '.', '_', '-'" >&2
            exit 2
        fi
        local existing
        for existing in "${names[@]}"; do
            if [[ "$existing" == "$name" ]]; then
                echo "mutants.txt:$start: the name '$name' is used twice" >&2
                exit 2
            fi
        done
        names+=("$name") files+=("$file") finds+=("$find") replaces+=("$replace")
        extras+=("$extra")
        name="" file="" find="" replace="" extra="" have_find=false have_replace=false
    }
    while IFS= read -r line || [[ -n "$line" ]]; do
        number=$((number + 1))
        [[ "$line" == \#* ]] && continue
        if [[ -z "${line//[[:space:]]/}" ]]; then
            flush
            continue
        fi
        [[ -z "$name$file" ]] && ! $have_find && ! $have_replace && start=$number
        if [[ ! "$line" =~ $entry_re ]]; then
            echo "mutants.txt:$number: expected name:, file:, find:, replace: or tests:" >&2
            exit 2
        fi
        key=${BASH_REMATCH[1]}
        value=${BASH_REMATCH[2]}
        case "$key" in
        name) name=$value ;;
        file) file=$value ;;
        find) find=$value && have_find=true ;;
        replace) replace=$value && have_replace=true ;;
        tests) extra=$value ;;
        esac
    done <"$list"
    flush
}
parse_list

if $list_only; then
    for i in "${!names[@]}"; do
        printf '%-32s %s\n' "${names[$i]}" "${files[$i]}"
    done
    exit 0
fi

selected=()
if ((${#only[@]})); then
    for wanted in "${only[@]}"; do
        found=false
        for i in "${!names[@]}"; do
            if [[ "${names[$i]}" == "$wanted" ]]; then
                selected+=("$i") && found=true
            fi
        done
        $found || { echo "no fault named '$wanted' (see --list)" >&2 && exit 2; }
    done
else
    selected=("${!names[@]}")
fi

# --- the scratch tree -----------------------------------------------------------------------
# How often `find` occurs in a file, and the file with its one occurrence replaced. Perl reads
# both texts from the environment, so no character in them is special.
count_in() { FIND=$1 perl -0777 -ne '$n = () = /\Q$ENV{FIND}\E/g; print $n' "$2"; }
replace_in() {
    FIND=$2 REPLACE=$3 perl -0777 -i -pe 's/\Q$ENV{FIND}\E/$ENV{REPLACE}/' "$1"
}

# The tracked files (as the work tree has them) into the copy. A file whose content is unchanged
# keeps its time stamp, so a kept build stays incremental; a changed one is written afresh.
sync_copy() {
    mkdir -p "$copy"
    local file
    while IFS= read -r -d '' file; do
        [[ -f "$root/$file" ]] || continue
        if ! cmp -s "$root/$file" "$copy/$file"; then
            mkdir -p "$(dirname "$copy/$file")"
            cp "$root/$file" "$copy/$file"
        fi
    done < <(cd "$root" && git ls-files -z)
}

# Puts back the pristine file; a plain copy gives it a new time stamp, so the next build
# recompiles it even when the fault's build failed half way.
mutated=""
restore() {
    if [[ -n "$mutated" ]]; then
        cp "$root/$mutated" "$copy/$mutated"
        mutated=""
    fi
}
cleanup() {
    restore
    if ! $keep; then
        rm -rf "$scratch"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The end-to-end tests some faults name need an X display: a virtual one for the whole run.
for i in "${selected[@]}"; do
    if [[ -n "${extras[$i]}" ]]; then
        source "$root/tools/session.sh"
        fail() {
            echo "mutants: $*" >&2
            exit 2
        }
        display_work=$(make_workdir)
        trap 'cleanup; end_session "$display_work"' EXIT
        start_virtual_display "$display_work"
        break
    fi
done

now() { date +%s.%N; }
seconds_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.0f", b - a }'; }

build_copy() { cmake --build "$build" -j2 >>"$1" 2>&1; }

# Runs the fast suites, then the end-to-end tests named by $3 if any; the names of failed tests
# go to the file $2, one a line. With $4 set to "first" the run stops at the first failing test
# (a fault needs one to count as caught) and the end-to-end tests run only when no fast one
# failed; the baseline runs everything.
run_tests() {
    local log=$1 failed=$2 extra=${3:-} until=${4:-all} status=0 stop=()
    [[ "$until" == first ]] && stop=(--stop-on-failure)
    # The window tests choose offscreen themselves; set here too, so no test reaches a display.
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -j2 --timeout 60 "${stop[@]}" \
        -LE "$fast_labels" --output-on-failure >>"$log" 2>&1 || status=$?
    if [[ -n "$extra" ]] && ! { [[ "$until" == first ]] && ((status != 0)); }; then
        ctest --test-dir "$build" --timeout 300 -R "$extra" --output-on-failure >>"$log" 2>&1 \
            || status=$?
    fi
    # "  12 - Suite/Case.Name/Param  # GetParam() = ... (Failed)" -> "Suite/Case.Name/Param"
    sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log" \
        | sed 's/  # GetParam() = .*//' >"$failed"
    if ((status != 0)) && [[ ! -s "$failed" ]]; then
        echo "(ctest failed without naming a test, see log)" >"$failed"
    fi
    return "$status"
}

mkdir -p "$scratch" "$logs"
run_start=$(now)
echo "== scratch copy ($copy)"
sync_copy
echo "== configure and build ($build)"
baseline_log="$logs/baseline.log"
: >"$baseline_log"
# The benchmark helpers too: the start-up instruction guard compares with their bare window.
# Every fault compiles its file twice, planted and put back; a compiler cache makes the second
# time (and the same fault in the next run) a lookup.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$copy" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_WERROR=OFF \
    -DTINTWELL_BUILD_BENCH=ON "${launcher[@]}" >>"$baseline_log" 2>&1
if ! build_copy "$baseline_log"; then
    tail -n 40 "$baseline_log" >&2
    echo "the unmodified tree does not build; see $baseline_log" >&2
    exit 2
fi
echo "== baseline tests"
baseline_start=$(now)
if ! run_tests "$baseline_log" "$logs/baseline.failed"; then
    sed 's/^/  failed: /' "$logs/baseline.failed" >&2
    echo "the fast tests fail on the unmodified tree; a fault run would prove nothing" >&2
    exit 2
fi
echo "baseline passed ($(seconds_since "$baseline_start") s of tests)"

# --- the faults -----------------------------------------------------------------------------
results=() firsts=() times=()
caught=0 not_caught=0 compiler=0 stale=0
for i in "${selected[@]}"; do
    name=${names[$i]} file=${files[$i]}
    log="$logs/$name.log"
    : >"$log"
    fault_start=$(now)
    echo "== $name ($file)"
    first=""
    if [[ ! -f "$copy/$file" ]]; then
        result="stale: no such file"
        stale=$((stale + 1))
    else
        found=$(count_in "${finds[$i]}" "$copy/$file")
        if ((found != 1)); then
            if ((found == 0)); then
                result="stale: pattern not found"
            else
                result="stale: found $found times"
            fi
            stale=$((stale + 1))
        else
            mutated=$file
            replace_in "$copy/$file" "${finds[$i]}" "${replaces[$i]}"
            if cmp -s "$root/$file" "$copy/$file"; then
                result="stale: replacement changes nothing"
                stale=$((stale + 1))
            elif ! build_copy "$log"; then
                result="build failed"
                compiler=$((compiler + 1))
            elif run_tests "$log" "$logs/$name.failed" "${extras[$i]}" first; then
                result="NOT CAUGHT"
                not_caught=$((not_caught + 1))
            else
                result="caught"
                caught=$((caught + 1))
                first=$(head -n 1 "$logs/$name.failed")
                more=$(($(wc -l <"$logs/$name.failed") - 1))
                if ((more > 0)); then
                    first+=" (+$more)"
                fi
            fi
            restore
        fi
    fi
    seconds=$(seconds_since "$fault_start")
    echo "   $result${first:+: $first} (${seconds} s)"
    results+=("$result") firsts+=("$first") times+=("$seconds")
done
# The copy is pristine again; a kept build is rebuilt from it on the next run.

# --- the summary ----------------------------------------------------------------------------
echo
printf '%-34s %-26s %6s  %s\n' fault result time "first failing test"
for k in "${!selected[@]}"; do
    printf '%-34s %-26s %5ss  %s\n' "${names[${selected[$k]}]}" "${results[$k]}" "${times[$k]}" \
        "${firsts[$k]}"
done
echo
echo "faults: ${#selected[@]}; caught by a test: $caught; caught by the compiler: $compiler;" \
    "NOT CAUGHT: $not_caught; stale: $stale; total time $(seconds_since "$run_start") s"
if ((compiler > 0)); then
    echo "a fault the compiler rejects is a weak plant; prefer one that builds"
fi
if ((not_caught > 0 || stale > 0)); then
    exit 1
fi
exit 0
