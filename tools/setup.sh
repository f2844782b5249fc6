# SPDX-License-Identifier: MIT
# Shared by run.sh and test.sh: installs missing Debian packages, as root or through sudo.

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Packages needed to build the program and to run it natively on X11 and on Wayland.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-liberation qt6-wayland)

# A private runtime folder for programs started here, where the session provides none (as root
# in CI); Qt and Wayland clients expect one, owned by the user and closed to others.
ensure_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        chmod 700 "$XDG_RUNTIME_DIR"
        export XDG_RUNTIME_DIR
    fi
}

# Starts Xvfb on a free display and exports DISPLAY; the server stops when the shell exits.
start_virtual_display() {
    ensure_runtime_dir
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null' EXIT
    local tries=0
    until [ -s "$fd_file" ]; do
        kill -0 "$XVFB_PID" 2>/dev/null || { echo "Xvfb failed to start" >&2; return 1; }
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "Xvfb did not report a display" >&2; return 1; }
        sleep 0.1
    done
    DISPLAY=":$(tr -d '\n' <"$fd_file")"
    export DISPLAY
    rm -f "$fd_file"
}
