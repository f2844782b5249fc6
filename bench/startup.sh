#!/usr/bin/env bash
# Start-up benchmark: time to a mapped, viewable window, CPU time at that
# moment, and peak / proportional memory after one second of idle, for
# Tintwell, a bare Qt 6 window of the same shape, a bare Xlib window and
# whichever colour pickers are installed.
#
# Every run gets a fresh Xvfb.  Programs are interleaved (A B C A B C ...) so
# that drifts in machine load hit all of them alike, and the summary gives
# medians, min-max and ratios against the bare Qt window.  Each program's
# binary is first written to disk and dropped from the page cache, so one just
# built is measured as an installed one (settle_binaries in lib.sh).  No figure
# is a pass/fail threshold; the script fails only when a tool does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage() {
    cat <<EOF
usage: ${0##*/} [options]
  --runs N            measured rounds (default 11)
  --warmup N          discarded rounds before them, to warm caches (default 1)
  --peers             install the colour pickers (kcolorchooser yad gpick zenity) first
  --programs A,B,...  only these programs, in this order
                      (tintwell bare-qt bare-xlib kcolorchooser yad gpick zenity)
  --build DIR         build directory holding src/ui/tintwell and bench/ (default build)
  --bench-build DIR   where map_watch and the bare windows are, if not in DIR/bench
  --tintwell FILE     the tintwell binary (default DIR/src/ui/tintwell)
  --compare NAME=FILE another tintwell binary (another build or version), measured as NAME in
                      the same rounds; may be repeated
  --out DIR           results: runs.csv, summary.tsv, summary.md, logs (default bench/results)
  --chart FILE        the PNG chart (default OUT/startup.png)
  --idle-ms N         idle time before reading memory (default 1000)
  --smoke             one run each, no warm-up; exit non-zero if any run fails
EOF
}

runs=11 warmup=1 peers=0 programs="" build=build bench_build="" tintwell="" out="" chart="" idle_ms=1000 smoke=0
compare=()
while (($#)); do
    case $1 in
        --runs) runs=$2; shift ;;
        --warmup) warmup=$2; shift ;;
        --peers) peers=1 ;;
        --programs) programs=$2; shift ;;
        --build) build=$2; shift ;;
        --bench-build) bench_build=$2; shift ;;
        --tintwell) tintwell=$2; shift ;;
        --compare) compare+=("$2"); shift ;;
        --out) out=$2; shift ;;
        --chart) chart=$2; shift ;;
        --idle-ms) idle_ms=$2; shift ;;
        --smoke) smoke=1 ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
    shift
done
((smoke)) && runs=1 warmup=0
[[ $runs =~ ^[1-9][0-9]*$ && $warmup =~ ^[0-9]+$ ]] || die "--runs and --warmup take whole numbers"

need_x_tools
((peers)) && apt_install kcolorchooser yad gpick zenity
command -v gnuplot >/dev/null || apt_install gnuplot-nox

