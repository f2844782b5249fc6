// SPDX-License-Identifier: MIT
// The news of a copy shows for its time, counted from the latest copy, below the label of that
// copy and wide enough for its text, also when a copy of the other value comes late in the
// earlier news's time. It goes with the window: when the window is hidden, closed, minimised or
// stops being the active window (all Wayland tells a program of a minimise), at once and for
// good; a hidden or minimised window gets no news. (What a screen reader hears of it is checked
// over AT-SPI from another process, tests/e2e/accessibility: Qt passes accessibility events on
// only where a platform bridge is active, which the offscreen platform has not.)

#include "support/expected_outputs.h"
#include "support/user_texts.h"
#include "ui/widgets/copy_news.h"
#include "window_fixture.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>

namespace {

using testing_support::StartedWindow;

// How long a wait for the news's time is bounded: twenty times that time, for a busy machine.
constexpr int waitBound = static_cast<int>(20 * testing_support::newsShownFor.count());

// Activation comes from the window system after the request: waited for, generously.
bool becomesActive(QWidget& widget)
{
    return QTest::qWaitFor([&widget] { return widget.isActiveWindow(); }, 10000);
}

class CopyNews : public StartedWindow {
protected:
    const ui::CopyNews& news() { return window().news(); }
    // The news as the clipboard's report reaches it: told directly, with no input to the window.
    ui::CopyNews& bubble() { return const_cast<ui::CopyNews&>(window().news()); }

    // Shows a second window below the program's and makes it the active window; false when the
    // window system never made it active.
    [[nodiscard]] bool activateOther()
    {
        m_other.setGeometry(window().geometry().translated(0, window().height() + 40));
        m_other.show();
        m_other.activateWindow();
        return becomesActive(m_other);
    }

    // The timer that hides the news: the bubble's one child timer.
    QTimer* hideTimer()
    {
        const auto timers = news().findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
        return timers.size() == 1 ? timers.front() : nullptr;
    }

    // The news shows `text` just below the label, wide enough for the whole text.
    void expectNewsBelow(const char* label, std::string_view text)
    {
        EXPECT_EQ(news().text().toStdString(), text);
        const QPoint corner = window().mapToGlobal(rectOf(label).bottomLeft());
        EXPECT_EQ(news().geometry().left(), corner.x()) << label;
        EXPECT_GT(news().geometry().top(), corner.y()) << label;
        EXPECT_LT(news().geometry().top(), corner.y() + 8) << label;
        EXPECT_GE(news().contentsRect().width(),
            QFontMetrics(news().font()).horizontalAdvance(news().text()))
            << "the news is cut short";
        // ... with its margins, as it measures itself for that text.
        EXPECT_GE(news().width(), news().sizeHint().width()) << "the news is cut short";
    }

    // What a screen reader's press brings: the clipboard's report of a copy of the triple,
    // shown below the RGB copy label, with no input to the window and no activation.
    void tellRgbCopyWithoutInput()
    {
        bubble().tell(testing_support::qtText(testing_support::expected::startTriple),
            ui::CopyNews::How::Copied, window().control<QWidget>("rgbTEXT"));
    }

private:
    QWidget m_other;
};

// At the program's own time, not a shorter one set for a quick test: from the copy until it goes,
// the design's time (testing_support::newsShownFor) by the program's timer, and as measured.
TEST_F(CopyNews, ShowsForTheDesignsTimeFromTheCopy)
{
    const auto shownFor = testing_support::newsShownFor;
    EXPECT_EQ(ui::CopyNews::shownFor, shownFor);
    QTimer* timer = hideTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "the timer runs while no news shows";

    click(rectOf("hrxTEXT").center());
    QElapsedTimer sinceCopy; // started after the timer, so the time measured is not longer
    sinceCopy.start();
    ASSERT_TRUE(news().isVisible());
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->intervalAsDuration(), shownFor);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !news().isVisible(); }, waitBound));
    // Qt's timers may fire up to 5 % early, and this clock started a little after the timer.
    EXPECT_GE(sinceCopy.elapsed(), (shownFor * 9 / 10).count()) << "the news went early";
    EXPECT_FALSE(timer->isActive());
}

