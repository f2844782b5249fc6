#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the Orca screen reader says about the built program, with Orca's default settings. On an
# X server of the test's own with openbox (Orca follows the focused window), a private session
# bus, HOME and runtime folder, the accessibility bus, Orca (through orca_launcher.py, which
# flushes its debug file line by line and keeps it apart from any other Orca on the machine) and
# a speech server whose only voice writes what it would say to a file, at the pace of speech,
# with no sound card. The program is driven with real input (xdotool); each step marks the end
# of Orca's debug file and then waits, with a generous bound, for the lines Orca speaks after
# the mark ("SPEECH OUTPUT: '...'"). The expected words are written out here, by hand.
# Usage: orca_e2e.sh <tintwell binary>
set -euo pipefail

app=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../../tools/session.sh"
# Debian's interpreter: Orca and pyatspi are installed for it, another python may come first.
python=/usr/bin/python3

require_tools "$python" dbus-daemon openbox xdotool xclip wmctrl speech-dispatcher espeak-ng soxi
[ -x /usr/bin/orca ] || skip "orca is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "speech-dispatcher has no generic module"
"$python" -c 'import pyatspi, speechd' 2>/dev/null || skip "python3-pyatspi or python3-speechd is missing"

load_layout "$app"
WORK=$(make_workdir)
trap 'end_session "$WORK"' EXIT
start_private_display "$WORK" 1024x768

# A home of the test's own: Orca's settings (none: its defaults), the speech server's
# configuration and its socket, the accessibility bus's address.
export HOME=$WORK/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
unset AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
spoken_file=$WORK/speech.log
orca_debug=$WORK/orca-debug.txt
: >"$spoken_file"
: >"$orca_debug"

# The speech server: no audio device here, so libao's null driver; one output module, which
# logs each text, speaks it into a WAV file and waits as long as it would sound.
printf 'default_driver=null\n' >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$WORK"
AudioOutputMethod "libao"
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
DefaultLanguage "en"
EOF
# The module's command: sh runs it with the text on its input.
cat >"$WORK/synth.sh" <<'EOF'
text=$(cat)
printf 'START %s\n' "$text" >>"$SPOKEN_FILE"
espeak-ng -w "$UTTERANCE" -- "$text" 2>/dev/null
sleep "$(soxi -D "$UTTERANCE" 2>/dev/null || echo 0)"
echo DONE >>"$SPOKEN_FILE"
EOF
export SPOKEN_FILE=$spoken_file UTTERANCE=$WORK/utterance.wav
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/log.conf" <<EOF
GenericExecuteSynth "printf %s \\'\$DATA\\' | sh $WORK/synth.sh"
AddVoice "en" "MALE1" "en"
EOF

show_logs() {
    echo "--- what Orca spoke (debug file):"
    sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: \(.*\)$/  \1 \2/p" "$orca_debug"
    echo "--- what the speech server was given:"
    sed 's/^/  /' "$spoken_file"
    echo "--- Orca's output:"
    tail -n 20 "$WORK/orca.log" 2>/dev/null | sed 's/^/  /'
    echo "--- the program's output:"
    sed 's/^/  /' "$WORK/app.log" 2>/dev/null
    return 0
}

start_session_bus "$WORK"
wm_running() { wmctrl -m >/dev/null 2>&1; }
start_and_await openbox_pid openbox "$WORK/openbox.log" 10 wm_running -- openbox --sm-disable
a11y_bus_ready() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
start_and_await bus_launcher_pid "the accessibility bus" "$WORK/at-spi.log" 20 a11y_bus_ready -- \
    /usr/libexec/at-spi-bus-launcher --launch-immediately

# Orca, ended by SIGKILL at the end: it ends on neither SIGTERM nor SIGINT.
orca_ready() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$orca_debug"; }
start_and_await orca_pid Orca "$WORK/orca.log" 60 orca_ready -- \
    "$python" "$here/orca_launcher.py" --debug-file "$orca_debug"
# Orca starts the speech server, which runs on by itself: it is ended by the PID it writes.
stop_speech_server() {
    local pid
    pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}
