// SPDX-License-Identifier: MIT
#pragma once

// The controls of the main window and the clipboard's global object, as the window module
// reaches them: one member per control, named as the control is. Fill it by name (designated
// initialisers), so two controls of one kind cannot change places unnoticed. Whoever builds the
// window owns the controls; the module only refers to them for the life of the window.
// TINTWELL_FORM_CONTROLS lists the controls once, each with the interface of its operations, in
// the order of their identifiers; the members here and QuorvellForm's accessors are made from it.

#include "platform/control_operations.h"

namespace form {

// clang-format off
#define TINTWELL_FORM_CONTROLS(control) \
    control(platform::ITextBox, txtHex) \
    control(platform::ITextBox, txtRGB) \
    control(platform::IScrollBar, scrB) \
    control(platform::IScrollBar, scrG) \
    control(platform::IScrollBar, scrR) \
    control(platform::ILabel, About) \
    control(platform::ILabel, rgbTEXT) \
    control(platform::ILabel, hrxTEXT) \
    control(platform::ILabel, lblB) \
    control(platform::ILabel, lblG) \
    control(platform::ILabel, lblR) \
    control(platform::ILabel, lblColor)
// clang-format on

struct FormControls {
#define TINTWELL_FORM_CONTROL_MEMBER(Interface, name) Interface& name;
    TINTWELL_FORM_CONTROLS(TINTWELL_FORM_CONTROL_MEMBER)
#undef TINTWELL_FORM_CONTROL_MEMBER
    platform::IClipboardSource& clipboard;
};

} // namespace form
