// SPDX-License-Identifier: MIT
#pragma once

// The controls of the main window and the clipboard's global object, as the window module
// reaches them: one member per control, named as the control is. Fill it by name (designated
// initialisers), so two controls of one kind cannot change places unnoticed. Whoever builds the
// window owns the controls; the module only refers to them for the life of the window.

#include "platform/control_operations.h"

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
