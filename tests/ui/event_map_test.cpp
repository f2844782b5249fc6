// SPDX-License-Identifier: MIT
// Real input through the window reaches exactly the procedures of the event map: bars by arrows,
// trough, keyboard, wheel and dragging, also several steps at once and a touchpad's parts of a
// notch (and not by a wheel turned while the thumb is held), the copy labels and the notice by
// clicks, and nothing else.

#include "support/contrast.h"
#include "support/designed_inputs.h"
#include "support/expected_outputs.h"
#include "support/failure_plan.h"
#include "support/user_texts.h"
#include "ui/widgets/copy_news.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using testing_support::expectedOutputs;
using testing_support::qtText;
using testing_support::StartedWindow;
namespace expected = testing_support::expected;
namespace texts = testing_support::texts;

// How the design's list (support/designed_inputs.h) names a row's control and trigger.
std::string controlName(const ui::EventRow& row)
{
    return row.control ? std::string(row.control->name) : "Form";
}

std::string triggerName(const ui::Trigger& trigger)
{
    const std::map<ui::Notification, std::string> kinds { { ui::Notification::Load, "load" },
        { ui::Notification::Change, "change" }, { ui::Notification::Scroll, "scroll" },
        { ui::Notification::Click, "click" }, { ui::Notification::Press, "press" } };
    return trigger.notification == ui::Notification::Keys ? std::string(trigger.keys)
                                                          : kinds.at(trigger.notification);
}

// Everything a user can see or paste, to show that an input changed nothing.
struct Snapshot {
    int red, green, blue;
    QString triple, code, notice, clipboard;
    QColor swatch;
    bool operator==(const Snapshot&) const = default;
};

class EventMap : public StartedWindow {
protected:
    Snapshot snapshot()
    {
        return { bar("scrR").value(), bar("scrG").value(), bar("scrB").value(), fieldText("txtRGB"),
            fieldText("txtHex"), caption("About"), QGuiApplication::clipboard()->text(),
            pixelAt(rectOf("lblColor").center()) };
    }

    // Green moved to this value from the start colour, and every output shows it.
    void expectGreen(int green)
    {
        EXPECT_EQ(bar("scrG").value(), green);
        expectShows(testing_support::startColor.red, green, testing_support::startColor.blue);
    }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        bar("scrG").setFocus();
        QTest::keyClick(window().windowHandle(), key, modifiers);
    }

    void wheelOnGreen(QPoint angleDelta) { wheel(rectOf("scrG").center(), angleDelta); }

    // A key held on the green bar: its press, the window system's repeats (each a release and a
    // press marked as repeated, as X11 and Wayland give them), then its release.
    void holdKey(Qt::Key key, int repeats)
    {
        bar("scrG").setFocus();
        QWindow* handle = window().windowHandle();
        const auto send = [handle, key](QEvent::Type type, bool repeated) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeated);
            QCoreApplication::sendEvent(handle, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
    }
};

struct BarInput {
    const char* name;
    std::function<void(EventMap&)> act;
    int green; // from 96
};

void PrintTo(const BarInput& b, std::ostream* os)
{
    *os << b.name;
}

class BarInputs : public EventMap, public testing::WithParamInterface<BarInput> {
public:
    // Gives the table's lambdas access to the fixture's protected helpers.
    void clickPart(QStyle::SubControl part) { click(partOf("scrG", part).center()); }
    void keyOnGreen(Qt::Key key, Qt::KeyboardModifiers modifiers) { pressKey(key, modifiers); }
    void turnWheelOnGreen(QPoint angleDelta, bool inverted, QPoint pixelDelta = {},
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        wheel(rectOf("scrG").center(), angleDelta, modifiers, inverted, pixelDelta);
    }
    void holdKeyOnGreen(Qt::Key key, int repeats) { holdKey(key, repeats); }
};

TEST_P(BarInputs, ChangeTheBarAndEveryOutput)
{
    QSignalSpy changes(&bar("scrG"), &ui::ChannelBar::changed);
    GetParam().act(*this);
    expectGreen(GetParam().green);
    EXPECT_EQ(changes.count(), 1);
}

BarInput keyInput(
    const char* name, Qt::Key key, int green, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { name,
        [key, modifiers](EventMap& w) { static_cast<BarInputs&>(w).keyOnGreen(key, modifiers); },
        green };
}

BarInput wheelInput(const char* name, QPoint angleDelta, int green, bool inverted = false)
{
    return { name,
        [angleDelta, inverted](
            EventMap& w) { static_cast<BarInputs&>(w).turnWheelOnGreen(angleDelta, inverted); },
        green };
}

BarInput partInput(const char* name, QStyle::SubControl part, int green)
{
    return { name, [part](EventMap& w) { static_cast<BarInputs&>(w).clickPart(part); }, green };
}

