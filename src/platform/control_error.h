// SPDX-License-Identifier: MIT
#pragma once

// The one error every control and clipboard operation raises when it fails. It names the failing
// object ("txtHex"), the interface it was reached through ("ITextBox"), the operation ("setText")
// and the status. Only the implementations of the operations throw it; the window logic lets it
// pass through untouched, and the program's dispatch reports it.

#include "platform/status.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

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
