# SPDX-License-Identifier: MIT
# Shared by run.sh, test.sh and reliability.sh: installs missing Debian packages, as root or
# through sudo, and brings in the scripts' shell library (session.sh).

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

# Starting a display and driving the program on it.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
