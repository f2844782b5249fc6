// SPDX-License-Identifier: MIT
#pragma once

// Every text a user meets, written out whole by hand: what each control shows and what it tells
// a screen reader at start-up, the window's caption, the notice, the news of a copy, the words
// of a failure in its message box and on standard error. Tests compare against these texts
// whole, never by their first words, and never against the window description they check.

#include "support/expected_outputs.h"

#include <span>
#include <string_view>

namespace testing_support {

struct ControlTexts {
    std::string_view control;
    std::string_view caption; // a label's caption; empty for other kinds
    std::string_view toolTip;
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

// The twelve controls at start-up, the notice shown.
std::span<const ControlTexts> controlTextsAtStart();
const ControlTexts& controlTextsAtStart(std::string_view control);

namespace texts {

inline constexpr std::string_view windowCaption = "Quorvell Tintwell 1.0";
inline constexpr std::string_view notice = testing_support::notice; // expected_outputs.h
// What a screen reader calls the notice line while it is hidden.
inline constexpr std::string_view hiddenNoticeName = "Notice";

// The news below a copy label after a copy of the start colour.
inline constexpr std::string_view newsOfHexCopy = "Copied #14608E";
inline constexpr std::string_view newsOfRgbCopy = "Copied 20,96,142";
// ... where the program cannot check that the clipboard kept the text.
inline constexpr std::string_view newsOfHexOffer = "Offered #14608E to the clipboard";

// The first line of the failure message box, one per action that can fail.
inline constexpr std::string_view couldNotUpdate = "Could not update the colour.";
inline constexpr std::string_view couldNotCopyRgb = "Could not copy the RGB text.";
inline constexpr std::string_view couldNotCopyHex = "Could not copy the HEX code.";
inline constexpr std::string_view couldNotToggle = "Could not show or hide the notice.";
inline constexpr std::string_view couldNotSetUp = "Could not set up the window.";

// A copy of the hex code that the clipboard refused: the message box's second line and the line
// on standard error.
inline constexpr std::string_view refusedCopyDetail
    = "\u201CsetText\u201D failed on \u201CClipboard\u201D: the operation was refused.";
inline constexpr std::string_view refusedCopyLine
    = "tintwell: hrxTEXT_Click failed: Clipboard.setText (IClipboard) failed: the operation was "
      "refused (status -1)";
// A failure that names no control.
inline constexpr std::string_view plainFailureDetail = "Reason: out of range.";
inline constexpr std::string_view plainFailureLine = "tintwell: makeRGB failed: out of range";

} // namespace texts

} // namespace testing_support
