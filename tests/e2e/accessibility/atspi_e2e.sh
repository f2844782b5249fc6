#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program as a screen reader meets it, over AT-SPI from another process. Runs
# atspi_check.py in a private D-Bus session whose accessibility bus and registry start on demand
# and end with it, with a runtime folder of its own, so nothing leaks into or from a desktop.
# Usage: atspi_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The system's interpreter, which has pyatspi; another python may come first on PATH.
python=/usr/bin/python3

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: no DISPLAY"
    exit 77
fi
for tool in dbus-run-session xclip xdotool "$python"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# A desktop's own accessibility bus must not be used.
unset AT_SPI_BUS_ADDRESS
XDG_RUNTIME_DIR=$runtime timeout -k 5 60 \
    dbus-run-session -- "$python" "$here/atspi_check.py" "$app"
