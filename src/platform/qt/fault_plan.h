// SPDX-License-Identifier: MIT
#pragma once

// A test seam in the Qt implementations: a test arms it to make a chosen Qt-side operation fail,
// as if the toolkit had refused it, and watches how the window reports the failure and recovers.
// Every operation of QtScrollBar, QtLabel, QtTextBox, QtClipboard and QtClipboardSource asks it
// first, before touching a widget or the clipboard. Unarmed, the question is one test of a flag;
// the program itself never arms it. UI thread only, like the operations.

#include "platform/status.h"

#include <string_view>

namespace platform::qt {

class FaultPlan {
public:
    // From now on every call of object.operation ("txtHex", "setText") throws a ControlError
    // with this status, until disarm(). The clipboard is "Clipboard" (clear, setText) and the
    // object that hands it out "Global" (clipboard).
    static void failAt(
        std::string_view object, std::string_view operation, Status status = Status::Failed);
    static void disarm();
    // How many calls the plan has failed since the process started.
    static long injected();

    static void check(
        std::string_view object, std::string_view interfaceId, std::string_view operation)
    {
        if (s_armed) [[unlikely]]
            failIfPlanned(object, interfaceId, operation);
    }

private:
    static void failIfPlanned(
        std::string_view object, std::string_view interfaceId, std::string_view operation);

    static inline bool s_armed = false;
};

} // namespace platform::qt
