// SPDX-License-Identifier: MIT
#include "platform/qt/fault_plan.h"

#include "platform/failure_plan.h"

namespace platform::qt {

namespace {

FailurePlan& plan()
{
    // A function-local static is built on its first use, so the plan exists whenever any of these
    // functions is first called.
    static FailurePlan failures;
    return failures;
}

} // namespace

void FaultPlan::failAt(std::string_view object, std::string_view operation, Status status)
{
    plan().failAt(object, operation, status);
    // The flag is set only after the entry is recorded, so a throwing failAt leaves check on its
    // single flag test.
    s_armed = true;
}

void FaultPlan::disarm()
{
    plan().clear();
    s_armed = false;
}

long FaultPlan::injected()
{
    return plan().injected();
}

void FaultPlan::failIfPlanned(
    std::string_view object, std::string_view interfaceId, std::string_view operation)
{
    // Reached only through check, and only while the flag is set.
    plan().check(object, interfaceId, operation);
}

} // namespace platform::qt
