#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A copy label pressed by a screen reader, on Wayland. The press action brings no input with it,
# and a compositor may then refuse the copy without telling the program, so the program must not
# say it copied the text: its news says it offered it (offeredNews). Weston runs nested on the
# test's own X server; the program and a screen reader's side (offer_check.py, over AT-SPI)
# share a private D-Bus session.
# Usage: offer_e2e.sh <tintwell binary>
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../../tools/session.sh"
source "$here/weston_harness.sh"
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
require_tools dbus-run-session
weston_harness_start "$1"

start_weston_shell kiosk-shell.so
# A desktop's own accessibility bus must not be used.
unset AT_SPI_BUS_ADDRESS
timeout -k 5 60 dbus-run-session -- "$python" "$here/offer_check.py" "$app"
