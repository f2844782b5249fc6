// SPDX-License-Identifier: MIT
#include "ui/widgets/click_label.h"

#include "platform/qt/qt_conversions.h"
#include "ui/description/window_description.h"
#include "ui/widgets/announcer.h"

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
        emitAndAnnounce(&ClickLabel::clicked);
}

void ClickLabel::press()
{
    emitAndAnnounce(&ClickLabel::pressed);
}

void ClickLabel::emitAndAnnounce(void (ClickLabel::*signal)())
{
    const QString before = text();
    emit(this->*signal)();
    if (!m_row.accessible.announcesCaption || text() == before)
        return;
    // The caption is the notice itself; an empty one means that it went.
    const QString news = text().isEmpty()
        ? QStringLiteral("%1 hidden").arg(platform::qt::toQString(m_row.accessible.name))
        : text();
    Announcer::of(*window()).announce(news);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt turns the second press of a double click into this event; ignoring it (without arming
    // a press) makes the pair one click.
    m_pressed = false;
    event->accept();
}

} // namespace ui
