// SPDX-License-Identifier: MIT
#include "platform/qt/qt_scroll_bar.h"

#include "platform/control_error.h"
#include "platform/qt/fault_plan.h"

#include <limits>

namespace platform::qt {

QtScrollBar::QtScrollBar(std::string name, QScrollBar* bar)
    : m_name(std::move(name))
    , m_bar(bar)
{
}

QScrollBar& QtScrollBar::widget(std::string_view operation) const
{
    // Every operation starts here, so the test seam sees each one first.
    FaultPlan::check(m_name, interfaceName, operation);
    if (!m_bar)
        throw ControlError(m_name, interfaceName, operation, Status::ControlGone);
    return *m_bar;
}

color::Channel QtScrollBar::value() const
{
    const int value = widget("value").value();
    // The bar's range lies within 0-255, so this holds unless the bar was reconfigured.
    if (value < std::numeric_limits<color::Channel>::min()
        || value > std::numeric_limits<color::Channel>::max())
        throw ControlError(m_name, interfaceName, "value", Status::Failed);
    return static_cast<color::Channel>(value);
}

void QtScrollBar::setValue(color::Channel value)
{
    widget("setValue").setValue(value);
}

} // namespace platform::qt
