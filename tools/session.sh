# SPDX-License-Identifier: MIT
# The one shell library of the scripts that start a display and drive the program on it (sourced,
# not run): tools/run.sh, tools/test.sh and tools/reliability.sh, the end-to-end, reliability
# and packaging tests. It holds the one skip and the one fail, the tool check, the tracking of
# every process a script starts (ended by PID at exit), the one start-and-wait helper, a
# private Xvfb, a private session bus and the one Weston starter; it reads the window's layout
# from the build, finds the program's window by its title or by its swatch, reads the clipboard
# from another client, and polls with a bound instead of sleeping: the program answers real
# input between our events.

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

# A scratch folder, removed at the end with every tracked process; runtime/ in it is private to
# the user, as Wayland wants.
make_workdir() {
    WORK=$(mktemp -d)
    mkdir -m 700 "$WORK/runtime"
    trap 'cleanup_started; rm -rf "$WORK"' EXIT
}

# start_and_await <what> <log> <seconds> <ready> <command...>: starts the command in the
# background with its output in <log>, tracks it, and runs <ready> every 0.1 s until it
# succeeds. Skips when the process ends first or is not ready in time: the tool cannot run
# here. Sets STARTED_PID.
start_and_await() {
    local what=$1 log=$2 seconds=$3 ready=$4
    shift 4
    "$@" >>"$log" 2>&1 &
    STARTED_PID=$!
    track_pid "$STARTED_PID"
    for _ in $(seq $((seconds * 10))); do
        "$ready" && return 0
        kill -0 "$STARTED_PID" 2>/dev/null \
            || skip "$what did not start: $(grep -v '^$' "$log" | tail -n 3 | tr '\n' ' ')"
        sleep 0.1
    done
    "$ready" || skip "$what was not ready within $seconds s: $(tail -n 3 "$log" | tr '\n' ' ')"
}

# start_virtual_display: a private Xvfb for a whole run (tools/test.sh, tools/run.sh), in a
# scratch folder of its own; both are gone when the shell exits.
start_virtual_display() {
    make_workdir
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] || export XDG_RUNTIME_DIR=$WORK/runtime
    start_xvfb 1024x768
}

# start_private_display [WxH]: what an end-to-end test that needs a display starts: a scratch
# folder, a private runtime folder and an Xvfb of its own, so no other test shares its pointer,
# keyboard focus or clipboard.
start_private_display() {
    require_tools Xvfb
    make_workdir
    export XDG_RUNTIME_DIR=$WORK/runtime
    unset WAYLAND_DISPLAY
    start_xvfb "$@"
}

# start_xvfb [WxH]: a private Xvfb on a free display (Xvfb picks it and reports it on a file
# descriptor), exported as DISPLAY; XVFB_PID is its process. -noreset: without it, Xvfb resets
# each time its last client leaves, and refuses a client that connects during the reset.
start_xvfb() {
    local size=${1:-1280x1024}
    XVFB_DISPLAY_FILE=$WORK/displayfd
    : >"$XVFB_DISPLAY_FILE"
    exec 3>"$XVFB_DISPLAY_FILE"
    # In a session of its own: Ctrl+C in a terminal reaches the whole foreground process group at
    # once, and Xvfb would end at the same moment as the program it serves; the scripts end it
    # after the program instead.
    start_and_await Xvfb "$WORK/xvfb.log" 10 xvfb_reported \
        setsid Xvfb -noreset -displayfd 3 -screen 0 "${size}x24" -nolisten tcp
    exec 3>&-
    XVFB_PID=$STARTED_PID
    DISPLAY=":$(tr -d '\n' <"$XVFB_DISPLAY_FILE")"
    export DISPLAY
}
xvfb_reported() { [ -s "$XVFB_DISPLAY_FILE" ]; }

# start_session_bus: a private D-Bus session bus, exported as DBUS_SESSION_BUS_ADDRESS; its
# daemon is one of the processes ended at the end (unlike dbus-run-session, whose wrapper would
# leave the daemon and the command running when ended).
start_session_bus() {
    BUS_ADDRESS_FILE=$WORK/bus-address
    : >"$BUS_ADDRESS_FILE"
    exec 3>"$BUS_ADDRESS_FILE"
    start_and_await "the session bus" "$WORK/dbus.log" 5 bus_reported \
        dbus-daemon --session --nofork --nopidfile --print-address=3
    exec 3>&-
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$BUS_ADDRESS_FILE")
    export DBUS_SESSION_BUS_ADDRESS
}
bus_reported() { [ -s "$BUS_ADDRESS_FILE" ]; }

