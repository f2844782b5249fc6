// SPDX-License-Identifier: MIT
// The test build's side of the failure seam in the Qt operations (platform/qt/failure_seam.h):
// every Qt-side operation asks qtFailures() whether it is planned to fail.

#include "platform/qt/failure_seam.h"
#include "support/failure_plan.h"

namespace testing_support {

FailurePlan& qtFailures()
{
    static FailurePlan plan;
    return plan;
}

} // namespace testing_support

namespace platform::qt {

void failureSeam(std::string_view object, std::string_view interfaceId, std::string_view operation)
{
    testing_support::qtFailures().check(object, interfaceId, operation);
}

} // namespace platform::qt
