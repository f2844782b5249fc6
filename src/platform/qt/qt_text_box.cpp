// SPDX-License-Identifier: MIT
#include "platform/qt/qt_text_box.h"

#include "platform/qt/qt_string.h"

namespace platform::qt {

QtTextBox::QtTextBox(std::string name, QLineEdit* edit)
    : m_edit(std::move(name), interfaceName, edit)
{
}

std::string QtTextBox::text() const
{
    // toStdString yields UTF-8, the same encoding setText reads through toQString.
    return m_edit.use("text").text().toStdString();
}

void QtTextBox::setText(std::string_view text)
{
    // Bytes that are not valid UTF-8 become replacement characters in the widget.
    m_edit.use("setText").setText(toQString(text));
}

} // namespace platform::qt