# start_weston <socket> <WxH> <shell module> <log> [weston options...]: Weston nested on the X
# server through its X11 backend (which gives it a seat with a pointer), pixman rendering (no
# GPU), with no idle blanking. Waits for its socket and the X window that shows its output;
# sets WESTON_OUTPUT to that window, WESTON_PID, and exports WAYLAND_DISPLAY.
start_weston() {
    local socket=$1 size=$2 shell=$3
    WESTON_LOG=$4
    shift 4
    WESTON_SOCKET=$XDG_RUNTIME_DIR/$socket
    start_and_await Weston "$WESTON_LOG" 10 weston_ready \
        weston --backend=x11-backend.so --shell="$shell" --use-pixman --socket="$socket" \
        --width="${size%x*}" --height="${size#*x}" --idle-time=0 "$@"
    WESTON_PID=$STARTED_PID
    # Weston's output is a window on the X server; Weston logs its id.
    WESTON_OUTPUT=$(sed -n 's/.*x11 output .*window id \([0-9][0-9]*\).*/\1/p' "$WESTON_LOG" | head -n 1)
    [ -n "$WESTON_OUTPUT" ] || fail "Weston did not log its output window"
    export WAYLAND_DISPLAY=$socket
}
weston_ready() { [ -S "$WESTON_SOCKET" ] && grep -q 'window id' "$WESTON_LOG" 2>/dev/null; }

# load_layout <program>: the window's title (WINDOW_TITLE) and layout in pixels (CLIENT_W,
# CLIENT_H and each control's <name>_X, _Y, _W, _H), which the build writes beside the program
# from the window's description. Clicks are computed from it; expected values never are.
load_layout() {
    local file=${TINTWELL_LAYOUT:-$(dirname "$1")/tintwell-layout.sh}
    [ -f "$file" ] || fail "no layout at $file: build the print_layout target"
    # shellcheck disable=SC1090
    source "$file"
}

# centre <control>: "x y", the middle of that control's rectangle.
centre() {
    local x=${1}_X y=${1}_Y w=${1}_W h=${1}_H
    echo "$((${!x} + ${!w} / 2)) $((${!y} + ${!h} / 2))"
}

