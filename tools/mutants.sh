#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Planted faults: applies each small fault listed in tools/mutants.txt, one at a time, to a
# scratch copy of the tracked files, rebuilds only the test programs that hold the fault's file,
# runs only their tests and prints which faults no test caught. The unmodified copy is built and
# its fast suites run first; a failing baseline stops the run. Nothing in the work tree itself is
# changed.
#
#   bash tools/mutants.sh               # every fault; exit 0 when every one is caught
#   bash tools/mutants.sh --list        # the faults' names and files
#   bash tools/mutants.sh --check       # each fault applied to a copy of its file, nothing built
#   bash tools/mutants.sh --only NAME   # one fault (may be repeated)
#   bash tools/mutants.sh --keep        # leave build-mutants/ for the next run (incremental)
#
# A run (not --list nor --check) first installs the Debian packages it needs and are missing,
# with apt-get, through sudo when not root; it names them before anything else.
#
# Which tests a fault can reach: after the baseline, each fault's file is marked newer and Ninja
# asked which programs of the fast suites it would rebuild (a header reaches every program whose
# objects include it, as the compiler's depfiles recorded; a change of the build description
# reaches all); the file then gets its time stamp back. A fault builds only those programs and
# runs only their tests (CTest's numbers, listed again after the build), stopping at the first
# failure. A file that no fast test program holds runs no fast test.
#
# A fault that only a real window system shows names the end-to-end tests that catch it
# ("tests: e2e.x11.window", a CTest name pattern); the program, its layout helper and the
# programs those tests run are built too (everything when a test takes the whole build folder),
# and they run after the fast tests, on a virtual X display the tool starts for the run.
#
# Scratch copy in build-mutants/src-copy, build (Ninja, ccache with the scratch folder as its
# base, so every clone's run shares compiled files) in build-mutants/build, one log per fault in
# build-mutants/logs; at the end the table of what caught each fault in build-mutants/caught.md,
# which stays when the rest is removed. Exit status: 0 every fault caught (a fault the compiler rejects counts as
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
# What a run installs when missing: Ninja answers which programs a file goes into, ccache makes
# each fault's second compile (the file put back) and the next run's compiles lookups, jq reads
# CTest's list of tests.
packages=(ninja-build ccache jq)
installs="a run first installs, when missing (apt-get, through sudo when not root): ${packages[*]}"

usage() {
    sed -n '9,13s/^# \{0,3\}//p' "${BASH_SOURCE[0]}" >&2
    echo "${installs^}" >&2
    exit 2
}

only=()
list_only=false
check_only=false
keep=false
while (($#)); do
    case "$1" in
    --only)
        (($# >= 2)) || usage
        only+=("$2")
        shift 2
        ;;
    --list) list_only=true && shift ;;
    --check) check_only=true && shift ;;
    --keep) keep=true && shift ;;
    *) usage ;;
    esac
done

if ! $list_only && ! $check_only; then
    echo "mutants: $installs"
fi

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

# --- applying an entry ----------------------------------------------------------------------
# How often `find` occurs in a file, and the file with its one occurrence replaced. Perl reads
# both texts from the environment, so no character in them is special.
count_in() { FIND=$1 perl -0777 -ne '$n = () = /\Q$ENV{FIND}\E/g; print $n' "$2"; }
replace_in() {
    FIND=$2 REPLACE=$3 perl -0777 -i -pe 's/\Q$ENV{FIND}\E/$ENV{REPLACE}/' "$1"
}

# stale_reason <entry> <tree>: why the entry does not apply to the tree, or nothing when it
# does. It is applied to a copy of its file, which is then removed.
stale_reason() {
    local i=$1 path=$2/${files[$1]} found probe
    if [[ ! -f "$path" ]]; then
        echo "no such file"
        return
    fi
    found=$(count_in "${finds[$i]}" "$path")
    if ((found == 0)); then
        echo "pattern not found"
    elif ((found > 1)); then
        echo "found $found times"
    else
        probe=$(mktemp)
        cp "$path" "$probe"
        replace_in "$probe" "${finds[$i]}" "${replaces[$i]}"
        if cmp -s "$path" "$probe"; then
            echo "replacement changes nothing"
        fi
        rm -f "$probe"
    fi
}

if $check_only; then
    stale=0
    for i in "${selected[@]}"; do
        reason=$(stale_reason "$i" "$root")
        if [[ -n "$reason" ]]; then
            printf '%-32s %s: stale: %s\n' "${names[$i]}" "${files[$i]}" "$reason"
            stale=$((stale + 1))
        fi
    done
    echo "faults: ${#selected[@]}; apply: $((${#selected[@]} - stale)); stale: $stale"
    ((stale == 0)) || exit 1
    exit 0
fi

source "$root/tools/setup.sh"
ensure_packages "${packages[@]}"

# --- the scratch tree -----------------------------------------------------------------------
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

