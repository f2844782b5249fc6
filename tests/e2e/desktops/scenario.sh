#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One end-to-end scenario of the built program on one desktop, with real input through that
# desktop: the window and its decoration, keys and the wheel on a bar, the copy labels,
# maximise and fullscreen asked for every way the desktop offers, and closing as the desktop
# closes a window. What differs per desktop (how to start it, how to ask it for maximise,
# fullscreen and close) is in <desktop>.sh beside this file.
#
# Every check prints "ok: <step>: ..." or "FAIL: <step>: ..." and the run goes on, so one run
# shows every step; "note: <step>: ..." records what a desktop does where either way is right
# (the decoration, whether a copied text outlives the program). report.sh turns these lines
# into the desktops' table of the run.
#
# Usage: scenario.sh <desktop> <tintwell binary> <screen_pixels binary> <window_events binary>
set -uo pipefail

desktop=$1
app=$2
reader=$3
events=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

FAILED=0
ok() { echo "ok: $1: $2"; }
bad() {
    echo "FAIL: $1: $2"
    FAILED=1
}
note() { echo "note: $1: $2"; }
# The library's fail (a failure after which nothing else can be checked) adds these.
show_logs() {
    [ -n "${APP_LOG:-}" ] && [ -s "$APP_LOG" ] \
        && grep -v '^\[' "$APP_LOG" | tail -n 20 | sed 's/^/  app: /'
    [ -n "${DESKTOP_LOG:-}" ] && [ -s "$DESKTOP_LOG" ] \
        && tail -n 20 "$DESKTOP_LOG" | sed "s/^/  $desktop: /"
    return 0
}

source "$here/../../../tools/session.sh"
load_layout "$app"
# The socket a nested Wayland desktop is asked to make, once it has made it.
desktop_socket() { [ -S "$XDG_RUNTIME_DIR/tintwell-dt" ]; }
source "$here/$desktop.sh"
# Device pixels per layout pixel on the screen: a desktop run at a whole scale above 1 says so
# (DT_SCALE), and every place in the window is that many times further from its top-left.
SCALE=${DT_SCALE:-1}
# The client area's size in device pixels, as the desktop must show it.
EXPECTED_SIZE=${DT_CLIENT_SIZE:-280x170}

echo "desktop: $desktop"
require_tools xdotool xwininfo xprop import convert "${DT_TOOLS[@]}"
if [ "$DT_KIND" = wayland ]; then
    require_tools wl-copy wl-paste
else
    require_tools xclip
fi

WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK"
DESKTOP_LOG=$WORK/desktop.log
dt_start # sets SCREEN: the X window that shows the desktop and takes our pointer input
echo "ok: start: $desktop runs on $DISPLAY"

# ---- the program -------------------------------------------------------------------------

clipboard() { "${DT_KIND}_clipboard"; }

APP_PID=
APP_LOG=
# The window system the program took: the desktop's, or on a Wayland desktop with an X server of
# its own (DT_APP_ENV) whichever the program chose. X11 tools ask about the program's windows on
# APP_DISPLAY (the desktop's Xwayland there), while pictures and input go through SCREEN on our
# Xvfb.
# dt_start sets the last two where the desktop runs its own X server.
APP_KIND=$DT_KIND
APP_DISPLAY=${APP_DISPLAY:-}
APP_XAUTHORITY=${APP_XAUTHORITY:-}
on_app() { DISPLAY=${APP_DISPLAY:-$DISPLAY} XAUTHORITY=${APP_XAUTHORITY:-${XAUTHORITY:-}} "$@"; }
start_app() {
    APP_LOG=$WORK/app-$(date +%s%N).log
    if declare -p DT_APP_ENV >/dev/null 2>&1; then
        # As the desktop's session starts programs, nothing forced: the platform is the
        # program's choice. The protocol log, if it took Wayland, shows the app id, the
        # configures the desktop sends and the geometry the window takes.
        start_program APP_PID "$APP_LOG" env -u QT_QPA_PLATFORM "${DT_APP_ENV[@]}" WAYLAND_DEBUG=1 "$app"
    elif [ "$DT_KIND" = wayland ]; then
        # Only the Wayland platform: the program must not fall back to X11. The protocol log
        # shows the app id, the configures the desktop sends and the geometry the window takes.
        start_program APP_PID "$APP_LOG" env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$app"
    else
        start_program APP_PID "$APP_LOG" env QT_QPA_PLATFORM=xcb "$app"
    fi
}

# await_configure <way> <on|off>: waits for the compositor's next configure of the window, from
# the program's protocol log, and records the last one. Up to 5 s: a busy machine may take
# seconds to answer (2 s were once too few for mutter's maximise), and a desktop that ignores a
# request sends none, so every such request costs the whole bound.
await_configure() {
    local before=${CONFIGURES:-0} now
    for _ in $(seq 50); do
        now=$(grep -c 'xdg_toplevel@[0-9]*\.configure(' "$APP_LOG")
        [ "$now" -gt "$before" ] && break
        sleep 0.1
    done
    CONFIGURES=$now
    note maximise "$1 ($2): last configure: $(grep -o 'xdg_toplevel@[0-9]*\.configure([^)]*)' "$APP_LOG" | tail -n 1)"
}

# The news of a copy on X11 is a window of its own, named "Copied <text>". A watcher that waits
# in the X connection writes down when each shows and goes, with the time ("<ms> shown <id>
# <name>", "<ms> gone <id>"), in NEWS_EVENTS: a look that started a tool each time could miss a
# news that shows for a second and a half on a loaded machine. Started once, with the first X11
# window of the run.
NEWS_EVENTS=$WORK/news-events.log
NEWS_WATCHER=
watch_news() {
    [ -z "$NEWS_WATCHER" ] || return 0
    on_app "$events" 'Copied ' >>"$NEWS_EVENTS" 2>&1 &
    NEWS_WATCHER=$!
    track_pid "$NEWS_WATCHER"
    await_success 300 grep -q ' watching$' "$NEWS_EVENTS" || fail "window: the news watcher did not start"
}
# news_mark: the line of the watcher's record the next look starts after.
news_mark() { wc -l <"$NEWS_EVENTS"; }
# news_record_since <line>: the watcher's record after that line.
news_record_since() { tail -n "+$(($1 + 1))" "$NEWS_EVENTS"; }
# x11_news_now: the name of a news that shows now, by the record, or nothing.
x11_news_now() {
    awk '$2 == "shown" { id = $3; $1 = $2 = $3 = ""; sub(/^ +/, ""); name[id] = $0 }
        $2 == "gone" { delete name[$3] }
        END { for (id in name) { print name[id]; exit } }' "$NEWS_EVENTS"
}
# x11_news_shown_since <line>: the name of the first news shown after that line of the record.
x11_news_shown_since() {
    news_record_since "$1" | awk '$2 == "shown" { $1 = $2 = $3 = ""; sub(/^ +/, ""); print; exit }'
}
# x11_news_times <line>: "shown gone", in ms, of the first news shown after that line of the
# record; "-" for gone while it still shows.
x11_news_times() {
    news_record_since "$1" | awk '$2 == "shown" && id == "" { id = $3; shown = $1 }
        $2 == "gone" && $3 == id && gone == "" { gone = $1 }
        END { if (id != "") print shown, (gone == "" ? "-" : gone) }'
}
x11_news_went_since() { [[ $(x11_news_times "$1") =~ ^[0-9]+\ [0-9]+$ ]]; }

