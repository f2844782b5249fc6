// SPDX-License-Identifier: MIT
#include "platform/qt/qt_label.h"

#include "platform/control_error.h"
#include "platform/qt/fault_plan.h"
#include "platform/qt/qt_color.h"

namespace platform::qt {

QtLabel::QtLabel(std::string name, QLabel* label)
    : m_name(std::move(name))
    , m_label(label)
{
}

QLabel& QtLabel::widget(std::string_view operation) const
{
    // Every operation starts here, so the test seam sees each one first.
    FaultPlan::check(m_name, interfaceName, operation);
    if (!m_label)
        throw ControlError(m_name, interfaceName, operation, Status::ControlGone);
    return *m_label;
}

void QtLabel::setBackColor(color::PackedColor color)
{
    QLabel& label = widget("setBackColor");
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toQColor(color));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

void QtLabel::setCaption(std::string_view caption)
{
    widget("setCaption")
        .setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

} // namespace platform::qt
