// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard, shared with every other program, and the process-wide object that hands
// it out. The window logic looks the clipboard up for each use and keeps no reference to it.
// Every operation throws platform::ControlError on failure.

#include <string_view>

namespace platform {

class IClipboard {
public:
    static constexpr std::string_view interfaceName = "IClipboard";

    virtual ~IClipboard() = default;

    // Empties every format.
    virtual void clear() = 0;
    // Stores the text in the default plain-text format.
    virtual void setText(std::string_view text) = 0;
};

class IClipboardSource {
public:
    static constexpr std::string_view interfaceName = "IClipboardSource";

    virtual ~IClipboardSource() = default;

    virtual IClipboard& clipboard() = 0;
};

} // namespace platform
