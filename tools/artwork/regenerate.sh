#!/usr/bin/env bash
# SPDX-License-Identifier: CC0-1.0
#
# Builds the artwork generator in a throw-away folder and rewrites the files in
# assets/ (two levels up from this script). The output is deterministic, so a
# rerun on an unchanged generator leaves the images byte-for-byte identical.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$(cd "$here/../.." && pwd)/assets"

build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel >/dev/null

mkdir -p "$assets"
"$build/make_artwork" "$assets"
