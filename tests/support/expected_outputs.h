// SPDX-License-Identifier: MIT
#pragma once

// What the window must show for three bar values: the decimal triple, the hex code and the
// swatch colour, worked out here independently of the program's own formatting, so every test
// compares against one oracle.

#include "color/color_format.h"

#include <string>

namespace testing_support {

struct ExpectedOutputs {
    std::string triple; // "20,96,142"
    std::string code; // "#14608E"
    color::PackedColor swatch; // 0x008E6014
};

ExpectedOutputs expectedOutputs(int red, int green, int blue);

// The outputs of the colour every start begins on.
ExpectedOutputs startOutputs();

} // namespace testing_support
