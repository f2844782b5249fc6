# SPDX-License-Identifier: MIT
# Qt's own title bar on Wayland (qt6-wayland's default decoration), in client-area coordinates:
# a 30 px bar above the client area with minimise, maximise and close at its right end, whose
# places follow from the client area's width.
QT_TITLE_Y=-16
QT_MINIMISE_X=$((CLIENT_W - 60))
QT_MAXIMISE_X=$((CLIENT_W - 37))
QT_CLOSE_X=$((CLIENT_W - 14))
qt_maximise_button() { click_at "$QT_MAXIMISE_X" "$QT_TITLE_Y"; }
qt_close_button() { click_at "$QT_CLOSE_X" "$QT_TITLE_Y"; }
qt_title_double_click() {
    at $((CLIENT_W / 2 - 20)) "$QT_TITLE_Y"
    xdotool click --repeat 2 --delay 80 1
}
qt_minimise_button() { click_at "$QT_MINIMISE_X" "$QT_TITLE_Y"; }
