# SPDX-License-Identifier: MIT
# The one shell library of the scripts that start a display and drive the program on it (sourced,
# not run): tools/run.sh and tools/test.sh, the end-to-end, reliability and packaging tests. It
# starts a private Xvfb on a free display and a private session bus, ends every process started
# through it by its PID, finds the program's window by its title or by its swatch, reads the
# clipboard from another client, and polls with a bound instead of sleeping: the program
# answers real input between our events. The sourcing script defines fail.

# Every process started through these helpers; cleanup_started ends them, newest first.
STARTED_PIDS=()
track_pid() { STARTED_PIDS=("$1" "${STARTED_PIDS[@]}"); }

cleanup_started() {
    local pid
    for pid in "${STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${STARTED_PIDS[@]}"; do
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    STARTED_PIDS=()
}

# skip <reason>: the run cannot happen here. Exit 77 (CTest's skip), but under CI a skip is a
# failure, so a machine that lost a package or a compositor does not pass silently.
skip() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: cannot run under CI: $*" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}

# A scratch folder, removed at the end; runtime/ in it is private to the user, as Wayland wants.
make_workdir() {
    WORK=$(mktemp -d)
    mkdir -m 700 "$WORK/runtime"
}

# start_virtual_display: a private Xvfb for a whole run (tools/test.sh, tools/run.sh), in a
# scratch folder of its own; both are gone when the shell exits.
start_virtual_display() {
    make_workdir
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] || export XDG_RUNTIME_DIR=$WORK/runtime
    trap 'cleanup_started; rm -rf "$WORK"' EXIT
    start_xvfb 1024x768
}

# start_xvfb [WxH]: a private Xvfb on a free display (Xvfb picks it and reports it on a file
# descriptor), exported as DISPLAY. Other runs on other displays do not share its pointer,
# keyboard focus or clipboard, so no lock between them is needed.
start_xvfb() {
    local size=${1:-1280x1024} fd_file="$WORK/displayfd"
    : >"$fd_file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fd_file" >"$WORK/xvfb.log" 2>&1 &
    track_pid $!
    local xvfb=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        kill -0 "$xvfb" 2>/dev/null || skip "Xvfb did not start: $(tail -n 3 "$WORK/xvfb.log")"
        sleep 0.1
    done
    [ -s "$fd_file" ] || skip "Xvfb reported no display within 10 s"
    DISPLAY=":$(tr -d '\n' <"$fd_file")"
    export DISPLAY
}

# start_session_bus: a private D-Bus session bus, exported as DBUS_SESSION_BUS_ADDRESS; its
# daemon is one of the processes ended at the end (unlike dbus-run-session, whose wrapper would
# leave the daemon and the command running when ended).
start_session_bus() {
    local address_file="$WORK/bus-address"
    : >"$address_file"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" \
        >"$WORK/dbus.log" 2>&1 &
    track_pid $!
    for _ in $(seq 50); do
        [ -s "$address_file" ] && break
        sleep 0.1
    done
    [ -s "$address_file" ] || skip "no session bus: $(cat "$WORK/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
}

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
# the swatch: the only area in the colour, 63 x 63 inside its one-pixel frame at (201, 9).
swatch_origin() {
    local box
    box=$(import -window "$1" png:- 2>/dev/null \
        | convert - -fill black +opaque "#$2" -format '%@' info: 2>/dev/null || true)
    [[ $box =~ ^63x63\+([0-9]+)\+([0-9]+)$ ]] || return 1
    echo "$((BASH_REMATCH[1] - 201)) $((BASH_REMATCH[2] - 9))"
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

# The program's window title.
PROGRAM_TITLE='Quorvell Tintwell 1.0'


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
