// SPDX-License-Identifier: MIT
// Writes down, as they happen, when windows whose name begins with a given text are shown and
// when they go, one line each with the time in milliseconds since the epoch:
//
//   <ms> shown <window id> <name>
//   <ms> gone <window id>
//
// It waits in the X connection for the server's notices, so a window that shows for a moment is
// seen however busy the machine is: a tool started per look, which must start, connect and walk
// the window tree each time, may miss such a window between two looks on a loaded machine.
// It runs until it is ended.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A window may be gone by the time it is asked about: such errors are expected, not fatal.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// The window's name: _NET_WM_NAME (UTF-8) where set, else WM_NAME.
std::string nameOf(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(
            display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data && type == utf8 && format == 8) {
        std::string name(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return name;
    }
    if (data)
        XFree(data);
    char* plain = nullptr;
    std::string name;
    if (XFetchName(display, window, &plain) && plain) {
        name = plain;
        XFree(plain);
    }
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_events <name prefix>\n");
        return 2;
    }
    const std::string prefix = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_events: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    std::set<Window> shown;

    // A window of the name, mapped, is written down once until it goes.
    const auto look = [&](Window window) {
        if (shown.count(window))
            return;
        XWindowAttributes attributes {};
        if (!XGetWindowAttributes(display, window, &attributes)
            || attributes.map_state == IsUnmapped)
            return;
        const std::string name = nameOf(display, window);
        if (name.compare(0, prefix.size(), prefix) != 0)
            return;
        shown.insert(window);
        std::printf("%lld shown 0x%lx %s\n", nowMs(), window, name.c_str());
        std::fflush(stdout);
    };
    const auto gone = [&](Window window) {
        if (shown.erase(window) == 0)
            return;
        std::printf("%lld gone 0x%lx\n", nowMs(), window);
        std::fflush(stdout);
    };
    std::printf("%lld watching\n", nowMs());
    std::fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case CreateNotify:
            // Its own notices too: a window manager may take it from the root before it maps.
            XSelectInput(
                display, event.xcreatewindow.window, StructureNotifyMask | PropertyChangeMask);
            look(event.xcreatewindow.window);
            break;
        case MapNotify:
            look(event.xmap.window);
            break;
        case PropertyNotify:
            look(event.xproperty.window);
            break;
        case UnmapNotify:
            gone(event.xunmap.window);
            break;
        case DestroyNotify:
            gone(event.xdestroywindow.window);
            break;
        default:
            break;
        }
    }
}
