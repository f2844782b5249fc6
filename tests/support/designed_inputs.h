// SPDX-License-Identifier: MIT
#pragma once

// Which control takes which input, as the design gives it: the window's event map row by row
// (a click on a label and a screen reader's press of it among them), and the controls that take
// the keyboard focus. One test checks the window's description against it
// (EventMap.TheDescriptionGivesTheDesignedInputs); every other test of the binding takes its
// lists of what a click, a press or the keys reach from the description's rows, so that a
// control given a new trigger needs an edit here and in the description only.

#include <string_view>

namespace testing_support {

struct DesignedRow {
    std::string_view control; // "Form" for the window itself
    std::string_view trigger; // load, change, scroll, click, press; or a key sequence
    std::string_view procedure;
};

inline constexpr DesignedRow designedEventMap[] = {
    { "Form", "load", "Form_Load" },
    { "scrR", "change", "scrR_Change" },
    { "scrR", "scroll", "scrR_Scroll" },
    { "scrG", "change", "scrG_Change" },
    { "scrG", "scroll", "scrG_Scroll" },
    { "scrB", "change", "scrB_Change" },
    { "scrB", "scroll", "scrB_Scroll" },
    { "rgbTEXT", "click", "rgbTEXT_Click" },
    { "hrxTEXT", "click", "hrxTEXT_Click" },
    { "About", "click", "About_Click" },
    { "rgbTEXT", "press", "rgbTEXT_Click" },
    { "hrxTEXT", "press", "hrxTEXT_Click" },
    { "About", "press", "About_Click" },
};

// The bars and the fields; no label takes the focus.
inline constexpr std::string_view takeTheKeyboardFocus[]
    = { "scrR", "scrG", "scrB", "txtRGB", "txtHex" };

} // namespace testing_support
