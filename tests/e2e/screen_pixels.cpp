// SPDX-License-Identifier: MIT
// Prints the pixels of a rectangle of an X window as RRGGBB, one row a line, in one request to
// the X server: a look at the screen that takes milliseconds, where a screenshot tool takes a
// process start, a whole picture and its encoding, which on a loaded machine outlast what a
// test looks for (such as a news that shows for a second and a half).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

namespace {

// The 8-bit value of one channel of a pixel, from the visual's mask of that channel.
unsigned channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1UL) == 0)
        ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255UL / top);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: screen_pixels <window id> <x> <y> <width> <height>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_pixels: cannot open the display\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    XWindowAttributes attributes {};
    if (width <= 0 || height <= 0 || !XGetWindowAttributes(display, window, &attributes)) {
        std::fprintf(stderr, "screen_pixels: no such window or an empty rectangle\n");
        XCloseDisplay(display);
        return 1;
    }
    // Off the window's edges the server answers with an error, not with pixels: the rectangle is
    // refused whole rather than cut.
    if (x < 0 || y < 0 || x + width > attributes.width || y + height > attributes.height) {
        std::fprintf(stderr, "screen_pixels: the rectangle is not inside the window\n");
        XCloseDisplay(display);
        return 1;
    }
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
        static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "screen_pixels: the server gave no picture\n");
        XCloseDisplay(display);
        return 1;
    }
    const Visual* visual = attributes.visual;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            std::printf("%s%02X%02X%02X", column == 0 ? "" : " ", channel(pixel, visual->red_mask),
                channel(pixel, visual->green_mask), channel(pixel, visual->blue_mask));
        }
        std::printf("\n");
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
