# SPDX-License-Identifier: MIT
# Weston with its desktop shell, nested on Xvfb through its X11 backend, pixman rendering.
# Weston offers no server-side decoration, so Qt draws its own title bar; maximise and close
# are asked for through that title bar.
DT_KIND=wayland
DT_TOOLS=(weston)
DT_WAYS=("title-bar maximise button" "title-bar double click")
DT_CLOSE_HOW="the title bar's close button"
source "$here/qt_titlebar.sh"

dt_start() {
    # No panel (its launcher starts a terminal on a stray click), no lock screen.
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n' >"$WORK/weston.ini"
    local weston_pid
    start_weston weston_pid tintwell-dt 1024x768 desktop-shell.so "$DESKTOP_LOG" --config="$WORK/weston.ini"
    SCREEN=$(weston_output "$DESKTOP_LOG") || exit 1
    focus_nested "$SCREEN"
}

dt_request() {
    case $1 in
    "title-bar maximise button") qt_maximise_button ;;
    "title-bar double click") qt_title_double_click ;;
    esac
}

dt_close() { qt_close_button; }
dt_minimise() { qt_minimise_button; }
# The minimise as xdotool's words, for a run that also makes the copy.
dt_minimise_words() { click_words "$QT_MINIMISE_X" "$QT_TITLE_Y"; }
