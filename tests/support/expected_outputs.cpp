// SPDX-License-Identifier: MIT
#include "support/expected_outputs.h"

#include "support/expected_values.h"

#include <cstdio>

namespace testing_support {

namespace {

// The format is copied into a std::string because a string_view need not end in a null, and
// snprintf needs one. The buffer holds 255 characters and a null; a longer result is cut short.
template <typename... Values> std::string applied(std::string_view format, Values... values)
{
    char text[256];
    const std::string pattern(format);
    std::snprintf(text, sizeof text, pattern.c_str(), values...);
    return text;
}

} // namespace

std::string formatted(std::string_view format, int red, int green, int blue)
{
    return applied(format, red, green, blue);
}

std::string formatted(std::string_view format, std::string_view text)
{
    // The temporary std::string lasts until the end of the full expression, so the pointer given
    // for %s stays valid while snprintf reads it.
    return applied(format, std::string(text).c_str());
}

std::string pair(int value)
{
    return applied(expected::pairFormat, value);
}

std::string codeLeadIn()
{
    // If the format has no '%', find gives npos and substr returns the whole format.
    return std::string(expected::codeFormat.substr(0, expected::codeFormat.find('%')));
}

std::string codeOfPairs(std::initializer_list<int> values)
{
    std::string code = codeLeadIn();
    for (int value : values)
        code += pair(value);
    return code;
}

std::string swatchDescription(int red, int green, int blue)
{
    // The three channels fill the format first, then the hex code, formatted separately, fills its
    // %s.
    return applied(expected::swatchDescriptionFormat, red, green, blue,
        formatted(expected::codeFormat, red, green, blue).c_str());
}

ExpectedOutputs expectedOutputs(int red, int green, int blue)
{
    // Example (1, 2, 3): 1 + 256*2 + 65536*3 = 1 + 512 + 196608 = 197121.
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