# Puts back the pristine file; a plain copy gives it a new time stamp, so the next build of a
# program that holds it recompiles it even when the fault's build failed half way.
mutated=""
restore() {
    if [[ -n "$mutated" ]]; then
        cp "$root/$mutated" "$copy/$mutated"
        mutated=""
    fi
}
# What the run found stays in the scratch folder for a reader: the table of what caught each
# fault (written at the end of the run, see the summary below), even when --keep is not given.
table="$scratch/caught.md"
cleanup() {
    restore
    if ! $keep && [[ -d "$scratch" ]]; then
        find "$scratch" -mindepth 1 -maxdepth 1 ! -name "$(basename "$table")" -exec rm -rf {} +
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The end-to-end tests some faults name need an X display: a virtual one for the whole run.
for i in "${selected[@]}"; do
    if [[ -n "${extras[$i]}" ]]; then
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

# build_targets <log> [target...]: builds the targets (Ninja's names: a program's path inside
# the build), or everything when none is named.
build_targets() {
    local log=$1
    shift
    nice ninja -C "$build" -j2 "$@" >>"$log" 2>&1
}

# list_tests <file>: every test CTest knows, one a line: its number (CTest's, for -I), whether
# it is one of the fast suites, its name, and the arguments of its command that lie in the build
# folder (the test program, the program an end-to-end script runs), separated by tabs.
list_tests() {
    ctest --test-dir "$build" --show-only=json-v1 | jq -r --arg build "$build/" \
        --arg slow "$fast_labels" '.tests | to_entries[] | [(.key + 1 | tostring),
            (if any(.value.properties[]? | select(.name == "LABELS") | .value[];
                test("^(" + $slow + ")$")) then "other" else "fast" end),
            .value.name, (.value.command[]? | select(startswith($build)) | ltrimstr($build))]
            | @tsv' >"$1"
}