# pointer_to <window> <x> <y> [leave]: puts the pointer at (x, y) of that X window. With
# "leave", it first leaves the window: a nested compositor's X11 backend may take the pointer's
# position only when it enters its window and follow relative motion after that.
pointer_to() {
    if [ "${4:-}" = leave ]; then
        local width height
        read -r width height < <(xwininfo -id "$1" \
            | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
        xdotool mousemove --window "$1" $((width + 10)) $((height + 10))
    fi
    xdotool mousemove --window "$1" "$2" "$3"
}

# click_in <window> <x> <y> [leave]: a real click at that point, as pointer_to puts it there.
click_in() {
    pointer_to "$@"
    xdotool click 1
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

# focus_nested: gives a nested compositor's window the X keyboard focus for good. Xvfb starts
# with the focus following the pointer, and a compositor that sees its window lose the focus
# takes the keyboard focus from its own clients.
# The window may not be mapped yet when the compositor reports it, so this polls.
focus_nested() {
    for _ in $(seq 100); do
        xdotool windowfocus "$SCREEN" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($SCREEN))" ] && return 0
        sleep 0.1
    done
    fail "start: the compositor's window never took the keyboard focus"
}

# swatch_origin <window> <RRGGBB>: the client area's top-left in that window's coordinates, from
# the swatch: the only area in the colour, inside its one-pixel frame (needs load_layout).
swatch_origin() {
    local box
    box=$(import -window "$1" png:- 2>/dev/null \
        | convert - -fill black +opaque "#$2" -format '%@' info: 2>/dev/null || true)
    [[ $box =~ ^$((lblColor_W - 2))x$((lblColor_H - 2))\+([0-9]+)\+([0-9]+)$ ]] || return 1
    echo "$((BASH_REMATCH[1] - lblColor_X - 1)) $((BASH_REMATCH[2] - lblColor_Y - 1))"
}

# await_swatch <window> <RRGGBB> <tries>: polls swatch_origin; sets LEFT and TOP.
await_swatch() {
    local origin
    for _ in $(seq "$3"); do
        if origin=$(swatch_origin "$1" "$2"); then
            read -r LEFT TOP <<<"$origin"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# await_settled_swatch <window> <RRGGBB> <tries>: as await_swatch, but only once the window has
# stayed put for 0.3 s: after a maximise the window may show for a frame elsewhere before the
# desktop puts it back.
await_settled_swatch() {
    local before
    for _ in $(seq "$3"); do
        await_swatch "$1" "$2" "$3" || return 1
        before="$LEFT $TOP"
        sleep 0.3
        await_swatch "$1" "$2" 1 && [ "$LEFT $TOP" = "$before" ] && return 0
    done
    return 1
}

# pixel <window> <x> <y>: that pixel's colour as RRGGBB.
pixel() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null \
        | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F
}

# poll <tries> <check> <command...>: runs the command every 0.1 s, up to <tries> times, until
# "check OUTPUT" succeeds; POLLED holds the last output. Returns 1 when it never did.
poll() {
    local tries=$1 check=$2
    shift 2
    POLLED=
    for _ in $(seq "$tries"); do
        POLLED=$("$@")
        "$check" "$POLLED" && return 0
        sleep 0.1
    done
    return 1
}

# await_success <tries> <command...>: runs the command every 0.1 s, up to <tries> times, until
# it succeeds. Returns 1 when it never did.
await_success() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# poll_equal <expected> <tries> <command...>: until the command prints exactly <expected>.
poll_equal() {
    local wanted=$1
    poll "$2" is_wanted "${@:3}"
}
is_wanted() { [ "$1" = "$wanted" ]; }

# poll_matching <regex> <tries> <command...>: until the output matches the extended regular
# expression.
poll_matching() {
    local wanted=$1
    poll "$2" matches_wanted "${@:3}"
}
matches_wanted() { [[ $1 =~ $wanted ]]; }

# await_output <what> <expected> <tries> <command...>: poll_equal that says "ok: ..." or fails
# with the last output.
await_output() {
    local what=$1 expected=$2 tries=$3
    shift 3
    if poll_equal "$expected" "$tries" "$@"; then
        echo "ok: $what -> $POLLED"
        return 0
    fi
    fail "$what: got '$POLLED', expected '$expected'"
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

# start_program_window <log> <seconds> <command...>: starts the program (or a wrapper running
# it) with its output in <log>, tracks it, and waits for its window on the X server, found by
# the title the layout names (needs load_layout). Sets
# PROGRAM_PID and PROGRAM_WINDOW; fails, showing the log, when the program ends first or no
# window appears in time.
start_program_window() {
    local log=$1 seconds=$2
    shift 2
    "$@" >"$log" 2>&1 &
    PROGRAM_PID=$!
    track_pid "$PROGRAM_PID"
    PROGRAM_WINDOW=$(await_window_titled "$WINDOW_TITLE" $((seconds * 10)) "$PROGRAM_PID") \
        && return 0
    exited "$PROGRAM_PID" && fail "the program ended before its window showed: $(cat "$log")"
    fail "no window titled '$WINDOW_TITLE' appeared within $seconds s: $(cat "$log")"
}

# await_exit <pid> <seconds>: waits for that child to end and sets EXIT_STATUS; fails when it
# still runs after that time.
await_exit() {
    for _ in $(seq $(($2 * 50))); do
        exited "$1" && break
        sleep 0.02
    done
    exited "$1" || fail "the program still runs $2 s later"
    EXIT_STATUS=0
    wait "$1" || EXIT_STATUS=$?
}

# expect_lost_display <pid> <log> <what died> <Qt's line>: the display died under the program
# <pid>: it must end within 10 s with status 1 (not a signal, which would show above 128) and
# Qt's own line last in its log.
expect_lost_display() {
    local pid=$1 log=$2 what=$3 line=$4 last
    await_exit "$pid" 10
    [ "$EXIT_STATUS" -eq 1 ] || fail "exit status $EXIT_STATUS after $what died, expected 1"
    last=$(tail -n 1 "$log")
    [ "$last" = "$line" ] || fail "the last line is '$last', not '$line'"
    echo "ok: $what killed under the program: status 1, '$last'"
}

# The clipboard as another client sees it, empty when nothing is offered.
wayland_clipboard() { timeout 3 wl-paste -n 2>/dev/null || true; }
x11_clipboard() { timeout 3 xclip -selection clipboard -o 2>/dev/null || true; }

# exited <pid>: true once the process has ended (gone, or a zombie waiting for our wait).
exited() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [ "$state" = Z ]
}

# now_ms: the time in milliseconds.
now_ms() { date +%s%3N; }
