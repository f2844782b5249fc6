// SPDX-License-Identifier: MIT
#include "ui/copy_confirmation.h"

namespace ui {

CopyConfirmation::CopyConfirmation(QWidget& window)
    : QLabel(&window, Qt::ToolTip | Qt::FramelessWindowHint)
{
    // A tooltip window of its own, so it may reach past the window's edge and never shifts a
    // control; it neither takes the focus nor catches the pointer.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    // Windows do not inherit their parent's font; the bubble speaks in the window's.
    setFont(window.font());
    m_hide.setSingleShot(true);
    m_hide.setInterval(shownFor);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
}

void CopyConfirmation::confirm(const QString& copied, const QWidget& label, bool checked)
{
    const QString news = checked ? QStringLiteral("Copied %1").arg(copied)
                                 : QStringLiteral("Offered %1 to the clipboard").arg(copied);
    setText(news);
    setWindowTitle(news);
    setAccessibleName(news);
    adjustSize();
    move(label.mapToGlobal(QPoint(0, label.height() + 2)));
    show();
    raise();
    m_hide.start();
}

} // namespace ui
