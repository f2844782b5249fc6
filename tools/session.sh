# SPDX-License-Identifier: MIT
# The one shell library of the scripts that start a display and drive the program on it (sourced,
# not run): tools/run.sh, tools/test.sh and tools/reliability.sh, the end-to-end, reliability
# and packaging tests. It holds the one skip and the one fail, the tool check, the tracking of
# every process a script starts (ended by PID at exit), the one start-and-wait helper, a
# private Xvfb, a private session bus and the one Weston starter; it reads the window's layout
# from the build, finds the program's window by its title or by its swatch, reads the clipboard
# from another client, and polls with a bound instead of sleeping: the program answers real
# input between our events.
#
# Functions take what they need as arguments and print what they find, so a caller writes
# `win=$(await_program_window ...)`. The exception is a function that starts a process: a
# process started inside a command substitution would not be the caller's child (it could not
# be waited for, and its tracking would be lost with the subshell), so those store the new
# process's PID in a variable the caller names. The one state kept here is the list of
# processes started, which cleanup_started ends. A script that makes a scratch folder owns it:
# it sets its own EXIT trap, usually `trap 'end_session "$WORK"' EXIT`.

# Every process started through these helpers; cleanup_started ends them, newest first.
STARTED_PIDS=()
track_pid() { STARTED_PIDS=("$1" "${STARTED_PIDS[@]}"); }

# Each is gone before the next is asked to end: the program ends before the compositor and the
# display it runs on, and a compositor before its display, so none sees what it depends on die.
cleanup_started() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || continue
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    STARTED_PIDS=()
}

# skip <reason>: the run cannot happen here. Exit 77 (CTest's skip), but under CI a skip is a
# failure, so a machine that lost a package or a compositor does not pass silently. The only
# exit 77 of the project's scripts.
skip() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: cannot run under CI: $*" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

# fail <reason>: the check failed; says why, then what show_logs (if the script defines it)
# adds, such as the program's own output.
fail() {
    echo "FAIL: $*" >&2
    if declare -F show_logs >/dev/null; then
        show_logs >&2
    fi
    exit 1
}

# require_tools <tool...>: skips unless every tool is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

# make_workdir: makes a scratch folder and prints its path; runtime/ in it is private to the
# user, as Wayland wants. The caller owns it and removes it at its end (end_session).
make_workdir() {
    local work
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime"
    echo "$work"
}

# end_session <scratch folder>: ends every tracked process, then removes the folder. What a
# script that made the folder runs at its exit.
end_session() {
    cleanup_started
    rm -rf "$1"
}

# words_before_dashes <words...> -- <command...>: prints how many words come before the "--"
# that separates a function's own words from the command it runs. Fails when there is no "--"
# or no command after it.
words_before_dashes() {
    local count=0
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        count=$((count + 1))
        shift
    done
    [ $# -gt 1 ] || return 1
    echo "$count"
}

# start_and_await <pid variable> <what> <log> <seconds> <ready command...> -- <command...>:
# starts the command in the background with its output in <log>, tracks it, stores its PID in
# the variable, and runs the ready command every 0.1 s until it succeeds. Skips when the
# process ends first or is not ready in time: the tool cannot run here.
start_and_await() {
    # Names of their own: the ready command runs in this function and sees its locals.
    local pid_variable=$1 started_what=$2 started_log=$3 started_seconds=$4 ready=() started
    local ready_words
    shift 4
    ready_words=$(words_before_dashes "$@") \
        || fail "start_and_await $started_what: no command after --"
    ready=("${@:1:ready_words}")
    shift $((ready_words + 1))
    "$@" >>"$started_log" 2>&1 &
    started=$!
    track_pid "$started"
    printf -v "$pid_variable" '%s' "$started"
    for _ in $(seq $((started_seconds * 10))); do
        "${ready[@]}" && return 0
        kill -0 "$started" 2>/dev/null \
            || skip "$started_what did not start: $(grep -v '^$' "$started_log" | tail -n 3 | tr '\n' ' ')"
        sleep 0.1
    done
    "${ready[@]}" || skip "$started_what was not ready within $started_seconds s: $(tail -n 3 "$started_log" | tr '\n' ' ')"
}

# start_virtual_display <scratch folder>: a private Xvfb for a whole run (tools/test.sh,
# tools/run.sh), its runtime folder in the scratch folder unless the session has one.
start_virtual_display() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] || export XDG_RUNTIME_DIR=$1/runtime
    local display_pid
    start_xvfb display_pid "$1" 1024x768
}