INSTANTIATE_TEST_SUITE_P(ArrowsTroughAndKeys, BarInputs,
    testing::Values(partInput("RightArrow", QStyle::SC_ScrollBarAddLine, 97),
        partInput("LeftArrow", QStyle::SC_ScrollBarSubLine, 95),
        partInput("TroughRightOfThumb", QStyle::SC_ScrollBarAddPage, 97),
        partInput("TroughLeftOfThumb", QStyle::SC_ScrollBarSubPage, 95),
        keyInput("KeyRight", Qt::Key_Right, 97), keyInput("KeyLeft", Qt::Key_Left, 95),
        keyInput("KeyUp", Qt::Key_Up, 97), keyInput("KeyDown", Qt::Key_Down, 95),
        keyInput("KeyPageUp", Qt::Key_PageUp, 97), keyInput("KeyPageDown", Qt::Key_PageDown, 95),
        keyInput("KeyHome", Qt::Key_Home, 0), keyInput("KeyEnd", Qt::Key_End, 255)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Modifiers change nothing: every arrow and page key moves the bar the same way.
INSTANTIATE_TEST_SUITE_P(KeysWithModifiers, BarInputs,
    testing::Values(keyInput("ShiftRight", Qt::Key_Right, 97, Qt::ShiftModifier),
        keyInput("CtrlRight", Qt::Key_Right, 97, Qt::ControlModifier),
        keyInput("ShiftUp", Qt::Key_Up, 97, Qt::ShiftModifier),
        keyInput("ShiftPageUp", Qt::Key_PageUp, 97, Qt::ShiftModifier),
        keyInput("AltRight", Qt::Key_Right, 97, Qt::AltModifier),
        keyInput("ShiftLeft", Qt::Key_Left, 95, Qt::ShiftModifier),
        keyInput("CtrlLeft", Qt::Key_Left, 95, Qt::ControlModifier),
        keyInput("AltLeft", Qt::Key_Left, 95, Qt::AltModifier),
        keyInput("SuperDown", Qt::Key_Down, 95, Qt::MetaModifier),
        keyInput("CtrlPageDown", Qt::Key_PageDown, 95, Qt::ControlModifier),
        keyInput("KeypadRight", Qt::Key_Right, 97, Qt::KeypadModifier)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The wheel runs like the Up and Down keys; Qt reports a turn to the right as a negative x.
INSTANTIATE_TEST_SUITE_P(Wheel, BarInputs,
    testing::Values(wheelInput("NotchUp", { 0, 120 }, 97), wheelInput("NotchDown", { 0, -120 }, 95),
        wheelInput("NotchRight", { -120, 0 }, 97), wheelInput("NotchLeft", { 120, 0 }, 95)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// With "natural" scrolling the system negates the deltas and marks the event inverted; the bar
// follows the wheel itself, so the same physical turn moves it the same way.
INSTANTIATE_TEST_SUITE_P(InvertedWheel, BarInputs,
    testing::Values(wheelInput("NotchUp", { 0, -120 }, 97, true),
        wheelInput("NotchDown", { 0, 120 }, 95, true),
        wheelInput("NotchRight", { 120, 0 }, 97, true),
        wheelInput("NotchLeft", { -120, 0 }, 95, true)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Several steps at once: keys pressed in a row or held until they repeat, more than one click in
// the trough or on an arrow, wheel events of more than one notch (as a fast turn or a touchpad
// gives them, with the distance in pixels beside it, which counts for nothing). Every step
// counts, and the fields and the swatch show where the bar ends.
class SeveralSteps : public BarInputs { };

TEST_P(SeveralSteps, EveryStepCountsAndEveryOutputShowsTheLast)
{
    QSignalSpy changes(&bar("scrG"), &ui::ChannelBar::changed);
    GetParam().act(*this);
    expectGreen(GetParam().green);
    EXPECT_GE(changes.count(), 1);
}

BarInput keysInARow(const char* name, std::vector<Qt::Key> keys, int green)
{
    return { name,
        [keys](EventMap& w) {
            for (Qt::Key key : keys)
                static_cast<BarInputs&>(w).keyOnGreen(key, Qt::NoModifier);
        },
        green };
}

BarInput heldKey(const char* name, Qt::Key key, int repeats, int green)
{
    return { name,
        [key, repeats](EventMap& w) { static_cast<BarInputs&>(w).holdKeyOnGreen(key, repeats); },
        green };
}

BarInput partClicks(const char* name, QStyle::SubControl part, int clicks, int green)
{
    return { name,
        [part, clicks](EventMap& w) {
            for (int i = 0; i < clicks; ++i)
                static_cast<BarInputs&>(w).clickPart(part); // where the part is after each step
        },
        green };
}

BarInput wheelTurns(const char* name, std::vector<QPoint> angleDeltas, int green,
    bool inverted = false, std::vector<QPoint> pixelDeltas = {})
{
    return { name,
        [angleDeltas, inverted, pixelDeltas](EventMap& w) {
            for (std::size_t i = 0; i < angleDeltas.size(); ++i)
                static_cast<BarInputs&>(w).turnWheelOnGreen(
                    angleDeltas[i], inverted, i < pixelDeltas.size() ? pixelDeltas[i] : QPoint());
        },
        green };
}

// Qt's own wheel handling moves a bar by at most a page, one step here, per event, and by a
// whole page whatever the turn with Ctrl or Shift held; the bars count every notch whatever
// modifiers are held, as the keys do.
BarInput wheelWithModifiers(
    const char* name, QPoint angleDelta, Qt::KeyboardModifiers modifiers, int green)
{
    return { name,
        [angleDelta, modifiers](EventMap& w) {
            static_cast<BarInputs&>(w).turnWheelOnGreen(angleDelta, false, {}, modifiers);
        },
        green };
}

INSTANTIATE_TEST_SUITE_P(KeysInARowAndHeld, SeveralSteps,
    testing::Values(keysInARow("ThreeRights", { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right }, 99),
        keysInARow("TwoPageDowns", { Qt::Key_PageDown, Qt::Key_PageDown }, 94),
        keysInARow("EndThenTwoLefts", { Qt::Key_End, Qt::Key_Left, Qt::Key_Left }, 253),
        keysInARow("HomeThenUpPageUpRight",
            { Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Right }, 3),
        heldKey("RightHeldFiveRepeats", Qt::Key_Right, 5, 102),
        heldKey("DownHeldFiveRepeats", Qt::Key_Down, 5, 90),
        heldKey("PageUpHeldThreeRepeats", Qt::Key_PageUp, 3, 100),
        heldKey("PageDownHeldThreeRepeats", Qt::Key_PageDown, 3, 92)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

INSTANTIATE_TEST_SUITE_P(ClicksInARow, SeveralSteps,
    testing::Values(partClicks("ThreeInTheTroughRight", QStyle::SC_ScrollBarAddPage, 3, 99),
        partClicks("TwoInTheTroughLeft", QStyle::SC_ScrollBarSubPage, 2, 94),
        partClicks("FourOnTheRightArrow", QStyle::SC_ScrollBarAddLine, 4, 100)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

INSTANTIATE_TEST_SUITE_P(WheelEventsOfSeveralNotches, SeveralSteps,
    testing::Values(wheelTurns("ThreeUp", { { 0, 360 } }, 99),
        wheelTurns("TwoDown", { { 0, -240 } }, 94), wheelTurns("ThreeRight", { { -360, 0 } }, 99),
        wheelTurns("TwoLeft", { { 240, 0 } }, 94),
        wheelTurns("ThreeUpInverted", { { 0, -360 } }, 99, true),
        wheelTurns("OneAndAHalfUpTwice", { { 0, 180 }, { 0, 180 } }, 99),
        wheelTurns("OneAndAHalfDownTwice", { { 0, -180 }, { 0, -180 } }, 93),
        wheelTurns("OneUpWithPixels", { { 0, 120 } }, 97, false, { { 0, 4 } }),
        wheelTurns("ThreeDownWithPixels", { { 0, -360 } }, 93, false, { { 0, -12 } }),
        wheelTurns("TwoUpWithManyPixels", { { 0, 240 } }, 98, false, { { 0, 600 } }),
        wheelWithModifiers("ThreeUpWithCtrl", { 0, 360 }, Qt::ControlModifier, 99),
        wheelWithModifiers("TwoDownWithShift", { 0, -240 }, Qt::ShiftModifier, 94),
        wheelWithModifiers("OneDownWithAlt", { 0, -120 }, Qt::AltModifier, 95)),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EventMap, SmallWheelDeltasAddUpToOneStepAndATurnBackStartsAfresh)
{
    QSignalSpy changes(&bar("scrG"), &ui::ChannelBar::changed);
    wheelOnGreen({ 0, 40 });
    wheelOnGreen({ 0, 40 });
    expectGreen(96);
    EXPECT_EQ(changes.count(), 0);
    wheelOnGreen({ 0, 40 });
    expectGreen(97);
    EXPECT_EQ(changes.count(), 1);

    wheelOnGreen({ 0, 60 });
    wheelOnGreen({ 0, -60 }); // back the other way: the half notch up is forgotten
    wheelOnGreen({ 0, -60 });
    expectGreen(96);
    EXPECT_EQ(changes.count(), 2);
}

// A touchpad scrolled slowly sends deltas of a fraction of a notch; they add up, in every
// direction and with "natural" scrolling too, and what is left over after a step counts towards
// the next. The steps after each event are worked out by hand, 120 to a notch.
struct SlowScroll {
    const char* name;
    QPoint angleDelta; // of every event
    bool inverted;
    std::vector<int> stepsAfterEach; // up or right from the start colour's green
};

void PrintTo(const SlowScroll& s, std::ostream* os)
{
    *os << s.name;
}

class SlowScrolls : public EventMap, public testing::WithParamInterface<SlowScroll> { };

TEST_P(SlowScrolls, GatherEveryPartOfANotch)
{
    const SlowScroll& s = GetParam();
    const int start = testing_support::startColor.green;
    for (std::size_t i = 0; i < s.stepsAfterEach.size(); ++i) {
        SCOPED_TRACE(i + 1);
        wheel(rectOf("scrG").center(), s.angleDelta, Qt::NoModifier, s.inverted);
        EXPECT_EQ(bar("scrG").value(), start + s.stepsAfterEach[i]);
    }
    expectGreen(start + s.stepsAfterEach.back());
}

INSTANTIATE_TEST_SUITE_P(QuarterNotches, SlowScrolls,
    testing::Values( //
        SlowScroll { "Up", { 0, 30 }, false, { 0, 0, 0, 1, 1, 1, 1, 2 } },
        SlowScroll { "Down", { 0, -30 }, false, { 0, 0, 0, -1, -1, -1, -1, -2 } },
        SlowScroll { "Right", { -30, 0 }, false, { 0, 0, 0, 1, 1, 1, 1, 2 } },
        SlowScroll { "Left", { 30, 0 }, false, { 0, 0, 0, -1, -1, -1, -1, -2 } },
        SlowScroll { "UpInverted", { 0, -30 }, true, { 0, 0, 0, 1, 1, 1, 1, 2 } },
        SlowScroll { "RightInverted", { 30, 0 }, true, { 0, 0, 0, 1, 1, 1, 1, 2 } },
        SlowScroll { "DownInverted", { 0, 30 }, true, { 0, 0, 0, -1, -1, -1, -1, -2 } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// 50 at a time: a step at 150 leaves 30, which the next two events make into the second.
INSTANTIATE_TEST_SUITE_P(UnevenParts, SlowScrolls,
    testing::Values( //
        SlowScroll { "Up", { 0, 50 }, false, { 0, 0, 1, 1, 2 } },
        SlowScroll { "Right", { -50, 0 }, false, { 0, 0, 1, 1, 2 } },
        SlowScroll { "LeftInverted", { -50, 0 }, true, { 0, 0, -1, -1, -2 } }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A held thumb belongs to the pointer: a wheel turned over it meanwhile moves nothing, so the
// value stays the one under the thumb and only the release makes a change; afterwards the
// wheel counts afresh, without what was turned while the thumb was held.
TEST_F(EventMap, AWheelTurnedWhileTheThumbIsHeldMovesNothing)
{
    ui::ChannelBar& held = bar("scrG");
    QSignalSpy scrolls(&held, &ui::ChannelBar::scrolled);
    QSignalSpy changes(&held, &ui::ChannelBar::changed);
    QWindow* handle = window().windowHandle();
    const QPoint start = partOf("scrG", QStyle::SC_ScrollBarSlider).center();
    const auto turnWhileHeld = [handle](QPoint at, QPoint angleDelta) {
        QWheelEvent event(at, handle->mapToGlobal(at), {}, angleDelta, Qt::LeftButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(handle, &event);
    };

    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    ASSERT_TRUE(held.isSliderDown());
    for (const QPoint angleDelta : { QPoint(0, 120), QPoint(0, -360), QPoint(-120, 0) })
        turnWhileHeld(start, angleDelta);
    expectGreen(testing_support::startColor.green);
    EXPECT_EQ(scrolls.count(), 0);

    const QPoint moved = start + QPoint(12, 0);
    QTest::mouseMove(handle, moved);
    ASSERT_EQ(scrolls.count(), 1);
    const int underThumb = held.value();
    ASSERT_GT(underThumb, testing_support::startColor.green);
    for (const QPoint angleDelta : { QPoint(0, 240), QPoint(120, 0), QPoint(0, 60) })
        turnWhileHeld(moved, angleDelta);
    expectGreen(underThumb);
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(changes.count(), 0);

    QTest::mouseRelease(handle, Qt::LeftButton, {}, moved);
    EXPECT_EQ(changes.count(), 1);
    expectGreen(underThumb);
    wheelOnGreen({ 0, 60 });
    expectGreen(underThumb);
    wheelOnGreen({ 0, 60 });
    expectGreen(underThumb + 1);
}

TEST_F(EventMap, BarsCannotLeaveTheirRange)
{
    pressKey(Qt::Key_End);
    pressKey(Qt::Key_Right);
    click(partOf("scrG", QStyle::SC_ScrollBarAddLine).center());
    click(partOf("scrG", QStyle::SC_ScrollBarAddPage).center());
    expectGreen(255);
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Left);
    click(partOf("scrG", QStyle::SC_ScrollBarSubLine).center());
    expectGreen(0);
}

// A thumb held and moved in steps, on each bar: at every step the swatch and both fields show
// the value under the thumb, before any release has set things right; the release changes the
// value once more and shows the same.
struct Channel {
    const char* bar;
    int index; // 0 red, 1 green, 2 blue
};

void PrintTo(const Channel& c, std::ostream* os)
{
    *os << c.bar;
}

class DraggedThumb : public EventMap, public testing::WithParamInterface<Channel> {
protected:
    // The start colour with this channel at `value`.
    std::array<int, 3> withChannel(int value) const
    {
        std::array<int, 3> color { testing_support::startColor.red,
            testing_support::startColor.green, testing_support::startColor.blue };
        color[static_cast<std::size_t>(GetParam().index)] = value;
        return color;
    }
};

TEST_P(DraggedThumb, ShowsEveryStepWhileHeldAndChangesOnceOnRelease)
{
    const char* name = GetParam().bar;
    ui::ChannelBar& held = bar(name);
    QSignalSpy scrolls(&held, &ui::ChannelBar::scrolled);
    QSignalSpy changes(&held, &ui::ChannelBar::changed);
    const QPoint start = partOf(name, QStyle::SC_ScrollBarSlider).center();

    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    int last = held.value();
    for (int dx = 6; dx <= 30; dx += 6) {
        SCOPED_TRACE(dx);
        QTest::mouseMove(handle, start + QPoint(dx, 0));
        ASSERT_TRUE(held.isSliderDown());
        EXPECT_GT(held.value(), last);
        last = held.value();
        const auto [r, g, b] = withChannel(last);
        EXPECT_EQ(bar("scrR").value(), r);
        EXPECT_EQ(bar("scrG").value(), g);
        EXPECT_EQ(bar("scrB").value(), b);
        expectShows(r, g, b);
    }
    EXPECT_EQ(scrolls.count(), 5);
    EXPECT_EQ(changes.count(), 0);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(30, 0));
    EXPECT_EQ(changes.count(), 1);
    const auto [r, g, b] = withChannel(last);
    expectShows(r, g, b);
}

INSTANTIATE_TEST_SUITE_P(EveryBar, DraggedThumb,
    testing::Values(Channel { "scrR", 0 }, Channel { "scrG", 1 }, Channel { "scrB", 2 }),
    [](const auto& testCase) { return std::string(testCase.param.bar); });

// However many motions a drag has, its release is one change; a press and release on the thumb
// after it is none. Each drag starts where the last one left the thumb.
TEST_P(DraggedThumb, ItsReleaseIsOneChangeWhateverTheNumberOfMotions)
{
    const char* name = GetParam().bar;
    ui::ChannelBar& held = bar(name);
    QWindow* handle = window().windowHandle();
    for (int motions = 1; motions <= 4; ++motions) {
        SCOPED_TRACE(motions);
        QSignalSpy scrolls(&held, &ui::ChannelBar::scrolled);
        QSignalSpy changes(&held, &ui::ChannelBar::changed);
        const QPoint start = partOf(name, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        for (int i = 1; i <= motions; ++i)
            QTest::mouseMove(handle, start + QPoint(5 * i, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(5 * motions, 0));
        EXPECT_EQ(scrolls.count(), motions);
        EXPECT_EQ(changes.count(), 1);
        click(partOf(name, QStyle::SC_ScrollBarSlider).center());
        EXPECT_EQ(changes.count(), 1) << "a press and release after a drag changed the bar";
        expectShowsTheBars();
    }
}

// One motion can carry the thumb across the whole bar: to the end and back to the start.
TEST_P(DraggedThumb, OneMotionReachesEachEnd)
{
    const char* name = GetParam().bar;
    QWindow* handle = window().windowHandle();
    for (const auto& [dx, end] : { std::pair { 400, 255 }, std::pair { -400, 0 } }) {
        SCOPED_TRACE(end);
        const QPoint start = partOf(name, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + QPoint(dx, 0));
        EXPECT_EQ(bar(name).value(), end);
        const auto [r, g, b] = withChannel(end);
        expectShows(r, g, b);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(dx, 0));
        expectShows(r, g, b);
    }
}

TEST_F(EventMap, DraggingPastTheEndStopsAtFull)
{
    drag(partOf("scrG", QStyle::SC_ScrollBarSlider).center(), { { 150, 40 }, { 270, 40 } });
    expectGreen(255);
}

TEST_F(EventMap, PressAndReleaseOnTheThumbWithoutMovingIsNoChange)
{
    QSignalSpy changes(&bar("scrG"), &ui::ChannelBar::changed);
    click(partOf("scrG", QStyle::SC_ScrollBarSlider).center());
    EXPECT_EQ(changes.count(), 0);
    expectGreen(96);
}

TEST_F(EventMap, NoticeTogglesAndItsEmptyRectangleStillTakesClicks)
{
    const QRect about = rectOf("About");
    click(about.center());
    EXPECT_EQ(caption("About"), "");
    click(about.bottomRight() - QPoint(1, 1)); // far from where any text was
    EXPECT_EQ(caption("About"), qtText(expected::notice));
}

TEST_F(EventMap, DoubleClickOnTheNoticeCountsOnce)
{
    doubleClick(rectOf("About").center());
    EXPECT_EQ(caption("About"), "");
}

TEST_F(EventMap, CopyLabelsPutTheFieldTextsOnTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    click(rectOf("rgbTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(expected::startTriple));
    click(rectOf("hrxTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(expected::startCode));

    pressKey(Qt::Key_End);
    const auto greenFull = expectedOutputs(expected::startRed, 255, expected::startBlue);
    click(rectOf("hrxTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(greenFull.code));
    click(rectOf("rgbTEXT").topLeft() + QPoint(1, 1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(greenFull.triple));
}

TEST_F(EventMap, ACopyIsNewsBesideItsLabelForAWhileThenTheWindowIsAsBefore)
{
    const Snapshot before = snapshot();
    const QImage pixelsBefore = window().grab().toImage();
    const ui::CopyNews& bubble = window().news();
    ASSERT_FALSE(bubble.isVisible());

    click(rectOf("hrxTEXT").center());
    ASSERT_TRUE(bubble.isVisible());
    EXPECT_EQ(bubble.text(), qtText(texts::newsOfHexCopy()));
    // Just below the label, where the eye already is.
    const QPoint labelCorner = window().mapToGlobal(rectOf("hrxTEXT").bottomLeft());
    EXPECT_EQ(bubble.geometry().left(), labelCorner.x());
    EXPECT_GT(bubble.geometry().top(), labelCorner.y());
    EXPECT_LT(bubble.geometry().top(), labelCorner.y() + 8);

    // Unlike a tooltip it stays when the pointer moves on; a second copy renews it.
    QTest::mouseMove(window().windowHandle(), QPoint(270, 20));
    click(rectOf("rgbTEXT").center());
    EXPECT_EQ(bubble.text(), qtText(texts::newsOfRgbCopy()));
    QTest::qWait(1000);
    EXPECT_TRUE(bubble.isVisible());

    // Then it goes by itself, and nothing in the window shows that it was there.
    for (int i = 0; i < 100 && bubble.isVisible(); ++i)
        QTest::qWait(50);
    EXPECT_FALSE(bubble.isVisible());
    Snapshot after = snapshot();
    after.clipboard = before.clipboard;
    EXPECT_EQ(after, before);
    EXPECT_EQ(window().grab().toImage(), pixelsBefore);
    EXPECT_TRUE(reports.empty());
}

// A second copy late in the first one's news shows its news for the whole time again, counted
// from the second copy, not what was left of the first one's.
TEST_F(EventMap, ASecondCopyLateInTheNewsShowsItsNewsForTheWholeTime)
{
    const ui::CopyNews& bubble = window().news();
    const auto shownFor = ui::CopyNews::shownFor;
    click(rectOf("hrxTEXT").center());
    QTest::qWait(static_cast<int>((shownFor * 2 / 3).count()));
    ASSERT_TRUE(bubble.isVisible()) << "the first news went early";

    QElapsedTimer sinceSecond;
    click(rectOf("rgbTEXT").center());
    sinceSecond.start();
    EXPECT_EQ(bubble.text(), qtText(texts::newsOfRgbCopy()));
    while (bubble.isVisible() && sinceSecond.elapsed() < 10 * shownFor.count())
        QTest::qWait(10);
    EXPECT_FALSE(bubble.isVisible());
    // Qt's timers may fire up to 5 % early.
    EXPECT_GE(sinceSecond.elapsed(), (shownFor * 9 / 10).count())
        << "the news went with the first copy's time";
}

TEST_F(EventMap, AFailedCopyIsReportedAndIsNoNews)
{
    testing_support::qtFailures().failAt("Clipboard", "setText");
    click(rectOf("rgbTEXT").center());
    testing_support::qtFailures().clear();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(window().news().isVisible());
}

// Another owner that takes the clipboard back the moment it changes, as some clipboard tools do:
// the text never stays, so the copy is reported and is no news.
TEST_F(EventMap, ACopyThatAnotherOwnerTakesOverAtOnceIsReportedAndIsNoNews)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString theirs = QStringLiteral("taken over");
    const auto takeOver
        = QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [clipboard, theirs] {
              if (clipboard->text() != theirs)
                  clipboard->setText(theirs);
          });
    click(rectOf("hrxTEXT").center());
    QObject::disconnect(takeOver);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].procedure, "hrxTEXT_Click");
    EXPECT_EQ(reports[0].object, "Clipboard");
    EXPECT_EQ(reports[0].operation, "setText");
    EXPECT_EQ(reports[0].status, static_cast<int>(platform::Status::ClipboardLost));
    EXPECT_FALSE(window().news().isVisible());
    EXPECT_EQ(clipboard->text(), theirs);
}

// Each change, scroll and load runs the procedure named after its control and itself
// ("scrR_Scroll"), so a row bound to another channel's procedure is caught here, not only while
// a thumb is held. A click or a screen reader's press runs a click procedure of form::procedures:
// its own control's, or, as another trigger of an existing action, another's ("hrxTEXT_Click"
// for a control that copies the hex code too); and a press runs what the same control's click
// runs. (A key row's procedure has a name of its own.)
TEST(EventRows, RunTheProcedureNamedAfterTheirControlAndNotification)
{
    const std::map<ui::Notification, std::string> suffixes { { ui::Notification::Load, "_Load" },
        { ui::Notification::Change, "_Change" }, { ui::Notification::Scroll, "_Scroll" },
        { ui::Notification::Click, "_Click" }, { ui::Notification::Press, "_Click" } };
    const auto& description = ui::quorvellFormDescription();
    for (const ui::EventRow& row : description.events) {
        const std::string control = controlName(row);
        SCOPED_TRACE(control + ' ' + triggerName(row.trigger));
        ASSERT_NE(row.procedure, nullptr);
        EXPECT_TRUE(row.procedure >= std::begin(form::procedures)
            && row.procedure < std::end(form::procedures))
            << "not a row of form::procedures";
        if (row.trigger.notification == ui::Notification::Keys)
            continue;
        const std::string suffix = suffixes.at(row.trigger.notification);
        const std::string name(row.procedure->name);
        const bool clickOrPress = row.trigger.notification == ui::Notification::Click
            || row.trigger.notification == ui::Notification::Press;
        if (!clickOrPress) {
            EXPECT_EQ(name, control + suffix);
            continue;
        }
        EXPECT_TRUE(name.size() > suffix.size() && name.ends_with(suffix))
            << name << " is no click procedure";
        if (row.trigger.notification == ui::Notification::Press && row.control) {
            const ui::EventRow* click
                = testing_support::eventRow(*row.control, ui::Notification::Click, description);
            if (click) {
                EXPECT_EQ(row.procedure->name, click->procedure->name)
                    << "a press runs what the click runs";
            }
        }
    }
}

// The program's event map, row for row, and the controls that take the keyboard focus, are the
// design's (support/designed_inputs.h): the one test of the description's rows against the
// design's list.
TEST_F(EventMap, TheDescriptionGivesTheDesignedInputs)
{
    using Row = std::tuple<std::string, std::string, std::string>;
    std::set<Row> rows;
    for (const ui::EventRow& row : ui::quorvellFormDescription().events) {
        const std::string control = controlName(row), trigger = triggerName(row.trigger);
        EXPECT_TRUE(rows.emplace(control, trigger, std::string(row.procedure->name)).second)
            << control << ' ' << trigger << " is in the map twice";
    }
    std::set<Row> designed;
    for (const auto& row : testing_support::designedEventMap)
        designed.emplace(row.control, row.trigger, row.procedure);
    EXPECT_EQ(rows, designed);

    const auto& focusable = testing_support::takeTheKeyboardFocus;
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        const std::string name(control->name);
        const bool designedFocus
            = std::find(std::begin(focusable), std::end(focusable), name) != std::end(focusable);
        EXPECT_EQ(window().control<QWidget>(name).focusPolicy() != Qt::NoFocus, designedFocus)
            << name;
        // A label that takes a click or a press says so in its row, which the built label reads.
        const bool pressed = testing_support::eventRow(*control, ui::Notification::Press);
        EXPECT_EQ(control->pressable, pressed) << name;
    }
}

// The news follows the copy the notification made, never an earlier one: here a copy made
// outside any notification, after one that ended, then a click that copies nothing.
TEST_F(EventMap, OnlyANotificationThatCopiedIsNews)
{
    click(rectOf("About").center());
    window().form().hrxTEXT_Click();
    EXPECT_FALSE(window().news().isVisible());
    click(rectOf("About").center());
    EXPECT_FALSE(window().news().isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(expected::startCode));
}

struct FieldValue {
    const char* field;
    std::string_view value;

    QString text() const { return qtText(value); }
};

void PrintTo(const FieldValue& f, std::ostream* os)
{
    *os << f.field;
}

class WholeValues : public EventMap, public testing::WithParamInterface<FieldValue> { };

TEST_P(WholeValues, ADoubleClickSelectsTheWholeValueForCtrlC)
{
    const FieldValue& f = GetParam();
    doubleClick(rectOf(f.field).center());
    auto& field = window().control<QLineEdit>(f.field);
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.selectedText(), f.text());
    QTest::keyClick(window().windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), f.text());
    EXPECT_EQ(field.text(), f.text());
}

// QTest spaces its clicks a double-click interval apart, so the clicks of a triple click are
// sent to the field itself, each with the time stamp a hand would give it (the real input's
// triple click is tests/e2e/x11's).
void clickSeries(QLineEdit& field, std::initializer_list<std::pair<QEvent::Type, quint64>> events,
    QPoint shift = {})
{
    const QPoint middle = field.rect().center() + shift;
    for (const auto& [type, time] : events) {
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(
            type, middle, field.mapToGlobal(middle), Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(&field, &event);
    }
}

TEST_P(WholeValues, ATripleClickSelectsTheWholeValueForCtrlC)
{
    const FieldValue& f = GetParam();
    auto& field = window().control<QLineEdit>(f.field);
    field.setFocus();
    clickSeries(field,
        { { QEvent::MouseButtonPress, 1000 }, { QEvent::MouseButtonRelease, 1010 },
            { QEvent::MouseButtonPress, 1100 }, { QEvent::MouseButtonDblClick, 1100 },
            { QEvent::MouseButtonRelease, 1110 }, { QEvent::MouseButtonPress, 1200 },
            { QEvent::MouseButtonRelease, 1210 } });
    EXPECT_EQ(field.selectedText(), f.text());
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    QTest::keyClick(window().windowHandle(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), f.text());
}

TEST_P(WholeValues, APressLongAfterADoubleClickPlacesTheCaret)
{
    const FieldValue& f = GetParam();
    auto& field = window().control<QLineEdit>(f.field);
    field.setFocus();
    // Long after the double click, a press is a press of its own: it drops the selection.
    const auto late = static_cast<quint64>(1100 + QApplication::doubleClickInterval() + 50);
    clickSeries(field,
        { { QEvent::MouseButtonPress, 1000 }, { QEvent::MouseButtonRelease, 1010 },
            { QEvent::MouseButtonPress, 1100 }, { QEvent::MouseButtonDblClick, 1100 },
            { QEvent::MouseButtonRelease, 1110 } });
    ASSERT_EQ(field.selectedText(), f.text());
    clickSeries(
        field, { { QEvent::MouseButtonPress, late }, { QEvent::MouseButtonRelease, late } });
    EXPECT_EQ(field.selectedText(), "");
}

// The desktop's double-click time and drag distance, which Qt reads from its settings, decide
// whether a press is the third of a triple click: here far from Qt's own defaults (400 ms and
// 10 pixels), as a user may set them.
TEST_P(WholeValues, ATripleClickFollowsTheDesktopsDoubleClickTimeAndDistance)
{
    QStyleHints* hints = QGuiApplication::styleHints();
    struct Restore {
        QStyleHints* hints;
        int interval = hints->mouseDoubleClickInterval();
        int distance = hints->startDragDistance();
        ~Restore()
        {
            hints->setMouseDoubleClickInterval(interval);
            hints->setStartDragDistance(distance);
        }
    } restore { hints };
    hints->setMouseDoubleClickInterval(900);
    hints->setStartDragDistance(30);

    const FieldValue& f = GetParam();
    auto& field = window().control<QLineEdit>(f.field);
    field.setFocus();
    const auto doubleClickAt = [&field](quint64 start) {
        clickSeries(field,
            { { QEvent::MouseButtonPress, start }, { QEvent::MouseButtonRelease, start + 10 },
                { QEvent::MouseButtonPress, start + 100 },
                { QEvent::MouseButtonDblClick, start + 100 },
                { QEvent::MouseButtonRelease, start + 110 } });
    };
    // 700 ms after the double click and 20 pixels away: the third press of a triple click.
    doubleClickAt(1000);
    field.deselect();
    clickSeries(field, { { QEvent::MouseButtonPress, 1800 }, { QEvent::MouseButtonRelease, 1810 } },
        QPoint(20, 0));
    EXPECT_EQ(field.selectedText(), f.text()) << "the desktop's time or distance was not followed";
    // 950 ms after it: a press of its own, which drops the selection.
    doubleClickAt(5000);
    clickSeries(
        field, { { QEvent::MouseButtonPress, 6050 }, { QEvent::MouseButtonRelease, 6060 } });
    EXPECT_EQ(field.selectedText(), "");
}

INSTANTIATE_TEST_SUITE_P(TwoFields, WholeValues,
    testing::Values(FieldValue { "txtRGB", expected::startTriple },
        FieldValue { "txtHex", expected::startCode }),
    [](const auto& testCase) { return std::string(testCase.param.field); });

// A keyboard user sees which bar the keys move: only the focused bar draws the cue.
TEST_F(EventMap, OnlyTheFocusedBarShowsTheFocusCue)
{
    // The cue is a frame that stands out from the bar as it looks without the focus (its colour
    // under each scheme is contrast_test.cpp's matter): a point on its left and one on its top.
    const char* const bars[] = { "scrR", "scrG", "scrB" };
    const auto cuePoints = [&](const char* name) {
        const QRect r = rectOf(name);
        return std::pair { QPoint(r.left() + 1, r.center().y()), QPoint(r.center().x(), r.top()) };
    };
    std::map<std::string, std::pair<QColor, QColor>> plain;
    window().control<QWidget>("txtRGB").setFocus();
    for (const char* name : bars) {
        const auto [left, top] = cuePoints(name);
        plain[name] = { pixelAt(left), pixelAt(top) };
    }
    const auto showsCue = [&](const char* name) {
        const auto [left, top] = cuePoints(name);
        return testing_support::contrastRatio(pixelAt(left), plain[name].first)
            >= testing_support::minimumFocusContrast
            && testing_support::contrastRatio(pixelAt(top), plain[name].second)
            >= testing_support::minimumFocusContrast;
    };
    bar("scrR").setFocus();
    for (int focused = 0; focused < 3; ++focused) {
        SCOPED_TRACE(bars[focused]);
        ASSERT_TRUE(bar(bars[focused]).hasFocus());
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(showsCue(bars[other]), other == focused) << bars[other];
        QTest::keyClick(window().windowHandle(), Qt::Key_Tab);
    }
    // On the fields, no bar shows it.
    for (const char* name : bars)
        EXPECT_FALSE(showsCue(name)) << name;
}

TEST_F(EventMap, InputOutsideTheMapChangesNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    const Snapshot before = snapshot();

    // Every label that no row gives a click, clicked and double-clicked.
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        if (control->kind != ui::ControlKind::Label
            || testing_support::eventRow(*control, ui::Notification::Click))
            continue;
        click(rectOf(std::string(control->name).c_str()).center());
        doubleClick(rectOf(std::string(control->name).c_str()).center());
    }
    click(QPoint(270, 100)); // bare picture
    click(rectOf("rgbTEXT").center(), Qt::RightButton);
    click(rectOf("About").center(), Qt::MiddleButton);
    click(rectOf("scrG").center(), Qt::RightButton);
    auto& field = window().control<QLineEdit>("txtRGB");
    field.setFocus();
    for (Qt::Key key : { Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_5, Qt::Key_Space })
        QTest::keyClick(window().windowHandle(), key);
    QTest::keyClick(window().windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window().windowHandle(), Qt::Key_X, Qt::ControlModifier);

    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(reports.empty());
}

TEST_F(EventMap, PressInsideALabelReleasedOutsideIsNoClick)
{
    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, rectOf("About").center());
    QTest::mouseMove(handle, QPoint(270, 100));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(270, 100));
    EXPECT_EQ(caption("About"), qtText(expected::notice));
}

// A right-to-left session (-reverse, Arabic, Hebrew) leaves the fixed layout and its keys as
// they are, instead of mirroring the bars and not the places.
class RightToLeftSession : public EventMap {
protected:
    void SetUp() override
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        EventMap::SetUp();
    }
    void TearDown() override
    {
        EventMap::TearDown();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

TEST_F(RightToLeftSession, KeepsTheWholeWindowLeftToRight)
{
    ASSERT_TRUE(QGuiApplication::isRightToLeft());
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        const std::string name(control->name);
        EXPECT_EQ(window().control<QWidget>(name).layoutDirection(), Qt::LeftToRight) << name;
    }
    EXPECT_GT(partOf("scrG", QStyle::SC_ScrollBarAddLine).center().x(),
        partOf("scrG", QStyle::SC_ScrollBarSubLine).center().x());
    pressKey(Qt::Key_Right);
    expectGreen(97);
    click(partOf("scrG", QStyle::SC_ScrollBarAddLine).center());
    expectGreen(98);
}

} // namespace
