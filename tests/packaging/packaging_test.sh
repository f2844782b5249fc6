#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built program into a scratch root and packs it as a .deb, then checks what a desktop
# and a software centre would see: the validators' verdicts on the desktop entry and the AppStream
# metainfo, every file where the desktop entry points, the package's dependencies, the binary's
# hardening and library search path, and that the binary unpacked from the package starts and
# ends cleanly.
# Usage: packaging_test.sh <build dir> <source dir> [close_window helper]
set -euo pipefail
export LC_ALL=C.UTF-8

build=$1
source_dir=$2
close_window=${3:-}

tools=(cmake cpack desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps file lintian mandoc nm
    hardening-check readelf)
# On a display the packaged binary is also run as a desktop runs it, and closed politely.
on_display=false
if [ -n "${DISPLAY:-}" ] && [ -n "$close_window" ]; then
    on_display=true
    tools+=(xdotool xprop)
fi
source "$source_dir/tools/session.sh"
require_tools "${tools[@]}"

scratch=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# The app id names the desktop entry, the metainfo and the icon, and the program hands it to Qt
# as its desktop file name (the Wayland app id); both must agree or the shell shows a stray icon.
app_id=$(sed -n 's/.*setDesktopFileName(QStringLiteral("\([^"]*\)")).*/\1/p' \
    "$source_dir/src/ui/app/main.cpp")
[ -n "$app_id" ] || fail "no setDesktopFileName(QStringLiteral(\"...\")) in src/ui/app/main.cpp"
echo "app id: $app_id"

# Runs an AppStream validation and fails on any issue it lists, pedantic ones included.
appstream_clean() {
    local output status=0
    output=$(appstreamcli "$@" 2>&1) || status=$?
    local line
    while IFS= read -r line; do echo "  | $line"; done <<<"$output"
    if [ "$status" -ne 0 ] || grep -Eq '^ *[EWIP]: ' <<<"$output"; then
        fail "appstreamcli $* reported issues (status $status)"
    fi
}

# The field of the [Desktop Entry] group, as a desktop reads it.
desktop_key() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1" | head -n 1
}

# Checks that a tree under <root> holds what the desktop entry and the metainfo promise.
check_tree() {
    local root=$1 share=$1/usr/share
    local desktop=$share/applications/$app_id.desktop
    local metainfo=$share/metainfo/$app_id.metainfo.xml
    [ -f "$desktop" ] || fail "no desktop entry at ${desktop#"$root"}"
    [ -f "$metainfo" ] || fail "no metainfo at ${metainfo#"$root"}"

    local exec icon
    exec=$(desktop_key "$desktop" Exec)
    [ -x "$root/usr/bin/${exec%% *}" ] || fail "Exec=$exec but no /usr/bin/${exec%% *}"
    [ -f "$share/doc/tintwell/copyright" ] || fail "no licence at /usr/share/doc/tintwell/copyright"
    icon=$(desktop_key "$desktop" Icon)
    [ "$icon" = "$app_id" ] || fail "Icon=$icon is not the app id $app_id"

    local size description
    for size in 32 48 64 128 256; do
        description=$(file -b "$share/icons/hicolor/${size}x${size}/apps/$icon.png" 2>&1)
        [[ $description == "PNG image data, $size x $size,"* ]] \
            || fail "hicolor/${size}x${size}/apps/$icon.png: $description"
    done
    description=$(file -b "$share/icons/hicolor/scalable/apps/$icon.svg" 2>&1)
    [[ $description == "SVG Scalable Vector Graphics image"* ]] \
        || fail "hicolor/scalable/apps/$icon.svg: $description"
}

echo "== install into a scratch root"
stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
(cd "$stage" && find . -type f | sort) | sed 's/^/  /'
check_tree "$stage"
echo "ok: binary, desktop entry, metainfo and icons in place"

echo "== no test machinery in the program"
# The substitutes, their journal, the failure plan and the Qt failure seam are test support.
machinery=$(nm -C "$stage/usr/bin/tintwell" 2>/dev/null \
    | grep -E 'FailurePlan|Journal|Substitute|failureSeam|qtFailures|testing_support' || true)
