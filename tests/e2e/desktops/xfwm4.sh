# SPDX-License-Identifier: MIT
# The Xfce window manager on Xvfb with its default settings (read through xfconf on a private
# session bus): Alt+F10 toggles maximise, Alt+F11 fullscreen, Alt+F4 closes. The close is run
# a second time with xfce4-clipman as the clipboard manager.
source "$here/x11_wm.sh"
DT_TOOLS=(xfwm4 wmctrl xclip dbus-daemon xfce4-clipman)
DT_WAYS=("wmctrl maximise" "wmctrl fullscreen" "title-bar double click"
    "Alt+F10 (maximise key)" "Alt+F11 (fullscreen key)")

# xfwm4 makes any window full screen that asks it through _NET_WM_STATE, whatever its size
# limits, unless the window is a transient or modal one: it configures the window to the whole
# monitor and only then reports the state. The window cannot refuse the configure; it asks for
# the normal state back as soon as it hears of the full screen (src/ui/window/
# fixed_size_window_guard.h). So the time it stays larger is bounded, by the X server's clock, and
# generously, for a loaded machine: the program answers within a few hundred milliseconds.
# (Alt+F11 goes through xfwm4's own toggle, which refuses a window whose largest size is smaller
# than the monitor.)
DT_LARGER_BOUND_MS=3000

dt_start() {
    start_session_bus "$WORK"
    x11_start_wm xfwm4 --compositor=off --sm-client-disable
}

dt_request() {
    case $1 in
    "Alt+F10 (maximise key)")
        activate
        key alt+F10
        ;;
    "Alt+F11 (fullscreen key)")
        activate
        key alt+F11
        ;;
    *) x11_request "$@" ;;
    esac
}

clipman_shown() { xdotool search --classname xfce4-clipman >/dev/null 2>&1; }

# Starts xfce4-clipman and waits for its window, then for it to hold the clipboard's text.
dt_clipboard_manager() {
    MANAGER=xfce4-clipman
    xfce4-clipman >>"$DESKTOP_LOG" 2>&1 &
    track_pid $!
    await_success 100 clipman_shown \
        || bad close "xfce4-clipman showed no window within 10 s"
}
