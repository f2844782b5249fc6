// SPDX-License-Identifier: MIT
// The built window matches its fixed layout: rectangles, texts, colours, fonts, tooltips, focus
// order, the fixed frame and the background picture.

#include "window_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

namespace {

using testing_support::StartedWindow;

struct Placement {
    const char* name;
    QRect pixels;
    const char* toolTip;
};

void PrintTo(const Placement& p, std::ostream* os)
{
    *os << p.name;
}

class ControlPlacement : public StartedWindow, public testing::WithParamInterface<Placement> { };

TEST_P(ControlPlacement, SitsInItsRectangleWithItsTooltip)
{
    const auto& p = GetParam();
    EXPECT_EQ(rectOf(p.name), p.pixels);
    EXPECT_EQ(window().control<QWidget>(p.name).toolTip(), QString::fromUtf8(p.toolTip));
    EXPECT_TRUE(window().control<QWidget>(p.name).isVisible());
}

INSTANTIATE_TEST_SUITE_P(TwelveControls, ControlPlacement,
    testing::Values(Placement { "scrR", { 24, 8, 169, 17 }, "" },
        Placement { "scrG", { 24, 32, 169, 17 }, "" },
        Placement { "scrB", { 24, 56, 169, 17 }, "" },
        Placement { "lblColor", { 200, 8, 65, 65 }, "" },
        Placement { "lblR", { 8, 8, 17, 17 }, "" }, Placement { "lblG", { 8, 32, 17, 17 }, "" },
        Placement { "lblB", { 8, 56, 17, 17 }, "" },
        Placement { "txtRGB", { 80, 88, 105, 25 }, "" },
        Placement { "txtHex", { 80, 120, 105, 25 }, "" },
        Placement { "hrxTEXT", { 8, 128, 73, 17 }, "Click to copy HEX" },
        Placement { "rgbTEXT", { 8, 96, 73, 17 }, "Click to copy RGB" },
        Placement { "About", { 8, 152, 225, 17 }, "" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// What the window holds at the moment it is first shown: never empty fields or no notice.
TEST(StartingWindow, ShowsTheWindowOnlyOnceLoadHasFilledEveryOutput)
{
    struct FirstShow : QObject {
        QStringList seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* window = static_cast<ui::FormWindow*>(watched);
            if (event->type() == QEvent::Show && seen.isEmpty())
                seen << window->control<QLineEdit>("txtRGB").text()
                     << window->control<QLineEdit>("txtHex").text()
                     << window->control<QLabel>("About").text();
            return false;
        }
    } firstShow;
    ui::FormWindow window(ui::quorvellFormDescription(), [](const ui::FailureReport&) {});
    window.installEventFilter(&firstShow);
    window.start();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(firstShow.seen,
        QStringList({ "20,96,142", "#14608E", "Released into the public domain." }));
}

TEST_F(StartedWindow, HasAFixedClientAreaOfThePictureSizeWithoutMaximize)
{
    EXPECT_EQ(window().windowTitle(), "Quorvell Tintwell 1.0");
    EXPECT_EQ(window().size(), QSize(280, 170));
    EXPECT_EQ(window().minimumSize(), QSize(280, 170));
    EXPECT_EQ(window().maximumSize(), QSize(280, 170));
    const Qt::WindowFlags flags = window().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Every shipped picture, at its own size (the test runs at density 1).
    EXPECT_EQ(window().windowIcon().availableSizes(),
        QList<QSize>({ { 32, 32 }, { 48, 48 }, { 64, 64 }, { 128, 128 }, { 256, 256 } }));
}

TEST_F(StartedWindow, ColoursEachLetterAndCaptionAsDescribed)
{
    struct Expected {
        const char* name;
        QColor colour;
    };
    const QColor highlightText = QApplication::palette().color(QPalette::HighlightedText);
    for (const auto& e :
        { Expected { "lblR", QColor(255, 0, 0) }, Expected { "lblG", QColor(0, 192, 0) },
            Expected { "lblB", QColor(0, 0, 255) }, Expected { "rgbTEXT", highlightText },
            Expected { "hrxTEXT", highlightText }, Expected { "About", highlightText } }) {
        const auto& label = window().control<QLabel>(e.name);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), e.colour) << e.name;
        EXPECT_FALSE(label.autoFillBackground()) << e.name << " hides the picture";
    }
    EXPECT_TRUE(window().control<QLabel>("lblColor").autoFillBackground());
    EXPECT_EQ(window().control<QLabel>("lblColor").frameShape(), QFrame::Box);
}

TEST_F(StartedWindow, ShowsTheCaptions)
{
    EXPECT_EQ(caption("lblR"), "R");
    EXPECT_EQ(caption("lblG"), "G");
    EXPECT_EQ(caption("lblB"), "B");
    EXPECT_EQ(caption("rgbTEXT"), "RGB | Copy ->");
    EXPECT_EQ(caption("hrxTEXT"), "HEX | Copy ->");
    EXPECT_EQ(caption("lblColor"), "");
}

TEST_F(StartedWindow, FitsEveryCaptionAndTheWidestFieldTextsInTheirRectangles)
{
    for (const char* name : { "lblR", "rgbTEXT", "hrxTEXT", "About" }) {
        const auto& label = window().control<QLabel>(name);
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << name;
    }
    auto& field = window().control<QLineEdit>("txtRGB");
    field.setText(QStringLiteral("255,255,255"));
    field.setCursorPosition(0);
    EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()),
        field.width() - 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4);
}

