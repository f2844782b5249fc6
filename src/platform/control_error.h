// SPDX-License-Identifier: MIT
#pragma once

// The one error every control and clipboard operation raises when it fails. It names the failing
// object ("txtHex"), the interface it was reached through ("ITextBox"), the operation ("setText")
// and a status saying why. Only the implementations of the operations throw it; the window logic
// lets it pass through untouched, and the program's dispatch reports it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Why an operation failed. The values are negative, as the failures of the operations they stand
// for always are.
enum class Status : int {
    Failed = -1, // the operation was refused for a reason the toolkit does not name
    ControlGone = -2, // the widget behind the control no longer exists
    NoClipboard = -3, // the window system offers no clipboard to this process
    ClipboardLost = -4, // the clipboard did not keep the text that was put on it
};

// A short phrase for people: "the control no longer exists".
std::string_view describe(Status status);

class ControlError : public std::runtime_error {
public:
    ControlError(std::string_view object, std::string_view interfaceId, std::string_view operation,
        Status status);

    const std::string& object() const { return m_object; }
    const std::string& interfaceId() const { return m_interfaceId; }
    const std::string& operation() const { return m_operation; }
    Status status() const { return m_status; }

private:
    std::string m_object;
    std::string m_interfaceId;
    std::string m_operation;
    Status m_status;
};

} // namespace platform
