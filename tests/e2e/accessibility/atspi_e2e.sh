#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a screen reader meets it, over AT-SPI from another process. Runs
# atspi_check.py on an X server of the test's own, in a private D-Bus session whose
# accessibility bus and registry start on demand and end with it, with a runtime folder of its
# own, so nothing leaks into or from a desktop.
# Usage: atspi_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../../tools/session.sh"
# The system's interpreter, which has pyatspi; another python may come first on PATH.
python=/usr/bin/python3

require_tools dbus-run-session xclip xdotool "$python"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

load_layout "$app"
# Where the real click on the RGB copy label lands, in window coordinates, from the layout, and
# which controls a screen reader presses, from the event rows.
export RGB_LABEL_CENTRE="$(centre rgbTEXT)"
export PRESSED
WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK"
# A desktop's own accessibility bus must not be used.
unset AT_SPI_BUS_ADDRESS
timeout -k 5 60 dbus-run-session -- "$python" "$here/atspi_check.py" "$app"