# Runs the fast suites (all of them, or with $5 the tests whose CTest numbers that file holds,
# in CTest's -I form), then the end-to-end tests named by $3 if any; the names of failed tests
# go to the file $2, one a line. With $4 set to "first" the run stops at the first failing test
# (a fault needs one to count as caught) and the end-to-end tests run only when no fast one
# failed; the baseline runs everything.
run_tests() {
    local log=$1 failed=$2 extra=${3:-} until=${4:-all} numbers=${5:-} status=0 pick=()
    [[ "$until" == first ]] && pick=(--stop-on-failure)
    [[ -n "$numbers" ]] && pick+=(-I "$numbers")
    # The window tests choose offscreen themselves; set here too, so no test reaches a display.
    if [[ -z "$numbers" || -s "$numbers" ]]; then
        QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -j2 --timeout 60 "${pick[@]}" \
            -LE "$fast_labels" --output-on-failure >>"$log" 2>&1 || status=$?
    fi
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
rm -f "$table"
run_start=$(now)
echo "== scratch copy ($copy)"
sync_copy
echo "== configure and build ($build)"
baseline_log="$logs/baseline.log"
: >"$baseline_log"
# Paths inside the scratch folder reach ccache relative to it, so every clone's run shares the
# compiled files of the others; the resources carry one fixed time, as in tools/test.sh.
export CCACHE_BASEDIR=$scratch CCACHE_NOHASHDIR=1 QT_RCC_SOURCE_DATE_OVERRIDE=1
# A build kept from a run with another generator is started afresh: Ninja answers which
# programs a file goes into.
if [[ -f "$build/CMakeCache.txt" ]] \
    && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_WERROR=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >>"$baseline_log" 2>&1
if ! build_targets "$baseline_log"; then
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

# --- which tests can reach each fault -------------------------------------------------------
# The programs of the fast suites: each test's first argument in the build folder.
list_tests "$scratch/tests.tsv"
mapfile -t programs < <(awk -F '\t' '$2 == "fast" && NF > 3 { print $4 }' "$scratch/tests.tsv" \
    | sort -u)

# reach_of <file>: the programs of the fast suites that the file goes into. The file is marked
# newer and Ninja asked, program by program, what it would rebuild (a header reaches what
# includes it, as the compiler's depfiles recorded; a build tool's source what its output goes
# into); then the file gets its time back, so the build stays as it was. A change of the build
# description reaches every program. Ninja reads a copy of the build file under another name:
# it would otherwise first re-check the globbed folders and re-run CMake, which a dry run cannot.
reach_of() {
    local path=$copy/$1 stamp program
    if [[ "$1" == CMakeLists.txt || "$1" == */CMakeLists.txt || "$1" == *.cmake ]]; then
        printf '%s\n' "${programs[@]}"
        return
    fi
    [[ -f "$path" ]] || return 0
    stamp=$(mktemp)
    touch -r "$path" "$stamp"
    touch "$path"
    for program in "${programs[@]}"; do
        if ! would_rebuild_nothing "$program"; then
            echo "$program"
        fi
    done
    touch -r "$stamp" "$path"
    rm -f "$stamp"
}
cp "$build/build.ninja" "$build/mutants-reach.ninja"
would_rebuild_nothing() {
    ninja -C "$build" -f mutants-reach.ninja -n "$1" | grep -q '^ninja: no work to do'
}
for program in "${programs[@]}"; do
    if ! would_rebuild_nothing "$program"; then
        echo "after the build, Ninja would still rebuild $program; cannot tell what a file reaches" >&2
        exit 2
    fi
done
declare -A reach=()
: >"$logs/reach.txt"
for i in "${selected[@]}"; do
    file=${files[$i]}
    if [[ -z "${reach[$file]+set}" ]]; then
        reach[$file]=$(reach_of "$file" | paste -sd ' ')
        echo "$file: ${reach[$file]:-(no program of the fast suites)}" >>"$logs/reach.txt"
    fi
done

# targets_for <entry>: what to build for a fault: the fast suites' programs its file goes into;
# with end-to-end tests, the program, its layout helper and the programs those tests run too,
# or everything when a test takes the build folder itself (installs, benchmark helpers).
targets_for() {
    local i=$1 argument
    [[ -n "${reach[${files[$i]}]}" ]] && printf '%s\n' ${reach[${files[$i]}]}
    [[ -n "${extras[$i]}" ]] || return 0
    printf '%s\n' tintwell print_layout
    while IFS= read -r argument; do
        if [[ -f "$build/$argument" ]]; then
            echo "$argument"
        else
            echo all
        fi
    done < <(awk -F '\t' -v pattern="${extras[$i]}" '$3 ~ pattern {
        for (f = 4; f <= NF; f++) print $f }' "$scratch/tests.tsv")
}

# pick_tests <entry> <file>: the CTest numbers of the fast tests whose programs its file goes
# into, in -I form, into the file (empty when there are none). Listed again after the fault's
# build, since a test program's list of tests may follow the code it tests; fails when CTest
# cannot list them (a program that fails to say its tests).
pick_tests() {
    list_tests "$2.list" || return 1
    awk -F '\t' -v reached=" ${reach[${files[$1]}]} " '$2 == "fast" {
        for (f = 4; f <= NF; f++) if (index(reached, " " $f " ")) { print $1; next } }' \
        "$2.list" | awk '{ n[NR] = $1 } END {
            if (NR) { printf "%s,%s,1", n[1], n[1]; for (k = 2; k <= NR; k++) printf ",%s", n[k]
                print "" } }' >"$2"
}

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
    picked=""
    reason=$(stale_reason "$i" "$copy")
    mapfile -t targets < <(targets_for "$i" | sort -u)
    if [[ -n "$reason" ]]; then
        result="stale: $reason"
        stale=$((stale + 1))
    elif ((${#targets[@]} == 0)); then
        result="NOT CAUGHT: no test reaches it"
        not_caught=$((not_caught + 1))
    else
        mutated=$file
        replace_in "$copy/$file" "${finds[$i]}" "${replaces[$i]}"
        if [[ " ${targets[*]} " == *" all "* ]]; then
            targets=()
        fi
        echo "built: ${targets[*]:-everything}" >>"$log"
        if ! build_targets "$log" "${targets[@]}"; then
            result="build failed"
            compiler=$((compiler + 1))
        else
            numbers=$logs/$name.tests
            if pick_tests "$i" "$numbers" 2>>"$log"; then
                picked=$(tr ',' '\n' <"$numbers" | tail -n +3 | wc -l)
            else
                # Run every fast test: CTest then fails on the program that cannot list its own.
                numbers="" picked=all
            fi
            echo "fast tests chosen: $picked" >>"$log"
            if run_tests "$log" "$logs/$name.failed" "${extras[$i]}" first "$numbers"; then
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
        fi
        restore
    fi
    seconds=$(seconds_since "$fault_start")
    echo "   $result${first:+: $first} (${seconds} s${picked:+, $picked fast tests})"
    results+=("$result") firsts+=("$first") times+=("$seconds")
done
# The copy is pristine again; the programs a fault rebuilt are rebuilt from it when a later
# fault needs them, before any of their tests runs.

# --- the summary ----------------------------------------------------------------------------
echo
printf '%-34s %-26s %6s  %s\n' fault result time "first failing test"
for k in "${!selected[@]}"; do
    printf '%-34s %-26s %5ss  %s\n' "${names[${selected[$k]}]}" "${results[$k]}" "${times[$k]}" \
        "${firsts[$k]}"
done
totals="faults: ${#selected[@]}; caught by a test: $caught; caught by the compiler: $compiler;"
totals+=" NOT CAUGHT: $not_caught; stale: $stale; total time $(seconds_since "$run_start") s"
# The same as a markdown table, the one place a reader finds which test catches each fault
# ("+n": how many more of the fault's tests failed beside the first).
{
    echo "# Planted faults: what caught each one"
    echo
    echo "$totals"
    echo
    echo "| fault | file | result | first failing test |"
    echo "| --- | --- | --- | --- |"
    for k in "${!selected[@]}"; do
        i=${selected[$k]}
        echo "| \`${names[$i]}\` | \`${files[$i]}\` | ${results[$k]//|/\\|} | ${firsts[$k]:+\`${firsts[$k]}\`} |"
    done
} >"$table"
echo
echo "$totals"
echo "the table of what caught each fault: $table"
if ((compiler > 0)); then
    echo "a fault the compiler rejects is a weak plant; prefer one that builds"
fi
if ((not_caught > 0 || stale > 0)); then
    exit 1
fi
exit 0
