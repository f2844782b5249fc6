# SPDX-License-Identifier: MIT
# mutter 43 (GNOME's window manager) nested on Xvfb as a Wayland compositor, software
# rendering, on a private session bus. Without GNOME Shell it offers no window menu; it gives no
# server-side decoration, so Qt draws its own title bar. Its default keys: Super+Up maximises,
# Alt+F4 closes.
DT_KIND=wayland
DT_TOOLS=(mutter dbus-daemon)
DT_WAYS=("title-bar maximise button" "title-bar double click" "Super+Up (maximise key)")
DT_CLOSE_HOW="Alt+F4"
source "$here/qt_titlebar.sh"

dt_start() {
    start_session_bus "$WORK"
    local mutter_pid
    start_and_await mutter_pid mutter "$DESKTOP_LOG" 20 desktop_socket -- \
        env LIBGL_ALWAYS_SOFTWARE=1 MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
        mutter --nested --wayland --no-x11 --wayland-display tintwell-dt
    export WAYLAND_DISPLAY=tintwell-dt
    SCREEN=$(await_nested_output) || skip "mutter's window did not appear on Xvfb"
    focus_nested "$SCREEN"
}

dt_request() {
    case $1 in
    "title-bar maximise button") qt_maximise_button ;;
    "title-bar double click") qt_title_double_click ;;
    "Super+Up (maximise key)")
        activate
        [ "$2" = on ] && key super+Up || key super+Down
        ;;
    esac
}

# Waits for the configure mutter sends in answer.
dt_settle() { await_configure "$@"; }

dt_close() {
    activate
    key alt+F4
}
dt_minimise() { qt_minimise_button; }