# start_private_display <scratch folder> [WxH [pid variable]]: what an end-to-end test that
# needs a display starts: a private runtime folder and an Xvfb of its own, so no other test
# shares its pointer, keyboard focus or clipboard. The variable, if named, gets Xvfb's PID.
start_private_display() {
    require_tools Xvfb
    export XDG_RUNTIME_DIR=$1/runtime
    unset WAYLAND_DISPLAY
    local display_pid
    start_xvfb display_pid "$1" "${2:-1280x1024}"
    [ -z "${3:-}" ] || printf -v "$3" '%s' "$display_pid"
}

# start_xvfb <pid variable> <scratch folder> <WxH>: a private Xvfb on a free display (Xvfb picks
# it and reports it on a file descriptor), exported as DISPLAY. -noreset: without it, Xvfb
# resets each time its last client leaves, and refuses a client that connects during the reset.
start_xvfb() {
    local reported=$2/displayfd
    : >"$reported"
    exec 3>"$reported"
    # In a session of its own: Ctrl+C in a terminal reaches the whole foreground process group at
    # once, and Xvfb would end at the same moment as the program it serves; the scripts end it
    # after the program instead.
    local server=(setsid Xvfb -noreset -displayfd 3 -screen 0 "${3}x24" -nolisten tcp)
    start_and_await "$1" "the X server" "$2/xvfb.log" 10 test -s "$reported" -- "${server[@]}"
    exec 3>&-
    DISPLAY=":$(tr -d '\n' <"$reported")"
    export DISPLAY
}

