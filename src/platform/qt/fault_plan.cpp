// SPDX-License-Identifier: MIT
#include "platform/qt/fault_plan.h"

#include "platform/control_error.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform::qt {

namespace {

struct PlannedFailure {
    std::string object;
    std::string operation;
    Status status;
};

std::vector<PlannedFailure>& planned()
{
    static std::vector<PlannedFailure> failures;
    return failures;
}

long injectedCount = 0;

} // namespace

void FaultPlan::failAt(std::string_view object, std::string_view operation, Status status)
{
    planned().push_back({ std::string(object), std::string(operation), status });
    s_armed = true;
}

void FaultPlan::disarm()
{
    planned().clear();
    s_armed = false;
}

long FaultPlan::injected()
{
    return injectedCount;
}

void FaultPlan::failIfPlanned(
    std::string_view object, std::string_view interfaceId, std::string_view operation)
{
    const auto& failures = planned();
    auto found = std::find_if(failures.begin(), failures.end(),
        [&](const PlannedFailure& f) { return f.object == object && f.operation == operation; });
    if (found == failures.end())
        return;
    ++injectedCount;
    throw ControlError(object, interfaceId, operation, found->status);
}

} // namespace platform::qt
