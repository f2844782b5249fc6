// SPDX-License-Identifier: MIT
#include "support/expected_outputs.h"

#include <cstdio>

namespace testing_support {

ExpectedOutputs expectedOutputs(int red, int green, int blue)
{
    char triple[16];
    char code[8];
    std::snprintf(triple, sizeof triple, "%d,%d,%d", red, green, blue);
    std::snprintf(code, sizeof code, "#%02X%02X%02X", red, green, blue);
    const auto swatch = static_cast<color::PackedColor>(red)
        + 256u * static_cast<color::PackedColor>(green)
        + 65536u * static_cast<color::PackedColor>(blue);
    return { triple, code, swatch };
}

ExpectedOutputs startOutputs()
{
    return { "20,96,142", "#14608E", 9330708u };
}

} // namespace testing_support
