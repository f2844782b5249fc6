# SPDX-License-Identifier: MIT
# mutter 43 (GNOME's window manager) nested on Xvfb as a Wayland compositor with its Xwayland,
# software rendering, on a private session bus. Without GNOME Shell it offers no window menu.
# The program is started as a GNOME Wayland session starts programs: XDG_CURRENT_DESKTOP=GNOME,
# XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY and DISPLAY (mutter's Xwayland, with the
# authorisation mutter made for it) and no QT_QPA_PLATFORM, so the platform is the program's
# and Qt's choice. On Wayland mutter gives no server-side decoration and Qt draws its own title
# bar; an X11 window gets mutter's own. Its default keys: Super+Up maximises, Alt+F10 toggles
# maximise, Super+H minimises, Alt+F4 closes.
#
# As in a GNOME session, GNOME's settings daemon for X programs (gsd-xsettings) runs beside it: it
# reads the monitor's scale from mutter over the session bus and publishes, on Xwayland, Xft.dpi
# (96 per unit of scale) in the X resources and the XSETTINGS, from which Qt's X11 platform takes
# its device pixel ratio. The monitor's scale is DT_SCALE (1 unless a desktop file sets it); a
# fractional one (such as 1.5) turns on mutter's scale-monitor-framebuffer, as GNOME's settings do
# for fractional scaling, through a settings file of the run's own.
DT_KIND=wayland
DT_TOOLS=(mutter Xwayland dbus-daemon xev wmctrl)
GSD_XSETTINGS=/usr/libexec/gsd-xsettings
DT_CLOSE_HOW="Alt+F4"
# What a user of GNOME must see: the whole title, no maximise, no frame larger than the window.
DT_TITLE_PICTURE=$here/mutter-title.png
DT_MINIMISE_KEY=super+h
# The clipboard after the close, read as a user would paste it a moment and a while later.
DT_CLIPBOARD_LOOKS="0 1 6"
source "$here/qt_titlebar.sh"

# xft_dpi <display> <authorisation>: the Xft.dpi in the X resources on mutter's Xwayland.
xft_dpi() {
    DISPLAY=$1 XAUTHORITY=$2 xprop -root RESOURCE_MANAGER 2>/dev/null \
        | sed -n 's/.*Xft\.dpi:\\t\([0-9]*\)\\n.*/\1/p'
}
# xft_dpi_published <display> <authorisation> [dpi]: the daemon has published Xft.dpi (that one).
xft_dpi_published() {
    local dpi
    dpi=$(xft_dpi "$1" "$2")
    [ -n "$dpi" ] && { [ -z "${3:-}" ] || [ "$dpi" = "$3" ]; }
}
# A whole scale: its density, 96 a unit.
whole_scale() { [[ ${DT_SCALE:-1} =~ ^[1-9]$ ]]; }

dt_start() {
    [ -x "$GSD_XSETTINGS" ] || skip "gsd-xsettings (gnome-settings-daemon) is not installed"
    start_session_bus "$WORK"
    local mutter_pid settings_pid settings=() dpi=
    if ! whole_scale; then
        mkdir -p "$WORK/config/glib-2.0/settings"
        printf '[org/gnome/mutter]\nexperimental-features=%s\n' "['scale-monitor-framebuffer']" \
            >"$WORK/config/glib-2.0/settings/keyfile"
        settings=(GSETTINGS_BACKEND=keyfile "XDG_CONFIG_HOME=$WORK/config")
    fi
    start_and_await mutter_pid mutter "$DESKTOP_LOG" 20 desktop_socket -- \
        env "${settings[@]}" LIBGL_ALWAYS_SOFTWARE=1 MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
        MUTTER_DEBUG_DUMMY_MONITOR_SCALES="${DT_SCALE:-1}" \
        mutter --nested --wayland --wayland-display tintwell-dt
    export WAYLAND_DISPLAY=tintwell-dt
    local x_display auth
    x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$DESKTOP_LOG" | head -n 1)
    auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    [ -n "$x_display" ] && [ -n "$auth" ] || fail "start: mutter started no Xwayland"
    APP_DISPLAY=$x_display
    APP_XAUTHORITY=$auth
    # The daemon's settings are its defaults (no dconf here); it finds no session manager to
    # register with, and says so, which changes nothing it publishes. The program starts once the
    # density is published (at a whole scale, that scale's): Qt reads it when it connects.
    whole_scale && dpi=$((96 * ${DT_SCALE:-1}))
    start_and_await settings_pid gsd-xsettings "$WORK/gsd-xsettings.log" 20 \
        xft_dpi_published "$x_display" "$auth" "$dpi" -- \
        env GSETTINGS_BACKEND=memory DISPLAY="$x_display" XAUTHORITY="$auth" \
        WAYLAND_DISPLAY=tintwell-dt "$GSD_XSETTINGS"
    echo "ok: start: gsd-xsettings publishes Xft.dpi $(xft_dpi "$x_display" "$auth") on $x_display"
    DT_APP_ENV=(XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=tintwell-dt
        "DISPLAY=$x_display" "XAUTHORITY=$auth")
    SCREEN=$(await_nested_output) || skip "mutter's window did not appear on Xvfb"
    focus_nested "$SCREEN"
}

