// SPDX-License-Identifier: MIT
#pragma once

// A label as the window logic sees it: a caption and a background colour it can be painted in.
// Every operation throws platform::ControlError on failure.

#include "color/color_format.h"

#include <string_view>

namespace platform {

class ILabel {
public:
    static constexpr std::string_view interfaceName = "ILabel";

    virtual ~ILabel() = default;

    virtual void setBackColor(color::PackedColor color) = 0;
    virtual void setCaption(std::string_view caption) = 0;
};

} // namespace platform
