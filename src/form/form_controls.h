// SPDX-License-Identifier: MIT
#pragma once

// The controls of the main window and the clipboard's global object, as the window module
// reaches them. The members follow the order of the controls' identifiers. Whoever builds the
// window owns the controls; the module only refers to them for the life of the window.

#include "platform/i_clipboard.h"
#include "platform/i_label.h"
#include "platform/i_scroll_bar.h"
#include "platform/i_text_box.h"

namespace form {

struct FormControls {
    platform::ITextBox& txtHex;
    platform::ITextBox& txtRGB;
    platform::IScrollBar& scrB;
    platform::IScrollBar& scrG;
    platform::IScrollBar& scrR;
    platform::ILabel& About;
    platform::ILabel& rgbTEXT;
    platform::ILabel& hrxTEXT;
    platform::ILabel& lblB;
    platform::ILabel& lblG;
    platform::ILabel& lblR;
    platform::ILabel& lblColor;
    platform::IClipboardSource& clipboard;
};

} // namespace form
