# SPDX-License-Identifier: MIT
"""Reads the running program from another process through AT-SPI, as a screen reader does.

Run inside a private D-Bus session with DISPLAY set, and PRESSED naming the controls a screen
reader presses, from the build's layout file (atspi_e2e.sh does all three). Starts the program
with Qt's AT-SPI bridge on, finds it on the accessibility bus, checks every control's role and
name (a control a screen reader presses is a push button that offers a press) and which letter
labels which bar, moves the bars by a real key press and through
the value interface, presses the copy labels and the notice through their actions, and reads the
clipboard with xclip. Every wait has a deadline; the program is stopped on every path out.
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from expected_values import expected  # noqa: E402

TITLE = expected("title")
NOTICE = expected("notice")
WAIT_SECONDS = 10

# Each control of the design by its name in the build: the name a screen reader finds it by
# (controls_of) and its role unless a screen reader presses it, when it is a push button.
RED, GREEN, BLUE = BARS = tuple(expected(name) for name in ("redName", "greenName", "blueName"))
DESIGN = {
    "scrR": (RED, "scroll bar"), "scrG": (GREEN, "scroll bar"), "scrB": (BLUE, "scroll bar"),
    "txtRGB": (expected("rgbFieldName"), "text"), "txtHex": (expected("hexFieldName"), "text"),
    "lblColor": (expected("swatchName"), "label"),
    "lblR": (f"label for {RED}", "label"), "lblG": (f"label for {GREEN}", "label"),
    "lblB": (f"label for {BLUE}", "label"),
    "rgbTEXT": (expected("rgbCopyName"), "label"), "hrxTEXT": (expected("hexCopyName"), "label"),
    "About": (NOTICE, "label"),
}
RGB_FIELD, HEX_FIELD, SWATCH = (DESIGN[control][0] for control in ("txtRGB", "txtHex", "lblColor"))
RGB_COPY, HEX_COPY = expected("rgbCopyName"), expected("hexCopyName")


def pressed_controls():
    """The controls a screen reader presses, by their names in the build (PRESSED)."""
    pressed = os.environ.get("PRESSED", "").split()
    unknown = [control for control in pressed if control not in DESIGN]
    if not pressed or unknown:
        raise Failure(f"PRESSED names no control of the design: {pressed}")
    return pressed


def triple(red, green, blue):
    return expected("tripleFormat") % (red, green, blue)


def code(red, green, blue):
    return expected("codeFormat") % (red, green, blue)


def swatch_description(red, green, blue):
    return expected("swatchDescriptionFormat") % (red, green, blue, code(red, green, blue))


class Failure(Exception):
    pass


def pump():
    """Delivers what arrived on the buses: registry updates and the program's events."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, now=None):
    """Polls probe() until it returns something true, or fails after WAIT_SECONDS saying what
    now() shows at that point."""
    deadline = time.monotonic() + WAIT_SECONDS
    error = None
    while True:
        pump()
        try:
            result = probe()
        except GLib.Error as raised:  # the program's tree may still be forming
            result, error = None, raised
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}{describe_state(now, error)}")
        time.sleep(0.02)


def describe_state(now, error):
    if now:
        try:
            return f"; now {now()!r}"
        except GLib.Error as raised:
            return f"; now unreadable ({raised})"
    return f" ({error})" if error else ""


def expect(what, actual, expected):
    if actual != expected:
        raise Failure(f"{what}: got {actual!r}, expected {expected!r}")
    print(f"ok: {what} = {actual!r}")


def clipboard():
    done = subprocess.run(["timeout", "3", "xclip", "-selection", "clipboard", "-o"],
                          capture_output=True, text=True, check=False)
    return done.stdout if done.returncode == 0 else None


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def find_window(application):
    for window in application:
        if window is not None and window.name == TITLE and window.childCount == len(DESIGN):
            return window
    return None


