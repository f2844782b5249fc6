#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the reference pictures of the window (tests/ui/reference/*.png) after an intended change
# of its look: builds the picture tests and runs them once in making mode, at densities 1 and 2,
# under the same offscreen platform, style and fonts as the tests. Look at every picture before
# committing it (zoomed in), and commit the new pictures with the change that made them, so the
# commit shows old and new.
#
#   bash tools/reference_pictures.sh [build folder]     # default: build-test
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-test}

if [[ ${CI:-} == true ]]; then
    echo "reference_pictures.sh: CI compares with the pictures; it never makes them" >&2
    exit 1
fi
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_WERROR=ON >/dev/null
fi
cmake --build "$build" -j 2 --target ui_picture_tests
TINTWELL_MAKE_REFERENCE_PICTURES=1 ctest --test-dir "$build" -R '^States/WindowPicture\.' \
    --output-on-failure -j 2
# The same tests again, now comparing: a picture that does not come out the same twice is no
# oracle.
ctest --test-dir "$build" -L pictures --output-on-failure -j 2
git -C "$root" status --short -- tests/ui/reference
