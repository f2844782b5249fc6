// SPDX-License-Identifier: MIT
#include "form/quorvell_form.h"

#include "color/color_format.h"

namespace form {

namespace {

// Reads red, green and blue in that order; function arguments would leave the order open.
Channels read(platform::IScrollBar& red, platform::IScrollBar& green, platform::IScrollBar& blue)
{
    const auto r = red.value();
    const auto g = green.value();
    const auto b = blue.value();
    return { r, g, b };
}

} // namespace

QuorvellForm::QuorvellForm(const FormControls& controls)
    : m_controls(controls)
{
}

void QuorvellForm::makeRGB()
{
    const auto swatch = read(scrR(), scrG(), scrB());
    lblColor().setBackColor(color::packRGB(swatch.red, swatch.green, swatch.blue));
    const auto triple = read(scrR(), scrG(), scrB());
    txtRGB().setText(color::rgbText(triple.red, triple.green, triple.blue));
    // The code is built from the pairs the change procedures stored, never from the bars.
    txtHex().setText(color::hexCode(m_hexR, m_hexG, m_hexB));
}

void QuorvellForm::About_Click()
{
    // The flag flips only once the caption is written, so after a failed write the flag still
    // tells what the label shows and the next click does what the user expects.
    const bool shown = !m_aboutShown;
    About().setCaption(shown ? notice : std::string_view {});
    m_aboutShown = shown;
}

void QuorvellForm::Form_Load()
{
    // Each setter may already run the change procedure; running them again below leaves the
    // same state, so the result does not depend on whether the bars notify.
    scrR().setValue(startColor.red);
    scrG().setValue(startColor.green);
    scrB().setValue(startColor.blue);
    scrR_Change();
    scrG_Change();
    scrB_Change();
    makeRGB();
    m_aboutShown = false;
    About_Click();
}

void QuorvellForm::hrxTEXT_Click()
{
    copyToClipboard(txtHex());
}

void QuorvellForm::rgbTEXT_Click()
{
    copyToClipboard(txtRGB());
}

void QuorvellForm::copyToClipboard(platform::ITextBox& field)
{
    m_controls.clipboard.clipboard().clear();
    platform::IClipboard& clipboard = m_controls.clipboard.clipboard();
    clipboard.setText(field.text());
}

void QuorvellForm::scrR_Change()
{
    m_hexR = color::hexPair(scrR().value());
    makeRGB();
}

void QuorvellForm::scrR_Scroll()
{
    scrR_Change();
}

void QuorvellForm::scrG_Change()
{
    m_hexG = color::hexPair(scrG().value());
    makeRGB();
}

void QuorvellForm::scrG_Scroll()
{
    scrG_Change();
}

void QuorvellForm::scrB_Change()
{
    m_hexB = color::hexPair(scrB().value());
    makeRGB();
}

void QuorvellForm::scrB_Scroll()
{
    scrB_Change();
}

} // namespace form
