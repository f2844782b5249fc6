// SPDX-License-Identifier: MIT
#include "ui/widgets/copy_news.h"

#include "platform/qt/window_system.h"
#include "ui/look/readable_color.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace ui {

namespace {

// How much of a pixel the faintest stroke of the news covers: its characters have no stroke
// placed between two pixel columns, and the faintest, the tail of a comma, covers about three
// fifths of a pixel.
constexpr double newsStroke = 0.6;

// Whether the text, drawn with strokes that cover newsStroke of a pixel, reads on the box.
bool readsOn(const QColor& text, const QColor& box)
{
    LuminanceRange behind;
    behind.add(box);
    return lowestContrast(mixed(text, box, 1.0 - newsStroke), behind) >= textContrast;
}

// The wanted box if the text reads on it; otherwise the box mixed with as little white as makes
// the text read, or else with as little black; if neither can, the one of white and black the
// text stands out more from.
QColor boxForText(const QColor& wanted, const QColor& text)
{
    if (readsOn(text, wanted))
        return wanted;
    for (const QColor& other : { QColor(Qt::white), QColor(Qt::black) })
        for (int step = 1; step <= 64; ++step) {
            const QColor candidate = mixed(wanted, other, step / 64.0);
            if (readsOn(text, candidate))
                return candidate;
        }
    return relativeLuminance(text) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

CopyNews::CopyNews(QWidget& window)
    : QLabel(&window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
    , m_hide(this)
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
}

void CopyNews::tell(const QString& text, How how, const QWidget& below)
{
    // A window that is hidden or minimised already shows no news: it would stand alone on the
    // desktop.
    const QWidget* window = parentWidget();
    if (!window->isVisible() || window->isMinimized())
        return;
    const QString news = how == How::Copied
        ? QStringLiteral("Copied %1").arg(text)
        : QStringLiteral("Offered %1 to the clipboard").arg(text);
    const bool alreadySaid = isVisible() && this->text() == news;
    setText(news);
    setWindowTitle(news);
    setAccessibleName(news);
    takeReadableColors();
    adjustSize();
    const QPoint place = below.mapToGlobal(QPoint(0, below.height() + 2));
    // Qt 6.4's Wayland platform places a popup only as it makes it: a move of news that shows
    // leaves it where it was. News that moves to another control is taken down and made anew
    // there; Qt tells assistive technology nothing when a tooltip window shows, so it is still
    // said once, below.
    if (isVisible() && pos() != place
        && platform::qt::windowSystem() == platform::qt::WindowSystem::Wayland)
        hide();
    move(place);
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

void CopyNews::takeReadableColors()
{
    // The news never becomes the active window, so Qt would draw it in the scheme's inactive
    // colours, which some schemes make faint (#323232 on #646464). It speaks for the window the
    // user just used, in that window's active colours; where the scheme's text does not read on
    // its box as drawn, the box moves away from the text (lighter first) just far enough. Taken
    // at each copy, so a scheme changed while the program runs is followed.
    QPalette colors = QApplication::palette(this);
    const QColor text = colors.color(QPalette::Active, QPalette::ToolTipText).toRgb();
    const QColor wanted = colors.color(QPalette::Active, QPalette::ToolTipBase).toRgb();
    const QColor box = boxForText(wanted, text);
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colors.setColor(group, QPalette::ToolTipText, text);
        colors.setColor(group, QPalette::ToolTipBase, box);
    }
    setPalette(colors);
}

void CopyNews::takeNoInput()
{
    QWindow* handle = windowHandle();
    if (!handle)
        return;
    if (platform::qt::windowSystem() == platform::qt::WindowSystem::Wayland) {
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
    if (watched == parent() && isVisible()) {
        const auto* window = static_cast<const QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Hide: // Qt sends one also when the window is minimised or closed on X11
            dismiss();
            break;
        case QEvent::WindowStateChange:
            if (window->isMinimized())
                dismiss();
            break;
        case QEvent::ActivationChange:
            // Wayland tells a client nothing when its window is minimised (KWin, Weston) or
            // moved off the screen (sway's scratchpad); all that reaches the program is that the
            // window is no longer active. The news is about what the user just did in it, so it
            // goes when the user turns to something else.
            if (!window->isActiveWindow())
                dismiss();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace ui
