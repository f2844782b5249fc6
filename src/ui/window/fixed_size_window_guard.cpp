// SPDX-License-Identifier: MIT
#include "ui/window/fixed_size_window_guard.h"

#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace ui {

FixedSizeWindowGuard* FixedSizeWindowGuard::install(QWidget& window)
{
    const WindowSystem system = platform::qt::windowSystem();
    if (system == WindowSystem::Other)
        return nullptr;
    return new FixedSizeWindowGuard(window, system);
}

FixedSizeWindowGuard::FixedSizeWindowGuard(QWidget& window, WindowSystem system)
    : QObject(&window)
    , m_window(window)
    , m_system(system)
    , m_size(window.minimumSize())
{
    if (window.minimumSize() != window.maximumSize())
        throw std::logic_error("a fixed-size guard needs a window of fixed size");
    // The native window exists from the first show on; it is watched from then on, and again
    // if it is ever made anew.
    window.installEventFilter(this);
    watch(window.windowHandle());
}

void FixedSizeWindowGuard::watch(QWindow* window)
{
    if (!window || window == m_watched)
        return;
    if (m_watched) {
        m_watched->removeEventFilter(this);
        disconnect(m_watched, nullptr, this, nullptr);
    }
    m_watched = window;
    // Emitted inside the request itself, before the compositor answers: the limits must be gone
    // by the time its maximised configuration arrives, or Qt keeps the fixed size against it.
    if (m_system == WindowSystem::Wayland)
        connect(
            window, &QWindow::windowStateChanged, this, &FixedSizeWindowGuard::onStateRequested);
    // A state change event reaches the native window only when the platform reports the state
    // the compositor applied.
    window->installEventFilter(this);
}

bool FixedSizeWindowGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Show) {
        watch(m_window.windowHandle());
    } else if (watched == &m_window && event->type() == QEvent::Paint && m_normalDue) {
        // Asked once the maximised frame is painted and handed to the compositor: Weston
        // ignores a request for the normal state that arrives between its acknowledgement and
        // that frame, which would leave the window maximised.
        QMetaObject::invokeMethod(this, &FixedSizeWindowGuard::requestNormal, Qt::QueuedConnection);
    } else if (watched == m_watched && event->type() == QEvent::WindowStateChange)
        onStateApplied(m_watched->windowStates());
    return false;
}

void FixedSizeWindowGuard::onStateRequested(Qt::WindowState state)
{
    if (state == Qt::WindowMaximized && m_step == Step::Fixed) {
        release();
        m_step = Step::AwaitingMaximised;
    }
}

void FixedSizeWindowGuard::onStateApplied(Qt::WindowStates states)
{
    if (m_system == WindowSystem::X11) {
        // The window manager has already resized the window; asking for the normal state gives
        // it its own size back.
        if (states & (Qt::WindowFullScreen | Qt::WindowMaximized))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_watched)
                        m_watched->setWindowStates(m_watched->windowStates()
                            & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
                },
                Qt::QueuedConnection);
        return;
    }
    if (states & Qt::WindowMaximized) {
        // Also when the compositor maximised the window on its own.
        if (m_step == Step::Fixed)
            release();
        m_step = Step::ReturningToNormal;
        m_normalDue = true;
    } else if (m_step == Step::ReturningToNormal && !(states & Qt::WindowMinimized)) {
        // Back in the normal state, where the window chooses its own size again.
        m_window.setFixedSize(m_size);
        m_step = Step::Fixed;
    }
}

void FixedSizeWindowGuard::requestNormal()
{
    if (!m_normalDue || !m_watched)
        return;
    m_normalDue = false;
    m_watched->setWindowStates(m_watched->windowStates() & ~Qt::WindowMaximized);
}

void FixedSizeWindowGuard::release()
{
    m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace ui