trap 'kill -9 "$orca_pid" 2>/dev/null || true; stop_speech_server; end_session "$WORK"' EXIT
echo "ok: Orca is on"

# What Orca must say: the program's texts from the tests' expected values, in Orca's words.
START_RED=$(expected startRed) START_GREEN=$(expected startGreen) START_BLUE=$(expected startBlue)
START_TRIPLE=$(expected startTriple) START_CODE=$(expected startCode)
TITLE_SAID="$(expected title) frame."
RED_SAID="$(expected redName) scroll bar $START_RED."
COPIED_RGB=$(expected_format copiedNews "$START_TRIPLE")
COPIED_HEX=$(expected_format copiedNews "$START_CODE")
NOTICE_TEXT=$(expected notice)
NOTICE_HIDDEN=$(expected_format hiddenCaptionNews "$(expected hiddenNoticeName)")

# Orca's debug file: one line "HH:MM:SS.ffffff - SPEECH OUTPUT: 'text' voice" per utterance.
# A step marks the end of the file before its input; what Orca says for it comes after the mark.
MARK=0
mark() { MARK=$(wc -l <"$orca_debug"); }
# spoken [line]: the utterances after that line of the debug file (the mark), one a line.
spoken() {
    tail -n "+$((${1:-$MARK} + 1))" "$orca_debug" \
        | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\([^']*\)'.*$/\1/p"
}
said_lines() { spoken | tr '\n' '|'; }

# await_said <how> <text...>: waits until each text was said after the mark, in any order:
# <how> is "whole" (an utterance of exactly that text) or "within" (inside an utterance). Up
# to 60 s each, so a machine that another build loads does not fail the test.
await_said() {
    local how=$1 text
    shift
    for text in "$@"; do
        await_success 600 heard "$how" "$text" \
            || fail "Orca did not say '$text' ($how) after the step; it said: $(said_lines)"
    done
    echo "ok: Orca said: $(said_lines)"
}
# grep reads all it is given (no -q): a grep that left at its first match could end sed with
# SIGPIPE while sed still had lines to write, and under pipefail the text would then not count
# as heard.
heard() {
    case $1 in
    whole) spoken | grep -xF -- "$2" >/dev/null ;;
    within) spoken | grep -F -- "$2" >/dev/null ;;
    esac
}

orca_said_something() { [ -n "$(spoken)" ]; }

# times_said <text> <line>: how many utterances since that line hold the text.
times_said() { spoken "$2" | grep -cF -- "$1" || true; }

# A copy's news must be said once. It is counted once a later step has been answered: Orca
# speaks in the order the events come, so a second reading of the same copy would come first.
PENDING_COPY=
PENDING_MARK=0
check_pending_copy() {
    [ -n "$PENDING_COPY" ] || return 0
    local times
    times=$(times_said "$PENDING_COPY" "$PENDING_MARK")
    [ "$times" -eq 1 ] || fail "Orca said '$PENDING_COPY' $times times, not once: $(spoken "$PENDING_MARK" | tr '\n' '|')"
    echo "ok: '$PENDING_COPY' said once"
    PENDING_COPY=
}
# expect_copy <news> <clipboard text> <how it was copied>: after a copy, the clipboard holds the
# text and Orca says the news; counted at the next step.
expect_copy() {
    await_output "$3: the clipboard" "$2" 100 x11_clipboard
    await_said within "$1"
    check_pending_copy
    PENDING_COPY=$1
    PENDING_MARK=$MARK
}

click_on() { xdotool mousemove --window "$win" $(centre "$1") click 1; }
orca_key() { xdotool key "$1"; }

echo "== start: the window's title and the focused bar"
mark
start_program app_pid "$WORK/app.log" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$app"
win=$(await_program_window "$app_pid" "$WORK/app.log" 30) || exit 1
await_said whole "$TITLE_SAID" "$RED_SAID"

echo "== where am I on the focused bar: its name, which its letter carries too, and its value"
mark
orca_key KP_Enter
await_said within "${RED_SAID%.}"

echo "== a key on the focused bar: its new value"
mark
orca_key Right
await_said whole $((START_RED + 1))
mark
orca_key Left
await_said whole "$START_RED"

