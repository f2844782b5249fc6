// SPDX-License-Identifier: MIT
// A clipboard manager that has hung: it takes the CLIPBOARD_MANAGER selection and says "owned",
// and when a program that is ending asks it to take over the clipboard, it says "asked" and
// never answers, so a test knows the moment the program starts waiting for it.

#include <X11/Xlib.h>
#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "hung_clipboard_manager: cannot open the display\n");
        return 1;
    }
    const Window window
        = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    XSetSelectionOwner(display, manager, window, CurrentTime);
    if (XGetSelectionOwner(display, manager) != window) {
        std::fprintf(stderr, "hung_clipboard_manager: another program is the clipboard manager\n");
        return 1;
    }
    std::puts("owned");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event); // ends the process when the display goes away
        if (event.type == SelectionRequest) {
            std::puts("asked");
            std::fflush(stdout);
        }
    }
}
