// SPDX-License-Identifier: MIT
#pragma once

// The record shared by all substitutes of one window: every operation that succeeded, in order,
// as "txtHex.setText(<the text set>)", so the order of calls across controls can be checked.

#include <string>
#include <vector>

namespace substitute {

class Journal {
public:
    void record(std::string entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    std::vector<std::string> m_entries;
};

} // namespace substitute
