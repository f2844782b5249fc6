// SPDX-License-Identifier: MIT
#include "ui/click_label.h"

#include "platform/qt/qt_clipboard.h"

#include <QMouseEvent>

namespace ui {

ClickLabel::ClickLabel(const ControlDescription& row, QWidget* parent)
    : QLabel(parent)
    , m_row(row)
{
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickLabel::pressWithoutInput()
{
    const platform::qt::PutsWithoutInput withoutInput;
    emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt turns the second press of a double click into this event; ignoring it (without arming
    // a press) makes the pair one click.
    m_pressed = false;
    event->accept();
}

} // namespace ui
