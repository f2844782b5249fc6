#!/usr/bin/env bash
# Idle benchmark: with the window open and untouched, a well-behaved program
# uses no CPU and never wakes up.  For each program: start it on a fresh Xvfb,
# wait (by X events) until its window is mapped, let it settle, then over a
# fixed window count
#   - CPU clock ticks: utime+stime of /proc/<pid>/stat
#   - CPU time in ms: the process CPU clock (all threads, ended ones too),
#     read by map_watch, which holds the program
#   - wake-ups: voluntary + involuntary context switches of all threads,
#     /proc/<pid>/task/*/status (a thread that sleeps in poll and is woken,
#     for any reason, adds one; a thread that ends adds one)
# and then, over a second window of the same length, the system calls made,
# as counted by strace -f -c (a system call is counted when it returns, so a
# thread blocked throughout the window adds nothing).  The tracer is attached
# only after the /proc window, which it therefore cannot disturb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage() {
    cat <<EOF
usage: ${0##*/} [options]
  --programs A,B,...  programs to measure, one after another (default tintwell)
                      (tintwell bare-qt bare-xlib kcolorchooser yad gpick zenity)
  --seconds N         length of each counting window (default 10)
  --settle-ms N       wait after the window is mapped before counting (default 1000)
  --no-strace         skip the strace window
  --build DIR         build directory holding src/ui/tintwell and bench/ (default build)
  --bench-build DIR   where map_watch and the bare windows are, if not in DIR/bench
  --tintwell FILE     the tintwell binary (default DIR/src/ui/tintwell)
  --out FILE          also append the results as CSV to FILE
  --require-idle      exit 3 if any program used CPU ticks or woke up
  --smoke             2 s windows, tintwell (or bare-qt if it is not built);
                      exit non-zero if a tool fails
EOF
}

programs="" seconds=10 settle_ms=1000 use_strace=1 build=build bench_build="" tintwell="" out="" require_idle=0 smoke=0
while (($#)); do
    case $1 in
        --programs) programs=$2; shift ;;
        --seconds) seconds=$2; shift ;;
        --settle-ms) settle_ms=$2; shift ;;
        --no-strace) use_strace=0 ;;
        --build) build=$2; shift ;;
        --bench-build) bench_build=$2; shift ;;
        --tintwell) tintwell=$2; shift ;;
        --out) out=$2; shift ;;
        --require-idle) require_idle=1 ;;
        --smoke) smoke=1 ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
    shift
done
[[ $seconds =~ ^[1-9][0-9]*$ ]] || die "--seconds takes a whole number"

need_x_tools
((use_strace)) && { command -v strace >/dev/null || apt_install strace; }

find_helpers "$build" "$bench_build"
tintwell=${tintwell:-$build/src/ui/tintwell}
declare_programs "$tintwell"
if ((smoke)); then
    seconds=2
    [[ -n $programs ]] || { [[ -x $tintwell ]] && programs=tintwell || programs=bare-qt; }
fi
select_programs "${programs:-tintwell}"

hz=$(getconf CLK_TCK)

# "tid switches" for every thread of $1 (voluntary + involuntary context
# switches).
thread_switches() {
    local t key v n
    for t in /proc/"$1"/task/*; do
        n=0
        while read -r key v _; do
            [[ $key == voluntary_ctxt_switches: || $key == nonvoluntary_ctxt_switches: ]] && n=$((n + v))
        done <"$t/status" 2>/dev/null || continue
        echo "${t##*/} $n $(<"$t/comm")"
    done
}
# Wake-ups between two thread_switches samples: the growth of every thread
# present in both, all the switches of a thread started in between, and one
# for each thread that ended in between (it ran to finish).  Prints
# "wakeups started ended" and, on stderr, the threads that woke.
count_wakeups() {
    awk -v who="$3" '
        FNR == NR { before[$1] = $2; next }
        {
            seen[$1] = 1; d = ($1 in before) ? $2 - before[$1] : $2
            if (!($1 in before)) started++
            if (d > 0) { woke = woke sprintf(" %s/%s=%d", $1, $3, d); n += d }
        }
        END {
            for (t in before) if (!(t in seen)) { ended++; n++; woke = woke sprintf(" %s=ended", t) }
            if (woke != "") print "  " who ": threads that woke (tid/name=switches):" woke > "/dev/stderr"
            print n + 0, started + 0, ended + 0
        }' "$1" "$2"
}
# Ask map_watch for the program's CPU time.  Sets cpu_now_ms and cpu_now_ticks.
sample_cpu() {
    local line
    echo >&"$mw_in"
    read -r -t 10 -u "$mw_out" line || die "map_watch did not answer (the program may have exited)"
    parse_report "$line"
    cpu_now_ms=${r[cpu_ms]} cpu_now_ticks=${r[cpu_ticks]}
}