find_helpers "$build" "$bench_build"
declare_programs "${tintwell:-$build/src/ui/tintwell}"
for entry in ${compare[@]+"${compare[@]}"}; do
    [[ $entry == ?*=?* && -x ${entry#*=} ]] || die "--compare takes NAME=FILE with an executable FILE: $entry"
    add_program "${entry%%=*}" --title "$tintwell_title" "${entry#*=}"
done
[[ -n $programs ]] && select_programs "$programs"
[[ ${prog_names[*]} == *tintwell* ]] || note "no tintwell binary at ${tintwell:-$build/src/ui/tintwell}; measuring the others"
settle_binaries

out=${out:-$bench_dir/results}
chart=${chart:-$out/startup.png}
mkdir -p "$out/logs"
csv=$out/runs.csv
echo "round,program,status,map_ms,cpu_ms,cpu_ticks,idle_cpu_ms,hwm_kb,rss_kb,pss_kb,threads" >"$csv"

failures=0
total=$((warmup + runs))
echo "programs: ${prog_names[*]}; $warmup warm-up + $runs measured rounds, fresh Xvfb per run" >&2
for ((round = 1; round <= total; round++)); do
    label=$((round - warmup))
    ((label >= 1)) || label="warmup$round"
    for i in "${!prog_names[@]}"; do
        name=${prog_names[i]}
        cmd_words_of "$i"
        start_xvfb
        report=$("${run_env[@]}" "DISPLAY=$DISPLAY" "$map_watch" "${prog_match[i]}" "${prog_titles[i]}" \
            --idle-ms "$idle_ms" --timeout-ms 30000 --log "$out/logs/$name.log" -- "${cmd_words[@]}") || true
        stop_xvfb
        parse_report "$report"
        status=${r[status]:-error}
        if [[ $status != ok ]]; then
            failures=$((failures + 1))
            note "round $label: $name failed ($status); see $out/logs/$name.log"
        fi
        printf '%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s\n' "$label" "$name" "$status" "${r[map_ms]:-}" "${r[cpu_ms]:-}" \
            "${r[cpu_ticks]:-}" "${r[idle_cpu_ms]:-}" "${r[hwm_kb]:-}" "${r[rss_kb]:-}" "${r[pss_kb]:-}" \
            "${r[threads]:-}" >>"$csv"
        printf '  round %-8s %-14s %s\n' "$label" "$name" "${report:-no report}" >&2
    done
done

# Medians, min and max per program over the measured rounds, in the order the
# programs ran, and ratios of the medians against the bare Qt window.
awk -F, -v order="${prog_names[*]}" '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
function stats(p, col,    i, n, a, lo, hi) {
    n = 0
    for (i = 1; i <= cnt[p]; i++) { a[++n] = val[p, i, col] }
    lo = hi = a[1]
    for (i = 1; i <= n; i++) { if (a[i] < lo) lo = a[i]; if (a[i] > hi) hi = a[i] }
    return median(a, n) " " lo " " hi
}
NR > 1 && $1 !~ /^warmup/ && $3 == "ok" {
    p = $2; k = ++cnt[p]
    val[p, k, "map"] = $4 + 0; val[p, k, "cpu"] = $5 + 0
    val[p, k, "hwm"] = $8 / 1024; val[p, k, "pss"] = $10 / 1024
}
END {
    np = split(order, progs, " ")
    print "program\tn\tmap_med\tmap_min\tmap_max\tcpu_med\tcpu_min\tcpu_max\thwm_med\thwm_min\thwm_max\tpss_med\tpss_min\tpss_max\tmap_ratio\tcpu_ratio\thwm_ratio\tpss_ratio"
    if (cnt["bare-qt"]) {
        split(stats("bare-qt", "map"), q, " "); ref["map"] = q[1]
        split(stats("bare-qt", "cpu"), q, " "); ref["cpu"] = q[1]
        split(stats("bare-qt", "hwm"), q, " "); ref["hwm"] = q[1]
        split(stats("bare-qt", "pss"), q, " "); ref["pss"] = q[1]
    }
    for (i = 1; i <= np; i++) {
        p = progs[i]
        if (!cnt[p]) { printf "%s\t0\n", p; continue }
        line = p "\t" cnt[p]; ratios = ""
        split("map cpu hwm pss", cols, " ")
        for (c = 1; c <= 4; c++) {
            split(stats(p, cols[c]), s, " ")
            line = line sprintf("\t%.1f\t%.1f\t%.1f", s[1], s[2], s[3])
            ratios = ratios sprintf("\t%s", (ref[cols[c]] > 0) ? sprintf("%.2f", s[1] / ref[cols[c]]) : "-")
        }
        print line ratios
    }
}' "$csv" >"$out/summary.tsv"

# A terminal table and the same as Markdown for the docs.
awk -F'\t' '
NR == 1 {
    printf "%-14s %3s  %-22s %-22s %-22s %-22s  %s\n", "program", "n", "map ms: med (min-max)", "CPU ms at map", "peak RSS MiB", "PSS MiB", "ratio vs bare Qt: map cpu peak pss"
    next
}
$2 == 0 { printf "%-14s %3d  no successful run\n", $1, 0; next }
{
    printf "%-14s %3d  %-22s %-22s %-22s %-22s  %s %s %s %s\n", $1, $2,
        sprintf("%.1f (%.1f-%.1f)", $3, $4, $5), sprintf("%.1f (%.1f-%.1f)", $6, $7, $8),
        sprintf("%.1f (%.1f-%.1f)", $9, $10, $11), sprintf("%.1f (%.1f-%.1f)", $12, $13, $14), $15, $16, $17, $18
}' "$out/summary.tsv"

awk -F'\t' '
NR == 1 {
    print "| program | runs | time to mapped, ms | CPU at map, ms | peak RSS, MiB | PSS, MiB | time ratio | CPU ratio | peak ratio | PSS ratio |"
    print "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|"
    next
}
$2 == 0 { printf "| %s | 0 | failed | | | | | | | |\n", $1; next }
{
    printf "| %s | %d | %.1f (%.1f–%.1f) | %.1f (%.1f–%.1f) | %.1f (%.1f–%.1f) | %.1f (%.1f–%.1f) | %s | %s | %s | %s |\n",
        $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18
}' "$out/summary.tsv" >"$out/summary.md"

# The chart: start-up (wall time and CPU time to mapped) and memory (peak
# RSS and PSS after idle) side by side, medians with min-max bars.
awk -F'\t' 'NR > 1 && $2 > 0' "$out/summary.tsv" >"$work/chart.dat"
if [[ -s $work/chart.dat ]]; then
    mkdir -p "$(dirname "$chart")"
    gnuplot <<EOF
set terminal pngcairo size 1200,480 font "sans,10"
set output "$chart"
set datafile separator "\t"
set style data histogram
set style histogram errorbars gap 2 lw 1
set style fill solid 0.8 border -1
set boxwidth 0.9
set grid ytics
set yrange [0:*]
set key top left
set xtics rotate by -30 nomirror
set multiplot layout 1,2 title "Start-up to mapped window and memory after 1 s idle (median, min-max; $runs runs, fresh Xvfb each)"
set title "Start-up"
set ylabel "ms"
plot "$work/chart.dat" using 3:4:5:xtic(1) title "wall time to mapped" lc rgb "#4472c4", \
     "" using 6:7:8 title "CPU time at map" lc rgb "#ed7d31"
set title "Memory"
set ylabel "MiB"
plot "$work/chart.dat" using 9:10:11:xtic(1) title "peak RSS (VmHWM)" lc rgb "#70ad47", \
     "" using 12:13:14 title "PSS" lc rgb "#a5a5a5"
unset multiplot
EOF
fi

echo >&2
echo "runs:    $csv" >&2
echo "summary: $out/summary.tsv, $out/summary.md" >&2
[[ -s $work/chart.dat ]] && echo "chart:   $chart" >&2
if ((failures)); then
    note "$failures run(s) failed"
    ((smoke)) && exit 1
fi
exit 0