TEST_F(StartedWindow, UsesTheClassicFaceOrItsMetricTwinThroughout)
{
    // Bold 12 point in the fields, 8 point in the window and its labels; drawn in MS Sans Serif
    // where it is installed, otherwise in Liberation Sans, which has the same widths.
    const QStringList faces { "MS Sans Serif", "Liberation Sans" };
    for (const char* name : { "txtRGB", "txtHex" }) {
        const QFont font = window().control<QLineEdit>(name).font();
        EXPECT_TRUE(font.bold()) << name;
        EXPECT_EQ(font.pointSize(), 12) << name;
        EXPECT_TRUE(faces.contains(QFontInfo(font).family()))
            << name << QFontInfo(font).family().toStdString();
    }
    for (const char* name : { "lblR", "rgbTEXT", "About" }) {
        const QFont font = window().control<QLabel>(name).font();
        EXPECT_EQ(font.pointSize(), 8) << name;
        EXPECT_FALSE(font.bold()) << name;
        EXPECT_TRUE(faces.contains(QFontInfo(font).family()))
            << name << QFontInfo(font).family().toStdString();
    }
}

TEST_F(StartedWindow, StartsFocusOnRedAndTabsThroughBarsThenFields)
{
    EXPECT_EQ(QApplication::focusWidget(), &bar("scrR"));
    const std::vector<const char*> order { "scrG", "scrB", "txtRGB", "txtHex", "scrR" };
    for (const char* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
    }
    for (const char* name : { "lblColor", "lblR", "lblG", "lblB", "rgbTEXT", "hrxTEXT", "About" })
        EXPECT_EQ(window().control<QWidget>(name).focusPolicy(), Qt::NoFocus) << name;
}

TEST_F(StartedWindow, PaintsThePictureUnscaledBehindTransparentLabels)
{
    const QImage picture(QStringLiteral(":/tintwell/background.jpg"));
    ASSERT_EQ(picture.size(), QSize(280, 170));
    // Corners of the client area, a gap between controls, and the empty end of the notice line.
    for (QPoint point : { QPoint(0, 0), QPoint(279, 169), QPoint(275, 100), QPoint(230, 160),
             QPoint(190, 100), QPoint(70, 80) })
        EXPECT_EQ(pixelAt(point), picture.pixelColor(point)) << point.x() << "," << point.y();
}

TEST_F(StartedWindow, ShowsTheStartColourTextsAndNotice)
{
    EXPECT_EQ(fieldText("txtRGB"), "20,96,142");
    EXPECT_EQ(fieldText("txtHex"), "#14608E");
    EXPECT_EQ(caption("About"), "Released into the public domain.");
    EXPECT_EQ(pixelAt(rectOf("lblColor").center()), QColor(20, 96, 142));
    EXPECT_EQ(bar("scrR").value(), 20);
    EXPECT_EQ(bar("scrG").value(), 96);
    EXPECT_EQ(bar("scrB").value(), 142);
}

TEST_F(StartedWindow, BarsCoverTheChannelRangeInSingleSteps)
{
    for (const char* name : { "scrR", "scrG", "scrB" }) {
        EXPECT_EQ(bar(name).minimum(), 0);
        EXPECT_EQ(bar(name).maximum(), 255);
        EXPECT_EQ(bar(name).singleStep(), 1);
        EXPECT_EQ(bar(name).pageStep(), 1);
        EXPECT_EQ(bar(name).orientation(), Qt::Horizontal);
    }
}

} // namespace