# start_session_bus <scratch folder>: a private D-Bus session bus, exported as
# DBUS_SESSION_BUS_ADDRESS; its daemon is one of the processes ended at the end (unlike
# dbus-run-session, whose wrapper would leave the daemon and the command running when ended).
start_session_bus() {
    local reported=$1/bus-address bus_pid
    : >"$reported"
    exec 3>"$reported"
    start_and_await bus_pid "the session bus" "$1/dbus.log" 5 test -s "$reported" -- \
        dbus-daemon --session --nofork --nopidfile --print-address=3
    exec 3>&-
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$reported")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_weston <pid variable> <socket> <WxH> <shell module> <log> [weston options...]: Weston
# nested on the X server through its X11 backend (which gives it a seat with a pointer), pixman
# rendering (no GPU), with no idle blanking. Waits for its socket and the X window that shows
# its output (weston_output reads it from <log>), and exports WAYLAND_DISPLAY.
start_weston() {
    local pid_variable=$1 socket=$2 size=$3 shell=$4 log=$5
    shift 5
    start_and_await "$pid_variable" Weston "$log" 10 weston_ready "$XDG_RUNTIME_DIR/$socket" "$log" -- \
        weston --backend=x11-backend.so --shell="$shell" --use-pixman --socket="$socket" \
        --width="${size%x*}" --height="${size#*x}" --idle-time=0 "$@"
    export WAYLAND_DISPLAY=$socket
}
# weston_ready <socket> <log>: the socket is there and Weston has logged its output window.
weston_ready() { [ -S "$1" ] && grep -q 'window id' "$2" 2>/dev/null; }

# weston_output <log>: prints the X window that shows Weston's output, which Weston logs.
weston_output() {
    local id
    id=$(sed -n 's/.*x11 output .*window id \([0-9][0-9]*\).*/\1/p' "$1" | head -n 1)
    [ -n "$id" ] || fail "Weston did not log its output window"
    echo "$id"
}

# The tests' expected values, each written once: tests/support/expected_values.txt.
EXPECTED_VALUES_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/support" && pwd)/expected_values.txt

# expected <name>: prints the value written for the name; fails, naming it, when there is none.
expected() {
    local value
    value=$(awk -v name="$1" 'index($0, name "=") == 1 { print substr($0, length(name) + 2); found = 1; exit }
        END { exit !found }' "$EXPECTED_VALUES_FILE") \
        || fail "no expected value $1 in $EXPECTED_VALUES_FILE"
    printf '%s\n' "$value"
}

# expected_format <name> <argument...>: the printf format written for the name, applied to the
# arguments: `expected_format codeFormat 20 96 142`, `expected_format copiedNews "$text"`.
expected_format() {
    local format
    format=$(expected "$1") || exit 1
    shift
    # shellcheck disable=SC2059
    printf -- "$format\n" "$@"
}

# triple_of, code_of, pixel_of <red> <green> <blue>: what the window shows for those channels, by
# the oracle's formats: the decimal triple, the colour code and the swatch colour as pixel reads it.
triple_of() { expected_format tripleFormat "$@"; }
code_of() { expected_format codeFormat "$@"; }
pixel_of() { expected_format pixelFormat "$@"; }

# load_layout <program>: the window's title (WINDOW_TITLE), its layout in pixels (CLIENT_W,
# CLIENT_H and each control's <name>_X, _Y, _W, _H), the program's own times in milliseconds
# (TINTWELL_NEWS_SHOWN_MS, how long the news of a copy shows; TINTWELL_CLOSE_BOUND_MS, how long
# the program may take to end once its last window closed) and the controls a click or a screen
# reader's press runs a procedure of (CLICKED, PRESSED: control names), which the build writes
# beside the program from the window's description and the program's constants. Clicks, presses
# and waits are computed from it; expected values never are.
load_layout() {
    local file=${TINTWELL_LAYOUT:-$(dirname "$1")/tintwell-layout.sh}
    [ -f "$file" ] || fail "no layout at $file: build the print_layout target"
    unset TINTWELL_NEWS_SHOWN_MS TINTWELL_CLOSE_BOUND_MS CLICKED PRESSED
    # shellcheck disable=SC1090
    source "$file"
    [[ ${TINTWELL_NEWS_SHOWN_MS:-} =~ ^[1-9][0-9]*$ && ${TINTWELL_CLOSE_BOUND_MS:-} =~ ^[1-9][0-9]*$ ]] \
        || fail "the layout at $file names no times: build the print_layout target again"
    [[ -n ${CLICKED:-} && -n ${PRESSED:-} ]] \
        || fail "the layout at $file names no clicked or pressed controls: build the print_layout target again"
}

# centre <control>: "x y", the middle of that control's rectangle.
centre() {
    local x=${1}_X y=${1}_Y w=${1}_W h=${1}_H
    echo "$((${!x} + ${!w} / 2)) $((${!y} + ${!h} / 2))"
}

# pointer_moves <window> <x> <y> [leave]: prints xdotool's words that put the pointer at (x, y)
# of that X window. With "leave", it first leaves the window: a nested compositor's X11 backend
# may take the pointer's position only when it enters its window and follow relative motion
# after that.
pointer_moves() {
    if [ "${4:-}" = leave ]; then
        local width height
        read -r width height < <(xwininfo -id "$1" \
            | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
        echo mousemove --window "$1" $((width + 10)) $((height + 10))
    fi
    echo mousemove --window "$1" "$2" "$3"
}

# pointer_to <window> <x> <y> [leave]: puts the pointer there, as pointer_moves says.
pointer_to() {
    local moves
    moves=$(pointer_moves "$@")
    # shellcheck disable=SC2086 # the moves are words: ids, numbers and xdotool's own
    xdotool $moves
}

# click_in <window> <x> <y> [leave]: a real click at that point, in the same xdotool run as the
# moves, so no process start lies between them on a loaded machine.
click_in() {
    local moves
    moves=$(pointer_moves "$@")
    # shellcheck disable=SC2086
    xdotool $moves click 1
}

# The copy labels clicked at their middle, and the clipboard awaited. A script that uses them
# says how it clicks a point of the client area and reads the clipboard on its display, as
# click_at <x> <y> and clipboard (with click_in and wayland_clipboard or x11_clipboard).
copy_rgb() { click_at $(centre rgbTEXT); }
copy_hex() { click_at $(centre hrxTEXT); }
# expect_clipboard <text> <what>: polls the clipboard for up to 5 s for exactly that text.
expect_clipboard() { await_output "$2" "$1" 50 clipboard; }

# await_nested_output: the X window of a compositor nested on our Xvfb, the largest viewable
# child of the root (the only client there besides our helpers). Prints its id.
await_nested_output() {
    local id best= area best_area=0
    for _ in $(seq 150); do
        for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
            info=$(xwininfo -id "$id" 2>/dev/null) || continue
            grep -q 'Map State: IsViewable' <<<"$info" || continue
            area=$(( $(sed -n 's/.*Width: //p' <<<"$info") * $(sed -n 's/.*Height: //p' <<<"$info") ))
            if [ "$area" -gt "$best_area" ] && [ "$area" -ge 300000 ]; then
                best=$id best_area=$area
            fi
        done
        [ -n "$best" ] && { echo "$best"; return 0; }
        sleep 0.1
    done
    return 1
}

# focus_nested <window>: gives a nested compositor's window the X keyboard focus for good. Xvfb
# starts with the focus following the pointer, and a compositor that sees its window lose the
# focus takes the keyboard focus from its own clients.
# The window may not be mapped yet when the compositor reports it, so this polls.
focus_nested() {
    for _ in $(seq 100); do
        xdotool windowfocus "$1" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ] && return 0
        sleep 0.1
    done
    fail "start: the compositor's window never took the keyboard focus"
}

# swatch_origin <window> <RRGGBB> [scale]: prints "left top", the client area's top-left in that
# window's coordinates, from the swatch: the only area in the colour, inside its one-pixel frame
# (needs load_layout). At a whole scale above 1 (device pixels per layout pixel) the swatch and its
# frame are that many times larger.
swatch_origin() {
    local box scale=${3:-1}
    box=$(import -window "$1" png:- 2>/dev/null \
        | convert - -fill black +opaque "#$2" -format '%@' info: 2>/dev/null || true)
    [[ $box =~ ^$(((lblColor_W - 2) * scale))x$(((lblColor_H - 2) * scale))\+([0-9]+)\+([0-9]+)$ ]] \
        || return 1
    echo "$((BASH_REMATCH[1] - (lblColor_X + 1) * scale)) $((BASH_REMATCH[2] - (lblColor_Y + 1) * scale))"
}

# await_swatch <window> <RRGGBB> <tries> [scale]: polls swatch_origin and prints its "left top".
await_swatch() {
    local origin
    for _ in $(seq "$3"); do
        origin=$(swatch_origin "$1" "$2" "${4:-1}") && { echo "$origin"; return 0; }
        sleep 0.1
    done
    return 1
}

# await_settled_swatch <window> <RRGGBB> <tries> [scale]: as await_swatch, but only once the
# window has stayed put for 0.3 s: after a maximise the window may show for a frame elsewhere
# before the desktop puts it back.
await_settled_swatch() {
    local before after
    for _ in $(seq "$3"); do
        before=$(await_swatch "$1" "$2" "$3" "${4:-1}") || return 1
        sleep 0.3
        after=$(await_swatch "$1" "$2" 1 "${4:-1}") && [ "$after" = "$before" ] && { echo "$after"; return 0; }
    done
    return 1
}

# pixel <window> <x> <y>: that pixel's colour, its channels written by the oracle's pixelFormat
# (expected_values.txt), so a colour read and a colour expected are spelled by the same format.
# Prints nothing when the window cannot be read.
pixel() {
    local red='' green='' blue=''
    read -r red green blue < <(import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)[,)].*/\1 \2 \3/p') || true
    [ -n "$blue" ] || return 0
    expected_format pixelFormat "$red" "$green" "$blue"
}

# poll <tries> <test...> -- <command...>: runs the command every 0.1 s, up to <tries> times,
# until "test... OUTPUT" succeeds, and prints the last output either way. Returns 1 when the
# test never succeeded.
poll() {
    # Names of their own: the test and the command run in this function and see its locals.
    local poll_tries=$1 poll_test=() polled= test_words
    shift
    test_words=$(words_before_dashes "$@") || fail "poll: no command after --"
    poll_test=("${@:1:test_words}")
    shift $((test_words + 1))
    for _ in $(seq "$poll_tries"); do
        polled=$("$@")
        "${poll_test[@]}" "$polled" && { echo "$polled"; return 0; }
        sleep 0.1
    done
    echo "$polled"
    return 1
}

# await_success <tries> <command...>: runs the command every 0.1 s, up to <tries> times, until
# it succeeds. Returns 1 when it never did.
await_success() {
    local await_tries=$1
    shift
    for _ in $(seq "$await_tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# equals <expected> <text>, matches <regex> <text>: the tests poll_equal and poll_matching give
# poll.
equals() { [ "$2" = "$1" ]; }
matches() { [[ $2 =~ $1 ]]; }

# poll_equal <expected> <tries> <command...>: polls until the command prints exactly <expected>;
# prints the last output.
poll_equal() { poll "$2" equals "$1" -- "${@:3}"; }

# poll_matching <regex> <tries> <command...>: polls until the output matches the extended
# regular expression; prints the last output.
poll_matching() { poll "$2" matches "$1" -- "${@:3}"; }

# await_output <what> <expected> <tries> <command...>: poll_equal that says "ok: ..." or fails
# with the last output.
await_output() {
    local await_what=$1 await_expected=$2 await_tries=$3 awaited
    shift 3
    if awaited=$(poll_equal "$await_expected" "$await_tries" "$@"); then
        echo "ok: $await_what -> $awaited"
        return 0
    fi
    fail "$await_what: got '$awaited', expected '$await_expected'"
}

# window_titled <title>: the first visible X window of exactly that title, or nothing.
window_titled() {
    local pattern
    pattern="^$(sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$1")\$"
    xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true
}

# await_window_of <pid> <tries>: polls (every 0.1 s) for a visible window of that process and
# prints its id; returns 1 when none appeared or the process ended. For a program built without
# the layout, which names the title.
await_window_of() {
    local id
    for _ in $(seq "$2"); do
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        exited "$1" && return 1
        sleep 0.1
    done
    return 1
}

# await_window_titled <title> <tries> [pid]: polls (every 0.1 s) for that window and prints its
# id; returns 1 when none appeared, or at once when the process <pid> has ended.
await_window_titled() {
    local title=$1 tries=$2 pid=${3:-} id
    for _ in $(seq "$tries"); do
        id=$(window_titled "$title")
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && return 1
        sleep 0.1
    done
    return 1
}

# start_program <pid variable> <log> <command...>: starts the program (or a wrapper running it)
# in the background with its output in <log>, tracks it and stores its PID in the variable.
start_program() {
    local pid_variable=$1 log=$2
    shift 2
    "$@" >"$log" 2>&1 &
    track_pid $!
    printf -v "$pid_variable" '%s' $!
}

# await_program_window <pid> <log> <seconds>: waits for the window of the program <pid> on the X
# server, found by the title the layout names (needs load_layout), and prints its id; fails,
# showing the log, when the program ends first or no window appears in time.
await_program_window() {
    local pid=$1 log=$2 seconds=$3
    await_window_titled "$WINDOW_TITLE" $((seconds * 10)) "$pid" && return 0
    exited "$pid" && fail "the program ended before its window showed: $(cat "$log")"
    fail "no window titled '$WINDOW_TITLE' appeared within $seconds s: $(cat "$log")"
}

# await_exit <pid> <seconds>: waits for that child to end and returns its exit status; fails
# when it still runs after that time. Call it as `await_exit ... || status=$?`.
await_exit() {
    for _ in $(seq $(($2 * 50))); do
        exited "$1" && break
        sleep 0.02
    done
    exited "$1" || fail "the program still runs $2 s later"
    wait "$1"
}

# expect_lost_display <pid> <log> <what died> <Qt's line>: the display died under the program
# <pid>: it must end within 10 s with status 1 (not a signal, which would show above 128) and
# Qt's own line last in its log.
expect_lost_display() {
    local pid=$1 log=$2 what=$3 line=$4 last status=0
    await_exit "$pid" 10 || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status after $what died, expected 1"
    last=$(tail -n 1 "$log")
    [ "$last" = "$line" ] || fail "the last line is '$last', not '$line'"
    echo "ok: $what killed under the program: status 1, '$last'"
}

# The clipboard as another client sees it, empty when nothing is offered.
wayland_clipboard() { timeout 3 wl-paste -n 2>/dev/null || true; }
x11_clipboard() { timeout 3 xclip -selection clipboard -o 2>/dev/null || true; }

# Awk rules for a program's Wayland protocol log (WAYLAND_DEBUG=1) that find its main window:
# `main` is the xdg_surface of its first toplevel, `main_surface` that window's wl_surface.
WAYLAND_MAIN_WINDOW_AWK='
    /-> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
        match($0, /xdg_surface@[0-9]+, wl_surface@[0-9]+/)
        split(substr($0, RSTART, RLENGTH), pair, ", ")
        surface_of[pair[1]] = pair[2]
    }
    /-> xdg_surface@[0-9]+\.get_toplevel\(/ && main == "" {
        match($0, /xdg_surface@[0-9]+/)
        main = substr($0, RSTART, RLENGTH)
        main_surface = surface_of[main]
    }
'

# wayland_popup_places <protocol log> <line> <x> <y>: where the popups show that the program
# made after the first button press past that line of its protocol log (WAYLAND_DEBUG=1), one
# "x y" a line, oldest first, in the client area's coordinates. Qt anchors each popup's top-left
# at the point its positioner names, relative to the window's geometry on its surface; the
# pointer's position on that surface at the last press, which was at (x, y) of the client area,
# tells where the client area lies there, whatever decoration the window has.
wayland_popup_places() {
    awk -v from="$2" -v x="$3" -v y="$4" "$WAYLAND_MAIN_WINDOW_AWK"'
        function rounded(v) { return v < 0 ? -int(0.5 - v) : int(v + 0.5) }
        function numbers(text, out) {
            gsub(/[^-0-9.]+/, " ", text)
            return split(text, out, " ")
        }
        main != "" && index($0, "-> " main ".set_window_geometry(") {
            numbers(substr($0, index($0, "set_window_geometry(")), g)
            geometry_x = g[1]
            geometry_y = g[2]
        }
        /wl_pointer@[0-9]+\.enter\(/ {
            on_main = index($0, main_surface ",") > 0
            n = numbers(substr($0, index($0, "enter(")), p)
            pointer_x = p[n - 1]
            pointer_y = p[n]
        }
        /wl_pointer@[0-9]+\.leave\(/ { on_main = 0 }
        /wl_pointer@[0-9]+\.motion\(/ && on_main {
            n = numbers(substr($0, index($0, "motion(")), p)
            pointer_x = p[n - 1]
            pointer_y = p[n]
        }
        NR > from && /wl_pointer@[0-9]+\.button\([0-9]+, [0-9]+, 272, 1\)/ && on_main {
            pressed = 1
            client_x = pointer_x - x
            client_y = pointer_y - y
        }
        pressed && /-> xdg_positioner@[0-9]+\.set_anchor_rect\(/ {
            match($0, /xdg_positioner@[0-9]+/)
            positioner = substr($0, RSTART, RLENGTH)
            numbers(substr($0, index($0, "set_anchor_rect(")), a)
            anchor[positioner] = (a[1] + geometry_x) " " (a[2] + geometry_y)
        }
        pressed && /-> xdg_surface@[0-9]+\.get_popup\(/ {
            match($0, /xdg_positioner@[0-9]+\)/)
            popups[++count] = anchor[substr($0, RSTART, RLENGTH - 1)]
        }
        END {
            for (i = 1; i <= count; i++) {
                split(popups[i], at, " ")
                print rounded(at[1] - client_x), rounded(at[2] - client_y)
            }
        }' "$1"
}

# just_below <control> <x> <y>: true when a box whose top-left is at (x, y) of the client area
# shows just below that control (needs load_layout): at its left edge, its top within the
# 7 rows under the control's bottom edge.
just_below() {
    local left=${1}_X top=${1}_Y height=${1}_H
    [ "$2" -eq "${!left}" ] && [ "$3" -ge $((${!top} + ${!height})) ] \
        && [ "$3" -le $((${!top} + ${!height} + 6)) ]
}

# no_popup_open <protocol log>: every popup (the news of a copy, a tooltip) that the program made
# it has destroyed again, by its Wayland protocol log (WAYLAND_DEBUG=1): no news is left.
no_popup_open() {
    local made gone
    made=$(grep -c 'xdg_surface@[0-9]*\.get_popup(' "$1" || true)
    gone=$(grep -c 'xdg_popup@[0-9]*\.destroy(' "$1" || true)
    [ "$made" -eq "$gone" ]
}

# exited <pid>: true once the process has ended (gone, or a zombie waiting for our wait).
exited() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ "$state" = Z ]
}

# now_ms: the time in milliseconds.
now_ms() { date +%s%3N; }
