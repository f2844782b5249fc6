# SPDX-License-Identifier: MIT
# KWin 5.27 nested on Xvfb through its X11 backend, QPainter compositing on a private session
# bus, global shortcuts off, with settings of its own (not the user's): Breeze, the decoration
# KDE users have, draws the title bar server-side. The packaged binary carries a file capability
# that a container may refuse to execute, so a plain copy runs; KWin loads its own Qt platform
# plugin only into a binary named kwin_wayland, so the copy keeps that name. Maximise and
# fullscreen are asked for through KWin's scripting interface on the session bus, which acts on
# the window as its own menu and shortcuts do; minimise and close are clicked on Breeze's title
# bar, whose buttons are found in a picture of it.
DT_KIND=wayland
DT_TOOLS=(kwin_wayland dbus-daemon dbus-send fc-match)
DT_WAYS=("KWin maximise" "KWin fullscreen")
DT_CLOSE_HOW="Breeze's close button"

dt_start() {
    start_session_bus "$WORK"
    mkdir -p "$WORK/kwin/config"
    printf '[org.kde.kdecoration2]\nlibrary=org.kde.breeze\ntheme=Breeze\n' >"$WORK/kwin/config/kwinrc"
    cp "$(command -v kwin_wayland)" "$WORK/kwin/kwin_wayland"
    local kwin_pid
    start_and_await kwin_pid KWin "$DESKTOP_LOG" 15 desktop_socket -- \
        env LIBGL_ALWAYS_SOFTWARE=1 KWIN_COMPOSE=Q XDG_CONFIG_HOME="$WORK/kwin/config" \
        "$WORK/kwin/kwin_wayland" --x11-display "$DISPLAY" --socket tintwell-dt \
        --width 1024 --height 768 --no-lockscreen --no-global-shortcuts --no-kactivities
    export WAYLAND_DISPLAY=tintwell-dt
    SCREEN=$(await_nested_output) || fail "start: KWin's window did not appear on Xvfb"
    focus_nested "$SCREEN"
}

# kwin_script <javascript>: runs a KWin script.
KWIN_SCRIPTS=0
kwin_script() {
    KWIN_SCRIPTS=$((KWIN_SCRIPTS + 1))
    local file="$WORK/kwin/script-$KWIN_SCRIPTS.js" reply id
    echo "$1" >"$file"
    reply=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$file" "string:tintwell-$KWIN_SCRIPTS" 2>&1)
    id=$(sed -n 's/.*int32 \([0-9-]*\).*/\1/p' <<<"$reply")
    [[ $id =~ ^[0-9]+$ ]] || {
        bad maximise "KWin did not load a script: $reply"
        return 1
    }
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
        org.kde.kwin.Script.run >/dev/null 2>&1 \
        || dbus-send --session --print-reply --dest=org.kde.KWin "/$id" \
            org.kde.kwin.Script.run >/dev/null 2>&1
}

# The program's window among KWin's windows, as w, for the scripts below.
KWIN_WINDOW="var w = null; workspace.clientList().forEach(function (c) {
    if (c.desktopFileName == 'org.quorvell.tintwell') w = c; });"

# kwin_report <javascript expression>: KWin's answer for the program's window (w in the
# expression), which a script prints into KWin's log, in KWIN_ANSWER; up to 10 s.
KWIN_ANSWER=
kwin_report() {
    local tag="tintwell-answer-$((KWIN_SCRIPTS + 1)):"
    KWIN_ANSWER=
    kwin_script "$KWIN_WINDOW print('$tag ' + (w ? $1 : 'no window'));" || return 1
    await_success 100 grep -q "^js: $tag " "$DESKTOP_LOG" || return 1
    KWIN_ANSWER=$(sed -n "s/^js: $tag //p" "$DESKTOP_LOG" | tail -n 1)
}

