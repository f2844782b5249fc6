// SPDX-License-Identifier: MIT
#include "platform/qt/qt_scroll_bar.h"

#include "platform/control_error.h"
#include "platform/qt/nested_failure.h"

#include <limits>

namespace platform::qt {

QtScrollBar::QtScrollBar(std::string name, QScrollBar* bar)
    : m_bar(std::move(name), interfaceName, bar)
{
}

color::Channel QtScrollBar::value() const
{
    const int value = m_bar.use("value").value();
    // The bar's range lies within 0-255, so this holds unless the bar was reconfigured.
    if (value < std::numeric_limits<color::Channel>::min()
        || value > std::numeric_limits<color::Channel>::max())
        m_bar.fail("value", Status::Failed);
    return static_cast<color::Channel>(value);
}

void QtScrollBar::setValue(color::Channel value)
{
    m_bar.use("setValue").setValue(value);
    // A change procedure that the new value set off has run nested in this call; its failure
    // is this call's failure, so the caller stops here.
    NestedFailure::rethrowParked();
}

} // namespace platform::qt
