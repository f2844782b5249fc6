#!/usr/bin/env bash
# Drag benchmark: the cost of one drag step of a colour bar (mouse move,
# scroll notification, swatch and fields written, frame painted) for Tintwell,
# the bare Qt window of the same shape, the bare window writing the same
# output with plain Qt calls, and the window logic alone on substitutes.
#
# Two measurements, one after the other (never in parallel):
#   1. time: drag_bench under Google Benchmark, all subjects in one process,
#      repetitions interleaved at random so that drifts in machine load hit
#      every subject alike; medians of the repetitions, and their ratios to
#      the bare window's median;
#   2. instructions: each subject under callgrind for a fixed number of steps,
#      counting only inside measuredSteps() (--toggle-collect), divided by the
#      number of steps.  These counts hardly move between runs or machines,
#      unlike times on a shared machine.
# No figure is a pass/fail threshold; the script fails only when a tool does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage() {
    cat <<EOF
usage: ${0##*/} [options]
  --build DIR         build directory holding bench/drag_bench (default build)
  --repetitions N     Google Benchmark repetitions (default 11)
  --min-time S        seconds per repetition and subject (default 0.5)
  --steps N           steps counted under callgrind per subject (default 300)
  --no-callgrind      time only
  --no-time           instruction counts only
  --out DIR           results: drag.csv, callgrind.out.*, summary.txt (default bench/results)
EOF
}

build=build repetitions=11 min_time=0.5 steps=300 use_callgrind=1 use_time=1 out=""
while (($#)); do
    case $1 in
        --build) build=$2; shift ;;
        --repetitions) repetitions=$2; shift ;;
        --min-time) min_time=$2; shift ;;
        --steps) steps=$2; shift ;;
        --no-callgrind) use_callgrind=0 ;;
        --no-time) use_time=0 ;;
        --out) out=$2; shift ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
    shift
done
[[ $repetitions =~ ^[1-9][0-9]*$ && $steps =~ ^[1-9][0-9]*$ ]] || die "--repetitions and --steps take whole numbers"

bench_exe=$build/bench/drag_bench
[[ -x $bench_exe ]] || die "no $bench_exe; build the project with libbenchmark-dev installed:
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build --target bench_drag_bench"
((use_callgrind)) && { command -v valgrind >/dev/null || apt_install valgrind; }

out=${out:-$bench_dir/results}
mkdir -p "$out"
subjects=(tintwell bare bare_updating logic)
export QT_QPA_PLATFORM=offscreen

declare -A real_ns cpu_ns cpu_mean cpu_sd cpu_cv instr
if ((use_time)); then
    echo "== time: $repetitions interleaved repetitions of ${min_time}s per subject" >&2
    "$bench_exe" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
        --benchmark_enable_random_interleaving=true --benchmark_min_time="$min_time" \
        --benchmark_out="$out/drag.csv" --benchmark_out_format=csv >&2
    # Rows like "DragStep/tintwell_median",iterations,real_time,cpu_time,ns,...
    # The coefficient of variation is taken from the mean and the standard
    # deviation: the CSV writer of Google Benchmark 1.7 scales its cv column
    # like a time.
    while IFS=, read -r name _ real cpu unit _; do
        name=${name//\"/}
        s=${name#DragStep/}
        case $name in
            *_median) s=${s%_median}; real_ns[$s]=$real cpu_ns[$s]=$cpu ;;
            *_mean) cpu_mean[${s%_mean}]=$cpu ;;
            *_stddev) cpu_sd[${s%_stddev}]=$cpu ;;
            *) continue ;;
        esac
        [[ $unit == ns ]] || die "unexpected time unit $unit in $out/drag.csv"
    done < <(grep '^"DragStep/' "$out/drag.csv")
    for s in "${!cpu_mean[@]}"; do
        cpu_cv[$s]=$(awk -v m="${cpu_mean[$s]}" -v d="${cpu_sd[$s]:-0}" 'BEGIN { print (m > 0) ? d / m : 0 }')
    done
fi

if ((use_callgrind)); then
    for s in "${subjects[@]}"; do
        echo "== callgrind: $steps steps of $s" >&2
        file=$out/callgrind.out.$s
        valgrind --tool=callgrind --toggle-collect='*measuredSteps*' --callgrind-out-file="$file" \
            "$bench_exe" --steps "$steps" --subject "$s" >/dev/null 2>"$out/callgrind.$s.log" \
            || die "callgrind run of $s failed; see $out/callgrind.$s.log"
        total=$(awk '/^totals:/ { print $2 }' "$file")
        [[ -n $total ]] || die "no totals in $file"
        instr[$s]=$((total / steps))
    done
fi

# One table: medians, coefficient of variation, instructions, and every
# figure divided by the bare window's.
{
    printf '%-14s %14s %14s %8s %14s %11s %11s %11s %10s\n' subject "real ns/step" "CPU ns/step" "CPU cv" \
        "instr/step" "real/bare" "CPU/bare" "instr/bare" "of 60 Hz"
    for s in "${subjects[@]}"; do
        awk -v s="$s" -v r="${real_ns[$s]:-}" -v c="${cpu_ns[$s]:-}" -v cv="${cpu_cv[$s]:-}" \
            -v i="${instr[$s]:-}" -v br="${real_ns[bare]:-}" -v bc="${cpu_ns[bare]:-}" -v bi="${instr[bare]:-}" '
        function ratio(a, b) { return (a != "" && b > 0) ? sprintf(a / b < 0.1 ? "%.3f" : "%.2f", a / b) : "-" }
        BEGIN {
            printf "%-14s %14s %14s %8s %14s %11s %11s %11s %10s\n", s,
                r != "" ? sprintf("%.0f", r) : "-", c != "" ? sprintf("%.0f", c) : "-",
                cv != "" ? sprintf("%.1f%%", cv * 100) : "-", i != "" ? i : "-",
                ratio(r, br), ratio(c, bc), ratio(i, bi),
                r != "" ? sprintf("%.2f%%", r / 16666667 * 100) : "-"
        }'
    done
} | tee "$out/summary.txt"
echo "results: $out" >&2