# breeze_marks: what Breeze draws in the title bar, left to right, one "x0 x1 y0 y1" a line in
# client-area coordinates: runs of columns with pixels far from the bar's own colour (its most
# common one), runs less than 7 columns apart taken as one (the words of the title). The bar is
# the part of the frame KWin reports above the client area (BAR_H high), less 3 pixels of its
# edges (the outline and the rounded corners).
breeze_marks() {
    local x=$((FRAME_X + 3)) y=$((FRAME_Y + 3)) w=$((FRAME_W - 6)) h=$((BAR_H - 6))
    [ "$h" -gt 0 ] || return 0
    import -window "$SCREEN" -crop "${w}x$h+$x+$y" -depth 8 txt:- 2>/dev/null | awk -v dx=$((x - LEFT)) -v dy=$((y - TOP)) '
        NR > 1 && match($0, /^[0-9]+,[0-9]+: \([0-9]+,[0-9]+,[0-9]+/) {
            split(substr($0, 1, RLENGTH), v, /[^0-9]+/)
            n++; px[n] = v[1]; py[n] = v[2]; r[n] = v[3]; g[n] = v[4]; b[n] = v[5]
            key = v[3] " " v[4] " " v[5]
            if (++count[key] > most) { most = count[key]; bar = key }
        }
        function distance(i) { return (r[i] > br ? r[i] - br : br - r[i]) + (g[i] > bg ? g[i] - bg : bg - g[i]) + (b[i] > bb ? b[i] - bb : bb - b[i]) }
        END {
            split(bar, c, " "); br = c[1]; bg = c[2]; bb = c[3]
            for (i = 1; i <= n; i++) {
                if (distance(i) <= 120) continue
                x = px[i]
                if (!(x in top) || py[i] < top[x]) top[x] = py[i]
                if (!(x in bottom) || py[i] > bottom[x]) bottom[x] = py[i]
            }
            start = -1
            for (x = 0; x <= 10000; x++) {
                if (x in top) {
                    if (start < 0) { start = x; y0 = top[x]; y1 = bottom[x] }
                    last = x
                    if (top[x] < y0) y0 = top[x]
                    if (bottom[x] > y1) y1 = bottom[x]
                } else if (start >= 0 && x - last > 6) {
                    print start + dx, last + dx, y0 + dy, y1 + dy; start = -1
                }
                if (start < 0 && x > px[n]) break
            }
            if (start >= 0) print start + dx, last + dx, y0 + dy, y1 + dy
        }'
}

# The title as drawn in Breeze's font: fontconfig's sans-serif at Qt's default 9 points, at the
# nested output's 96 dots an inch. Prints its inked size, "WxH".
title_reference() {
    convert -background white -fill black -font "$(fc-match -f '%{file}' sans-serif)" \
        -density 96 -pointsize 9 label:"$WINDOW_TITLE" -trim -format '%wx%h' info:
}

# Where Breeze's buttons are, as client-area points (empty where not found).
MINIMISE_AT=
CLOSE_AT=
BAR_H=0

# Breeze's title bar: KWin's frame, the caption, the whole title drawn, and the buttons right of
# it: minimise and close, no maximise (KWin offers none for a window of one size), each working
# when clicked.
dt_window_facts() {
    local client_x client_y marks title='' right=() x0 x1 y0 y1 widest=0 want w h
    kwin_report "[w.frameGeometry.x, w.frameGeometry.y, w.frameGeometry.width, w.bufferGeometry.x, w.bufferGeometry.y, w.maximizable].join(' ')"
    read -r FRAME_X FRAME_Y FRAME_W client_x client_y _ <<<"$KWIN_ANSWER"
    if ! [[ $FRAME_X =~ ^[0-9]+$ && $FRAME_Y =~ ^[0-9]+$ && $FRAME_W =~ ^[0-9]+$ ]]; then
        bad window "KWin reports no frame for the window: '$KWIN_ANSWER'"
        return
    fi
    if [ "$client_x $client_y" != "$LEFT $TOP" ]; then
        bad window "KWin puts the client area at ($client_x, $client_y), the swatch was found with it at ($LEFT, $TOP)"
    fi
    # Where KWin draws the decoration, the window's picture (its buffer) is the client area.
    BAR_H=$((client_y - FRAME_Y))
    if [ "$(decoration)" != server-side ]; then
        bad window "KWin draws no title bar: the decoration is $(decoration)"
        BAR_H=0
    elif [ "$BAR_H" -gt 0 ]; then
        ok window "KWin's frame is $FRAME_W px wide with a title bar $BAR_H px high over the client area"
    else
        bad window "KWin draws no title bar: its frame starts where the window's picture does (y $FRAME_Y)"
    fi
    [[ $KWIN_ANSWER == *" false" ]] && ok window "KWin offers no maximise for the window" \
        || bad window "KWin offers maximise for the window ($KWIN_ANSWER)"
    kwin_report "w.caption"
    [ "$KWIN_ANSWER" = "$WINDOW_TITLE" ] && ok window "KWin's caption is '$KWIN_ANSWER'" \
        || bad window "KWin's caption is '$KWIN_ANSWER', the title is '$WINDOW_TITLE'"

    # The title is the widest mark; Breeze shortens a title that does not fit with an ellipsis.
    marks=$(breeze_marks)
    while read -r x0 x1 y0 y1; do
        [ -n "$x0" ] || continue
        if [ $((x1 - x0 + 1)) -gt "$widest" ]; then
            widest=$((x1 - x0 + 1)) title="$x0 $x1 $y0 $y1" right=()
        else
            right+=("$((x0 + (x1 - x0) / 2)) $((y0 + (y1 - y0) / 2))")
        fi
    done <<<"$marks"
    want=$(title_reference)
    if [ -n "$title" ]; then
        read -r x0 x1 y0 y1 <<<"$title"
        w=$((x1 - x0 + 1)) h=$((y1 - y0 + 1))
    fi
    if [ -n "$title" ] && [ "${w}x$h" = "$want" ]; then
        ok window "the whole title is drawn: ${w}x$h px at x $x0, as '$WINDOW_TITLE' in sans-serif at 9 pt"
    else
        bad window "the title drawn is ${w:-0}x${h:-0} px, the whole '$WINDOW_TITLE' is $want px (marks: $(tr '\n' ';' <<<"$marks"))"
    fi
    # Right of the title: minimise, then close, as Breeze orders them, and no third button.
    if [ "${#right[@]}" -eq 2 ]; then
        MINIMISE_AT=${right[0]} CLOSE_AT=${right[1]}
        ok window "two buttons right of the title, at ($MINIMISE_AT) and ($CLOSE_AT), no third for maximise"
    else
        bad window "${#right[@]} buttons right of the title, not two (marks: $(tr '\n' ';' <<<"$marks"))"
        return
    fi
    # shellcheck disable=SC2086
    click_at $MINIMISE_AT
    for _ in $(seq 50); do
        kwin_report "w.minimized" && [ "$KWIN_ANSWER" = true ] && break
        sleep 0.1
    done
    if [ "$KWIN_ANSWER" = true ]; then
        ok window "a click on the first button minimises the window"
        kwin_script "$KWIN_WINDOW w.minimized = false; workspace.activeClient = w;"
        settle_window || bad window "the window did not come back after its minimise"
    else
        bad window "a click on the first button at ($MINIMISE_AT) did not minimise the window (KWin: minimised $KWIN_ANSWER)"
    fi
}

dt_request() {
    activate
    local value=false
    [ "$2" = on ] && value=true
    case $1 in
    "KWin maximise") kwin_script "workspace.activeClient.setMaximize($value, $value);" ;;
    "KWin fullscreen") kwin_script "workspace.activeClient.fullScreen = $value;" ;;
    esac
}

# Waits for the configure KWin sends in answer.
dt_settle() { await_configure "$@"; }

# The buttons as found on the title bar; where none were found, KWin's scripting instead, so the
# rest of the run still goes on.
dt_close() {
    if [ -n "$CLOSE_AT" ]; then
        # shellcheck disable=SC2086
        click_at $CLOSE_AT
    else
        bad close "no close button on the title bar; closed through KWin's scripting"
        DT_CLOSE_HOW="KWin's scripting"
        kwin_script "workspace.activeClient.closeWindow();"
    fi
}
# The minimise as xdotool's words, for a run that also makes the copy: a click where Breeze drew
# its button.
# shellcheck disable=SC2086 # MINIMISE_AT is "x y"
dt_minimise_words() { [ -n "$MINIMISE_AT" ] && click_words $MINIMISE_AT; }
dt_minimise() {
    if [ -n "$MINIMISE_AT" ]; then
        # shellcheck disable=SC2086
        click_at $MINIMISE_AT
    else
        kwin_script "workspace.activeClient.minimized = true;"
    fi
}
