// SPDX-License-Identifier: MIT
#include "platform/control_error.h"

namespace platform {

std::string_view describe(Status status)
{
    // The switch names the four statuses; a value cast from any other integer falls through to the
    // fallback phrase below.
    switch (status) {
    case Status::Failed:
        return "the operation was refused";
    case Status::ControlGone:
        return "the control no longer exists";
    case Status::NoClipboard:
        return "no clipboard is available";
    case Status::ClipboardLost:
        return "the clipboard did not keep the text";
    }
    return "unknown failure";
}

namespace {

std::string message(std::string_view object, std::string_view interfaceId,
    std::string_view operation, Status status)
{
    std::string text;
    // A message reads like "txtHex.setText (ITextBox) failed: the control no longer exists (status
    // -2)".
    text.append(object).append(".").append(operation);
    text.append(" (").append(interfaceId).append(") failed: ").append(describe(status));
    text.append(" (status ").append(std::to_string(static_cast<int>(status))).append(")");
    return text;
}

} // namespace

// The base class gets the composed message for what(), while the members keep each part apart for
// callers that inspect them.
ControlError::ControlError(std::string_view object, std::string_view interfaceId,
    std::string_view operation, Status status)
    : std::runtime_error(message(object, interfaceId, operation, status))
    , m_object(object)
    , m_interfaceId(interfaceId)
    , m_operation(operation)
    , m_status(status)
{
}

} // namespace platform