def find_news(application, text):
    """The news of a copy, a top-level notification of the program, while it shows."""
    for window in application:
        if (window is not None and window.getRoleName() == "notification"
                and window.name == text and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def related(control, relation_type):
    """The objects that control names in its relations of that type."""
    targets = []
    for relation in control.getRelationSet():
        if relation.getRelationType() == relation_type:
            targets.extend(relation.getTarget(index) for index in range(relation.getNTargets()))
    return targets


def controls_of(window):
    """The window's controls by name; a label that labels a control shares that control's name
    and is listed as "label for <name>"."""
    found = {}
    for child in window:
        key = child.name
        if related(child, pyatspi.RELATION_LABEL_FOR):
            key = f"label for {child.name}"
        if key in found:
            raise Failure(f"two controls are named {key!r}")
        found[key] = child
    return found


def press(control):
    actions = control.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    if "Press" not in names:
        raise Failure(f"{control.name!r} offers no Press action, only {names}")
    actions.doAction(names.index("Press"))


def text_of(control):
    return control.queryText().getText(0, -1)


def spoken_news(shown, text):
    """The events after which a screen reader speaks the news: a notification named by it
    starts showing."""
    return [event for event in shown
            if event[1] == text and event[0] == "object:state-changed:showing"
            and event[2] == 1 and event[3] == "notification"]


def expect_told_once(shown, text, field):
    """Waits until a screen reader was told that the news `text` starts showing, then checks it
    was told once: the program sends its events before it answers a later call, so once it has
    answered a read of the field and what arrived meanwhile is delivered, a second telling of
    the same news would have been counted."""
    wait_for(f"a screen reader to be told {text!r} starts showing",
             lambda: spoken_news(shown, text), lambda: shown)
    text_of(field)
    pump()
    told = spoken_news(shown, text)
    if len(told) != 1:
        raise Failure(f"a screen reader was told {text!r} starts showing {len(told)} times: {told}")
    print(f"ok: a screen reader was told {text!r} starts showing, once: {told[0]}")


def run_checks(app, window_id_of, events, shown):
    application = wait_for("the program on the accessibility bus",
                           lambda: find_application(app.pid))
    window = wait_for(f"the window {TITLE!r} with its {len(DESIGN)} controls",
                      lambda: find_window(application))
    controls = controls_of(window)

    print("== roles and names")
    pressed = pressed_controls()
    expected_roles = {name: "push button" if control in pressed else role
                      for control, (name, role) in DESIGN.items()}
    expect("role of the window", window.getRoleName(), "frame")
    expect("names", sorted(controls), sorted(expected_roles))
    for name, control in controls.items():
        expect(f"role of {name!r}", control.getRoleName(), expected_roles[name])
        actions = control.queryAction()
        offers = "Press" in (actions.getName(index) for index in range(actions.nActions))
        expect(f"{name!r} offers a press", offers, expected_roles[name] == "push button")
    for name in (*BARS, RGB_FIELD, HEX_FIELD):
        if not controls[name].getState().contains(pyatspi.STATE_FOCUSABLE):
            raise Failure(f"{name!r} is not focusable")
    expect(f"description of {GREEN!r}", controls[GREEN].description,
           expected("channelValues"))

    print("== each bar's letter labels it")
    for name in BARS:
        bar, letter = controls[name], controls[f"label for {name}"]
        if related(bar, pyatspi.RELATION_LABELLED_BY) != [letter]:
            raise Failure(f"{name!r} is not labelled by its letter alone: "
                          f"{related(bar, pyatspi.RELATION_LABELLED_BY)}")
        if related(letter, pyatspi.RELATION_LABEL_FOR) != [bar]:
            raise Failure(f"the letter of {name!r} does not label the bar alone: "
                          f"{related(letter, pyatspi.RELATION_LABEL_FOR)}")
        print(f"ok: the letter labels {name!r} and {name!r} is labelled by it")

    print("== values at start")
    red, green = controls[RED], controls[GREEN]
    swatch = controls[SWATCH]
    start = [int(expected(channel)) for channel in ("startRed", "startGreen", "startBlue")]
    for name, value_at_start in zip(BARS, start):
        value = controls[name].queryValue()
        expect(f"{name} (min, value, max)",
               (value.minimumValue, value.currentValue, value.maximumValue),
               (0.0, value_at_start, 255.0))
    expect(RGB_FIELD, text_of(controls[RGB_FIELD]), expected("startTriple"))
    expect(HEX_FIELD, text_of(controls[HEX_FIELD]), expected("startCode"))
    expect("swatch description", swatch.description, swatch_description(*start))
    expect(f"what {RGB_COPY!r} copies", controls[RGB_COPY].description, expected("startTriple"))
    expect(f"what {HEX_COPY!r} copies", controls[HEX_COPY].description, expected("startCode"))

    print("== a real key press on the focused red bar")
    subprocess.run(["timeout", "5", "xdotool", "windowfocus", "--sync", window_id_of()], check=True)
    wait_for("the red bar to have the focus",
             lambda: red.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["timeout", "5", "xdotool", "key", "Right"], check=True)
    red_after, green_after, blue_after = start[0] + 1, start[1], start[2]
    wait_for(f"{RED} to read {red_after}", lambda: red.queryValue().currentValue == red_after,
             lambda: red.queryValue().currentValue)
    expect(f"{RGB_FIELD} after Right", text_of(controls[RGB_FIELD]),
           triple(red_after, green_after, blue_after))

    print("== the green bar set through the value interface")
    # The program sends its events before it answers a later call, so once the red bar read one
    # more and what arrived meanwhile is delivered, every event of the key press is counted.
    pump()
    described = ("object:property-change:accessible-description", SWATCH)
    before = events.count(described)
    green_after = 200
    green.queryValue().currentValue = green_after
    wait_for(f"{GREEN} to read {green_after}",
             lambda: green.queryValue().currentValue == green_after,
             lambda: green.queryValue().currentValue)
    now = (red_after, green_after, blue_after)
    expect(RGB_FIELD, text_of(controls[RGB_FIELD]), triple(*now))
    expect("swatch description", swatch.description, swatch_description(*now))
    wait_for("the swatch to announce its new description",
             lambda: events.count(described) > before, lambda: events)
    print("ok: the swatch announced its new description")

    print("== the copy labels pressed through their action")
    for label, text in ((RGB_COPY, triple(*now)), (HEX_COPY, code(*now))):
        expect(f"what {label!r} copies", controls[label].description, text)
        press(controls[label])
        wait_for(f"{text!r} on the clipboard after pressing {label!r}",
                 lambda expected=text: clipboard() == expected, clipboard)
        print(f"ok: pressing {label!r} put {text!r} on the clipboard")
        news = expected("copiedNews") % text
        wait_for(f"a notification saying {news!r}",
                 lambda expected=news: find_news(application, expected),
                 lambda: [(w.getRoleName(), w.name) for w in application if w is not None])
        print(f"ok: a notification said {news!r}")
        expect_told_once(shown, news, controls[RGB_FIELD])

    print("== a real click on the RGB copy label is news a screen reader hears")
    pump()
    shown.clear()
    label_x, label_y = os.environ["RGB_LABEL_CENTRE"].split()
    subprocess.run(["timeout", "5", "xdotool", "mousemove", "--window", window_id_of(), label_x,
                    label_y, "click", "1"], check=True)
    wait_for(f"{triple(*now)!r} on the clipboard after the click",
             lambda: clipboard() == triple(*now), clipboard)
    news = expected("copiedNews") % triple(*now)
    expect_told_once(shown, news, controls[RGB_FIELD])

    print("== the notice pressed through its action")
    notice = controls[NOTICE]
    pump()
    shown.clear()
    press(notice)
    hidden_name = expected("hiddenNoticeName")
    wait_for(f"the hidden notice to be named {hidden_name!r}", lambda: notice.name == hidden_name,
             lambda: notice.name)
    renamed = ("object:property-change:accessible-name", hidden_name)
    wait_for("the notice to announce its new name", lambda: renamed in events, lambda: events)
    print(f"ok: hidden notice named {hidden_name!r}, announced")
    expect_told_once(shown, expected("hiddenCaptionNews") % hidden_name, controls[RGB_FIELD])
    press(notice)
    wait_for("the notice to show again", lambda: notice.name == NOTICE, lambda: notice.name)
    print(f"ok: notice shows {NOTICE!r} again")
    expect_told_once(shown, NOTICE, controls[RGB_FIELD])


def window_id_finder():
    def find():
        found = subprocess.run(
            ["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name",
             "^" + TITLE.replace(".", r"\.") + "$"],
            capture_output=True, text=True, check=False)
        ids = found.stdout.split()
        if not ids:
            raise Failure(f"no X window titled {TITLE!r}")
        return ids[0]
    return find


def main():
    binary = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # Listening from the start: the program asks the registry what is listened to when it
    # starts, and only sends those events.
    events = []
    pyatspi.Registry.registerEventListener(
        lambda event: events.append((event.type, event.source.name)),
        "object:property-change:accessible-description", "object:property-change:accessible-name")
    # What screen readers speak a notification on: it starts showing.
    shown = []
    pyatspi.Registry.registerEventListener(
        lambda event: shown.append((str(event.type), event.source.name, event.detail1,
                                    event.source.getRoleName())),
        "object:state-changed:showing", "window:create")
    return run_program(binary, env,
                       lambda app: run_checks(app, window_id_finder(), events, shown))


def run_program(binary, env, checks):
    """Starts the program, runs checks(process) on it and stops it on every path out; returns
    the exit status, with the program's output shown on a failure."""
    with tempfile.TemporaryFile() as log:
        app = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            checks(app)
            return 0
        except (Failure, GLib.Error, subprocess.CalledProcessError) as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            log.seek(0)
            sys.stderr.write(log.read().decode(errors="replace"))
            return 1
        finally:
            app.terminate()
            try:
                app.wait(timeout=5)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()


if __name__ == "__main__":
    sys.exit(main())
