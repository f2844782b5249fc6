# SPDX-License-Identifier: MIT
# Shared by the Wayland end-to-end scripts (sourced, not run): a Weston compositor nested in a
# window on the X server (its X11 backend gives it a seat with a pointer), the program started
# as its native client, found in a screenshot of Weston's output by its swatch, and clicked with
# real pointer input through Weston. The sourcing script sources tools/session.sh first.

# A failure shows what the program and Weston said.
fail() {
    echo "FAIL: $*" >&2
    [ -s "${work:-}/app.log" ] && sed 's/^/  app: /' "$work/app.log" >&2
    [ -s "${work:-}/weston.log" ] && tail -n 20 "$work/weston.log" | sed 's/^/  weston: /' >&2
    exit 1
}

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no DISPLAY for Weston's X11 backend"
    exit 77
fi
for tool in weston wl-copy wl-paste xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# Weston and every client share a private runtime folder, closed to other users.
work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket=tintwell-e2e
weston_width=640
weston_height=480
weston_pid=
app_pid=
seed_pid=
cleanup() {
    for pid in $app_pid $seed_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $app_pid $seed_pid $weston_pid; do
        timeout 5 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime

# start_weston <shell module> [weston options...]: starts Weston, waits for its socket and sets
# output to the X window that shows its output. Pixman needs no GPU.
start_weston() {
    local shell=$1
    shift
    weston --backend=x11-backend.so --shell="$shell" --use-pixman --socket="$socket" \
        --width=$weston_width --height=$weston_height --idle-time=0 --log="$work/weston.log" "$@" &
    weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$runtime/$socket" ] && grep -q 'window id' "$work/weston.log" 2>/dev/null && break
        kill -0 "$weston_pid" 2>/dev/null || fail "Weston did not start"
        sleep 0.1
    done
    [ -S "$runtime/$socket" ] || fail "Weston made no socket within 10 s"
    # Weston's output is a window on the X server; Weston logs its id.
    output=$(sed -n 's/.*x11 output .*window id \([0-9][0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
    [ -n "$output" ] || fail "Weston did not log its output window"
    export WAYLAND_DISPLAY=$socket
}

# Starts the program on the Wayland platform only: it must not fall back to X11.
start_app() {
    env -u DISPLAY QT_QPA_PLATFORM=wayland "$app" >"$work/app.log" 2>&1 &
    app_pid=$!
}

screenshot() { import -window "$output" png:- 2>/dev/null; }

# The bounding box of the swatch's colour in a screenshot, as WxH+X+Y.
swatch_box() { screenshot | convert - -fill black +opaque '#14608E' -format '%@' info: 2>/dev/null || true; }

# locate_window: waits for the window and sets left and top to the top-left of its client area
# on Weston's output. The window is found by its swatch: the only area in the start colour,
# 63 x 63 inside its one-pixel frame, whose top-left is at (201, 9) in the window.
locate_window() {
    local box=
    left=
    top=
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || {
            grep -q 'Could not find the Qt platform plugin "wayland"' "$work/app.log" \
                && { echo "SKIP: Qt's Wayland platform plugin is not installed"; exit 77; }
            fail "the program ended"
        }
        box=$(swatch_box)
        if [[ $box =~ ^63x63\+([0-9]+)\+([0-9]+)$ ]]; then
            left=$((BASH_REMATCH[1] - 201))
            top=$((BASH_REMATCH[2] - 9))
            return 0
        fi
        sleep 0.1
    done
    fail "no swatch in the start colour appeared on Weston's output (last: '$box')"
}

# point_at <x> <y>: puts the pointer at that point of the window's client area (negative y is
# the title bar). The pointer first leaves Weston's window: Weston's X11 backend takes the
# pointer's position only when it enters, and follows relative motion after that.
point_at() {
    xdotool mousemove --window "$output" $((weston_width + 10)) $((weston_height + 10))
    xdotool mousemove --window "$output" $((left + $1)) $((top + $2))
}

# click_at <x> <y>: a real click there, which Weston passes to the program as Wayland events.
click_at() { point_at "$1" "$2"; xdotool click 1; }

clipboard() { timeout 3 wl-paste -n 2>/dev/null || true; }

expect_clipboard() { await_output "$2" "$1" 50 clipboard; }
