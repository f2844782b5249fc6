// SPDX-License-Identifier: MIT
#include "support/user_texts.h"

#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

constexpr std::string_view channelValues = "0 to 255";

constexpr ControlTexts atStart[] = {
    { "scrR", "", "", "Red", channelValues },
    { "scrG", "", "", "Green", channelValues },
    { "scrB", "", "", "Blue", channelValues },
    { "lblColor", "", "", "Colour swatch", "Red 20, green 96, blue 142 (#14608E)" },
    { "lblR", "R", "", "Red", "" },
    { "lblG", "G", "", "Green", "" },
    { "lblB", "B", "", "Blue", "" },
    { "txtRGB", "", "", "RGB value", "Red, green and blue, each from 0 to 255" },
    { "txtHex", "", "", "Hex code", "Red, green and blue as hexadecimal pairs" },
    { "rgbTEXT", "RGB | Copy ->", "Click to copy RGB", "Copy RGB", "20,96,142" },
    { "hrxTEXT", "HEX | Copy ->", "Click to copy HEX", "Copy hex code", "#14608E" },
    { "About", texts::notice, "", texts::notice, "Shows or hides the notice" },
};

} // namespace

std::span<const ControlTexts> controlTextsAtStart()
{
    return atStart;
}

const ControlTexts& controlTextsAtStart(std::string_view control)
{
    for (const ControlTexts& row : atStart)
        if (row.control == control)
            return row;
    throw std::logic_error("no texts for " + std::string(control));
}

} // namespace testing_support
