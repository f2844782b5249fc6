// SPDX-License-Identifier: MIT
// The news of a copy goes with the window: when the window is hidden, closed or minimised, at
// once and for good. (What a screen reader hears of it is checked over AT-SPI from another
// process, tests/e2e/accessibility: Qt passes accessibility events on only where a platform
// bridge is active, which the offscreen platform has not.)

#include "ui/copy_news.h"
#include "window_fixture.h"

#include <QTest>

#include <functional>
#include <string>

namespace {

using testing_support::StartedWindow;

class CopyNews : public StartedWindow {
protected:
    const ui::CopyNews& news() { return window().news(); }
};

struct WindowGoes {
    const char* name;
    std::function<void(QWidget&)> act;
};

void PrintTo(const WindowGoes& w, std::ostream* os)
{
    *os << w.name;
}

class NewsGoesWithTheWindow : public CopyNews, public testing::WithParamInterface<WindowGoes> { };

TEST_P(NewsGoesWithTheWindow, AtOnceAndForGood)
{
    click(rectOf("rgbTEXT").center());
    ASSERT_TRUE(news().isVisible());

    GetParam().act(window());
    EXPECT_FALSE(news().isVisible());
    // The window system's own report of the new state comes after the request.
    QCoreApplication::processEvents();
    EXPECT_FALSE(news().isVisible());

    // Back again, the window shows no news from before, and a new copy is news again.
    window().showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(news().isVisible());
    click(rectOf("hrxTEXT").center());
    EXPECT_TRUE(news().isVisible());
    EXPECT_EQ(news().text(), "Copied #14608E");
}

INSTANTIATE_TEST_SUITE_P(Ways, NewsGoesWithTheWindow,
    testing::Values(WindowGoes { "Hidden", [](QWidget& w) { w.hide(); } },
        WindowGoes { "Closed", [](QWidget& w) { w.close(); } },
        WindowGoes { "Minimised", [](QWidget& w) { w.showMinimized(); } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CopyNews, StaysWhileTheWindowOnlyLosesTheFocusOrMoves)
{
    click(rectOf("rgbTEXT").center());
    window().clearFocus();
    window().move(window().pos() + QPoint(5, 5));
    EXPECT_TRUE(news().isVisible());
}

} // namespace
