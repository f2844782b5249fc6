// SPDX-License-Identifier: MIT
#pragma once

// Which window system the program runs on, told once from the name of Qt's platform plugin, so
// every behaviour that differs between X11 and Wayland asks the same question the same way.

#include <QStringView>

namespace platform::qt {

enum class WindowSystem {
    X11, // the "xcb" plugin
    Wayland, // "wayland", and the variants named after it ("wayland-egl")
    Other, // offscreen, minimal, vnc ...: no window system with clipboard owners or a compositor
};

// The window system a platform plugin of that name talks to.
WindowSystem windowSystemOf(QStringView platformName);

// The window system of the running application's platform; Other before one has started.
WindowSystem windowSystem();

} // namespace platform::qt
