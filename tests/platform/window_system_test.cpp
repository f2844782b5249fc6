// SPDX-License-Identifier: MIT
#include "platform/qt/window_system.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using platform::qt::WindowSystem;

struct PluginCase {
    const char16_t* plugin;
    WindowSystem system;
};

// The names Qt 6.4's platform plugins go by on Debian (QT_QPA_PLATFORM, -platform).
constexpr PluginCase plugins[] = {
    { u"xcb", WindowSystem::X11 },
    { u"wayland", WindowSystem::Wayland },
    { u"wayland-egl", WindowSystem::Wayland },
    { u"offscreen", WindowSystem::Other },
    { u"minimal", WindowSystem::Other },
    { u"vnc", WindowSystem::Other },
    { u"eglfs", WindowSystem::Other },
    { u"", WindowSystem::Other },
    // A name that merely contains another is not that window system.
    { u"xcb-glx", WindowSystem::Other },
    { u"xwayland", WindowSystem::Other },
};

TEST(WindowSystem, EachPlatformPluginTalksToItsWindowSystem)
{
    for (const PluginCase& each : plugins)
        EXPECT_EQ(platform::qt::windowSystemOf(each.plugin), each.system)
            << QString::fromUtf16(each.plugin).toStdString();
}

TEST(WindowSystem, TheRunningApplicationsIsItsPlatforms)
{
    // The test main picks the offscreen platform unless told otherwise.
    ASSERT_EQ(QGuiApplication::platformName(), u"offscreen");
    EXPECT_EQ(platform::qt::windowSystem(), WindowSystem::Other);
}

} // namespace
