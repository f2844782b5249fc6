// SPDX-License-Identifier: MIT
#include "color/color_format.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace color {

std::string hexPair(Channel value)
{
    static constexpr std::string_view digits = "0123456789ABCDEF";
    // Working on the unsigned 16-bit pattern keeps every remainder in 0-15, so each lookup in
    // digits stays in range even when the value is negative.
    auto bits = static_cast<std::uint16_t>(value);
    std::string text;
    // A do-while writes at least one digit, so 0 gives "0", which is then padded to "00".
    do {
        text.insert(text.begin(), digits[bits % 16u]);
        bits = static_cast<std::uint16_t>(bits / 16u);
    } while (bits != 0);
    // Only a one-digit result is padded; longer ones stay whole, e.g. 300 gives "12C".
    if (text.size() == 1)
        text.insert(text.begin(), '0');
    return text;
}

std::string rgbText(Channel red, Channel green, Channel blue)
{
    // std::to_chars never consults the locale, so no grouping or other digits can slip in.
    std::array<char, 3 * 6 + 2> buffer {};
    // The buffer fits the longest triple: "-32768" is six characters, and three of them plus two
    // commas make 20, so to_chars always has room.
    char* out = buffer.data();
    char* const end = buffer.data() + buffer.size();
    for (Channel value : { red, green, blue }) {
        // The pointer has moved only after the first value, so a comma goes before green and blue.
        if (out != buffer.data())
            *out++ = ',';
        out = std::to_chars(out, end, value).ptr;
    }
    return std::string(buffer.data(), out);
}

std::string hexCode(std::string_view redPair, std::string_view greenPair, std::string_view bluePair)
{
    std::string code;
    code.reserve(1 + redPair.size() + greenPair.size() + bluePair.size());
    code += '#';
    code += redPair;
    code += greenPair;
    code += bluePair;
    return code;
}

PackedColor packRGB(Channel red, Channel green, Channel blue)
{
    auto byte = [](Channel value) {
        // For the start colour 20, 96, 142 this gives 20 + 24576 + 9306112 = 9330708.
        return static_cast<PackedColor>(std::clamp<Channel>(value, 0, 255));
    };
    return byte(red) + 256u * byte(green) + 65536u * byte(blue);
}

} // namespace color
