// SPDX-License-Identifier: MIT
#pragma once

// A bound on how long the program may take to end once its window has closed. On X11, Qt hands
// a copied text to the clipboard manager while the application object is destroyed and waits up
// to five seconds for the answer, so a manager that hangs would keep the process alive that long
// after the window has gone. Once armed, the deadline ends the process with the given status if
// it is still running when the time is up; destroying the deadline disarms it.

#include <chrono>

namespace ui {

class ShutdownDeadline {
public:
    ShutdownDeadline() = default;
    ~ShutdownDeadline();
    ShutdownDeadline(const ShutdownDeadline&) = delete;
    ShutdownDeadline& operator=(const ShutdownDeadline&) = delete;

    void arm(int exitStatus, std::chrono::milliseconds limit);

private:
    bool m_armed = false;
};

} // namespace ui
