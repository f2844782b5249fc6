// SPDX-License-Identifier: MIT
#include "ui/copy_news.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace ui {

CopyNews::CopyNews(QWidget& window, platform::qt::QtClipboard* clipboard)
    : QLabel(&window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    // A tooltip window of its own, so it may reach past the window's edge and never shifts a
    // control. It neither takes the focus nor catches the pointer: the window system gets it
    // with no input area, so a click on the other copy label, which it may cover for a moment,
    // goes through to that label.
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
    connect(&m_hide, &QTimer::timeout, this, &CopyNews::dismiss);
    // A window of its own is not hidden with its parent: the news goes with the window.
    window.installEventFilter(this);
    if (clipboard)
        connect(clipboard, &platform::qt::QtClipboard::copied, this, &CopyNews::reported);
}

CopyNews::Place::Place(CopyNews& news, const QWidget& control)
    : m_news(news)
    , m_previous(news.m_place)
{
    m_news.m_place = &control;
}

CopyNews::Place::~Place()
{
    m_news.m_place = m_previous;
}

void CopyNews::reported(const QString& text, How how)
{
    // A put made outside a notification (by a test, say) has no control to show below.
    if (!m_place)
        return;
    tell(text, how, *m_place);
}

void CopyNews::tell(const QString& text, How how, const QWidget& below)
{
    const QString news = how == How::Copied
        ? QStringLiteral("Copied %1").arg(text)
        : QStringLiteral("Offered %1 to the clipboard").arg(text);
    const bool alreadySaid = isVisible() && this->text() == news;
    setText(news);
    setWindowTitle(news);
    setAccessibleName(news);
    adjustSize();
    move(below.mapToGlobal(QPoint(0, below.height() + 2)));
    show();
    raise();
    takeNoInput();
    // Qt tells assistive technology nothing when a tooltip window shows, and screen readers
    // ignore a name change away from the focus. They speak a notification when it starts
    // showing, so that is said here, once, after the new name, also when the news was already
    // showing and only its text changed. The same news again while it still shows is not said
    // again: nothing on screen changed, and a screen reader whose click seems to miss clicks a
    // second time (Orca's flat review does), which would read one press twice.
    if (!alreadySaid) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    m_hide.start();
}

void CopyNews::dismiss()
{
    m_hide.stop();
    hide();
}

void CopyNews::takeNoInput()
{
    QWindow* handle = windowHandle();
    if (!handle)
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt 6.4's Wayland platform gives the surface the whole input region whatever its flags,
        // so the pointer would enter the news and a click meant for the label below would end
        // there. The compositor clips an input region to the surface: one that lies wholly
        // outside it leaves the news without any. Set anew each time, since a window hidden
        // and shown again gets a new surface.
        handle->setMask(QRegion());
        handle->setMask(QRegion(-1, -1, 1, 1));
    } else {
        // Qt 6.4's X11 platform gives a tooltip window its whole input area back each time it
        // is shown, whatever its flags; setting the flag again on the shown window takes effect.
        handle->setFlag(Qt::WindowTransparentForInput, false);
        handle->setFlag(Qt::WindowTransparentForInput, true);
    }
}

bool CopyNews::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the window a hide event also when it is minimised or closed.
    if (watched == parent() && event->type() == QEvent::Hide && isVisible())
        dismiss();
    return QLabel::eventFilter(watched, event);
}

} // namespace ui
