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
    weston --config="$WORK/weston.ini" --backend=x11-backend.so --shell=desktop-shell.so \
        --use-pixman --socket=tintwell-dt --width=1024 --height=768 --idle-time=0 \
        --log="$DESKTOP_LOG" >/dev/null 2>&1 &
    track_pid $!
    local weston=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/tintwell-dt" ] && grep -q 'window id' "$DESKTOP_LOG" 2>/dev/null && break
        kill -0 "$weston" 2>/dev/null || skip "Weston did not start: $(tail -n 3 "$DESKTOP_LOG")"
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/tintwell-dt" ] || skip "Weston made no socket within 10 s"
    SCREEN=$(sed -n 's/.*x11 output .*window id \([0-9][0-9]*\).*/\1/p' "$DESKTOP_LOG" | head -n 1)
    [ -n "$SCREEN" ] || fail "start: Weston did not log its output window"
    export WAYLAND_DISPLAY=tintwell-dt
    focus_nested
}

dt_request() {
    case $1 in
    "title-bar maximise button") qt_maximise_button ;;
    "title-bar double click") qt_title_double_click ;;
    esac
}

dt_close() { qt_close_button; }
