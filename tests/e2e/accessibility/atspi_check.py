# SPDX-License-Identifier: MIT
"""Reads the running program from another process through AT-SPI, as a screen reader does.

Run inside a private D-Bus session with DISPLAY set (atspi_e2e.sh does both). Starts the
program with Qt's AT-SPI bridge on, finds it on the accessibility bus, checks every control's
role and name and which letter labels which bar, moves the bars by a real key press and through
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

TITLE = "Quorvell Tintwell 1.0"
NOTICE = "Released into the public domain."
WAIT_SECONDS = 10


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
        if window is not None and window.name == TITLE and window.childCount == 12:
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
    window = wait_for(f"the window {TITLE!r} with its 12 controls",
                      lambda: find_window(application))
    controls = controls_of(window)

    print("== roles and names")
    expected_roles = {
        "Red": "scroll bar", "Green": "scroll bar", "Blue": "scroll bar",
        "RGB value": "text", "Hex code": "text",
        "Colour swatch": "label",
        "label for Red": "label", "label for Green": "label", "label for Blue": "label",
        "Copy RGB": "push button", "Copy hex code": "push button", NOTICE: "push button",
    }
    expect("role of the window", window.getRoleName(), "frame")
    expect("names", sorted(controls), sorted(expected_roles))
    for name, control in controls.items():
        expect(f"role of {name!r}", control.getRoleName(), expected_roles[name])
    for name in ("Red", "Green", "Blue", "RGB value", "Hex code"):
        if not controls[name].getState().contains(pyatspi.STATE_FOCUSABLE):
            raise Failure(f"{name!r} is not focusable")
    expect("description of 'Green'", controls["Green"].description, "0 to 255")

    print("== each bar's letter labels it")
    for name in ("Red", "Green", "Blue"):
        bar, letter = controls[name], controls[f"label for {name}"]
        if related(bar, pyatspi.RELATION_LABELLED_BY) != [letter]:
            raise Failure(f"{name!r} is not labelled by its letter alone: "
                          f"{related(bar, pyatspi.RELATION_LABELLED_BY)}")
        if related(letter, pyatspi.RELATION_LABEL_FOR) != [bar]:
            raise Failure(f"the letter of {name!r} does not label the bar alone: "
                          f"{related(letter, pyatspi.RELATION_LABEL_FOR)}")
        print(f"ok: the letter labels {name!r} and {name!r} is labelled by it")

    print("== values at start")
    red, green = controls["Red"], controls["Green"]
    swatch = controls["Colour swatch"]
    for name, start in (("Red", 20), ("Green", 96), ("Blue", 142)):
        value = controls[name].queryValue()
        expect(f"{name} (min, value, max)",
               (value.minimumValue, value.currentValue, value.maximumValue), (0.0, start, 255.0))
    expect("RGB value", text_of(controls["RGB value"]), "20,96,142")
    expect("Hex code", text_of(controls["Hex code"]), "#14608E")
    expect("swatch description", swatch.description, "Red 20, green 96, blue 142 (#14608E)")
    expect("what 'Copy RGB' copies", controls["Copy RGB"].description, "20,96,142")
    expect("what 'Copy hex code' copies", controls["Copy hex code"].description, "#14608E")

    print("== a real key press on the focused red bar")
    subprocess.run(["timeout", "5", "xdotool", "windowfocus", "--sync", window_id_of()], check=True)
    wait_for("the red bar to have the focus",
             lambda: red.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["timeout", "5", "xdotool", "key", "Right"], check=True)
    wait_for("Red to read 21", lambda: red.queryValue().currentValue == 21,
             lambda: red.queryValue().currentValue)
    expect("RGB value after Right", text_of(controls["RGB value"]), "21,96,142")

    print("== the green bar set through the value interface")
    # The program sends its events before it answers a later call, so once Red read 21 and what
    # arrived meanwhile is delivered, every event of the key press is counted.
    pump()
    described = ("object:property-change:accessible-description", "Colour swatch")
    before = events.count(described)
    green.queryValue().currentValue = 200
    wait_for("Green to read 200", lambda: green.queryValue().currentValue == 200,
             lambda: green.queryValue().currentValue)
    expect("RGB value", text_of(controls["RGB value"]), "21,200,142")
    expect("swatch description", swatch.description, "Red 21, green 200, blue 142 (#15C88E)")
    wait_for("the swatch to announce its new description",
             lambda: events.count(described) > before, lambda: events)
    print("ok: the swatch announced its new description")

    print("== the copy labels pressed through their action")
    for label, text in (("Copy RGB", "21,200,142"), ("Copy hex code", "#15C88E")):
        expect(f"what {label!r} copies", controls[label].description, text)
        press(controls[label])
        wait_for(f"{text!r} on the clipboard after pressing {label!r}",
                 lambda expected=text: clipboard() == expected, clipboard)
        print(f"ok: pressing {label!r} put {text!r} on the clipboard")
        news = f"Copied {text}"
        wait_for(f"a notification saying {news!r}",
                 lambda expected=news: find_news(application, expected),
                 lambda: [(w.getRoleName(), w.name) for w in application if w is not None])
        print(f"ok: a notification said {news!r}")
        expect_told_once(shown, news, controls["RGB value"])

    print("== a real click on 'RGB | Copy ->' is news a screen reader hears")
    pump()
    shown.clear()
    label_x, label_y = os.environ["RGB_LABEL_CENTRE"].split()
    subprocess.run(["timeout", "5", "xdotool", "mousemove", "--window", window_id_of(), label_x,
                    label_y, "click", "1"], check=True)
    wait_for("'21,200,142' on the clipboard after the click",
             lambda: clipboard() == "21,200,142", clipboard)
    news = "Copied 21,200,142"
    expect_told_once(shown, news, controls["RGB value"])

    print("== the notice pressed through its action")
    notice = controls[NOTICE]
    pump()
    shown.clear()
    press(notice)
    wait_for("the hidden notice to be named 'Notice'", lambda: notice.name == "Notice",
             lambda: notice.name)
    renamed = ("object:property-change:accessible-name", "Notice")
    wait_for("the notice to announce its new name", lambda: renamed in events, lambda: events)
    print("ok: hidden notice named 'Notice', announced")
    expect_told_once(shown, "Notice hidden", controls["RGB value"])
    press(notice)
    wait_for("the notice to show again", lambda: notice.name == NOTICE, lambda: notice.name)
    print(f"ok: notice shows {NOTICE!r} again")
    expect_told_once(shown, NOTICE, controls["RGB value"])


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
