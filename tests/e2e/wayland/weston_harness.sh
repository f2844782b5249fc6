# SPDX-License-Identifier: MIT
# Shared by the Wayland end-to-end scripts (sourced, not run, after tools/session.sh): an Xvfb of
# the test's own with a Weston compositor nested on it, the program started as Weston's native
# client, found in a screenshot of Weston's output by its swatch, and clicked with real pointer
# input through Weston.
# Usage: weston_harness_start <tintwell binary>, then start_weston_shell <shell> [options...]

weston_width=640
weston_height=480
app_pid=

# A failure shows what the program and Weston said.
show_logs() {
    [ -s "${WORK:-}/app.log" ] && sed 's/^/  app: /' "$WORK/app.log"
    [ -s "${WORK:-}/weston.log" ] && tail -n 20 "$WORK/weston.log" | sed 's/^/  weston: /'
    return 0
}

# weston_harness_start <tintwell binary>: the tools, the layout and a display of the test's own.
weston_harness_start() {
    app=$1
    require_tools weston wl-copy wl-paste xdotool xwininfo import convert
    load_layout "$app"
    WORK=$(make_workdir)
    trap 'end_session "$WORK"' EXIT
    start_private_display "$WORK"
}

# start_weston_shell <shell module> [weston options...]: Weston on the test's display, its
# process in weston_pid and its output window in `output`.
start_weston_shell() {
    start_weston weston_pid tintwell-e2e "${weston_width}x${weston_height}" "$1" "$WORK/weston.log" "${@:2}"
    output=$(weston_output "$WORK/weston.log") || exit 1
}

# Starts the program on the Wayland platform only: it must not fall back to X11.
start_app() {
    start_program app_pid "$WORK/app.log" env -u DISPLAY QT_QPA_PLATFORM=wayland "$app"
}

screenshot() { import -window "$output" png:- 2>/dev/null; }

# The bounding box of the swatch's colour in a screenshot, as WxH+X+Y.
swatch_box() {
    local start
    start="rgb($(expected startRed),$(expected startGreen),$(expected startBlue))"
    screenshot | convert - -fill black +opaque "$start" -format '%@' info: 2>/dev/null || true
}

# locate_window: waits for the window and sets left and top to the top-left of its client area
# on Weston's output. The window is found by its swatch: the only area in the start colour,
# inside its one-pixel frame.
locate_window() {
    local box= inside="$((lblColor_W - 2))x$((lblColor_H - 2))"
    left=
    top=
    for _ in $(seq 100); do
        exited "$app_pid" && {
            grep -q 'Could not find the Qt platform plugin "wayland"' "$WORK/app.log" \
                && skip "Qt's Wayland platform plugin is not installed"
            fail "the program ended"
        }
        box=$(swatch_box)
        if [[ $box =~ ^$inside\+([0-9]+)\+([0-9]+)$ ]]; then
            left=$((BASH_REMATCH[1] - lblColor_X - 1))
            top=$((BASH_REMATCH[2] - lblColor_Y - 1))
            return 0
        fi
        sleep 0.1
    done
    fail "no swatch in the start colour appeared on Weston's output (last: '$box')"
}

# point_at <x> <y>: puts the pointer at that point of the window's client area (negative y is
# the title bar), entering Weston's window afresh (see pointer_moves).
point_at() { pointer_to "$output" $((left + $1)) $((top + $2)) leave; }

# click_at <x> <y>: a real click there, which Weston passes to the program as Wayland events.
click_at() { click_in "$output" $((left + $1)) $((top + $2)) leave; }

clipboard() { wayland_clipboard; }
