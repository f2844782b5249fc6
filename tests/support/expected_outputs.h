// SPDX-License-Identifier: MIT
#pragma once

// What the window must show for three bar values: the decimal triple, the hex code and the
// swatch colour, worked out here with the oracle's own formats (expected_values.txt),
// independently of the program's own formatting, so every test compares against one oracle; and
// the program's own times, written out by hand, which a test that shortens them for speed still
// checks the program against.

#include "color/color_format.h"
#include "support/expected_values.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testing_support {

struct ExpectedOutputs {
    std::string triple; // expected::tripleFormat
    std::string code; // expected::codeFormat
    color::PackedColor swatch; // red + 256 * green + 65536 * blue
};

ExpectedOutputs expectedOutputs(int red, int green, int blue);

// One of the printf formats of expected_values.txt that take three channel values, applied.
std::string formatted(std::string_view format, int red, int green, int blue);
// One that takes a text (%s), applied: the news of a copy of that text.
std::string formatted(std::string_view format, std::string_view text);

// One channel's hexadecimal pair (expected::pairFormat).
std::string pair(int value);
// What the hex code has before its pairs: expected::codeFormat up to its first conversion.
std::string codeLeadIn();
// The hex code as the window module builds it from the pairs it has stored so far: the lead-in,
// then the pairs in order.
std::string codeOfPairs(std::initializer_list<int> values);

// What a screen reader is told of the swatch showing a colour (expected::swatchDescriptionFormat).
std::string swatchDescription(int red, int green, int blue);

// The colour every start begins on, and the notice Form_Load shows, as the design gives them.
struct StartColor {
    int red, green, blue;
};
inline constexpr StartColor startColor { expected::startRed, expected::startGreen,
    expected::startBlue };
inline constexpr std::string_view notice = expected::notice;

// The outputs of the start colour, as expected_values.txt writes them out by hand.
ExpectedOutputs startOutputs();

// Where each label lies, in pixels of the client area at 96 dots per inch, written out by hand
// from the layout's twips (15 to a pixel). A test of clicks takes the labels that take them from
// the description's rows and their areas from here.
struct PixelArea {
    const char* control;
    int left, top, width, height;
};

inline constexpr PixelArea labelAreas[] = {
    { "rgbTEXT", 8, 96, 73, 17 }, // 120, 1440, 1095, 255 twips
    { "hrxTEXT", 8, 128, 73, 17 }, // 120, 1920, 1095, 255
    { "About", 8, 152, 225, 17 }, // 120, 2280, 3375, 255
    { "lblColor", 200, 8, 65, 65 }, // 3000, 120, 975, 975
    { "lblR", 8, 8, 17, 17 }, // 120, 120, 255, 255
    { "lblG", 8, 32, 17, 17 }, // 120, 480, 255, 255
    { "lblB", 8, 56, 17, 17 }, // 120, 840, 255, 255
};

// The program's own times, as the design gives them: the news of a copy shows for 1.5 s, and
// the program waits at most 0.8 s after its window closed (for a clipboard manager) before it
// ends, so it is gone within a second of the close.
inline constexpr std::chrono::milliseconds newsShownFor { 1500 };
inline constexpr std::chrono::milliseconds shutdownAfterClose { 800 };

} // namespace testing_support
