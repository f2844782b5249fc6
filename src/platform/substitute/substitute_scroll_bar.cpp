// SPDX-License-Identifier: MIT
#include "platform/substitute/substitute_scroll_bar.h"

#include <algorithm>

namespace substitute {

SubstituteScrollBar::SubstituteScrollBar(
    std::string name, Journal& journal, color::Channel minimum, color::Channel maximum)
    : m_name(std::move(name))
    , m_journal(journal)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
}

color::Channel SubstituteScrollBar::value() const
{
    m_journal.check(m_name, interfaceName, "value");
    m_journal.record(m_name + ".value");
    return m_value;
}

void SubstituteScrollBar::setValue(color::Channel value)
{
    m_journal.check(m_name, interfaceName, "setValue");
    // The journal gets the value asked for, not the bounded one: with range 0-100, setValue(200)
    // records setValue(200) but leaves the bar at 100.
    const auto bounded = std::clamp(value, m_minimum, m_maximum);
    m_journal.record(m_name + ".setValue(" + std::to_string(value) + ')');
    // An unchanged value runs no handler, as the real bar emits nothing then.
    if (bounded == m_value)
        return;
    m_value = bounded;
    if (m_onChange)
        m_onChange();
}

void SubstituteScrollBar::moveTo(color::Channel value)
{
    // Clamped like setValue but not journalled, checked or notified.
    m_value = std::clamp(value, m_minimum, m_maximum);
}

} // namespace substitute
