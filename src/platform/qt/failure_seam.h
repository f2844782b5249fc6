// SPDX-License-Identifier: MIT
#pragma once

// Where the test build can make a Qt-side operation fail as if the toolkit had refused it. Every
// operation of the Qt controls and the clipboard passes here first. In the program this is
// nothing: the check exists only where TINTWELL_FAILURE_SEAM is defined, which only the test
// build of these operations does; the tests define failureSeam (tests/support).

#include <string_view>

namespace platform::qt {

#ifdef TINTWELL_FAILURE_SEAM
void failureSeam(std::string_view object, std::string_view interfaceId, std::string_view operation);
#endif

inline void passFailureSeam([[maybe_unused]] std::string_view object,
    [[maybe_unused]] std::string_view interfaceId, [[maybe_unused]] std::string_view operation)
{
#ifdef TINTWELL_FAILURE_SEAM
    failureSeam(object, interfaceId, operation);
#endif
}

} // namespace platform::qt
