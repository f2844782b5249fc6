# SPDX-License-Identifier: MIT
# KWin 5.27 nested on Xvfb through its X11 backend, QPainter compositing on a private session
# bus, global shortcuts off. The packaged binary carries a file capability that a container may
# refuse to execute, so a plain copy runs; KWin loads its own Qt platform plugin only into a
# binary named kwin_wayland, so the copy keeps that name. Maximise, fullscreen and close are
# asked for through KWin's scripting interface on the session bus, which acts on the window
# as its own menu and shortcuts do.
DT_KIND=wayland
DT_TOOLS=(kwin_wayland dbus-daemon dbus-send)
DT_WAYS=("KWin maximise" "KWin fullscreen")
DT_CLOSE_HOW="KWin's close"

dt_start() {
    start_session_bus "$WORK"
    mkdir "$WORK/kwin"
    cp "$(command -v kwin_wayland)" "$WORK/kwin/kwin_wayland"
    local kwin_pid
    start_and_await kwin_pid KWin "$DESKTOP_LOG" 15 desktop_socket -- \
        env LIBGL_ALWAYS_SOFTWARE=1 KWIN_COMPOSE=Q "$WORK/kwin/kwin_wayland" \
        --x11-display "$DISPLAY" --socket tintwell-dt --width 1024 --height 768 \
        --no-lockscreen --no-global-shortcuts --no-kactivities
    export WAYLAND_DISPLAY=tintwell-dt
    SCREEN=$(await_nested_output) || fail "start: KWin's window did not appear on Xvfb"
    focus_nested "$SCREEN"
}

# kwin_script <javascript>: runs a KWin script on the active window.
KWIN_SCRIPTS=0
kwin_script() {
    KWIN_SCRIPTS=$((KWIN_SCRIPTS + 1))
    local file="$WORK/kwin/script-$KWIN_SCRIPTS.js" reply id
    echo "$1" >"$file"
    reply=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$file" "string:tintwell-$KWIN_SCRIPTS" 2>&1)
    id=$(sed -n 's/.*int32 \([0-9-]*\).*/\1/p' <<<"$reply")
    [[ $id =~ ^[0-9]+$ ]] || {
        bad maximise "KWin did not load a script: $reply"
        return 1
    }
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
        org.kde.kwin.Script.run >/dev/null 2>&1 \
        || dbus-send --session --print-reply --dest=org.kde.KWin "/$id" \
            org.kde.kwin.Script.run >/dev/null 2>&1
}

dt_window_facts() {
    if grep -q 'Type MenuButton unavailable\|is not installed' "$DESKTOP_LOG"; then
        note window "KWin's decoration theme did not load here, so the window has no title bar"
    fi
}

dt_request() {
    activate
    local value=false
    [ "$2" = on ] && value=true
    case $1 in
    "KWin maximise") kwin_script "workspace.activeClient.setMaximize($value, $value);" ;;
    "KWin fullscreen") kwin_script "workspace.activeClient.fullScreen = $value;" ;;
    esac
}

# Waits for the configure KWin sends in answer.
dt_settle() { await_configure "$@"; }

dt_close() { kwin_script "workspace.activeClient.closeWindow();"; }
dt_minimise() { kwin_script "workspace.activeClient.minimized = true;"; }
