#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A copy label pressed by a screen reader, on Wayland. The press action brings no input with it,
# and a compositor may then refuse the copy without telling the program, so the program must not
# say "Copied": its news says "Offered <text> to the clipboard". Weston runs nested on the X
# server; the program and a screen reader's side (offer_check.py, over AT-SPI) share a private
# D-Bus session.
# Usage: offer_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
source "$here/../../../tools/session.sh"
source "$here/weston.sh"

start_weston kiosk-shell.so
# A desktop's own accessibility bus must not be used.
unset AT_SPI_BUS_ADDRESS
timeout -k 5 60 dbus-run-session -- "$python" "$here/offer_check.py" "$app"
