// SPDX-License-Identifier: MIT
#include "platform/qt/qt_controls.h"

#include "platform/qt/nested_failure.h"
#include "platform/qt/qt_conversions.h"

namespace platform::qt {

QtScrollBar::QtScrollBar(std::string name, QScrollBar* bar)
    : m_bar(std::move(name), interfaceId, bar)
{
}

color::Channel QtScrollBar::value() const
{
    // The bar's range is 0-255, which a channel holds.
    return static_cast<color::Channel>(m_bar.use("value").value());
}

void QtScrollBar::setValue(color::Channel value)
{
    m_bar.use("setValue").setValue(value);
    // A change procedure that the new value set off has run nested in this call; its failure
    // is this call's failure, so the caller stops here.
    NestedFailure::rethrowParked();
}

QtLabel::QtLabel(std::string name, QLabel* label)
    : m_label(std::move(name), interfaceId, label)
{
}

void QtLabel::setBackColor(color::PackedColor color)
{
    QLabel& label = m_label.use("setBackColor");
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toQColor(color));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

void QtLabel::setCaption(std::string_view caption)
{
    m_label.use("setCaption").setText(toQString(caption));
}

QtTextBox::QtTextBox(std::string name, QLineEdit* edit)
    : m_edit(std::move(name), interfaceId, edit)
{
}

std::string QtTextBox::text() const
{
    return m_edit.use("text").text().toStdString();
}

void QtTextBox::setText(std::string_view text)
{
    m_edit.use("setText").setText(toQString(text));
}

} // namespace platform::qt
