// SPDX-License-Identifier: MIT
#pragma once

// The four pure conversions from channel values to what the window shows: the two-digit
// hexadecimal pair of one channel, the decimal triple, the "#RRGGBB" colour code and the packed
// 0x00BBGGRR colour of the swatch. Each has one fixed, locale-free format.

#include <cstdint>
#include <string>
#include <string_view>

namespace color {

using Channel = std::int16_t;
using PackedColor = std::uint32_t;

// Upper-case hexadecimal, padded to two characters when it has one: 10 -> "0A", 142 -> "8E".
// A value outside 0-255 is written from its 16-bit pattern and never cut: -1 -> "FFFF".
std::string hexPair(Channel value);

// "20,96,142": red, green and blue in decimal, joined by commas, no spaces.
std::string rgbText(Channel red, Channel green, Channel blue);

// "#" followed by the three pairs exactly as given; nothing is computed from them.
std::string hexCode(
    std::string_view redPair, std::string_view greenPair, std::string_view bluePair);

// red + 256 * green + 65536 * blue. A channel outside 0-255 is clamped so the top byte stays 0.
PackedColor packRGB(Channel red, Channel green, Channel blue);

} // namespace color
