# Shared pieces of the start-up and idle benchmarks (sourced, not run).
# shellcheck shell=bash disable=SC2034
# (Variables set here are used by the scripts that source this file.)

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_dir=$(dirname "$bench_dir")
# The program's window title, from the tests' expected values through the scripts' shell library,
# read in a subshell: the benchmarks keep their own display helpers.
tintwell_title=$(source "$repo_dir/tools/session.sh" && expected title) || exit 2

die() { echo "${0##*/}: $*" >&2; exit 2; }
note() { echo "${0##*/}: $*" >&2; }

# Install Debian packages that are missing, as root or through sudo.
apt_install() {
    local missing=() p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    note "installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2 \
        || { "${sudo[@]}" apt-get update >&2 \
             && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2; }
}

# Tools every run needs: Xvfb and xdpyinfo.
need_x_tools() {
    if ! command -v Xvfb >/dev/null || ! command -v xdpyinfo >/dev/null; then
        apt_install xvfb x11-utils
    fi
}

# Find the helper executables: --bench-build DIR, else BUILD/bench, else BUILD.
# Sets map_watch, bare_qt, bare_xlib.
find_helpers() {
    local build=$1 explicit=$2 d
    for d in ${explicit:+"$explicit"} "$build/bench" "$build"; do
        if [[ -x $d/map_watch && -x $d/bare_qt_window && -x $d/bare_xlib_window ]]; then
            map_watch=$d/map_watch bare_qt=$d/bare_qt_window bare_xlib=$d/bare_xlib_window
            return 0
        fi
    done
    die "benchmark helpers not found under $build/bench; build them with
  cmake -S . -B build && cmake --build build        (with the bench subdirectory enabled)
or
  cmake -S bench -B build-bench && cmake --build build-bench   (then pass --bench-build build-bench)"
}

# A scratch directory for this invocation; removed on exit together with any
# X server still running.
work=$(mktemp -d)
xvfb_pid=""
stop_xvfb() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Start a fresh Xvfb on the first free display number from 90 on.  Xvfb
# writes the display number to -displayfd once it accepts connections, so the
# read below is the readiness signal; a display already in use makes Xvfb exit,
# which closes the pipe and we try the next number.  Sets DISPLAY and xvfb_pid.
start_xvfb() {
    local n fifo=$work/displayfd got
    for ((n = 90; n < 190; n++)); do
        rm -f "$fifo"
        mkfifo "$fifo"
        Xvfb ":$n" -nolisten tcp -noreset -screen 0 1280x800x24 -displayfd 3 3>"$fifo" \
            >>"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        got=""
        read -r -t 20 got <"$fifo" || true
        if [[ $got == "$n" ]]; then
            export DISPLAY=":$n"
            xdpyinfo >/dev/null 2>&1 || { stop_xvfb; die "Xvfb :$n reported ready but xdpyinfo cannot connect"; }
            return 0
        fi
        stop_xvfb
    done
    die "could not start Xvfb (see its log below)
$(tail -5 "$work/xvfb.log")"
}

# The environment every measured program gets: the same for all of them,
# with a private home and runtime directory shared by the runs of one call.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
run_env=(env -i "PATH=$PATH" "HOME=$work/home" "XDG_RUNTIME_DIR=$work/runtime" "LANG=C.UTF-8" "QT_QPA_PLATFORM=xcb")

# Program table: name, how the title is matched, title, command.  Sets the
# arrays prog_names, prog_match, prog_titles and prog_cmds (the command's
# words joined by the unit separator).
prog_names=() prog_match=() prog_titles=() prog_cmds=()
add_program() {
    local name=$1 match=$2 title=$3
    shift 3
    local IFS=$'\x1f'
    prog_names+=("$name") prog_match+=("$match") prog_titles+=("$title") prog_cmds+=("$*")
}

# The known programs.  tintwell needs its binary; the peers need to be
# installed.  The background picture of the bare Qt window is the project's
# own when the repository has one.
declare_programs() {
    local tintwell=$1 bg=""
    [[ -f $repo_dir/assets/background.jpg ]] && bg=$repo_dir/assets/background.jpg
    [[ -x $tintwell ]] && add_program tintwell --title "$tintwell_title" "$tintwell"
    add_program bare-qt --title "Bare Qt 6 window" "$bare_qt" ${bg:+"$bg"}
    # The same window drawing a gradient in place of the picture: no JPEG reader, no decoding.
    add_program bare-gradient --title "Bare Qt 6 window" "$bare_qt"
    add_program bare-xlib --title "Bare Xlib window" "$bare_xlib"
    command -v kcolorchooser >/dev/null && add_program kcolorchooser --title "Select Color — KColorChooser" kcolorchooser
    command -v yad >/dev/null && add_program yad --title "Yad colour" yad --color "--title=Yad colour"
    command -v gpick >/dev/null && add_program gpick --title "New palette - Gpick" gpick
    command -v zenity >/dev/null && add_program zenity --title "Zenity colour" zenity --color-selection "--title=Zenity colour"
    return 0
}

# Keep only the programs named in a comma-separated list (in that order).
select_programs() {
    local want=$1 i w
    local -a n=() m=() t=() c=()
    IFS=, read -r -a want_list <<<"$want"
    for w in "${want_list[@]}"; do
        for i in "${!prog_names[@]}"; do
            if [[ ${prog_names[i]} == "$w" ]]; then
                n+=("${prog_names[i]}") m+=("${prog_match[i]}") t+=("${prog_titles[i]}") c+=("${prog_cmds[i]}")
                continue 2
            fi
        done
        die "unknown or unavailable program: $w (available: ${prog_names[*]})"
    done
    prog_names=("${n[@]}") prog_match=("${m[@]}") prog_titles=("${t[@]}") prog_cmds=("${c[@]}")
}

# Split a program's command back into words.  Sets cmd_words.
cmd_words_of() {
    IFS=$'\x1f' read -r -a cmd_words <<<"${prog_cmds[$1]}"
}

# Puts every measured program's binary in the state an installed one is in: written to disk and
# not held in the page cache, so the first run reads it back as any start would. A binary linked
# moments before is still in the pages it was written to, and a start maps more of it at once:
# right after a build, Tintwell's peak RSS read about 0.5 MiB higher (its file pages 1,060 KiB
# against 560 KiB in /proc/PID/smaps) than the same file a minute later or read back from disk.
settle_binaries() {
    local i file
    for i in "${!prog_names[@]}"; do
        cmd_words_of "$i"
        file=$(command -v "${cmd_words[0]}") || continue
        sync "$file"
        dd if="$file" iflag=nocache count=0 status=none || true
    done
}

# Parse map_watch's key=value report into the associative array r.
declare -A r
parse_report() {
    local kv
    r=()
    for kv in $1; do
        r[${kv%%=*}]=${kv#*=}
    done
}
