# SPDX-License-Identifier: MIT
# Openbox on Xvfb with its default configuration: a double click on the title bar toggles
# maximise, Alt+F4 closes.
source "$here/x11_wm.sh"
DT_TOOLS=(openbox wmctrl xclip)
DT_WAYS=("wmctrl maximise" "wmctrl fullscreen" "title-bar double click")

dt_start() { x11_start_wm openbox --sm-disable; }
dt_request() { x11_request "$@"; }
