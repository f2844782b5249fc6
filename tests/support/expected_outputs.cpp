// SPDX-License-Identifier: MIT
#include "support/expected_outputs.h"

#include "support/expected_values.h"

#include <cstdio>

namespace testing_support {

std::string formatted(std::string_view format, int red, int green, int blue)
{
    char text[64];
    const std::string pattern(format);
    std::snprintf(text, sizeof text, pattern.c_str(), red, green, blue);
    return text;
}

ExpectedOutputs expectedOutputs(int red, int green, int blue)
{
    const auto swatch = static_cast<color::PackedColor>(red)
        + 256u * static_cast<color::PackedColor>(green)
        + 65536u * static_cast<color::PackedColor>(blue);
    return { formatted(expected::tripleFormat, red, green, blue),
        formatted(expected::codeFormat, red, green, blue), swatch };
}

ExpectedOutputs startOutputs()
{
    return { std::string(expected::startTriple), std::string(expected::startCode),
        static_cast<color::PackedColor>(expected::startSwatch) };
}

} // namespace testing_support
