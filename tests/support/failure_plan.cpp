// SPDX-License-Identifier: MIT
#include "support/failure_plan.h"

#include <algorithm>

namespace testing_support {

void FailurePlan::failAt(
    std::string_view object, std::string_view operation, platform::Status status, int skip)
{
    m_failures.push_back({ std::string(object), std::string(operation), status, skip });
}

void FailurePlan::check(
    std::string_view object, std::string_view interfaceId, std::string_view operation)
{
    // Only the first entry for this object and operation is consulted, and interfaceId plays no
    // part in the match. A later plan for the same pair is never reached.
    auto planned = std::find_if(m_failures.begin(), m_failures.end(),
        [&](const PlannedFailure& f) { return f.object == object && f.operation == operation; });
    if (planned == m_failures.end())
        return;
    // With skip 2 the first two calls pass and every later one throws. The entry is kept, so
    // failures go on until clear().
    if (planned->skip > 0) {
        --planned->skip;
        return;
    }
    ++m_injected;
    throw platform::ControlError(object, interfaceId, operation, planned->status);
}

} // namespace testing_support
