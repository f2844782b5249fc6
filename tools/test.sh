#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with warnings as errors and runs every test: unit and widget tests under
# Qt's offscreen platform, end-to-end tests of the real binary on a virtual X server.
#
#   bash tools/test.sh          # everything, then everything again under the sanitizers
#   bash tools/test.sh --fast   # the edit-build-test loop: formatting, one build, the unit tests
#
# A test that CTest reports as not run (skipped, "Not Run", disabled) fails the run: CTest counts
# a skip as passed, and a green run must mean that every test ran.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fast=false
case "${1:-}" in
"") ;;
--fast) fast=true ;;
*)
    sed -n '6,7s/^# \{0,3\}//p' "${BASH_SOURCE[0]}" >&2
    exit 2
    ;;
esac

source "$root/tools/setup.sh"

# What the build and the unit tests need; the full run adds the display, desktop and packaging
# tools its end-to-end tests drive.
UNIT_PACKAGES=(libgtest-dev libbenchmark-dev clang-format-14 libx11-dev ccache python3)
# The desktops the end-to-end scenario runs on (tests/e2e/desktops), and the tools it drives
# them with; breeze is the title bar KWin draws (kwin-wayland alone brings none that loads),
# fontconfig names the font its title is checked against, xwayland runs the X11 programs of
# mutter's session, and gnome-settings-daemon's gsd-xsettings publishes their density there.
DESKTOP_PACKAGES=(sway kwin-wayland breeze mutter xwayland gnome-settings-daemon openbox xfwm4
    xfce4-clipman wmctrl fontconfig)
# The screen reader the accessibility test listens to (tests/e2e/accessibility/orca_e2e.sh),
# and a speech server that writes down what it would say: no sound card is needed.
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng sox
    python3-speechd)

if $fast; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${UNIT_PACKAGES[@]}"
else
    ensure_packages "${BUILD_PACKAGES[@]}" "${UNIT_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" \
        xvfb xauth xdotool xclip x11-utils imagemagick strace valgrind \
        desktop-file-utils appstream dpkg-dev file lintian mandoc devscripts \
        weston wl-clipboard qt6-wayland \
        dbus-daemon at-spi2-core python3-pyatspi "${SCREEN_READER_PACKAGES[@]}"
fi

# Runs CTest with the given arguments and fails when it failed or when it names any test it did
# not run.
run_ctest() {
    local log status=0
    log=$(mktemp)
    ctest --no-tests=error "$@" 2>&1 | tee "$log" || status=$?
    local not_run
    not_run=$(sed -n '/^The following tests did not run:/,/^$/p' "$log" | grep -E '^\s+[0-9]+ - ' || true)
    rm -f "$log"
    if [ -n "$not_run" ]; then
        echo "FAIL: CTest did not run these tests:" >&2
        echo "$not_run" >&2
        [ "$status" -ne 0 ] || status=1
    fi
    return "$status"
}

echo "== format"
clang_format=$(command -v clang-format-14 || command -v clang-format)
(cd "$root" && git ls-files -- '*.cpp' '*.h' \
    | xargs -r "$clang_format" --dry-run -Werror)

# Every build of every lane compiles through ccache. Paths inside the clone reach it relative to
# the clone and the working folder is left out of its hash, so a fresh clone, or a build folder
# made afresh, takes from the cache what any clone on this machine compiled before. Qt's resource
# compiler writes each file's modification time into its output, and a fresh clone's files (and
# the pictures the build decodes) are all new: one fixed time instead keeps the resources, the
# decoded background's pixels among them, the same source to compile in every clone.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 QT_RCC_SOURCE_DATE_OVERRIDE=1
compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

build="$root/build-test"
echo "== build ($build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_WERROR=ON \
    "${compiler_cache[@]}" >/dev/null

if $fast; then
    # Only the programs of the unit tests and what they link (the unit_tests target).
    cmake --build "$build" -j "$(nproc)" --target unit_tests
    echo "== unit tests"
    run_ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -L unit
    exit 0
fi

cmake --build "$build" -j "$(nproc)"

echo "== tests"
display_work=$(make_workdir)
trap 'end_session "$display_work"' EXIT
start_virtual_display "$display_work"
run_ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The same tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer (see
# docs/reliability.md). Every finding ends its program; reports go to files, so one from a
# program that an end-to-end script started is not lost in that script's log, and any report
# fails the run. Left out: packaging (checks the install, not the code), reliability (memory
# growth and system-call traces measure the sanitizers themselves; LeakSanitizer cannot run
# under strace), desktops (the desktop matrix checks how each desktop treats the window; the
# program's own paths it runs are the e2e tests' ones, and a second pass would double its time)
# and performance (an instrumented program's instruction count says nothing of the program's,
# and valgrind cannot run one).
sanitize_build="$root/build-sanitize"
echo "== sanitizers ($sanitize_build)"
(
    reports="$sanitize_build/sanitizer-reports"
    rm -rf "$reports"
    mkdir -p "$reports"
    asan="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1"
    asan+=":check_initialization_order=1:strict_init_order=1"
    export ASAN_OPTIONS="$asan:log_path=$reports/asan"
    export LSAN_OPTIONS="suppressions=$root/tools/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
    # Test discovery runs the test programs during the build, so the options are set first.
    # -O1 as the sanitizers' authors advise: quicker to build than -O2, with usable stacks.
    cmake -S "$root" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DTINTWELL_WERROR=ON \
        -DTINTWELL_SANITIZE=ON "${compiler_cache[@]}" >/dev/null
    cmake --build "$sanitize_build" -j "$(nproc)"
    status=0
    run_ctest --test-dir "$sanitize_build" --output-on-failure -j "$(nproc)" \
        --label-exclude 'packaging|reliability|desktops|performance' || status=$?
    if compgen -G "$reports/*" >/dev/null; then
        cat "$reports"/* >&2
        echo "sanitizer reports: $(ls "$reports" | wc -l), see above" >&2
        exit 1
    fi
    exit "$status"
)
