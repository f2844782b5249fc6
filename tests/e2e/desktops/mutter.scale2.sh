# SPDX-License-Identifier: MIT
# mutter as mutter.sh runs it, its one monitor at scale 2 (200 %), as GNOME sets a monitor of high
# density: the settings daemon publishes Xft.dpi 192, and the window, on the X11 route, is 560 x 340
# device pixels, drawn by the program itself at that size and shown one to one with mutter's own
# title bar drawn at scale 2.
DT_SCALE=2
DT_CLIENT_SIZE=560x340
source "$here/mutter.sh"
DT_TITLE_PICTURE=$here/mutter-title@2x.png