[[ -n $out && ! -s $out ]] && echo "program,seconds,threads,cpu_ticks,cpu_ms,wakeups,syscalls" >"$out"
status=0 busy=0
echo "counting windows of ${seconds} s; CPU ticks at ${hz} Hz" >&2
printf '%-14s %7s %7s %9s %7s %8s %9s\n' program seconds threads cpu_ticks cpu_ms wakeups syscalls
for i in "${!prog_names[@]}"; do
    name=${prog_names[i]}
    cmd_words_of "$i"
    start_xvfb
    coproc MW { "${run_env[@]}" "DISPLAY=$DISPLAY" "$map_watch" "${prog_match[i]}" "${prog_titles[i]}" --hold \
        --idle-ms "$settle_ms" --timeout-ms 30000 --log "$work/$name.log" -- "${cmd_words[@]}"; }
    # Our own copies of the pipe ends: bash drops the MW array as soon as the
    # coprocess ends, which may happen before we are done with it.
    # shellcheck disable=SC2153 # MW_PID is set by coproc
    mw_pid=$MW_PID
    mw_orig_in=${MW[1]} mw_orig_out=${MW[0]}
    exec {mw_in}>&"$mw_orig_in" {mw_out}<&"$mw_orig_out"
    exec {mw_orig_in}>&- {mw_orig_out}<&-
    report=""
    read -r -t 60 -u "$mw_out" report || true
    parse_report "$report"
    if [[ ${r[status]:-} != ok ]]; then
        note "$name: no window (${r[status]:-no report}); its output:"
        tail -5 "$work/$name.log" >&2 || true
        exec {mw_in}>&- {mw_out}<&-
        wait "$mw_pid" || true
        stop_xvfb
        status=1
        continue
    fi
    pid=${r[pid]}

    thread_switches "$pid" >"$work/before"
    sample_cpu
    c0_ms=$cpu_now_ms c0_ticks=$cpu_now_ticks
    sleep "$seconds" # the counting window itself
    sample_cpu
    thread_switches "$pid" >"$work/after"
    threads=$(wc -l <"$work/after")
    ticks=$((cpu_now_ticks - c0_ticks))
    cpu_ms=$(awk -v a="$c0_ms" -v b="$cpu_now_ms" 'BEGIN { printf "%.2f", b - a }')
    read -r wakeups started ended < <(count_wakeups "$work/before" "$work/after" "$name")
    ((started || ended)) && note "$name: $started thread(s) started and $ended ended during the window"

    syscalls="-"
    if ((use_strace)); then
        strace -f -c -qq -o "$work/$name.strace" -p "$pid" 2>>"$work/$name.strace.err" &
        strace_pid=$!
        sleep "$seconds" # the tracing window itself
        kill -INT "$strace_pid" 2>/dev/null || true
        strace_rc=0
        wait "$strace_pid" || strace_rc=$?
        # Interrupted by us, strace exits with 130; with no system call at
        # all it writes no table.
        if ((strace_rc == 0 || strace_rc == 130)) && [[ ! -s $work/$name.strace.err ]]; then
            syscalls=$(awk '$NF == "total" { print $4 + 0 }' "$work/$name.strace")
            syscalls=${syscalls:-0}
        else
            note "$name: strace failed: $(tail -2 "$work/$name.strace.err" 2>/dev/null)"
            status=1
        fi
    fi

    exec {mw_in}>&- {mw_out}<&-
    wait "$mw_pid" || true
    stop_xvfb

    printf '%-14s %7s %7s %9s %7s %8s %9s\n' "$name" "$seconds" "$threads" "$ticks" "$cpu_ms" "$wakeups" "$syscalls"
    [[ -n $out ]] && echo "$name,$seconds,$threads,$ticks,$cpu_ms,$wakeups,$syscalls" >>"$out"
    ((ticks || wakeups)) && busy=1
    if [[ $syscalls != - && $syscalls != 0 ]]; then
        echo "  $name: system calls seen by strace:" >&2
        sed 's/^/    /' "$work/$name.strace" >&2
    fi
done

((status)) && exit 1
((require_idle && busy)) && exit 3
exit 0