# The ways to ask for maximise and full screen, for the platform the program took: on Wayland
# Qt's title bar has a maximise button; on X11 a program may also ask through EWMH.
dt_ways() {
    if [ "$APP_KIND" = wayland ]; then
        printf '%s\n' "title-bar maximise button" "title-bar double click" "Super+Up (maximise key)"
    else
        printf '%s\n' "title-bar double click" "Super+Up (maximise key)" "Alt+F10 (maximise key)" \
            "wmctrl maximise" "wmctrl fullscreen"
    fi
}

# mutter's title bar on X11: its middle, from the frame mutter reports.
mutter_title_double_click() {
    local top
    top=$(on_app xprop -id "$WIN" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, [0-9]*, \([0-9]*\),.*/\1/p')
    at $((CLIENT_W / 2)) $((-${top:-30} / (2 * SCALE)))
    xdotool click --repeat 2 --delay 80 1
}

dt_request() {
    case $1 in
    "title-bar maximise button") qt_maximise_button ;;
    "title-bar double click")
        [ "$APP_KIND" = wayland ] && qt_title_double_click || mutter_title_double_click
        ;;
    "Super+Up (maximise key)")
        activate
        [ "$2" = on ] && key super+Up || key super+Down
        ;;
    "Alt+F10 (maximise key)")
        activate
        key alt+F10
        ;;
    "wmctrl maximise")
        [ "$2" = on ] && on_app wmctrl -i -r "$WIN" -b add,maximized_vert,maximized_horz \
            || on_app wmctrl -i -r "$WIN" -b remove,maximized_vert,maximized_horz
        ;;
    "wmctrl fullscreen")
        [ "$2" = on ] && on_app wmctrl -i -r "$WIN" -b add,fullscreen \
            || on_app wmctrl -i -r "$WIN" -b remove,fullscreen
        ;;
    esac
}

# Waits for mutter's answer: a configure in the protocol log (Wayland), or a change of the
# window's state (X11, up to two seconds: mutter refuses what the window does not allow, and
# then nothing changes).
dt_settle() {
    if [ "$APP_KIND" = wayland ]; then
        await_configure "$@"
        return
    fi
    local before=${LAST_STATE-} state
    for _ in $(seq 20); do
        state=$(on_app xprop -id "$WIN" _NET_WM_STATE 2>/dev/null | sed -n 's/.* = //p')
        [ "$state" != "$before" ] && break
        sleep 0.1
    done
    LAST_STATE=$state
    note maximise "$1 ($2): _NET_WM_STATE is now '${LAST_STATE:-none}'"
}

dt_close() {
    activate
    key alt+F4
}
dt_minimise() { qt_minimise_button; }
# The minimise as xdotool's words, for a run that also makes the copy.
dt_minimise_words() { click_words "$QT_MINIMISE_X" "$QT_TITLE_Y"; }