# The client area's top-left on the screen, where the window was last found.
LEFT=
TOP=
# find_window <RRGGBB>: finds the window by its swatch (sets LEFT, TOP) and, on X11, its id.
find_window() {
    local origin
    origin=$(await_swatch "$SCREEN" "$1" 100 "$SCALE") || return 1
    read -r LEFT TOP <<<"$origin"
    if [ "$DT_KIND" = wayland ] && ! grep -q 'xdg_wm_base@' "$APP_LOG"; then
        APP_KIND=x11
    else
        APP_KIND=$DT_KIND
    fi
    if [ "$APP_KIND" = x11 ]; then
        WIN=$(on_app window_titled "$WINDOW_TITLE")
        [ -n "$WIN" ] || return 1
        watch_news
        # What the window is told of its size, for the check that it never grows, and the
        # changes of its properties, which carry the X server's time.
        if [ -n "${DT_TITLE_PICTURE:-}${DT_WATCH_FRAMES:-}" ]; then
            on_app xev -id "$WIN" -event structure -event property >>"$WORK/x11-events.log" 2>&1 &
            track_pid $!
        fi
    fi
}

# settle_window: finds the window again in the state's colour once it has stayed put (sets
# LEFT, TOP): after a maximise or a minimise the desktop may show it for a frame elsewhere.
settle_window() {
    local origin
    origin=$(await_settled_swatch "$SCREEN" "$(swatch_color "$RED")" 50 "$SCALE") || return 1
    read -r LEFT TOP <<<"$origin"
}

# Pointer input at a point of the client area, real input through the desktop; on a nested
# Wayland compositor the pointer first leaves its window (see pointer_moves).
leave_first() { [ "$DT_KIND" = wayland ] && echo leave; }
# screen_x <x>, screen_y <y>: where a point of the client area lies on the screen.
screen_x() { echo $((LEFT + $1 * SCALE)); }
screen_y() { echo $((TOP + $1 * SCALE)); }
screen_xy() { echo "$(screen_x "$1") $(screen_y "$2")"; }
# click_words <x> <y>: xdotool's words for a click at that point of the client area.
click_words() { echo "$(pointer_moves "$SCREEN" "$(screen_x "$1")" "$(screen_y "$2")" $(leave_first) | paste -sd ' ') click 1"; }
at() { pointer_to "$SCREEN" "$(screen_x "$1")" "$(screen_y "$2")" $(leave_first); }
click_at() { click_in "$SCREEN" "$(screen_x "$1")" "$(screen_y "$2")" $(leave_first); }
# The background picture right of the fields and below the swatch: a click there raises and
# activates the window but moves no focus inside it. The pointer is moved there in two steps: a
# nested compositor may take the first motion into its window as the entry alone.
activate() {
    local x=$(((txtRGB_X + txtRGB_W + CLIENT_W) / 2)) y=$(((lblColor_Y + lblColor_H + CLIENT_H) / 2))
    at "$x" "$y"
    click_at $((x + 10)) $((y + 8))
}
key() { xdotool key --delay 40 "$@"; }

# The program's state as the test knows it: only the red bar moves, from the start colour. What
# the window shows for a red value comes from the oracle's formats.
START_GREEN=$(expected startGreen) START_BLUE=$(expected startBlue)
RED=$(expected startRed)
rgb_text() { triple_of "$1" "$START_GREEN" "$START_BLUE"; }
hex_text() { code_of "$1" "$START_GREEN" "$START_BLUE"; }
swatch_color() { pixel_of "$1" "$START_GREEN" "$START_BLUE"; }
# What a news of a copy starts with, before the text copied.
NEWS_START=$(expected_format copiedNews '')
# screen_pixels <x> <y> <width> <height>: that rectangle of the screen, RRGGBB a pixel, one row
# a line, read in one request to the X server: in milliseconds, however busy the machine, where a
# screenshot tool may take longer than the news it looks for shows.
screen_pixels() { "$reader" "$SCREEN" "$@" 2>/dev/null; }
swatch_now() {
    read -r x y < <(centre lblColor)
    screen_pixels "$(screen_x "$x")" "$(screen_y "$y")" 1 1
}

