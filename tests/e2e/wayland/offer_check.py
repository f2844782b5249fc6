# SPDX-License-Identifier: MIT
"""Presses "Copy RGB" over AT-SPI with the program on Wayland and reads the news of the copy.

Run inside a private D-Bus session with WAYLAND_DISPLAY set (offer_e2e.sh does both). Every
wait has a deadline; the program is stopped on every path out.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_check import Failure, find_application, find_tooltip, press, wait_for  # noqa: E402

from gi.repository import GLib  # noqa: E402


def controls_of(application):
    for window in application:
        if window is not None and window.getRoleName() == "frame" and window.childCount == 12:
            return {child.name: child for child in window}
    return None


def main():
    binary = sys.argv[1]
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="wayland")
    with tempfile.TemporaryFile() as log:
        app = subprocess.Popen([binary], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            application = wait_for("the program on the accessibility bus",
                                   lambda: find_application(app.pid))
            controls = wait_for("the window and its 12 controls",
                                lambda: controls_of(application))
            press(controls["Copy RGB"])
            news = "Offered 20,96,142 to the clipboard"
            wait_for(f"a tooltip saying {news!r}", lambda: find_tooltip(application, news),
                     lambda: [(w.getRoleName(), w.name) for w in application if w is not None])
            print(f"ok: a press without input on Wayland says {news!r}")
            if find_tooltip(application, "Copied 20,96,142"):
                raise Failure("the news claims 'Copied' for a copy the program cannot check")
            return 0
        except (Failure, GLib.Error) as failure:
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
