// SPDX-License-Identifier: MIT
#pragma once

// The logic of the main window: three scroll bars mix a colour, makeRGB repaints the swatch and
// both text fields from them, two labels copy a field to the clipboard and one label toggles the
// notice. The bars are the only store of the channel values; the module keeps just the last
// hexadecimal pair of each channel and whether the notice shows. It knows no toolkit: every
// control operation goes through the platform interfaces and may throw platform::ControlError,
// which each procedure lets pass to its caller unchanged, leaving earlier outputs as written.

#include "color/color_format.h"
#include "form/form_controls.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace form {

// A colour as the three bars hold it.
struct Channels {
    color::Channel red, green, blue;
};

// An accessor of QuorvellForm: the control's operations, by the control's name.
#define TINTWELL_FORM_CONTROL_ACCESSOR(Interface, name)                                            \
    Interface& name()                                                                              \
    {                                                                                              \
        return m_controls.name;                                                                    \
    }

class QuorvellForm {
public:
    static constexpr std::string_view notice = "Released into the public domain.";
    // The colour every start begins on.
    static constexpr Channels startColor { 20, 96, 142 };

    explicit QuorvellForm(const FormControls& controls);

    // One accessor per control, in the order of their identifiers (TINTWELL_FORM_CONTROLS in
    // form_controls.h): txtHex(), txtRGB(), scrB(), scrG(), scrR(), About(), rgbTEXT(),
    // hrxTEXT(), lblB(), lblG(), lblR(), lblColor().
    TINTWELL_FORM_CONTROLS(TINTWELL_FORM_CONTROL_ACCESSOR);

    // Repaints the swatch and writes both fields; the code comes from the stored pairs.
    void makeRGB();
    // Shows the notice when it is hidden and hides it when it shows.
    void About_Click();
    // Sets the start colour, fills every output and shows the notice.
    void Form_Load();
    // Replace the clipboard's content with the text the field shows, unchecked.
    void hrxTEXT_Click();
    void rgbTEXT_Click();
    // Store the channel's new pair and recompose the outputs. The scroll procedures run while
    // a thumb is dragged and do the same.
    void scrR_Change();
    void scrR_Scroll();
    void scrG_Change();
    void scrG_Scroll();
    void scrB_Change();
    void scrB_Scroll();

    const std::string& hexR() const { return m_hexR; }
    const std::string& hexG() const { return m_hexG; }
    const std::string& hexB() const { return m_hexB; }
    bool aboutShown() const { return m_aboutShown; }

private:
    void copyToClipboard(platform::ITextBox& field);

    FormControls m_controls;
    std::string m_hexR;
    std::string m_hexG;
    std::string m_hexB;
    bool m_aboutShown = false;
};

#undef TINTWELL_FORM_CONTROL_ACCESSOR

// A procedure that a notification can run, as reports name it.
struct Procedure {
    std::string_view name;
    void (QuorvellForm::*run)();
};

// Every procedure of the module, in the order of its interface: the one list that the window's
// event map, the failure reports and the tests take procedures from.
inline constexpr Procedure procedures[] = {
    { "makeRGB", &QuorvellForm::makeRGB },
    { "About_Click", &QuorvellForm::About_Click },
    { "Form_Load", &QuorvellForm::Form_Load },
    { "hrxTEXT_Click", &QuorvellForm::hrxTEXT_Click },
    { "rgbTEXT_Click", &QuorvellForm::rgbTEXT_Click },
    { "scrR_Change", &QuorvellForm::scrR_Change },
    { "scrR_Scroll", &QuorvellForm::scrR_Scroll },
    { "scrG_Change", &QuorvellForm::scrG_Change },
    { "scrG_Scroll", &QuorvellForm::scrG_Scroll },
    { "scrB_Change", &QuorvellForm::scrB_Change },
    { "scrB_Scroll", &QuorvellForm::scrB_Scroll },
};

// The table's row of that name, found while compiling: a name that is not in the table, or is
// there twice, does not compile. The loop goes by index and compares names, not member
// pointers: GCC cannot evaluate either a member-pointer comparison or a reference to a row while
// compiling once the undefined-behaviour sanitizer instruments the build.
consteval const Procedure* procedure(std::string_view name)
{
    constexpr std::size_t none = std::size(procedures);
    std::size_t found = none;
    for (std::size_t row = 0; row < std::size(procedures); ++row) {
        if (procedures[row].name != name)
            continue;
        if (found != none)
            throw "a procedure is in the table twice";
        found = row;
    }
    if (found == none)
        throw "the procedure is not in form::procedures";
    return procedures + found;
}

} // namespace form