echo "== Tab to each bar and each field: the channel and the value, a field's value whole"
mark
orca_key Tab
await_said whole "$(expected greenName) scroll bar $START_GREEN."
mark
orca_key Tab
await_said whole "$(expected blueName) scroll bar $START_BLUE."
field_mark=$MARK
mark
orca_key Tab
await_said whole "$START_TRIPLE" "$(expected rgbFieldName) read only text."
mark
orca_key Tab
await_said whole "$START_CODE" "$(expected hexFieldName) read only text."
# A field is read whole wherever its value is read: never one character short (the triple and
# the code are digits, letters, commas and a hash, none of them special in a pattern).
short=$(spoken "$field_mark" \
    | grep -E "${START_TRIPLE%?}([^${START_TRIPLE: -1}]|\$)|${START_CODE%?}([^${START_CODE: -1}]|\$)" || true)
[ -z "$short" ] || fail "a field was read cut short: $(tr '\n' '|' <<<"$short")"
echo "ok: both fields read whole"

# From here the focus stays in the read-only hex field, with the caret at its start and nothing
# selected. Qt hands a key to the focused control as well when the screen reader does not answer
# it within Qt's short time limit (a loaded machine). Orca leaves flat review when the focused
# field's caret moves, so every review key below is one that moves no caret from there: Home
# and Left at the start, Page Up, and the characters '/' and '-', which a read-only field takes
# no notice of. Home here is a user's key: it takes the caret from the end of the selected text
# to the start.
echo "== Home in the hex field: the selection Tab made is gone"
# Orca reads the character the caret moved to. The value's first character begins no word:
# finding the word around it once made the window stop answering.
mark
orca_key Home
await_said whole "Text unselected." "#"

# The clicks copy in the order opposite to flat review's, so no two copies in a row say the same.
echo "== a copy by a click on each copy label"
mark
click_on hrxTEXT
expect_copy "$COPIED_HEX" "$START_CODE" "a click on the HEX copy label"
mark
click_on rgbTEXT
expect_copy "$COPIED_RGB" "$START_TRIPLE" "a click on the RGB copy label"

echo "== a copy by Orca's own press of each copy label, from flat review"
# Flat review goes word by word from the bottom right, back along each line and up, wrapping;
# the first word "Copy" going back is the HEX label's, the second the RGB label's (the rows go
# down in the order RGB, HEX).
mark
orca_key Insert+KP_Page_Up
await_success 600 orca_said_something || fail "flat review did not start: $(said_lines)"
# review_to_copy: moves to the word before until Orca reads the word "Copy", at most 40 words.
review_to_copy() {
    for _ in $(seq 40); do
        mark
        orca_key KP_Left
        await_success 600 orca_said_something || fail "flat review said nothing on the word before"
        spoken | grep '^Copy\b' >/dev/null && return 0
    done
    fail "flat review never reached a word 'Copy'"
}
review_to_copy
printf 'held by another program' | xclip -selection clipboard -i
mark
orca_key KP_Divide
expect_copy "$COPIED_HEX" "$START_CODE" "flat review's click on the last 'Copy'"
review_to_copy
printf 'held by another program' | xclip -selection clipboard -i
mark
orca_key KP_Divide
expect_copy "$COPIED_RGB" "$START_TRIPLE" "flat review's click on the 'Copy' before it"
mark
orca_key KP_Subtract
await_said whole "Leaving flat review."
check_pending_copy

echo "== the notice hidden and shown again by a click"
mark
click_on About
await_said within "$NOTICE_HIDDEN"
# A second press where the first one was, within the double-click time, is a double click, which
# the window takes as part of the first click; on a quick machine Orca speaks well within that
# time. So the second click lands a quarter of the way along the notice, far from the first.
mark
xdotool mousemove --window "$win" $((About_X + About_W / 4)) $((About_Y + About_H / 2)) click 1
await_said within "$NOTICE_TEXT"

echo "== Tab from the last field back to the first bar"
mark
orca_key Tab
await_said whole "$RED_SAID"
