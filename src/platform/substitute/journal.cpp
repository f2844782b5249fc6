// SPDX-License-Identifier: MIT
#include "platform/substitute/journal.h"

#include <algorithm>

namespace substitute {

void Journal::record(std::string entry)
{
    m_entries.push_back(std::move(entry));
}

void Journal::failAt(
    std::string_view object, std::string_view operation, platform::Status status, int skip)
{
    m_failures.push_back({ std::string(object), std::string(operation), status, skip });
}

void Journal::check(
    std::string_view object, std::string_view interfaceId, std::string_view operation)
{
    auto planned = std::find_if(m_failures.begin(), m_failures.end(),
        [&](const PlannedFailure& f) { return f.object == object && f.operation == operation; });
    if (planned == m_failures.end())
        return;
    if (planned->skip > 0) {
        --planned->skip;
        return;
    }
    throw platform::ControlError(object, interfaceId, operation, planned->status);
}

} // namespace substitute
