// SPDX-License-Identifier: MIT
#pragma once

// The record shared by all substitutes of one window: every operation that succeeded, in order,
// as "txtHex.setText(#14608E)", so the order of calls across controls can be checked. It also
// holds the planned failures: failAt("txtHex", "setText") makes that operation throw before it
// changes any state, on every call until the plan is cleared; a plan may let some calls pass first.

#include "platform/failure_plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace substitute {

class Journal {
public:
    void record(std::string entry);
    const std::vector<std::string>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    // After `skip` successful calls, every further call of object.operation fails with status.
    void failAt(std::string_view object, std::string_view operation,
        platform::Status status = platform::Status::Failed, int skip = 0)
    {
        m_failures.failAt(object, operation, status, skip);
    }
    void clearFailures() { m_failures.clear(); }

    // Throws the planned ControlError when object.operation is set to fail.
    void check(std::string_view object, std::string_view interfaceId, std::string_view operation)
    {
        m_failures.check(object, interfaceId, operation);
    }

private:
    std::vector<std::string> m_entries;
    platform::FailurePlan m_failures;
};

} // namespace substitute
