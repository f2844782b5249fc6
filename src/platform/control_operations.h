// SPDX-License-Identifier: MIT
#pragma once

// The operations the window logic runs on, one small interface per kind of control, plus the
// clipboard and the process-wide object that hands it out. The window logic reaches controls
// only through these; the program implements them on Qt (platform/qt), the tests on substitutes
// with real state. Every operation throws platform::ControlError when it fails, and names itself
// in that error by its interface identity ("IScrollBar") and operation ("setValue").

#include "color/color_format.h"

#include <string>
#include <string_view>

namespace platform {

// A horizontal scroll bar: the only store of one channel's value. Setting a different value may
// deliver the bar's change notification before the call returns.
class IScrollBar {
public:
    static constexpr std::string_view interfaceId = "IScrollBar";

    virtual ~IScrollBar() = default;

    virtual color::Channel value() const = 0;
    virtual void setValue(color::Channel value) = 0;
};

// A label: a caption and a background colour it can be painted in.
class ILabel {
public:
    static constexpr std::string_view interfaceId = "ILabel";

    virtual ~ILabel() = default;

    virtual void setBackColor(color::PackedColor color) = 0;
    virtual void setCaption(std::string_view caption) = 0;
};

// A single-line text box that shows exactly the text it was given.
class ITextBox {
public:
    static constexpr std::string_view interfaceId = "ITextBox";

    virtual ~ITextBox() = default;

    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

// The system clipboard, shared with every other program. The window logic looks it up for each
// use and keeps no reference to it.
class IClipboard {
public:
    static constexpr std::string_view interfaceId = "IClipboard";

    virtual ~IClipboard() = default;

    // Empties every format.
    virtual void clear() = 0;
    // Stores the text in the default plain-text format.
    virtual void setText(std::string_view text) = 0;
};

// The process-wide object that hands out the clipboard.
class IClipboardSource {
public:
    static constexpr std::string_view interfaceId = "IClipboardSource";

    virtual ~IClipboardSource() = default;

    virtual IClipboard& clipboard() = 0;
};

} // namespace platform
