// SPDX-License-Identifier: MIT
#include "platform/status.h"

namespace platform {

std::string_view describe(Status status)
{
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
    // Reached by a number cast to Status that names none of the four cases; with no default,
    // compilers can flag a newly added case left unhandled.
    return "unknown failure";
}

} // namespace platform
