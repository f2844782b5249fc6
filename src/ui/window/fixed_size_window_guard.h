// SPDX-License-Identifier: MIT
#pragma once

// Keeps a fixed-size window alive and at its size when a desktop maximises it or makes it full
// screen anyway.
// - Wayland: Qt draws its own title bar there, whose maximise button cannot be hidden, and a
//   maximised window must fill the size the compositor gives it or the compositor ends the
//   program; so while a maximise is under way the size limits are lifted, the normal state is
//   asked for as soon as the compositor confirms the maximised one, and the fixed size comes back
//   with the normal state. Full screen needs nothing: a window may stay smaller than the screen.
// - X11: some window managers (xfwm4) make a window full screen whatever its size limits and
//   stretch it over the screen, with the fixed layout in one corner; the normal state is asked
//   back as soon as the window manager reports full screen or maximised.

#include "platform/qt/window_system.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWindow>

class QWidget;

namespace ui {

class FixedSizeWindowGuard : public QObject {
    Q_OBJECT

public:
    using WindowSystem = platform::qt::WindowSystem;

    // Guards the window the way its platform needs, on Wayland and X11; returns null and does
    // nothing elsewhere. The window must already have its fixed size; the guard is owned by it.
    static FixedSizeWindowGuard* install(QWidget& window);

    // Guards the window as on the given window system (X11 or Wayland), whatever the platform.
    FixedSizeWindowGuard(QWidget& window, WindowSystem system);

    // True while the size limits are lifted for a maximise under way.
    bool isReleased() const { return m_step != Step::Fixed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Step {
        Fixed, // the window has its fixed size and limits
        AwaitingMaximised, // asked to maximise; the compositor has not confirmed it yet
        ReturningToNormal, // the compositor maximised the window; the normal state is asked for
    };

    void watch(QWindow* window);
    void onStateRequested(Qt::WindowState state);
    void onStateApplied(Qt::WindowStates states);
    void requestNormal();
    void release();

    QWidget& m_window;
    const WindowSystem m_system;
    const QSize m_size;
    QPointer<QWindow> m_watched;
    Step m_step = Step::Fixed;
    bool m_normalDue = false; // the normal state is asked for after the next paint
};

} // namespace ui
