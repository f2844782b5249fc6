// SPDX-License-Identifier: MIT
#pragma once

// The outcome codes a control or clipboard operation can fail with. Every failure is negative,
// so a raw status can still be tested with "< 0" where it crosses a boundary as a number.

#include <string_view>

namespace platform {

enum class Status : int {
    Failed = -1, // the operation was refused for a reason the toolkit does not name
    ControlGone = -2, // the widget behind the control no longer exists
    NoClipboard = -3, // the window system offers no clipboard to this process
    ClipboardLost = -4, // the clipboard did not keep the text that was put on it
};

// A short phrase for people: "the control no longer exists".
std::string_view describe(Status status);

} // namespace platform