// A copy of the other value late in the first news's time: its news shows below its own label, at
// the width of its own text, for the whole time again.
TEST_F(CopyNews, ALateCopyOfTheOtherValueShowsBelowItsLabelAtItsWidthForTheWholeTime)
{
    QTimer* timer = hideTimer();
    ASSERT_NE(timer, nullptr);
    click(rectOf("hrxTEXT").center());
    expectNewsBelow("hrxTEXT", testing_support::texts::newsOfHexCopy());
    const auto shownFor = testing_support::newsShownFor;
    // A third of the time left, as the poll sees it.
    ASSERT_TRUE(QTest::qWaitFor(
        [timer, shownFor] { return timer->remainingTime() <= (shownFor / 3).count(); }, waitBound));
    ASSERT_TRUE(news().isVisible()) << "the first news went early";

    click(rectOf("rgbTEXT").center());
    ASSERT_TRUE(news().isVisible());
    expectNewsBelow("rgbTEXT", testing_support::texts::newsOfRgbCopy());
    EXPECT_GT(timer->remainingTime(), (shownFor / 2).count()) << "the time was not renewed";
}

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
    EXPECT_EQ(news().text(), testing_support::qtText(testing_support::texts::newsOfHexCopy()));
}

TEST_P(NewsGoesWithTheWindow, AlsoWhenItCameWhileAnotherWindowWasActive)
{
    // A screen reader's press copies without activating the window; the window going away
    // then changes no activation, and the news must still go with it.
    ASSERT_TRUE(activateOther()) << "the other window never became active";
    tellRgbCopyWithoutInput();
    ASSERT_TRUE(news().isVisible());

    GetParam().act(window());
    EXPECT_FALSE(news().isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(news().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, NewsGoesWithTheWindow,
    testing::Values(WindowGoes { "Hidden", [](QWidget& w) { w.hide(); } },
        WindowGoes { "Closed", [](QWidget& w) { w.close(); } },
        WindowGoes { "Minimised", [](QWidget& w) { w.showMinimized(); } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CopyNews, GoesWhenAnotherWindowBecomesActive)
{
    window().activateWindow();
    ASSERT_TRUE(becomesActive(window()));
    click(rectOf("rgbTEXT").center());
    ASSERT_TRUE(news().isVisible());

    ASSERT_TRUE(activateOther()) << "the other window never became active";
    EXPECT_FALSE(news().isVisible());

    // Active again, a copy is news again.
    window().activateWindow();
    ASSERT_TRUE(becomesActive(window()));
    EXPECT_FALSE(news().isVisible());
    click(rectOf("hrxTEXT").center());
    EXPECT_TRUE(news().isVisible());
}

TEST_F(CopyNews, ShowsForACopyMadeWhileAnotherWindowIsActive)
{
    // A screen reader's press reaches the window without activating it: the news still shows,
    // and stays while the activation stays elsewhere.
    ASSERT_TRUE(activateOther()) << "the other window never became active";
    tellRgbCopyWithoutInput();
    QCoreApplication::processEvents();
    EXPECT_TRUE(news().isVisible());
}

TEST_F(CopyNews, NoNewsOnAHiddenOrMinimisedWindow)
{
    window().showMinimized();
    QCoreApplication::processEvents();
    tellRgbCopyWithoutInput();
    EXPECT_FALSE(news().isVisible()) << "news over a minimised window";
    window().hide();
    tellRgbCopyWithoutInput();
    EXPECT_FALSE(news().isVisible()) << "news over a hidden window";
}

TEST_F(CopyNews, StaysWhileTheWindowOnlyLosesTheFocusOrMoves)
{
    click(rectOf("rgbTEXT").center());
    window().clearFocus();
    window().move(window().pos() + QPoint(5, 5));
    EXPECT_TRUE(news().isVisible());
}

} // namespace
