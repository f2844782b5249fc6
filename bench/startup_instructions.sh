#!/usr/bin/env bash
# Start-up work in instructions: each program runs under callgrind on a fresh
# Xvfb, with the same environment as in startup.sh, until its window is mapped
# and it has idled for a while; then it is ended and callgrind writes what it
# counted.  As the programs do nothing while idle, the count is all the work of
# starting: loading libraries and plugins, building the window, the first
# frame.  Counts vary by well under 1% between runs, so a lever of a few
# percent shows here long before it shows in wall times on a shared machine.
# The callgrind files stay in the results folder for callgrind_annotate.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage() {
    cat <<EOF
usage: ${0##*/} [options]
  --programs A,B,...  programs to count, one after another (default tintwell,bare-qt)
  --build DIR         build directory holding src/ui/tintwell and bench/ (default build)
  --bench-build DIR   where map_watch and the bare windows are, if not in DIR/bench
  --tintwell FILE     the tintwell binary (default DIR/src/ui/tintwell)
  --compare NAME=FILE another tintwell binary, counted as NAME in the same call; may be repeated
  --idle-ms N         idle time after the window is mapped (default 10000: under callgrind,
                      on a loaded machine, work queued after the first frame took over 3 s)
  --out DIR           results: callgrind.startup.NAME, logs (default bench/results)
EOF
}

programs="tintwell,bare-qt" build=build bench_build="" tintwell="" idle_ms=10000 out=""
compare=()
while (($#)); do
    case $1 in
        --programs) programs=$2; shift ;;
        --build) build=$2; shift ;;
        --bench-build) bench_build=$2; shift ;;
        --tintwell) tintwell=$2; shift ;;
        --compare) compare+=("$2"); shift ;;
        --idle-ms) idle_ms=$2; shift ;;
        --out) out=$2; shift ;;
        -h | --help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
    shift
done

need_x_tools
command -v valgrind >/dev/null || apt_install valgrind
find_helpers "$build" "$bench_build"
declare_programs "${tintwell:-$build/src/ui/tintwell}"
for entry in ${compare[@]+"${compare[@]}"}; do
    [[ $entry == ?*=?* && -x ${entry#*=} ]] || die "--compare takes NAME=FILE with an executable FILE: $entry"
    add_program "${entry%%=*}" --title "$tintwell_title" "${entry#*=}"
done
select_programs "$programs"
out=${out:-$bench_dir/results}
mkdir -p "$out/logs"

declare -A counted
for i in "${!prog_names[@]}"; do
    name=${prog_names[i]}
    cmd_words_of "$i"
    file=$out/callgrind.startup.$name
    rm -f "$file"
    start_xvfb
    # Under callgrind a start takes seconds, hence the long timeout.
    report=$("${run_env[@]}" "DISPLAY=$DISPLAY" "$map_watch" "${prog_match[i]}" "${prog_titles[i]}" \
        --idle-ms "$idle_ms" --timeout-ms 180000 --log "$out/logs/$name.callgrind.log" -- \
        valgrind --tool=callgrind "--callgrind-out-file=$file" "${cmd_words[@]}") || true
    stop_xvfb
    parse_report "$report"
    [[ ${r[status]:-} == ok && -s $file ]] || die "$name did not start under callgrind; see $out/logs/$name.callgrind.log"
    counted[$name]=$(awk '/^totals:/ { print $2 }' "$file")
    echo "  $name: ${counted[$name]} instructions" >&2
done

printf '%-14s %16s %12s %16s\n' program instructions "vs bare-qt" "vs bare-gradient"
for name in "${prog_names[@]}"; do
    awk -v n="$name" -v c="${counted[$name]}" -v b="${counted[bare-qt]:-}" -v g="${counted[bare-gradient]:-}" \
        'BEGIN { printf "%-14s %16d %12s %16s\n", n, c, (b > 0) ? sprintf("%.3f", c / b) : "-",
                 (g > 0) ? sprintf("%.3f", c / g) : "-" }'
done
echo "callgrind files: $out/callgrind.startup.*" >&2
