#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a GNOME user with fractional scaling gets, on each route the program can take: mutter as
# the desktop scenario runs it (mutter.sh, with GNOME's settings daemon), its monitor at a
# fractional scale with mutter's scale-monitor-framebuffer, as GNOME's display settings turn it
# on. The program is started once as a GNOME session starts it (the X11 route through Xwayland)
# and once on Wayland (QT_QPA_PLATFORM=wayland), and for each the table gives what the window
# system says: the density the daemon published, the size and scale the program draws at, the
# monitor's scale mutter told it, the title bar, and from these the size mutter shows it at in
# the monitor's pixels and whether its pixels reach the monitor one to one. A measurement, not a
# test: it prints the table and fails only when it cannot run.
#
# Usage: fractional.sh <tintwell binary> [scale, 1.5 unless given]
set -uo pipefail

app=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ok() { echo "ok: $1: $2"; }
bad() { echo "FAIL: $1: $2"; }
note() { echo "note: $1: $2"; }
source "$here/../../../tools/session.sh"
load_layout "$app"
desktop_socket() { [ -S "$XDG_RUNTIME_DIR/tintwell-dt" ]; }
DT_SCALE=${2:-1.5}
source "$here/mutter.sh"
require_tools xprop xwininfo "${DT_TOOLS[@]}"

WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK"
DESKTOP_LOG=$WORK/desktop.log
dt_start >/dev/null
dpi=$(xft_dpi "$APP_DISPLAY" "$APP_XAUTHORITY")

# measure <route> <env...>: starts the program with that environment, waits for its window and
# prints the table's row.
measure() {
    local route=$1 pid log=$WORK/$1.log win size drawn ratio shown sharp title
    shift
    start_program pid "$log" env -u QT_QPA_PLATFORM "${DT_APP_ENV[@]}" WAYLAND_DEBUG=1 "$@" "$app"
    if [ "$route" = x11 ]; then
        win=$(DISPLAY=$APP_DISPLAY XAUTHORITY=$APP_XAUTHORITY await_window_titled "$WINDOW_TITLE" 300 "$pid") \
            || fail "$route: no window"
        # On Xwayland a program's pixels are the X screen's; with the framebuffer scaled, mutter
        # shows the X screen at the monitor's scale.
        size=$(DISPLAY=$APP_DISPLAY XAUTHORITY=$APP_XAUTHORITY xwininfo -id "$win" \
            | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        drawn=$size
        ratio="Xft.dpi $dpi"
        title="mutter's ($(DISPLAY=$APP_DISPLAY XAUTHORITY=$APP_XAUTHORITY xprop -id "$win" \
            _NET_FRAME_EXTENTS | sed -n 's/.* = //p'))"
        shown=$(awk -v s="$DT_SCALE" -v z="$size" 'BEGIN { split(z, p, "x"); printf "%dx%d", p[1] * s + 0.5, p[2] * s + 0.5 }')
    else
        await_success 300 grep -q -- '-> wl_surface@[0-9]*\.attach(wl_buffer@' "$log" || fail "$route: no picture"
        # The main window's last picture and the buffer scale it set; the output scale mutter
        # announced. Qt's own frame adds 6 x 33 logical pixels.
        drawn=$(awk "$WAYLAND_MAIN_WINDOW_AWK"'
            /-> wl_shm_pool@[0-9]+\.create_buffer\(/ {
                match($0, /wl_buffer@[0-9]+, [0-9]+, [0-9]+, [0-9]+/)
                split(substr($0, RSTART, RLENGTH), b, ", "); size_of[b[1]] = b[3] "x" b[4]
            }
            main_surface != "" && index($0, "-> " main_surface ".attach(wl_buffer@") {
                match($0, /wl_buffer@[0-9]+/); last = size_of[substr($0, RSTART, RLENGTH)]
            }
            main_surface != "" && index($0, "-> " main_surface ".set_buffer_scale(") {
                match($0, /set_buffer_scale\([0-9]+/); scale = substr($0, RSTART + 17, RLENGTH - 17)
            }
            END { print last, (scale == "" ? 1 : scale) }' "$log")
        ratio="output scale $(grep -o 'wl_output@[0-9]*\.scale([0-9]*)' "$log" | tail -n 1 | sed 's/.*(\(.*\))/\1/'), buffer scale ${drawn#* }"
        size=${drawn% *}
        shown=$(awk -v s="$DT_SCALE" -v z="$size" -v b="${drawn#* }" 'BEGIN { split(z, p, "x"); printf "%dx%d", p[1] / b * s + 0.5, p[2] / b * s + 0.5 }')
        drawn=$size
        grep -Eq 'zxdg_toplevel_decoration_v1@[0-9]+\.configure\(2\)' "$log" && title="mutter's" || title="Qt's own (with its frame)"
    fi
    [ "$drawn" = "$shown" ] && sharp="yes" || sharp="no, scaled by mutter from $drawn"
    echo "| $route | $ratio | $drawn | $shown | $sharp | $title |"
    kill "$pid"
    wait "$pid" 2>/dev/null
}

echo "mutter $(mutter --version | head -n 1 | awk '{ print $2 }'), monitor 1024x768 at scale $DT_SCALE (scale-monitor-framebuffer)"
echo
echo "| route | density the program reads | program draws (px) | mutter shows (monitor px) | one to one | title bar |"
echo "| --- | --- | --- | --- | --- | --- |"
measure x11
measure wayland QT_QPA_PLATFORM=wayland
