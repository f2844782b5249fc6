// SPDX-License-Identifier: MIT
#include "platform/qt/qt_label.h"

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_string.h"

namespace platform::qt {

QtLabel::QtLabel(std::string name, QLabel* label)
    : m_label(std::move(name), interfaceName, label)
{
}

// Copy the palette, change only its Window role and set it back, so the label's text and other
// colours stay as they were.
void QtLabel::setBackColor(color::PackedColor color)
{
    QLabel& label = m_label.use("setBackColor");
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, toQColor(color));
    label.setPalette(palette);
    // Without auto-fill Qt would not paint the Window colour behind the label.
    label.setAutoFillBackground(true);
}

void QtLabel::setCaption(std::string_view caption)
{
    m_label.use("setCaption").setText(toQString(caption));
}

} // namespace platform::qt