[ -z "$machinery" ] || fail "the installed program holds test machinery: $machinery"
echo "ok: none of their symbols in the installed binary"

echo "== hardening and search path"
# What a careful distribution builds with (cmake/Hardening.cmake): hardening-check finds a
# position-independent executable with the stack protector, checked libc calls, relocations
# read-only and bound at start, stack clash and control-flow protection; any "no" fails it.
hardened() {
    local output status=0 line
    output=$(hardening-check "$1" 2>&1) || status=$?
    while IFS= read -r line; do echo "  | $line"; done <<<"$output"
    [ "$status" -eq 0 ] || fail "hardening-check: protection missing in ${1#"$scratch"}"
}
hardened "$stage/usr/bin/tintwell"
# hardening-check sees stack clash protection only in a function whose frame is larger than a
# page, where the compiler puts its probing loop; the program has none and gets "unknown". A build
# with debug information records each compile unit's options: every one must name the flag.
# grep without -q reads all of readelf's output: one that left at the first match would end
# readelf with SIGPIPE, and under pipefail the check below would be skipped.
if readelf -S "$stage/usr/bin/tintwell" | grep '\.debug_info' >/dev/null; then
    producers=$(readelf --debug-dump=info "$stage/usr/bin/tintwell" | grep 'DW_AT_producer')
    [ -n "$producers" ] || fail "no compile unit recorded in the debug information"
    unprotected=$(grep -v -e '-fstack-clash-protection' <<<"$producers" || true)
    [ -z "$unprotected" ] || fail "compiled without -fstack-clash-protection: $unprotected"
    echo "ok: all $(wc -l <<<"$producers") compile units built with -fstack-clash-protection"
else
    echo "not checked: which compile units have -fstack-clash-protection (no debug information)"
fi
# The program in /usr/bin links the system's Qt; a RUNPATH would only make the loader search
# folders beside it first.
search_path=$(readelf -d "$stage/usr/bin/tintwell" | grep -E '\((RUNPATH|RPATH)\)' || true)
[ -z "$search_path" ] || fail "the installed program carries a library search path: $search_path"
echo "ok: hardened, no RUNPATH or RPATH"

echo "== desktop-file-validate"
desktop_file=$stage/usr/share/applications/$app_id.desktop
validation=$(desktop-file-validate "$desktop_file" 2>&1) \
    || fail "desktop-file-validate failed: $validation"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
echo "ok: no findings"

echo "== appstreamcli validate --no-net --pedantic"
appstream_clean validate --no-net --pedantic "$stage/usr/share/metainfo/$app_id.metainfo.xml"
echo "== appstreamcli validate-tree --no-net --pedantic"
appstream_clean validate-tree --no-net --pedantic "$stage"

echo "== cpack"
# Plain cpack first builds the whole tree, which must not happen while other tests run its
# binaries; packing from the packaging folder, which holds every install rule, builds nothing.
# The comparison with the installed tree below catches an install rule kept anywhere else.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" \
    -D "CPACK_INSTALL_CMAKE_PROJECTS=$build/packaging;tintwell;ALL;/" >/dev/null \
    || fail "cpack failed"
debs=("$scratch"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one .deb, found: ${debs[*]}"
fi
deb=${debs[0]}
field() { dpkg-deb -f "$deb" "$1"; }
echo "  $(basename "$deb")"
echo "  Depends: $(field Depends)"
echo "  Recommends: $(field Recommends)"
expected_name="$(field Package)_$(field Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected_name" ] || fail "file name is not $expected_name"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"

# Package names of a relationship field, without versions or alternatives.
names() { tr ',|' '\n' | sed 's/(.*//; s/[[:space:]]//g' | grep -v '^$'; }
depends=$(field Depends | names)
for package in libqt6widgets6 fonts-liberation; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package"
done
field Recommends | names | grep -qx qt6-wayland || fail "Recommends lacks qt6-wayland"
echo "ok: Depends has libqt6widgets6 and fonts-liberation, Recommends has qt6-wayland"

