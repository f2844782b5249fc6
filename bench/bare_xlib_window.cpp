// bare_xlib_window: the floor for start-up cost.  One titled 280x170 Xlib
// window, no toolkit: it maps itself and then only sleeps in XNextEvent until
// it is closed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>

int main()
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "bare_xlib_window: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(dpy);
    const Window window = XCreateSimpleWindow(
        dpy, RootWindow(dpy, screen), 0, 0, 280, 170, 0, BlackPixel(dpy, screen), 0x20242a);
    XStoreName(dpy, window, "Bare Xlib window");

    // Fixed size, as the other windows in the comparison.
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PMinSize | PMaxSize;
    hints->min_width = hints->max_width = 280;
    hints->min_height = hints->max_height = 170;
    XSetWMNormalHints(dpy, window, hints);
    XFree(hints);

    Atom deleteWindow = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, window, &deleteWindow, 1);
    XSelectInput(dpy, window, ExposureMask | StructureNotifyMask);
    XMapWindow(dpy, window);

    for (;;) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == ClientMessage && static_cast<Atom>(ev.xclient.data.l[0]) == deleteWindow)
            break;
        if (ev.type == DestroyNotify)
            break;
    }
    XDestroyWindow(dpy, window);
    XCloseDisplay(dpy);
    return 0;
}
