// SPDX-License-Identifier: MIT
#include "platform/qt/qt_text_box.h"

#include "platform/control_error.h"
#include "platform/qt/fault_plan.h"

namespace platform::qt {

QtTextBox::QtTextBox(std::string name, QLineEdit* edit)
    : m_name(std::move(name))
    , m_edit(edit)
{
}

QLineEdit& QtTextBox::widget(std::string_view operation) const
{
    // Every operation starts here, so the test seam sees each one first.
    FaultPlan::check(m_name, interfaceName, operation);
    if (!m_edit)
        throw ControlError(m_name, interfaceName, operation, Status::ControlGone);
    return *m_edit;
}

std::string QtTextBox::text() const
{
    return widget("text").text().toStdString();
}

void QtTextBox::setText(std::string_view text)
{
    widget("setText").setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace platform::qt
