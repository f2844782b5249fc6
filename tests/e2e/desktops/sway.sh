# SPDX-License-Identifier: MIT
# sway 1.7 nested on Xvfb through wlroots' X11 backend, software rendering. sway refuses to run
# as root, so it runs as the unprivileged user 65534 with a runtime folder and a home of its
# own; the clients, started as root, may still use its socket. swaymsg asks for fullscreen and
# close and reads the window from sway's tree.
DT_KIND=wayland
DT_TOOLS=(sway swaymsg setpriv python3)
DT_WAYS=("swaymsg fullscreen" "Super+F (fullscreen key)")
DT_CLOSE_HOW="swaymsg kill"
SWAY_ID=65534
SWAY_MATCH='[app_id="org.quorvell.tintwell"]'

sway_ipc() { swaymsg -s "$SWAYSOCK" "$@"; }

dt_start() {
    chmod 711 "$WORK"
    mkdir -m 700 "$WORK/home"
    chown "$SWAY_ID:$SWAY_ID" "$XDG_RUNTIME_DIR" "$WORK/home"
    cat >"$WORK/sway.conf" <<'CONF'
output * bg #303030 solid_color
default_floating_border normal
focus_follows_mouse no
xwayland disable
bindsym Mod4+f fullscreen
bindsym Mod4+Shift+minus move scratchpad
CONF
    local sway_pid
    start_and_await sway_pid sway "$DESKTOP_LOG" 15 sway_sockets -- \
        env HOME="$WORK/home" WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        setpriv --reuid="$SWAY_ID" --regid="$SWAY_ID" --clear-groups sway -c "$WORK/sway.conf"
    export WAYLAND_DISPLAY=$SWAY_SOCKET SWAYSOCK
    SCREEN=$(await_nested_output) || fail "start: sway's window did not appear on Xvfb"
    focus_nested "$SCREEN"
}

# sway_sockets: true once sway has made its Wayland socket (SWAY_SOCKET) and its IPC socket.
sway_sockets() {
    SWAY_SOCKET=$(cd "$XDG_RUNTIME_DIR" && ls wayland-[0-9] 2>/dev/null | head -n 1)
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [ -n "$SWAY_SOCKET" ] && [ -n "$SWAYSOCK" ]
}

# sway_window <field>: a field of the program's node in sway's tree.
sway_window() {
    sway_ipc -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.quorvell.tintwell":
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = walk(child)
        if found:
            return found
node = walk(json.load(sys.stdin))
if node:
    value = node
    for key in sys.argv[1].split("."):
        value = value[key]
    print(value)
' "$1"
}

dt_window_facts() {
    local rect
    rect=$(sway_window window_rect)
    [ -n "$rect" ] && ok window "app id org.quorvell.tintwell in sway's tree, floating: $(sway_window type), content $(sway_window window_rect.width)x$(sway_window window_rect.height)" \
        || bad window "no node with app id org.quorvell.tintwell in sway's tree"
}

dt_request() {
    case $1 in
    "swaymsg fullscreen")
        [ "$2" = on ] && sway_ipc "$SWAY_MATCH fullscreen enable" >/dev/null \
            || sway_ipc "$SWAY_MATCH fullscreen disable" >/dev/null
        ;;
    "Super+F (fullscreen key)")
        activate
        key super+f
        ;;
    esac
}

# Waits until sway's tree shows the fullscreen state asked for (1 on, 0 off).
dt_settle() {
    local want=0 mode
    [ "$2" = on ] && want=1
    mode=$(poll_equal "$want" 30 sway_window fullscreen_mode)
    note maximise "$1: sway's fullscreen mode is now ${mode:-unknown}"
}

dt_close() { sway_ipc "$SWAY_MATCH kill" >/dev/null; }
# sway has no minimise: its scratchpad takes the window off the screen instead.
dt_minimise() { sway_ipc "$SWAY_MATCH move scratchpad" >/dev/null; }
# The minimise as xdotool's words, for a run that also makes the copy: sway's own key for the
# scratchpad, which takes the focused window, the one just clicked.
dt_minimise_words() { echo "key super+shift+minus"; }
