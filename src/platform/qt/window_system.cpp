// SPDX-License-Identifier: MIT
#include "platform/qt/window_system.h"

#include <QGuiApplication>

namespace platform::qt {

WindowSystem windowSystemOf(QStringView platformName)
{
    // Compared exactly: a name that merely starts with "xcb" falls through to Other.
    if (platformName == u"xcb")
        return WindowSystem::X11;
    if (platformName.startsWith(u"wayland"))
        return WindowSystem::Wayland;
    return WindowSystem::Other;
}

WindowSystem windowSystem()
{
    // With only a QCoreApplication or none, platformName is never asked; the answer is Other.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return WindowSystem::Other;
    return windowSystemOf(QGuiApplication::platformName());
}

} // namespace platform::qt
