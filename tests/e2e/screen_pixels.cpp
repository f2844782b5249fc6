// SPDX-License-Identifier: MIT
// Prints the pixels of a rectangle of an X window as RRGGBB, one row a line, in one request to
// the X server: a look at the screen that takes milliseconds, where a screenshot tool takes a
// process start, a whole picture and its encoding, which on a loaded machine outlast what a
// test looks for (such as a news that shows for a second and a half).
//
//   screen_pixels <window id> <x> <y> <width> <height>
//   screen_pixels --watch <window id> <x> <y> <width> <height> <sample x> <sample y>
//
// With --watch it reads the rectangle every 20 ms until it is ended, and each time the picture
// differs from the one before writes one line: the time in milliseconds since the epoch, a hash of
// the picture, and the colour of the sample point (in the rectangle's coordinates). Started before
// what it looks for, it sees a picture that shows for a moment however slowly the machine starts
// the tools around it.

#include "support/expected_values.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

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

// The pixel as RRGGBB, by the visual's masks.
unsigned long rgb(unsigned long pixel, const Visual* visual)
{
    return (channel(pixel, visual->red_mask) << 16) | (channel(pixel, visual->green_mask) << 8)
        | channel(pixel, visual->blue_mask);
}

// A colour as the tests write a pixel: the oracle's pixel format (expected_values.txt), so what a
// script reads and what it expects are written alike.
std::string written(unsigned long red, unsigned long green, unsigned long blue)
{
    char text[32];
    const std::string format(testing_support::expected::pixelFormat);
    std::snprintf(text, sizeof text, format.c_str(), static_cast<unsigned>(red),
        static_cast<unsigned>(green), static_cast<unsigned>(blue));
    return text;
}

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Reads the rectangle until ended, writing a line each time its picture changes.
int watch(Display* display, Window window, const Visual* visual, int x, int y, int width,
    int height, int sampleX, int sampleY)
{
    std::uint64_t before = 0;
    bool first = true;
    for (;;) {
        XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
            static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image) {
            std::fprintf(stderr, "screen_pixels: the server gave no picture\n");
            return 1;
        }
        std::uint64_t hash = 1469598103934665603ULL; // FNV-1a over the pixels' colours
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                hash ^= rgb(XGetPixel(image, column, row), visual);
                hash *= 1099511628211ULL;
            }
        }
        const unsigned long sample = rgb(XGetPixel(image, sampleX, sampleY), visual);
        XDestroyImage(image);
        if (first || hash != before) {
            std::printf("%lld %016llx %s\n", nowMs(), static_cast<unsigned long long>(hash),
                written((sample >> 16) & 0xFF, (sample >> 8) & 0xFF, sample & 0xFF).c_str());
            std::fflush(stdout);
        }
        first = false;
        before = hash;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool watching = argc > 1 && std::strcmp(argv[1], "--watch") == 0;
    if (watching) {
        --argc;
        ++argv;
    }
    if (argc != (watching ? 8 : 6)) {
        std::fprintf(stderr,
            "usage: screen_pixels [--watch] <window id> <x> <y> <width> <height> [<sample x> "
            "<sample y>]\n");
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
    if (watching) {
        const int sampleX = std::atoi(argv[6]);
        const int sampleY = std::atoi(argv[7]);
        if (sampleX < 0 || sampleY < 0 || sampleX >= width || sampleY >= height) {
            std::fprintf(stderr, "screen_pixels: the sample point is not in the rectangle\n");
            XCloseDisplay(display);
            return 1;
        }
        const int status
            = watch(display, window, attributes.visual, x, y, width, height, sampleX, sampleY);
        XCloseDisplay(display);
        return status;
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
            std::printf("%s%s", column == 0 ? "" : " ",
                written(channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                    channel(pixel, visual->blue_mask))
                    .c_str());
        }
        std::printf("\n");
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
