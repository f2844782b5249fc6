// SPDX-License-Identifier: MIT
#include "platform/substitute/journal.h"

namespace substitute {

void Journal::record(std::string entry)
{
    m_entries.push_back(std::move(entry));
}

} // namespace substitute
