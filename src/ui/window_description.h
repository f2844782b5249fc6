// SPDX-License-Identifier: MIT
#pragma once

// The stored description of the main window: caption, client size, picture, icon and the twelve
// controls with their places, texts, colours, fonts, tooltips and tab positions. The window is
// built from this table alone. Places and sizes are in twips (1/1440 inch, 15 to a pixel at
// 96 dots per inch); colours are packed 0x00BBGGRR values or indices into the system scheme.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

inline constexpr int twipsPerPixel = 15;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

enum class ControlKind { ScrollBar, Label, TextBox };

struct ColourSpec {
    enum class Source { Default, Packed, System };
    Source source = Source::Default;
    std::uint32_t value = 0;

    static constexpr ColourSpec packed(std::uint32_t bgr) { return { Source::Packed, bgr }; }
    static constexpr ColourSpec system(std::uint32_t index) { return { Source::System, index }; }
};

// System colour 14: text drawn on the highlight, white under the default scheme.
inline constexpr std::uint32_t highlightTextColour = 14;

struct FontSpec {
    std::string_view family; // empty: the window's default font
    int pointSize = 0;
    bool bold = false;
};

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int smallChange = 0;
    int largeChange = 0;
    int value = 0;
};

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    TwipRect rect;
    int tabIndex;
    std::string_view caption = {};
    ColourSpec foreColour = {};
    bool opaque = false;
    bool border = false;
    FontSpec font = {};
    std::string_view toolTip = {};
    SliderRange range = {};
};

struct WindowDescription {
    std::string_view caption;
    int clientWidth; // twips
    int clientHeight; // twips
    std::string_view picture; // resource path
    std::string_view icon; // resource path
    std::array<ControlDescription, 12> controls;

    // The control of that name; throws std::out_of_range naming it when there is none.
    const ControlDescription& control(std::string_view name) const;
};

const WindowDescription& quorvellFormDescription();

} // namespace ui
