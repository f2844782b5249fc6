// SPDX-License-Identifier: MIT
// Real input through the window reaches exactly the procedures of the event map: bars by arrows,
// trough, keyboard and dragging, the copy labels and the notice by clicks, and nothing else.

#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using testing_support::StartedWindow;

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

    void expectGreen(int green)
    {
        EXPECT_EQ(bar("scrG").value(), green);
        EXPECT_EQ(fieldText("txtRGB"), QStringLiteral("20,%1,142").arg(green));
        EXPECT_EQ(fieldText("txtHex"),
            QStringLiteral("#14%1").arg(green, 2, 16, QChar('0')).toUpper() + "8E");
        EXPECT_EQ(pixelAt(rectOf("lblColor").center()), QColor(20, green, 142));
    }

    void pressKey(Qt::Key key)
    {
        bar("scrG").setFocus();
        QTest::keyClick(window().windowHandle(), key);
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
    void keyOnGreen(Qt::Key key) { pressKey(key); }
};

TEST_P(BarInputs, ChangeTheBarAndEveryOutput)
{
    QSignalSpy changes(&bar("scrG"), &ui::ChannelBar::changed);
    GetParam().act(*this);
    expectGreen(GetParam().green);
    EXPECT_EQ(changes.count(), 1);
}

BarInput keyInput(const char* name, Qt::Key key, int green)
{
    return { name, [key](EventMap& w) { static_cast<BarInputs&>(w).keyOnGreen(key); }, green };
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

TEST_F(EventMap, DraggingFollowsTheThumbAndReleaseChangesOnce)
{
    ui::ChannelBar& green = bar("scrG");
    QSignalSpy scrolls(&green, &ui::ChannelBar::scrolled);
    QSignalSpy changes(&green, &ui::ChannelBar::changed);
    const QPoint start = partOf("scrG", QStyle::SC_ScrollBarSlider).center();

    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    int last = green.value();
    for (int dx = 6; dx <= 30; dx += 6) {
        QTest::mouseMove(handle, start + QPoint(dx, 0));
        ASSERT_TRUE(green.isSliderDown());
        EXPECT_GT(green.value(), last);
        last = green.value();
        expectGreen(last);
    }
    EXPECT_EQ(scrolls.count(), 5);
    EXPECT_EQ(changes.count(), 0);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(30, 0));
    EXPECT_EQ(changes.count(), 1);
    expectGreen(last);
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
    EXPECT_EQ(caption("About"), "Released into the public domain.");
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
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "20,96,142");
    click(rectOf("hrxTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#14608E");

    pressKey(Qt::Key_End);
    click(rectOf("hrxTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#14FF8E");
    click(rectOf("rgbTEXT").topLeft() + QPoint(1, 1));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "20,255,142");
}

TEST_F(EventMap, InputOutsideTheMapChangesNothing)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    const Snapshot before = snapshot();

    click(rectOf("lblColor").center());
    click(rectOf("lblR").center());
    click(rectOf("lblG").center());
    doubleClick(rectOf("lblB").center());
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
    EXPECT_EQ(caption("About"), "Released into the public domain.");
}

} // namespace
