// SPDX-License-Identifier: MIT
// The fixed-size guard's steps, driven the way Qt's Wayland platform drives them: the request
// for the maximised state, the compositor's confirmation, the next frame, and the normal state.
// Under the offscreen platform the state reports are sent by hand.

#include "ui/window/fixed_size_window_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

const QSize fixedSize(280, 170);

// What the platform sends when the compositor has applied a state.
void reportApplied(QWindow& window, Qt::WindowStates states)
{
    const Qt::WindowStates before = window.windowStates();
    window.setWindowStates(states);
    QWindowStateChangeEvent event(before);
    QCoreApplication::sendEvent(&window, &event);
}

bool isFixed(const QWidget& window)
{
    return window.minimumSize() == fixedSize && window.maximumSize() == fixedSize;
}

TEST(FixedSizeWindowGuard, IsLeftOutWhereThereIsNoWindowManager)
{
    QWidget window;
    window.setFixedSize(fixedSize);
    EXPECT_EQ(ui::FixedSizeWindowGuard::install(window), nullptr);
}

// A shown fixed-size window guarded as on the given window system.
class GuardedWindow {
public:
    explicit GuardedWindow(ui::FixedSizeWindowGuard::WindowSystem system)
        : guard(fixed(window), system)
    {
        window.show();
    }

    QWindow& native() { return *window.windowHandle(); }

    // The guard wants a window that already has its fixed size.
    static QWidget& fixed(QWidget& window)
    {
        window.setFixedSize(fixedSize);
        return window;
    }

    QWidget window;
    ui::FixedSizeWindowGuard guard;
};

class OnWayland : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window)); }

    GuardedWindow shown { ui::FixedSizeWindowGuard::WindowSystem::Wayland };
    QWidget& window = shown.window;
    ui::FixedSizeWindowGuard& guard = shown.guard;
};

TEST_F(OnWayland, LiftsTheLimitsForAMaximiseAndRestoresThemInTheNormalState)
{
    QWindow& native = shown.native();

    // The title bar's maximise button asks the native window directly.
    native.setWindowStates(Qt::WindowMaximized);
    EXPECT_TRUE(guard.isReleased());
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // A state report that is not the maximised one keeps the limits lifted: the maximised
    // configuration may still be on its way.
    reportApplied(native, Qt::WindowNoState);
    native.setWindowStates(Qt::WindowMaximized);
    EXPECT_TRUE(guard.isReleased());

    // Confirmed: the normal state is asked for only after the maximised frame is painted.
    reportApplied(native, Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(native.windowStates(), Qt::WindowMaximized);
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(native.windowStates(), Qt::WindowNoState);

    reportApplied(native, Qt::WindowNoState);
    EXPECT_FALSE(guard.isReleased());
    EXPECT_TRUE(isFixed(window));
    EXPECT_EQ(window.size(), fixedSize);
}

TEST_F(OnWayland, ReturnsFromAMaximiseTheCompositorStarted)
{
    QWindow& native = shown.native();

    reportApplied(native, Qt::WindowMaximized);
    EXPECT_TRUE(guard.isReleased());
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(native.windowStates(), Qt::WindowNoState);
    reportApplied(native, Qt::WindowNoState);
    EXPECT_TRUE(isFixed(window));
}

TEST_F(OnWayland, LeavesMinimiseAndFullScreenAlone)
{
    QWindow& native = shown.native();

    native.setWindowStates(Qt::WindowMinimized);
    EXPECT_FALSE(guard.isReleased());
    native.setWindowStates(Qt::WindowFullScreen);
    reportApplied(native, Qt::WindowFullScreen);
    EXPECT_FALSE(guard.isReleased());
    EXPECT_TRUE(isFixed(window));
}

// Some X11 window managers (xfwm4) make a fixed-size window full screen anyway and stretch it;
// the window asks for its normal state back at once.
class OnX11 : public testing::TestWithParam<Qt::WindowState> { };

TEST_P(OnX11, AsksForTheNormalStateBackWhenTheWindowManagerAppliesIt)
{
    GuardedWindow shown(ui::FixedSizeWindowGuard::WindowSystem::X11);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    QWidget& window = shown.window;
    QWindow& native = shown.native();

    reportApplied(native, GetParam());
    QCoreApplication::processEvents();
    EXPECT_EQ(native.windowStates(), Qt::WindowNoState);
    EXPECT_TRUE(isFixed(window));

    native.setWindowStates(Qt::WindowMinimized);
    reportApplied(native, Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_EQ(native.windowStates(), Qt::WindowMinimized) << "minimising is left alone";
}

INSTANTIATE_TEST_SUITE_P(FullScreenOrMaximised, OnX11,
    testing::Values(Qt::WindowFullScreen, Qt::WindowMaximized), [](const auto& testCase) {
        return testCase.param == Qt::WindowFullScreen ? "FullScreen" : "Maximised";
    });

} // namespace
