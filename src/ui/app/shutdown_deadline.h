// SPDX-License-Identifier: MIT
#pragma once

// A bound on how long the program may take to end once its window has closed. On X11, Qt hands
// a copied text to the clipboard manager while the application object is destroyed and waits up
// to five seconds for the answer, so a manager that hangs would keep the process alive that long
// after the window has gone. Once armed, the deadline ends the process with the given status if
// it is still running when the time is up; destroying the deadline disarms it.
//
// The program arms it when its last window closes, so the whole way out is bounded from the close
// on: the event loop's end, the application's destruction and the handover.

#include <chrono>

class QGuiApplication;

namespace ui {

class ShutdownDeadline {
public:
    // How long the program may take to end once its last window has closed. It is gone within a
    // second of a close: the rest of that second is left to the window system, which delivers
    // the close, and to a busy machine.
    static constexpr std::chrono::milliseconds afterClose { 800 };

    ShutdownDeadline() = default;
    ~ShutdownDeadline();
    ShutdownDeadline(const ShutdownDeadline&) = delete;
    ShutdownDeadline& operator=(const ShutdownDeadline&) = delete;

    void arm(int exitStatus, std::chrono::milliseconds limit);
    // Arms the deadline (afterClose, status 0) the moment the application's last window closes.
    void armAtLastWindowClosed(QGuiApplication& app);
    // The event loop has ended with this status: the deadline ends the process with it, on the
    // clock the close started, or from now on when no close did.
    void settle(int exitStatus);

private:
    bool m_armed = false;
};

} // namespace ui
