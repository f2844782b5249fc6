// SPDX-License-Identifier: MIT
#include "ui/window_description.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

// Each channel runs from 0 to 255 and starts at 0, moving by one for both a small and a large
// change.
constexpr SliderRange channelRange {
    .minimum = 0, .maximum = 255, .smallChange = 1, .largeChange = 1, .value = 0
};
// Both text boxes use this font, so they name a family and take describedFont rather than the
// window's dialog font.
constexpr FontSpec fieldFont { .family = "MS Sans Serif", .pointSize = 12, .bold = true };
// Caption colour of the copy and about labels; WindowControls resolves it against the scheme and
// the picture behind each label.
constexpr ColourSpec captionColour = ColourSpec::system(highlightTextColour);

// The client area of 4200 by 2550 twips is 280 by 170 pixels at 15 twips a pixel, and scrR's
// rectangle {360, 120, 2535, 255} becomes 24, 8, 169 and 17 pixels. The rows are listed out of tab
// order, and WindowControls sorts them by tabIndex, so scrR (0) is built first. The packed colours
// keep red in the low byte: 0x000000FF is the red R, and 0x00FF0000 is the blue B.
constexpr WindowDescription description {
    .caption = "Quorvell Tintwell 1.0",
    .clientWidth = 4200,
    .clientHeight = 2550,
    .picture = ":/tintwell/background.jpg",
    .icon = ":/tintwell/icon32.png",
    .controls = { {
        { .name = "txtHex",
            .kind = ControlKind::TextBox,
            .rect = { 1200, 1800, 1575, 375 },
            .tabIndex = 8,
            .font = fieldFont },
        { .name = "txtRGB",
            .kind = ControlKind::TextBox,
            .rect = { 1200, 1320, 1575, 375 },
            .tabIndex = 7,
            .font = fieldFont },
        { .name = "scrB",
            .kind = ControlKind::ScrollBar,
            .rect = { 360, 840, 2535, 255 },
            .tabIndex = 2,
            .range = channelRange },
        { .name = "scrG",
            .kind = ControlKind::ScrollBar,
            .rect = { 360, 480, 2535, 255 },
            .tabIndex = 1,
            .range = channelRange },
        { .name = "scrR",
            .kind = ControlKind::ScrollBar,
            .rect = { 360, 120, 2535, 255 },
            .tabIndex = 0,
            .range = channelRange },
        { .name = "About",
            .kind = ControlKind::Label,
            .rect = { 120, 2280, 3375, 255 },
            .tabIndex = 11,
            .foreColour = captionColour },
        { .name = "rgbTEXT",
            .kind = ControlKind::Label,
            .rect = { 120, 1440, 1095, 255 },
            .tabIndex = 10,
            .caption = "RGB | Copy ->",
            .foreColour = captionColour,
            .toolTip = "Click to copy RGB" },
        { .name = "hrxTEXT",
            .kind = ControlKind::Label,
            .rect = { 120, 1920, 1095, 255 },
            .tabIndex = 9,
            .caption = "HEX | Copy ->",
            .foreColour = captionColour,
            .toolTip = "Click to copy HEX" },
        { .name = "lblB",
            .kind = ControlKind::Label,
            .rect = { 120, 840, 255, 255 },
            .tabIndex = 6,
            .caption = "B",
            .foreColour = ColourSpec::packed(0x00FF0000) },
        { .name = "lblG",
            .kind = ControlKind::Label,
            .rect = { 120, 480, 255, 255 },
            .tabIndex = 5,
            .caption = "G",
            .foreColour = ColourSpec::packed(0x0000C000) },
        { .name = "lblR",
            .kind = ControlKind::Label,
            .rect = { 120, 120, 255, 255 },
            .tabIndex = 4,
            .caption = "R",
            .foreColour = ColourSpec::packed(0x000000FF) },
        { .name = "lblColor",
            .kind = ControlKind::Label,
            .rect = { 3000, 120, 975, 975 },
            .tabIndex = 3,
            .opaque = true,
            .border = true },
    } },
};

} // namespace

const ControlDescription& WindowDescription::control(std::string_view name) const
{
    // A linear search over the twelve rows by exact name, returning the first match.
    auto found = std::find_if(controls.begin(), controls.end(),
        [name](const ControlDescription& control) { return control.name == name; });
    // An unknown name throws std::out_of_range, whereas WindowControls::find throws
    // std::logic_error.
    if (found == controls.end())
        throw std::out_of_range("the window has no control named " + std::string(name));
    return *found;
}

// Each call returns the same constant table, which has static storage, so the reference stays
// valid for the whole program.
const WindowDescription& quorvellFormDescription()
{
    return description;
}

} // namespace ui