# decoration: server-side or Qt's own, from what the desktop answered.
decoration() {
    if [ "$APP_KIND" = wayland ]; then
        if grep -Eq 'zxdg_toplevel_decoration_v1@[0-9]+\.configure\(2\)|org_kde_kwin_server_decoration@[0-9]+\.mode\(2\)' "$APP_LOG"; then
            echo server-side
        else
            echo "Qt's own"
        fi
    else
        local extents
        extents=$(on_app xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
        if [ -n "$extents" ] && [ "$extents" != "0, 0, 0, 0" ]; then
            echo "server-side (frame $extents)"
        else
            echo none
        fi
    fi
}

# client_size: the client area's size as "WxH", from the window system's side.
client_size() {
    if declare -F dt_client_size >/dev/null; then
        dt_client_size
    elif [ "$APP_KIND" = wayland ]; then
        # The size of the last picture the main window attached (not a popup's, such as the
        # copy news): what the desktop shows. The window geometry Qt sends is no measure: after
        # a maximise undone, Qt 6.4 acknowledges the normal size without sending the geometry
        # again, and the maximised one stays the last in the log. With Qt's own decoration the
        # picture includes the frame (3 px at the sides and bottom, the 30 px title bar),
        # except in full screen.
        local size w h
        size=$(awk "$WAYLAND_MAIN_WINDOW_AWK"'
            /-> wl_shm_pool@[0-9]+\.create_buffer\(/ {
                match($0, /wl_buffer@[0-9]+, [0-9]+, [0-9]+, [0-9]+/)
                split(substr($0, RSTART, RLENGTH), buffer, ", ")
                size_of[buffer[1]] = buffer[3] "x" buffer[4]
            }
            main_surface != "" && index($0, "-> " main_surface ".attach(wl_buffer@") {
                match($0, /wl_buffer@[0-9]+/)
                last = size_of[substr($0, RSTART, RLENGTH)]
            }
            END { print (last == "" ? "unknown" : last) }' "$APP_LOG")
        [[ $size =~ ^([0-9]+)x([0-9]+)$ ]] || { echo unknown; return; }
        w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
        if [ "$(decoration)" = "Qt's own" ] && [ "$w" = 286 ] && [ "$h" = 203 ]; then
            w=280 h=170
        fi
        echo "${w}x${h}"
    else
        on_app xwininfo -id "$WIN" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'
    fi
}

# copy_check <step> <what>: both copy labels give the state's texts, the RGB one last.
copy_check() {
    local got
    copy_hex
    if got=$(poll_equal "$(hex_text "$RED")" 30 clipboard); then
        copy_rgb
        if got=$(poll_equal "$(rgb_text "$RED")" 30 clipboard); then
            ok "$1" "$2: copies give $(hex_text "$RED") and $(rgb_text "$RED")"
            return 0
        fi
    fi
    bad "$1" "$2: a copy gave '$got'"
}

# start_and_find: starts the program and finds its window in the start colour.
start_and_find() {
    start_app
    if ! find_window "$(expected startPixel)"; then
        if grep -q 'Could not find the Qt platform plugin' "$APP_LOG"; then
            skip "Qt's platform plugin for $DT_KIND is not installed"
        fi
        # A program that drew itself for scale 1 on a desktop at a higher scale shows a swatch
        # of the size at 1: said as such, not as a missing window.
        if [ "$SCALE" -gt 1 ] && origin=$(await_swatch "$SCREEN" "$(expected startPixel)" 1 1); then
            fail "window: the window shows at scale 1 (swatch $((lblColor_W - 2))x$((lblColor_H - 2)) at ($origin)) on $desktop at scale $SCALE"
        fi
        fail "window: no window in the start colour appeared on $desktop"
    fi
    RED=$(expected startRed)
}

# ---- 1. the window -------------------------------------------------------------------------

start_and_find
ok window "found by its swatch at ($LEFT, $TOP), on $APP_KIND"
if [ "$APP_KIND" = wayland ]; then
    grep -q 'set_app_id("org.quorvell.tintwell")' "$APP_LOG" \
        && ok window "app id org.quorvell.tintwell" \
        || bad window "no app id org.quorvell.tintwell in the protocol log"
    grep -qF "set_title(\"$(expected title)\")" "$APP_LOG" \
        && ok window "titled '$(expected title)'" \
        || bad window "no title '$(expected title)' in the protocol log"
else
    title=$(on_app xprop -id "$WIN" _NET_WM_NAME)
    [ "$title" = "_NET_WM_NAME(UTF8_STRING) = \"$(expected title)\"" ] \
        && ok window "titled '$(expected title)'" || bad window "title: $title"
fi
declare -F dt_window_facts >/dev/null && dt_window_facts
size=$(client_size)
[ "$size" = "$EXPECTED_SIZE" ] && ok window "client area $size" || bad window "client area $size, not $EXPECTED_SIZE"
# Sharp: the window's pixels reach the screen one to one, not scaled by the desktop. The swatch
# and its frame, read from the screen, hold two colours and no blend of them: the swatch's colour
# in a square of exactly its inside, scaled, and one other colour all around it.
swatch_and_frame() {
    screen_pixels "$(screen_x "$lblColor_X")" "$(screen_y "$lblColor_Y")" $((lblColor_W * SCALE)) \
        $((lblColor_H * SCALE)) | tr ' ' '\n' | sort | uniq -c | sort -rn | awk '{ print $2 ":" $1 }' \
        | paste -sd ' '
}
inside=$(((lblColor_W - 2) * (lblColor_H - 2) * SCALE * SCALE))
frame=$((lblColor_W * lblColor_H * SCALE * SCALE - inside))
sharp() { [[ $1 =~ ^$(swatch_color "$RED"):$inside\ [0-9A-F]{6}:$frame$ ]]; }
# The pointer leaves the window first: a tooltip it called up may lie over the swatch, and goes
# when the pointer leaves.
xdotool mousemove --window "$SCREEN" 1 1
if colours=$(poll 100 sharp -- swatch_and_frame); then
    ok window "sharp: the swatch fills $(((lblColor_W - 2) * SCALE))x$(((lblColor_H - 2) * SCALE)) exactly, in a frame of one colour $SCALE px wide"
else
    bad window "not sharp: the swatch and its frame hold (colour:pixels) $colours"
fi
note window "decoration: $(decoration)"
# No maximise where the size cannot change. On X11 the window manager publishes what it lets the
# user do with the window; on Wayland the window asks for one size as both its least and its
# most, which a desktop that draws the title bar reads (Qt's own title bar, on Weston and on
# mutter when the program takes Wayland, draws its maximise button all the same: noted).
if [ "$APP_KIND" = x11 ]; then
    actions=$(on_app xprop -id "$WIN" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | sed -n 's/.* = //p')
    if [ -z "$actions" ]; then
        note window "the window manager publishes no allowed actions"
    elif [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]]; then
        bad window "the window manager offers maximise: $actions"
    else
        ok window "the window manager offers no maximise (allowed: ${actions//_NET_WM_ACTION_/})"
    fi
else
    least=$(grep -o "xdg_toplevel@[0-9]*\.set_min_size([^)]*)" "$APP_LOG" | tail -n 1 | sed 's/.*(//')
    most=$(grep -o "xdg_toplevel@[0-9]*\.set_max_size([^)]*)" "$APP_LOG" | tail -n 1 | sed 's/.*(//')
    if [ -n "$least" ] && [ "$least" = "$most" ] && [ "$least" != "0, 0)" ]; then
        ok window "the window asks for one size, least and most (${least%)})"
    else
        bad window "the window does not ask for a fixed size: least '${least%)}', most '${most%)}'"
    fi
    if [ "$(decoration)" != "Qt's own" ]; then
        :
    elif [ -n "${DT_TITLE_PICTURE:-}" ]; then
        bad window "Qt's own title bar draws a maximise button whatever the window asks"
    else
        note window "Qt's own title bar draws a maximise button whatever the window asks"
    fi
fi
# The whole title in the title bar, where the desktop says how it must look: the bar above the
# client area holds the picture of the title that a person looked at (on the active window).
title_shown() {
    local strip=$WORK/title-bar.png
    import -window "$SCREEN" -crop "$(((CLIENT_W + 12) * SCALE))x$((44 * SCALE))+$((LEFT - 6 * SCALE))+$((TOP - 44 * SCALE))" +repage \
        "$strip" 2>/dev/null
    compare -metric AE -fuzz 15% -subimage-search "$strip" "$DT_TITLE_PICTURE" null: 2>&1 \
        | grep -q '^0 @'
}
if [ -n "${DT_TITLE_PICTURE:-}" ]; then
    activate
    if await_success 50 title_shown; then
        ok window "the title bar shows the whole title ($(basename "$DT_TITLE_PICTURE"))"
    else
        cp "$WORK/title-bar.png" "${TMPDIR:-/tmp}/tintwell-$desktop-title-bar.png" 2>/dev/null
        bad window "the title bar does not show the whole title as $(basename "$DT_TITLE_PICTURE") (kept in ${TMPDIR:-/tmp}/tintwell-$desktop-title-bar.png)"
    fi
fi

# ---- 2. keys, a modifier and the wheel on the red bar --------------------------------------

# The red bar has the focus at start; the click on the background only activates the window.
activate

# move <what> <change> <xdotool arguments...>: one input, then the copy and the swatch.
move() {
    local what=$1 change=$2 expected verb got
    shift 2
    # Reading the clipboard may have taken the keyboard focus: wl-paste, where a compositor
    # offers no clipboard protocol for tools, shows a surface of its own for a moment.
    activate
    xdotool "$@"
    expected=$((RED + change))
    [ "$change" -gt 0 ] && verb="adds one" || verb="takes one away"
    copy_rgb
    if got=$(poll_equal "$(rgb_text "$expected")" 30 clipboard); then
        ok keys "$what $verb -> $got"
        RED=$expected
    else
        bad keys "$what should give $(rgb_text "$expected"), the copy gave '$got'"
        for red in $(seq 0 255); do
            [ "$got" = "$(rgb_text "$red")" ] && RED=$red && break
        done
    fi
    if got=$(poll_equal "$(swatch_color "$RED")" 30 swatch_now); then
        ok keys "$what: the swatch follows ($got)"
    else
        bad keys "$what: the swatch shows $got, expected $(swatch_color "$RED")"
    fi
}
move Right +1 key Right

move Left -1 key Left
move Up +1 key Up
move Down -1 key Down
move PageUp +1 key Prior
move PageDown -1 key Next
move Shift+Right +1 key shift+Right
read -r red_x red_y < <(centre scrR)
move "wheel up" +1 mousemove --window "$SCREEN" "$(screen_x "$red_x")" "$(screen_y "$red_y")" click 4
move "wheel down" -1 mousemove --window "$SCREEN" "$(screen_x "$red_x")" "$(screen_y "$red_y")" click 5
copy_hex
got=$(poll_equal "$(hex_text "$RED")" 30 clipboard) \
    && ok keys "the HEX copy follows -> $got" \
    || bad keys "the HEX copy gave '$got', expected $(hex_text "$RED")"

# ---- 3. the copy labels --------------------------------------------------------------------

# Another program's text first, so each copy is seen to replace it.
if [ "$DT_KIND" = wayland ]; then
    wl-copy --foreground 'held by another program' &
else
    printf 'held by another program' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
fi
track_pid $!
# A compositor without a clipboard protocol for tools (mutter) takes wl-copy's offer only when
# wl-copy's own surface gets the keyboard focus, which it may not in a nested session. Then the
# copies below replace the program's own HEX text from step 2 instead: still a replacement.
if ! got=$(poll_equal 'held by another program' 150 clipboard); then
    if [ "$DT_KIND" = wayland ]; then
        note copy "wl-copy could not take the clipboard here; the copies replace '$got'"
    else
        bad copy "another program's text did not arrive"
    fi
fi
copy_rgb
got=$(poll_equal "$(rgb_text "$RED")" 30 clipboard) \
    && ok copy "$(expected rgbCaption) gives exactly '$got'" \
    || bad copy "$(expected rgbCaption) gave '$got', expected '$(rgb_text "$RED")'"
copy_hex
got=$(poll_equal "$(hex_text "$RED")" 30 clipboard) \
    && ok copy "$(expected hexCaption) gives exactly '$got'" \
    || bad copy "$(expected hexCaption) gave '$got', expected '$(hex_text "$RED")'"

# The news of a copy: a small window next to the label for the news time, which the build names
# (TINTWELL_NEWS_SHOWN_MS). A wait for it to go is bounded by that time and a generous 30 s more.
news_tries=$(((TINTWELL_NEWS_SHOWN_MS + 30000) / 100))
# The picture below the labels, watched from before a copy (Wayland, where the news is found in
# it): the reader in its watching mode reads it every 20 ms and writes a line "<ms> <hash>
# <colour>" in BELOW_LOG each time it changes, the colour that of a point inside the margin of the
# news's box. A news that shows for a moment is seen however slowly this machine starts the tools
# around it.
BELOW_WATCH=
BELOW_LOG=
BELOW_MARK=0
watch_below_label() {
    stop_below_watch
    BELOW_LOG=$WORK/below-$(date +%s%N).log
    "$reader" --watch "$SCREEN" "$LEFT" "$(screen_y $((rgbTEXT_Y + rgbTEXT_H + 1)))" \
        $((200 * SCALE)) $((60 * SCALE)) $(((rgbTEXT_X + 2) * SCALE)) $((3 * SCALE)) \
        >"$BELOW_LOG" 2>/dev/null &
    BELOW_WATCH=$!
    track_pid "$BELOW_WATCH"
    await_success 300 test -s "$BELOW_LOG" || bad copy "the picture below the labels could not be read"
}
stop_below_watch() {
    [ -n "$BELOW_WATCH" ] || return 0
    kill "$BELOW_WATCH" 2>/dev/null
    wait "$BELOW_WATCH" 2>/dev/null
    BELOW_WATCH=
}
below_now() { tail -n 1 "$BELOW_LOG" | cut -d ' ' -f 2; }
# below_since_mark: the watcher's lines since BELOW_MARK.
below_since_mark() { tail -n "+$((BELOW_MARK + 1))" "$BELOW_LOG"; }
# news_box_colour: the colour at the news's margin in the picture that differed from the plain
# one the longest since BELOW_MARK: the news standing, not a frame of its coming or going.
news_box_colour() {
    below_since_mark | awk -v plain="$plain" -v now="$(date +%s%3N)" '
        { t[NR] = $1; h[NR] = $2; c[NR] = $3 }
        END {
            for (i = 1; i <= NR; i++) {
                if (h[i] == plain) continue
                d = (i < NR ? t[i + 1] : now) - t[i]
                if (d > most) { most = d; colour = c[i] }
            }
            print colour
        }'
}
# no_news: no news of a copy is left: on X11 every news window that showed has gone (the
# watcher's record); on Wayland the program has destroyed every popup it made (its protocol log).
no_news() {
    if [ "$APP_KIND" = x11 ]; then
        [ -z "$(x11_news_now)" ]
    else
        no_popup_open "$APP_LOG"
    fi
}
await_no_news() {
    await_success "$news_tries" no_news || bad copy "the news of an earlier copy still showed 30 s after its time"
}
# steady_below_label: watches the picture below the labels and sets plain to it once it has not
# changed for 0.3 s: a desktop may take a frame or more to repaint where the news was. Looks at
# the news since then start after BELOW_MARK.
steady_below_label() {
    local lines
    watch_below_label
    for _ in $(seq 100); do
        lines=$(wc -l <"$BELOW_LOG")
        sleep 0.3
        [ "$(wc -l <"$BELOW_LOG")" = "$lines" ] && break
    done
    BELOW_MARK=$(wc -l <"$BELOW_LOG")
    plain=$(below_now)
}
news_showing() {
    if [ "$APP_KIND" = x11 ]; then
        x11_news_now
    else
        [ "$(below_now)" != "$plain" ] && echo shown
    fi
}
# news_appeared: the news that showed since the copy, even if it has gone again: on X11 by the
# watcher's record since NEWS_MARK, on Wayland in the picture below the labels since BELOW_MARK.
news_appeared() {
    if [ "$APP_KIND" = x11 ]; then
        x11_news_shown_since "$NEWS_MARK"
    else
        below_since_mark | awk -v plain="$plain" '$2 != plain { print "shown"; exit }'
    fi
}
# The pointer rests away from the labels, whose tooltips would show below them, and the HEX
# copy's news goes first, so the picture below the labels is the plain one. The news must
# stay when the pointer moves on at once.
at $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
await_no_news
steady_below_label
[ "$APP_KIND" = x11 ] && NEWS_MARK=$(news_mark)
copy_rgb
at $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
if [ "$APP_KIND" = x11 ]; then
    shown=$(expected_format copiedNews "$(rgb_text "$RED")")
else
    shown=shown
fi
if got=$(poll_equal "$shown" 300 news_appeared); then
    ok copy "the news shows ($shown)"
    poll_equal '' "$news_tries" news_showing >/dev/null \
        && ok copy "the news goes again" \
        || bad copy "the news is still there 30 s after its time"
else
    bad copy "no news '$shown' after the copy (saw '$got')"
fi
stop_below_watch

# Both copy orders, the second click within a fifth of the news time of the first, on the edge
# of the other label nearest the news of the first copy: the news shows just below its label for a while and must
# never take a click meant for the window. RGB then HEX: one row inside the HEX label's top edge
# (under the RGB news); HEX then RGB: one row inside the RGB label's bottom edge. Both clicks come
# from one xdotool run, so no process start lies between them; on Wayland the time between the
# two presses is read from the protocol log (the compositor's timestamps), and a pair that took
# longer on a loaded machine is tried again, up to three times. The news of the second copy must
# then show below the second label: on Wayland, the place of the last popup the program made,
# from its protocol log, after the pointer left the window at once (no label's tooltip shows).
quick=$((TINTWELL_NEWS_SHOWN_MS / 5))
press_times() { grep -o 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 1)' "$APP_LOG" | sed 's/.*(\([0-9]*\), \([0-9]*\),.*/\2/'; }
# two_presses_after <count>: the program has read two presses more than <count>.
two_presses_after() { [ "$(press_times | wc -l)" -ge $(($1 + 2)) ]; }
# popups_since <line> <count>: the program has made at least <count> popups since the first press
# after that line of its protocol log, the second click at (label_x, second_y).
popups_since() { [ "$(wayland_popup_places "$APP_LOG" "$1" "$label_x" "$second_y" | wc -l)" -ge "$2" ]; }
quick_pair() {
    local first_y=$1 second_y=$2 expected=$3 what=$4 second=$5 width height gap leave=() got presses
    local mark= news_x news_y
    read -r width height < <(xwininfo -id "$SCREEN" \
        | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    [ "$DT_KIND" = wayland ] && leave=(mousemove --window "$SCREEN" $((width + 10)) $((height + 10)))
    for _ in 1 2 3; do
        at $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
        await_no_news
        presses=$(press_times | wc -l)
        [ "$APP_KIND" = wayland ] && mark=$(wc -l <"$APP_LOG")
        xdotool "${leave[@]}" mousemove --window "$SCREEN" "$(screen_x "$label_x")" "$(screen_y "$first_y")" click 1 \
            "${leave[@]}" mousemove --window "$SCREEN" "$(screen_x "$label_x")" "$(screen_y "$second_y")" click 1 \
            "${leave[@]}"
        [ "$APP_KIND" = wayland ] || { gap="one xdotool run"; break; }
        # The program logs each press as it reads it, late on a loaded machine.
        await_success 300 two_presses_after "$presses" || { gap="not both read within 30 s"; break; }
        gap=$(press_times | tail -n 2 | awk 'NR == 1 { a = $1 } NR == 2 { print $1 - a }')
        [ -n "$gap" ] && [ "$gap" -le "$quick" ] && { gap="$gap ms apart"; break; }
    done
    if [[ $gap != *apart && $gap != "one xdotool run" ]]; then
        bad copy "$what: the presses were '${gap:-not found}' ms apart, not within $quick ms"
    elif got=$(poll_equal "$expected" 30 clipboard); then
        ok copy "$what ($gap): the clipboard holds '$got'"
    else
        bad copy "$what ($gap): the clipboard holds '$got', expected '$expected'"
    fi
    [ "$APP_KIND" = wayland ] && [[ $gap == *apart ]] || return 0
    # The news of each copy is a popup made where it shows: a second one, for the second copy,
    # is awaited; the last one made is the news that shows.
    await_success 200 popups_since "$mark" 2 || true
    if ! read -r news_x news_y < <(wayland_popup_places "$APP_LOG" "$mark" "$label_x" "$second_y" | tail -n 1); then
        bad copy "$what: no news showed"
    elif just_below "$second" "$news_x" "$news_y"; then
        ok copy "$what: the news of the second copy shows at ($news_x, $news_y), just below its label"
    else
        bad copy "$what: the news of the second copy shows at ($news_x, $news_y), not just below its label, whose bottom-left corner is at ($((${second}_X)), $((${second}_Y + ${second}_H - 1))); the places of the popups made since the first click: $(wayland_popup_places "$APP_LOG" "$mark" "$label_x" "$second_y" | sed 's/ /, /; s/.*/(&)/' | paste -sd ' ')"
    fi
}
read -r label_x rgb_y < <(centre rgbTEXT)
read -r _ hex_y < <(centre hrxTEXT)
quick_pair "$rgb_y" $((hrxTEXT_Y + 1)) "$(hex_text "$RED")" "RGB then the top edge of HEX" hrxTEXT
quick_pair "$hex_y" $((rgbTEXT_Y + rgbTEXT_H - 2)) "$(rgb_text "$RED")" "HEX then the bottom edge of RGB" rgbTEXT

# The news goes with the window: minimised right after a copy, the window leaves no news floating
# over the desktop for the rest of its time, also where the window system tells the program
# nothing but that the window lost its activation (Wayland). On X11 the news is a window of its
# own, whose showing and going the watcher records; on Wayland it is found by its box's colour in
# the picture of the screen, just below the label.
news_box_pixels() {
    screen_pixels "$(screen_x "$rgbTEXT_X")" "$(screen_y $((rgbTEXT_Y + rgbTEXT_H)))" $((160 * SCALE)) $((28 * SCALE)) | tr ' ' '\n' \
        | grep -c "^$NEWS_BOX\$"
}
news_seen() { [ -n "${NEWS_BOX:-}" ] && [ "$(news_box_pixels)" -gt 20 ]; }
news_not_seen() { ! news_seen; }
# news_in_log: true once the program has made the news's popup surface since byte LOG_MARK of
# its protocol log (Wayland): it shows the news, without waiting for a picture of the screen.
# grep reads the whole log (no -q): one that left at its first match would end tail with
# SIGPIPE, and under pipefail a growing protocol log would hide the line it found.
news_in_log() { tail -c "+$LOG_MARK" "$APP_LOG" | grep 'xdg_surface@[0-9]*\.get_popup(' >/dev/null; }
news_gone_in_log() { tail -c "+$LOG_MARK" "$APP_LOG" | grep 'xdg_popup@[0-9]*\.destroy(' >/dev/null; }
# What the program heard of the minimise (Wayland), from its protocol log since LOG_MARK.
heard_of_minimise() {
    tail -c "+$LOG_MARK" "$APP_LOG" \
        | grep -oE 'wl_keyboard@[0-9]+\.leave|xdg_toplevel@[0-9]+\.configure\([^)]*\)|xdg_popup@[0-9]+\.destroy|xdg_popup@[0-9]+\.popup_done' \
        | sed 's/@[0-9]*//' | uniq | tr '\n' ' '
}
# wayland_news_times: from the protocol log since LOG_MARK, in the log's milliseconds: when the
# program made the news's popup, when it first heard that the window lost its activation or
# keyboard focus after that, and when it destroyed the popup ("-" where none).
wayland_news_times() {
    tail -c "+$LOG_MARK" "$APP_LOG" | awk '
        match($0, /^\[ *[0-9]+\.[0-9]+\]/) { t = substr($0, RSTART + 1, RLENGTH - 2) + 0 }
        /xdg_surface@[0-9]+\.get_popup\(/ && p == "" { p = t; next }
        p != "" && l == "" && (/wl_keyboard@[0-9]+\.leave\(/ || /xdg_toplevel@[0-9]+\.configure\([^)]*array\[0\]\)/) { l = t }
        p != "" && d == "" && /xdg_popup@[0-9]+\.destroy\(/ { d = t }
        END { printf "%s %s %s\n", (p == "" ? "-" : int(p)), (l == "" ? "-" : int(l)), (d == "" ? "-" : int(d)) }'
}
# Not every compositor here offers a way back from its minimise to a test (mutter without a
# shell, sway's scratchpad by criteria only): a fresh program goes on, its configures counted
# from its start.
restart_app() {
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
    start_and_find
    CONFIGURES=$(grep -c 'xdg_toplevel@[0-9]*\.configure(' "$APP_LOG")
    activate
}
minimise_after_copy() {
    local mark attempt shown heard destroyed gone minimise_words copy_moves
    if [ "$APP_KIND" = x11 ]; then
        at $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
        await_no_news
        at $(centre rgbTEXT)
        mark=$(news_mark)
        # One xdotool run clicks and minimises 0.2 s later: a process started per step would
        # cost most of the news's time on a loaded machine.
        # A nested desktop's window takes the desktop's own key instead: the X server it runs
        # the program on is not the one our input goes through.
        if [ -n "${DT_MINIMISE_KEY:-}" ]; then
            xdotool click 1 sleep 0.2 key "$DT_MINIMISE_KEY"
        else
            xdotool click 1 sleep 0.2 windowminimize "$WIN"
        fi
        # The news, had it stayed, would go at the end of its own time: the watcher's record
        # tells when it showed and when it went, as the X server told the watcher, however
        # slowly this machine runs the tools around it. The record is awaited for the news
        # time and 30 s more.
        await_success "$news_tries" x11_news_went_since "$mark"
        read -r shown gone < <(x11_news_times "$mark")
        if [ -z "${shown:-}" ]; then
            bad copy "minimised after a copy, no news showed"
        elif [ "$gone" = - ]; then
            bad copy "minimised after a copy, the news was still there 30 s after its time"
        elif [ $((gone - shown)) -lt "$TINTWELL_NEWS_SHOWN_MS" ]; then
            ok copy "minimised after a copy, the news went $((gone - shown)) ms after it showed"
        else
            bad copy "minimised after a copy, the news stayed until its own time ran out: $((gone - shown)) ms"
        fi
        return
    fi
    # Wayland: the program's protocol log tells when it showed the news, when it heard that the
    # window lost its activation or keyboard focus (all a minimise brings here), and when it
    # destroyed the news, on its own clock; a picture of the screen then must not show the news.
    # The minimise must reach the program well within the news time to tell its going with the
    # window from its own end: within two thirds of it, and the news must then go within the
    # last third. A desktop's tool that took longer on a loaded machine is tried again (up to
    # three times).
    local heard_within=$((TINTWELL_NEWS_SHOWN_MS * 2 / 3)) gone_within=$((TINTWELL_NEWS_SHOWN_MS / 3))
    for attempt in 1 2 3; do
        at $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
        await_no_news
        # The box's colour, from the picture below the labels that the watcher saw while the
        # news stood there, once it has gone again.
        if [ -z "${NEWS_BOX:-}" ]; then
            steady_below_label
            LOG_MARK=$(($(stat -c %s "$APP_LOG") + 1))
            copy_rgb
            at $(((lblColor_X + lblColor_W + CLIENT_W) / 2)) "$lblColor_Y"
            if ! await_success 300 news_in_log || ! poll_equal shown 300 news_appeared >/dev/null; then
                bad copy "no news to sample the colour of"
                stop_below_watch
                return
            fi
            await_no_news
            NEWS_BOX=$(news_box_colour)
            stop_below_watch
        fi
        [ -n "${NEWS_BOX:-}" ] || {
            bad copy "no colour of the news's box was seen"
            return
        }
        # A byte offset, not a line number: each look then reads only what came after it,
        # however long the protocol log has grown.
        LOG_MARK=$(($(stat -c %s "$APP_LOG") + 1))
        if declare -F dt_minimise_words >/dev/null && minimise_words=$(dt_minimise_words); then
            # A desktop whose minimise is a click or a key: one xdotool run clicks the label and
            # minimises 0.2 s later, the pointer's moves worked out before, so no process start
            # lies between the copy and the minimise on a loaded machine.
            read -r copy_moves < <(pointer_moves "$SCREEN" $(screen_xy $(centre rgbTEXT)) $(leave_first) | paste -sd ' ')
            # shellcheck disable=SC2086 # the moves are xdotool's words
            xdotool $copy_moves click 1 sleep 0.2 $minimise_words
            await_success 300 news_in_log || {
                bad copy "no news to minimise away"
                return
            }
        else
            copy_rgb
            await_success 300 news_in_log || {
                bad copy "no news to minimise away"
                return
            }
            dt_minimise
        fi
        # The program destroys the news when it hears of the minimise, or at the end of its own
        # time: either way its protocol log then holds all three times.
        await_success "$news_tries" news_gone_in_log
        read -r shown heard destroyed < <(wayland_news_times)
        note copy "minimised after a copy, the program heard: $(heard_of_minimise)"
        [ "$heard" != - ] && [ $((heard - shown)) -lt "$heard_within" ] && break
        note copy "minimised after a copy: the minimise reached the program $([ "$heard" = - ] && echo never || echo "$((heard - shown)) ms") after the news showed (try $attempt)"
        [ "$attempt" -lt 3 ] && restart_app
    done
    if [ "$heard" = - ] || [ $((heard - shown)) -ge "$heard_within" ]; then
        bad copy "minimised after a copy: the program never heard of the minimise in time (shown $shown, heard $heard)"
    elif [ "$destroyed" = - ]; then
        bad copy "minimised after a copy, the news was never taken down"
    elif [ $((destroyed - heard)) -lt "$gone_within" ]; then
        ok copy "minimised after a copy, the news went $((destroyed - heard)) ms after the window lost its activation ($((destroyed - shown)) ms after it showed)"
    else
        bad copy "minimised after a copy, the news stayed $((destroyed - heard)) ms after the window lost its activation, $((destroyed - shown)) ms after it showed"
    fi
    # The program has destroyed the news; the desktop takes it off the screen when it next
    # draws.
    if ! await_success "$news_tries" news_not_seen; then
        bad copy "minimised after a copy, the screen still shows the news"
    fi
}
minimise_after_copy
if [ "$APP_KIND" = x11 ]; then
    on_app xdotool windowactivate --sync "$WIN"
    settle_window || bad copy "the window did not come back after the minimise"
else
    restart_app
fi

# ---- 4. maximise and fullscreen ------------------------------------------------------------

# After a request: the program lives on (same process), keeps its client area's size, is
# found again by its swatch, and its copies work.
after_request() {
    local what=$1 status
    if exited "$APP_PID"; then
        wait "$APP_PID"
        status=$?
        bad maximise "$what: the program ended (status $status): $(grep -v '^\[' "$APP_LOG" | tail -n 3 | tr '\n' ' ')"
        # A fresh program, so the remaining requests and steps are still checked.
        start_and_find
        activate
        return 1
    fi
    if ! settle_window; then
        bad maximise "$what: the window's swatch is no longer on the screen"
        return 1
    fi
    # On Wayland a maximise may be taken for a frame and undone in a second exchange with the
    # desktop (src/ui/window/fixed_size_window_guard.h); a loaded machine may show the frame between
    # the two for a while, so the size is awaited, up to 5 s, not sampled once.
    local size
    size=$(poll_equal "$EXPECTED_SIZE" 50 client_size)
    if [ "$size" = "$EXPECTED_SIZE" ]; then
        ok maximise "$what: same process, client area $size"
    else
        bad maximise "$what: client area $size"
    fi
    copy_check maximise "$what"
}

# The ways may depend on the platform the program took (dt_ways).
declare -F dt_ways >/dev/null && mapfile -t DT_WAYS < <(dt_ways)
for way in "${DT_WAYS[@]}"; do
    dt_request "$way" on
    declare -F dt_settle >/dev/null && dt_settle "$way" on
    after_request "$way" || continue
    dt_request "$way" off
    declare -F dt_settle >/dev/null && dt_settle "$way" off
    after_request "$way, then back" || true
done

# No frame larger than the window, ever, where the desktop says how the title bar must look or
# watches the window's frames (DT_WATCH_FRAMES): what every program of this run was told and
# drew. On Wayland, from the protocol logs: the configures the desktop sent and the pictures the
# program made (the window with Qt's frame is 286 x 203); on X11 the sizes the X server reported
# for the window (xev).
larger_frames() {
    if [ "$APP_KIND" = wayland ]; then
        cat "$WORK"/app-*.log | awk '
            match($0, /xdg_toplevel@[0-9]+\.configure\([0-9]+, [0-9]+/) {
                split(substr($0, RSTART, RLENGTH), part, /[(,] */)
                if (part[2] > 286 || part[3] > 203) print "configure " part[2] "x" part[3]
            }
            match($0, /-> wl_shm_pool@[0-9]+\.create_buffer\(wl_buffer@[0-9]+, [0-9]+, [0-9]+, [0-9]+/) {
                split(substr($0, RSTART, RLENGTH), part, /, /)
                if (part[3] > 286 || part[4] > 203) print "picture " part[3] "x" part[4]
            }' | sort | uniq -c | tr -s ' \n' ' '
    else
        grep -o 'width [0-9]*, height [0-9]*' "$WORK/x11-events.log" 2>/dev/null \
            | awk -v w=$((CLIENT_W * SCALE)) -v h=$((CLIENT_H * SCALE)) '$2 + 0 > w || $4 + 0 > h { print $2 $4 }' \
            | sed 's/,/x/' | sort | uniq -c | tr -s ' \n' ' '
    fi
}
# larger_spans: on X11, how long the window stayed larger each time, in milliseconds of the X
# server's clock, one a line: from the first change of the window manager's properties on the
# window after the first larger size (_NET_WM_STATE, _NET_FRAME_EXTENTS, which it writes with the
# configure) to the first after the size came back; "open" where it never came back. No look of
# ours is timed: the server stamps each change as it makes it.
larger_spans() {
    awk -v w=$((CLIENT_W * SCALE)) -v h=$((CLIENT_H * SCALE)) '
        match($0, /width [0-9]+, height [0-9]+/) {
            split(substr($0, RSTART, RLENGTH), size, /[ ,]+/)
            larger = size[2] + 0 > w || size[4] + 0 > h
            if (larger && state == "") state = "grown"
            else if (!larger && state == "timed") state = "back"
        }
        /\((_NET_WM_STATE|_NET_FRAME_EXTENTS)\), time [0-9]+/ {
            match($0, /time [0-9]+/)
            t = substr($0, RSTART + 5, RLENGTH - 5) + 0
            if (state == "grown") { start = t; state = "timed" }
            else if (state == "back") { print t - start; state = "" }
        }
        END { if (state != "") print "open" }' "$WORK/x11-events.log" 2>/dev/null
}
if [ -n "${DT_TITLE_PICTURE:-}${DT_WATCH_FRAMES:-}" ]; then
    larger=$(larger_frames)
    if [ -z "$larger" ]; then
        ok maximise "no configure or frame larger than the window in the whole run ($APP_KIND)"
    elif [ -n "${DT_LARGER_BOUND_MS:-}" ] && [ "$APP_KIND" = x11 ]; then
        # A window manager that stretches any window on a full-screen request, whatever it asks
        # (xfwm4.sh says why): the window must take its size back within the bound, each time.
        spans=$(larger_spans | paste -sd ' ')
        longest=$(tr ' ' '\n' <<<"$spans" | sort -n | tail -n 1)
        if [ -n "$spans" ] && [[ $longest =~ ^[0-9]+$ ]] && [ "$longest" -le "$DT_LARGER_BOUND_MS" ]; then
            ok maximise "configured larger than the window ($larger) for $spans ms by the X server's clock, each time back within $DT_LARGER_BOUND_MS ms"
        else
            bad maximise "configured larger than the window ($larger) for '${spans:-unknown}' ms by the X server's clock, not back within $DT_LARGER_BOUND_MS ms"
        fi
    else
        bad maximise "frames larger than the window ($APP_KIND): $larger"
    fi
fi

# ---- 5. closing ------------------------------------------------------------------------------

# close_and_record <what>: closes the window as the desktop does, expects exit status 0
# within a second of the close being sent, and records whether the copied text outlives the program.
close_and_record() {
    local what=$1 t0 t1 status=0 got
    activate
    copy_rgb
    got=$(poll_equal "$(rgb_text "$RED")" 30 clipboard) || bad close "$what: the copy before closing gave '$got'"
    dt_close
    # The clock starts once the close is on its way: the tool that sends it (xdotool, a script
    # over D-Bus) may itself take a few hundred milliseconds to start on a loaded machine.
    t0=$(now_ms)
    # The program bounds its own way out (the build names the bound); the wait for its end goes
    # on for that and a generous 30 s more, and the time taken is what is checked.
    for _ in $(seq $(((TINTWELL_CLOSE_BOUND_MS + 30000) / 20))); do
        exited "$APP_PID" && break
        sleep 0.02
    done
    t1=$(now_ms)
    if ! exited "$APP_PID"; then
        bad close "$what: the program still runs $((t1 - t0)) ms after $DT_CLOSE_HOW"
        return
    fi
    wait "$APP_PID" || status=$?
    if [ "$status" -eq 0 ] && [ $((t1 - t0)) -le 1000 ]; then
        ok close "$what: $DT_CLOSE_HOW ends the program with status 0 in $((t1 - t0)) ms"
    else
        bad close "$what: $DT_CLOSE_HOW ended the program with status $status after $((t1 - t0)) ms"
    fi
    # The clipboard is read at these seconds after the end (what a clipboard manager does in its
    # first second belongs to the record; a desktop may ask for a later look too, DT_CLIPBOARD_LOOKS).
    local looks= second got_then kept=1 waited=0
    for second in ${DT_CLIPBOARD_LOOKS:-0 1}; do
        sleep $((second - waited))
        waited=$second
        got_then=$(clipboard)
        looks+="${looks:+; }$second s: '$got_then'"
        [ "$got_then" = "$(rgb_text "$RED")" ] || kept=0
    done
    if [ "$kept" -eq 1 ]; then
        note close "$what: the copied text stays on the clipboard after the program ends ($looks)"
    else
        note close "$what: the copied text is gone after the program ends ($looks)"
    fi
    if grep -q '^tintwell:' "$APP_LOG"; then
        bad close "$what: the program reported failures: $(grep '^tintwell:' "$APP_LOG" | tr '\n' ' ')"
    fi
}

close_and_record "without a clipboard manager"

if declare -F dt_clipboard_manager >/dev/null; then
    dt_clipboard_manager # sets MANAGER to its name
    start_and_find
    activate
    close_and_record "with $MANAGER"
fi

[ "$FAILED" -eq 0 ] || {
    show_logs
    exit 1
}
echo "ok: all checks passed on $desktop"
