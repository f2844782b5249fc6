// SPDX-License-Identifier: MIT
#pragma once

// A horizontal scroll bar as the window logic sees it: the only store of one channel's value.
// Setting a different value may deliver the bar's change notification before the call returns.
// Every operation throws platform::ControlError on failure.

#include "color/color_format.h"

#include <string_view>

namespace platform {

class IScrollBar {
public:
    static constexpr std::string_view interfaceName = "IScrollBar";

    virtual ~IScrollBar() = default;

    virtual color::Channel value() const = 0;
    virtual void setValue(color::Channel value) = 0;
};

} // namespace platform
