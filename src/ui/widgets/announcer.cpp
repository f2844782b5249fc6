// SPDX-License-Identifier: MIT
#include "ui/widgets/announcer.h"

#include <QAccessible>

namespace ui {

// A frameless tool window that is never drawn and never takes focus, so announcing moves no focus.
Announcer::Announcer(QWidget& window)
    : QWidget(&window, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    setFocusPolicy(Qt::NoFocus);
}

Announcer& Announcer::of(QWidget& window)
{
    auto* found = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    // Made as the window's direct child, so the window owns it and the next call finds it.
    return found ? *found : *new Announcer(window);
}

void Announcer::announce(const QString& news)
{
    setAccessibleName(news);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace ui
