// SPDX-License-Identifier: MIT
#pragma once

// Planned failures of control operations, for tests: failAt("txtHex", "setText") makes that
// operation throw the ControlError a real failure would, before it changes any state, on every
// call until the plan is cleared; a plan may let some calls pass first. The substitutes consult
// the plan they are given; the test build of the Qt operations consults qtFailures().

#include "platform/control_error.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class FailurePlan {
public:
    // After `skip` successful calls, every further call of object.operation fails with status.
    void failAt(std::string_view object, std::string_view operation,
        platform::Status status = platform::Status::Failed, int skip = 0);
    void clear() { m_failures.clear(); }
    bool empty() const { return m_failures.empty(); }

    // Throws the planned ControlError when object.operation is due to fail.
    void check(std::string_view object, std::string_view interfaceId, std::string_view operation);

    // How many calls the plan has failed.
    long injected() const { return m_injected; }

private:
    struct PlannedFailure {
        std::string object;
        std::string operation;
        platform::Status status;
        int skip;
    };

    std::vector<PlannedFailure> m_failures;
    long m_injected = 0;
};

// The plan the Qt operations of the test build consult before every operation, so a window test
// can make a Qt-side operation fail as if the toolkit had refused it.
FailurePlan& qtFailures();

} // namespace testing_support
