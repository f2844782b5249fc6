# SPDX-License-Identifier: MIT
"""Presses the RGB copy label over AT-SPI with the program on Wayland and reads the news of the copy.

Run inside a private D-Bus session with WAYLAND_DISPLAY set (offer_e2e.sh does both). Every
wait has a deadline; the program is stopped on every path out.
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "accessibility"))
sys.path.insert(0, os.path.join(here, "..", "..", "support"))
from atspi_check import (  # noqa: E402
    Failure, find_application, find_news, press, run_program, wait_for)
from expected_values import expected  # noqa: E402


def controls_of(application):
    for window in application:
        if window is not None and window.getRoleName() == "frame" and window.childCount == 12:
            return {child.name: child for child in window}
    return None


def check_offer(app):
    application = wait_for("the program on the accessibility bus", lambda: find_application(app.pid))
    controls = wait_for("the window and its 12 controls", lambda: controls_of(application))
    press(controls[expected("rgbCopyName")])
    news = expected("offeredNews") % expected("startTriple")
    wait_for(f"a notification saying {news!r}", lambda: find_news(application, news),
             lambda: [(w.getRoleName(), w.name) for w in application if w is not None])
    print(f"ok: a press without input on Wayland says {news!r}")
    copied = expected("copiedNews") % expected("startTriple")
    if find_news(application, copied):
        raise Failure(f"the news claims {copied!r} for a copy the program cannot check")


def main():
    env = {key: value for key, value in os.environ.items() if key != "DISPLAY"}
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="wayland")
    return run_program(sys.argv[1], env, check_offer)


if __name__ == "__main__":
    sys.exit(main())
