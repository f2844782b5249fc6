// SPDX-License-Identifier: MIT
#pragma once

// A single-line text box as the window logic sees it. It shows exactly the text it was given.
// Every operation throws platform::ControlError on failure.

#include <string>
#include <string_view>

namespace platform {

class ITextBox {
public:
    static constexpr std::string_view interfaceName = "ITextBox";

    virtual ~ITextBox() = default;

    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

} // namespace platform