echo "== lintian"
# Debian's own checks of a binary package, failing on any error or warning. Without the user's
# settings (--no-cfg) and with Debian's profile rather than the vendor's, every machine checks
# the same way. As root (a container, CI) lintian stops unless told that is intended; it only
# unpacks the package into a temporary folder.
lintian_status=0
lintian_output=$(lintian --no-cfg --profile debian --allow-root --fail-on error,warning \
    "$deb" 2>&1) || lintian_status=$?
while IFS= read -r line; do [ -z "$line" ] || echo "  | $line"; done <<<"$lintian_output"
[ "$lintian_status" -eq 0 ] || fail "lintian reported errors or warnings (status $lintian_status)"
echo "ok: no errors or warnings"

echo "== manual page"
# Named as installed, without the .gz: mandoc checks the section against the file name's
# suffix, and would read one from a random scratch folder's name otherwise.
mkdir -p "$scratch/man"
manual_page=$scratch/man/tintwell.1
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/tintwell.1.gz >"$manual_page.gz" \
    || fail "no manual page at /usr/share/man/man1/tintwell.1.gz"
gzip -dc "$manual_page.gz" >"$manual_page"
# mandoc's style level also reports what is legal roff but renders badly on some viewers.
mandoc -Tlint -Wstyle "$manual_page" || fail "mandoc -Tlint reported the findings above"
grep -q '^tintwell \\- ' "$manual_page" || fail "the NAME line is not 'tintwell \\- ...'"
echo "ok: clean under mandoc -Tlint, named tintwell"

echo "== unpacked package"
root=$scratch/root
dpkg-deb -x "$deb" "$root"
check_tree "$root"
diff <(cd "$stage" && find . -type f | sort) <(cd "$root" && find . -type f | sort) \
    || fail "the package's files differ from the installed ones"
binary=$root/usr/bin/tintwell
[[ $(file -b "$binary") == ELF*", stripped" ]] || fail "binary: $(file -b "$binary")"
hardened "$binary"
echo "ok: same files as the install, binary stripped and still hardened"

# Waits for the program to end and sets status to its exit status.
reap() {
    status=0
    wait "$pid" || status=$?
    pid=
}

# Fails if the program reported a failure (its reports start with "tintwell:").
no_reports() {
    if grep -q '^tintwell:' "$1"; then
        fail "the program reported failures: $(cat "$1")"
    fi
}

# Without a display, nothing can close the window: the program must still be running when it is
# told to stop, and then end by that signal rather than by a crash or an early exit.
echo "== start without a display (offscreen)"
log=$scratch/offscreen.log
QT_QPA_PLATFORM=offscreen "$binary" >"$log" 2>&1 &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || {
    reap
    fail "ended by itself with status $status: $(cat "$log")"
}
kill -TERM "$pid"
reap
[ "$status" -eq $((128 + 15)) ] || fail "status $status after SIGTERM: $(cat "$log")"
no_reports "$log"
echo "ok: running until SIGTERM"

echo "== start on the X display, close the window"
if ! $on_display; then
    echo "not run: needs DISPLAY and the close_window helper"
    exit 0
fi
log=$scratch/x11.log
QT_QPA_PLATFORM=xcb "$binary" >"$log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) \
    || fail "no window appeared: $(cat "$log")"

# A desktop matches a window to its launcher by the class part of WM_CLASS (the second string)
# against StartupWMClass; Qt takes that part from the application name.
wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(desktop_key "$root/usr/share/applications/$app_id.desktop" StartupWMClass)
echo "  $wm_class"
[[ $wm_class == *", \"$startup_class\"" ]] \
    || fail "the class in $wm_class is not StartupWMClass=$startup_class"

"$close_window" "$window"
timeout 30 tail --pid="$pid" -s 0.1 -f /dev/null || fail "still running after its window was closed"
reap
[ "$status" -eq 0 ] || fail "status $status after the window was closed: $(cat "$log")"
no_reports "$log"
echo "ok: WM_CLASS matches the desktop entry, closed with status 0"
