#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The install build compiles only what it installs. Configures the build that the README's install
# commands make (tests off, nothing else asked for) in a scratch folder and reads CMake's list of
# its targets: every target must come from the program's own folders (src/), its build step
# (tools/icon_pixels) or its install files (packaging/), and the program must be among them. A
# benchmark or test target there would be compiled by `cmake --build` for nothing.
# Usage: install_build_test.sh <source dir>
set -euo pipefail

source_dir=$1
source "$source_dir/tools/session.sh"
require_tools cmake

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# CMake's file API: asked for before configuring, it writes one file per target with the folder
# that defines it.
mkdir -p "$scratch/.cmake/api/v1/query"
touch "$scratch/.cmake/api/v1/query/codemodel-v2"
cmake -S "$source_dir" -B "$scratch" -DCMAKE_BUILD_TYPE=Release -DTINTWELL_BUILD_TESTS=OFF \
    >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log" >&2
    fail "the install build does not configure"
}

reply=$scratch/.cmake/api/v1/reply
built=()
strays=()
for target in "$reply"/target-*.json; do
    name=$(sed -n 's/^\t"name" : "\(.*\)",$/\1/p' "$target")
    folder=$(sed -n '/^\t"paths" :/,/}/s/.*"source" : "\(.*\)".*/\1/p' "$target")
    [ -n "$name" ] && [ -n "$folder" ] || fail "cannot read the name and folder of $target"
    built+=("$name")
    case $folder in
    src | src/* | tools/icon_pixels | packaging) ;;
    *) strays+=("$name ($folder)") ;;
    esac
done
echo "targets: ${built[*]}"
[ ${#built[@]} -gt 0 ] || fail "CMake listed no targets"
[[ " ${built[*]} " == *" tintwell "* ]] || fail "the install build does not build the program"
[ ${#strays[@]} -eq 0 ] || fail "the install build also builds: ${strays[*]}"
echo "ok: the install build compiles the program, its libraries and its build step only"
