# SPDX-License-Identifier: MIT
# What the X11 window managers share: the screen is the root window, the window manager is
# asked through EWMH (wmctrl) or its keys, and its answer is read from _NET_WM_STATE.
DT_KIND=x11
# The window's sizes and the X server's times are watched for the whole run (xev): no frame
# larger than the window may follow any request.
DT_WATCH_FRAMES=1

# x11_start_wm <command...>: starts the window manager and waits until it manages the screen.
x11_start_wm() {
    local wm_pid
    start_and_await wm_pid "$1" "$DESKTOP_LOG" 10 wm_running -- "$@"
    SCREEN=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
}

wm_running() { wmctrl -m >/dev/null 2>&1; }

wm_state() { xprop -id "$WIN" _NET_WM_STATE 2>/dev/null | sed -n 's/.* = //p'; }

# The title bar's middle, from the frame the window manager reports.
title_double_click() {
    local top
    top=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, [0-9]*, \([0-9]*\),.*/\1/p')
    at $((CLIENT_W / 2)) $((-${top:-20} / 2))
    xdotool click --repeat 2 --delay 80 1
}

# x11_request <way> <on|off>: the ways every EWMH window manager offers.
x11_request() {
    case $1 in
    "wmctrl maximise")
        [ "$2" = on ] && wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz \
            || wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
        ;;
    "wmctrl fullscreen")
        [ "$2" = on ] && wmctrl -i -r "$WIN" -b add,fullscreen \
            || wmctrl -i -r "$WIN" -b remove,fullscreen
        ;;
    "title-bar double click") title_double_click ;;
    *) return 1 ;;
    esac
}

# Waits up to two seconds for the window manager to change the window's state, and records it.
dt_settle() {
    local before=${LAST_STATE-}
    for _ in $(seq 20); do
        [ "$(wm_state)" != "$before" ] && break
        sleep 0.1
    done
    LAST_STATE=$(wm_state)
    note maximise "$1 ($2): _NET_WM_STATE is now '${LAST_STATE:-none}'"
}

dt_close() { key alt+F4; }
DT_CLOSE_HOW="Alt+F4"

dt_minimise() { xdotool windowminimize "$WIN"; }
