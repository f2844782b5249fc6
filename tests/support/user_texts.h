// SPDX-License-Identifier: MIT
#pragma once

// Every text a user meets, read whole from expected_values.txt: what each control shows and what
// it tells a screen reader at start-up, the window's caption, the notice, the news of a copy, the
// words of a failure in its message box and on standard error. Tests compare against these texts
// whole, never by their first words, and never against the window description they check.

#include "support/expected_outputs.h"
#include "support/expected_values.h"

#include <span>
#include <string>
#include <string_view>

namespace testing_support {

struct ControlTexts {
    std::string control;
    std::string caption; // a label's caption; empty for other kinds
    std::string toolTip;
    std::string accessibleName;
    std::string accessibleDescription;
};

// The twelve controls at start-up, the notice shown.
std::span<const ControlTexts> controlTextsAtStart();
const ControlTexts& controlTextsAtStart(std::string_view control);

namespace texts {

inline constexpr std::string_view windowCaption = expected::title;
inline constexpr std::string_view notice = testing_support::notice; // expected_outputs.h
// What a screen reader calls the notice line while it is hidden.
inline constexpr std::string_view hiddenNoticeName = expected::hiddenNoticeName;

// The news below a copy label after a copy of the start colour.
std::string newsOfHexCopy();
std::string newsOfRgbCopy();
// ... where the program cannot check that the clipboard kept the text.
std::string newsOfHexOffer();

// The first line of the failure message box, one per action that can fail.
inline constexpr std::string_view couldNotUpdate = expected::couldNotUpdate;
inline constexpr std::string_view couldNotCopyRgb = expected::couldNotCopyRgb;
inline constexpr std::string_view couldNotCopyHex = expected::couldNotCopyHex;
inline constexpr std::string_view couldNotToggle = expected::couldNotToggle;
inline constexpr std::string_view couldNotSetUp = expected::couldNotSetUp;

// A copy of the hex code that the clipboard refused: the message box's second line and the line
// on standard error.
inline constexpr std::string_view refusedCopyDetail = expected::refusedCopyDetail;
inline constexpr std::string_view refusedCopyLine = expected::refusedCopyLine;
// A failure that names no control.
inline constexpr std::string_view plainFailureDetail = expected::plainFailureDetail;
inline constexpr std::string_view plainFailureLine = expected::plainFailureLine;

} // namespace texts

} // namespace testing_support
