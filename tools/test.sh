#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with warnings as errors and runs every test: unit and widget tests under
# Qt's offscreen platform, end-to-end tests of the real binary on a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/setup.sh"

ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libbenchmark-dev clang-format-14 \
    xvfb xauth xdotool xclip x11-utils imagemagick libx11-dev strace \
    desktop-file-utils appstream dpkg-dev file \
    weston wl-clipboard qt6-wayland \
    dbus-daemon at-spi2-core python3-pyatspi

echo "== format"
clang_format=$(command -v clang-format-14 || command -v clang-format)
(cd "$root" && git ls-files -- '*.cpp' '*.h' \
    | xargs -r "$clang_format" --dry-run -Werror)

build="$root/build-test"
echo "== build ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

echo "== tests"
start_virtual_display
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
