// SPDX-License-Identifier: MIT
// The built window keeps the rules of its fixed layout and shows its texts, colours, fonts, focus
// order, fixed frame and background picture.

#include "support/expected_outputs.h"
#include "support/user_texts.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using testing_support::StartedWindow;

// The rules the fixed layout keeps, checked on the description and on the built window rather
// than by restating the table pixel by pixel.
class LayoutRules : public StartedWindow {
protected:
    static const ui::WindowDescription& described() { return ui::quorvellFormDescription(); }

    static QRect pixels(const ui::ControlDescription& row)
    {
        return { row.rect.left / ui::twipsPerPixel, row.rect.top / ui::twipsPerPixel,
            row.rect.width / ui::twipsPerPixel, row.rect.height / ui::twipsPerPixel };
    }

    static const ui::ControlDescription& row(std::string_view name)
    {
        for (const ui::ControlDescription* control : described().controls)
            if (control->name == name)
                return *control;
        throw std::logic_error("no row named " + std::string(name));
    }
};

TEST_F(LayoutRules, NamesAreUniqueAndEveryPlaceIsWholePixelsInsideTheClientArea)
{
    const QRect client(0, 0, described().clientWidth / ui::twipsPerPixel,
        described().clientHeight / ui::twipsPerPixel);
    EXPECT_EQ(client.size(), window().size());
    std::set<std::string_view> names;
    for (const ui::ControlDescription* control : described().controls) {
        SCOPED_TRACE(std::string(control->name));
        EXPECT_TRUE(names.insert(control->name).second) << "named twice";
        for (int twips :
            { control->rect.left, control->rect.top, control->rect.width, control->rect.height })
            EXPECT_EQ(twips % ui::twipsPerPixel, 0) << twips << " twips is no whole pixel";
        EXPECT_TRUE(client.contains(pixels(*control)));
        EXPECT_TRUE(window().control<QWidget>(control->name).isVisible());
    }
}

TEST_F(LayoutRules, EachCopyLabelOverlapsItsFieldByOnePixelAtTheFieldsLeftEdge)
{
    int copyLabels = 0;
    for (const ui::ControlDescription* control : described().controls) {
        if (!control->copies)
            continue;
        SCOPED_TRACE(std::string(control->name));
        ++copyLabels;
        const QRect label = pixels(*control);
        const QRect field = pixels(*control->copies);
        const QRect overlap = label.intersected(field);
        EXPECT_EQ(overlap.width(), 1);
        EXPECT_EQ(overlap.left(), field.left());
        EXPECT_EQ(overlap.height(), label.height()) << "the label lies within the field's height";
        // The label lies above its field, so a click on the shared column copies.
        EXPECT_EQ(window().childAt(overlap.center()), &window().control<QWidget>(control->name));
    }
    EXPECT_EQ(copyLabels, 2);
}

// Neighbours touch by at most one pixel column (a copy label and its field, a letter and its
// bar); no control hides another.
TEST_F(LayoutRules, NeighboursShareAtMostOnePixelColumn)
{
    for (const ui::ControlDescription* a : described().controls)
        for (const ui::ControlDescription* b : described().controls) {
            if (a >= b)
                continue;
            const QRect overlap = pixels(*a).intersected(pixels(*b));
            if (overlap.isEmpty())
                continue;
            EXPECT_EQ(overlap.width(), 1) << a->name << " and " << b->name;
            EXPECT_TRUE(
                overlap.height() == pixels(*a).height() || overlap.height() == pixels(*b).height())
                << a->name << " and " << b->name << " share more than one side";
        }
}

TEST_F(LayoutRules, LettersBarsAndSwatchShareTheirRows)
{
    const std::pair<const char*, const char*> rows[]
        = { { "lblR", "scrR" }, { "lblG", "scrG" }, { "lblB", "scrB" } };
    for (const auto& [letter, bar] : rows) {
        SCOPED_TRACE(bar);
        const QRect l = pixels(row(letter)), b = pixels(row(bar));
        EXPECT_EQ(l.top(), b.top());
        EXPECT_EQ(l.height(), b.height());
        EXPECT_EQ(l.right(), b.left()) << "the letter stands left of its bar, touching it";
    }
    const QRect swatch = pixels(row("lblColor"));
    EXPECT_EQ(swatch.top(), pixels(row("scrR")).top());
    EXPECT_GE(swatch.bottom(), pixels(row("scrB")).bottom()) << "it spans the three rows";
    EXPECT_GT(swatch.left(), pixels(row("scrR")).right());
    EXPECT_EQ(swatch.width(), swatch.height());
    // The notice runs along the bottom, below everything else.
    const QRect notice = pixels(row("About"));
    for (const ui::ControlDescription* control : described().controls) {
        if (control->name != "About") {
            EXPECT_LT(pixels(*control).bottom(), notice.top()) << control->name;
        }
    }
}

// Every label that takes clicks answers a click on each of its four corner pixels, and none one
// pixel beyond them, on either side of the corner. The notice does so shown and hidden alike.
class PressableAreas : public StartedWindow,
                       public testing::WithParamInterface<testing_support::PixelArea> {
protected:
    // Whether a click at the point ran the label's procedure: a copy puts a field's text on the
    // clipboard, the notice turns over.
    bool answers(QPoint point)
    {
        const QString notice = caption("About");
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        click(point);
        // Whatever text, so the check does not depend on which field it is.
        return QGuiApplication::clipboard()->text() != QStringLiteral("held before")
            || caption("About") != notice;
    }
};

// The area of every label with a Click row; one written out for no label is empty.
std::vector<testing_support::PixelArea> clickedAreas()
{
    std::vector<testing_support::PixelArea> areas;
    for (const ui::ControlDescription* control :
        testing_support::controlsTaking(ui::Notification::Click)) {
        testing_support::PixelArea area { nullptr, 0, 0, 0, 0 };
        for (const auto& written : testing_support::labelAreas)
            if (written.control == control->name)
                area = written;
        areas.push_back(area);
    }
    return areas;
}

TEST_P(PressableAreas, AnswerEachCornerAndNotOnePixelBeyond)
{
    const auto& a = GetParam();
    ASSERT_NE(a.control, nullptr) << "a label takes clicks whose area labelAreas does not give";
    const int right = a.left + a.width - 1, bottom = a.top + a.height - 1;
    struct Corner {
        QPoint inside, outsideAcross, outsideAlong;
    };
    const Corner corners[] = {
        { { a.left, a.top }, { a.left - 1, a.top }, { a.left, a.top - 1 } },
        { { right, a.top }, { right + 1, a.top }, { right, a.top - 1 } },
        { { a.left, bottom }, { a.left - 1, bottom }, { a.left, bottom + 1 } },
        { { right, bottom }, { right + 1, bottom }, { right, bottom + 1 } },
    };
    // Twice round, with one click in the middle between, so the notice is clicked at every
    // corner both shown and hidden.
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            click({ a.left + a.width / 2, a.top + a.height / 2 });
        for (const Corner& c : corners) {
            SCOPED_TRACE(testing::Message()
                << "corner " << c.inside.x() << "," << c.inside.y()
                << (caption("About").isEmpty() ? ", notice hidden" : ""));
            EXPECT_FALSE(answers(c.outsideAcross))
                << c.outsideAcross.x() << "," << c.outsideAcross.y();
            EXPECT_FALSE(answers(c.outsideAlong))
                << c.outsideAlong.x() << "," << c.outsideAlong.y();
            EXPECT_TRUE(answers(c.inside));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LabelsTakingClicks, PressableAreas, testing::ValuesIn(clickedAreas()),
    [](const auto& testCase) {
        return testCase.param.control ? std::string(testCase.param.control)
                                      : "Control" + std::to_string(testCase.index);
    });

// What the window holds at the moment it is first shown: never empty fields or no notice.
TEST(StartingWindow, ShowsTheWindowOnlyOnceLoadHasFilledEveryOutput)
{
    struct FirstShow : QObject {
        QStringList seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Only a Show is read: while the window is destroyed, it is a FormWindow no more.
            if (event->type() != QEvent::Show || !seen.isEmpty())
                return false;
            const auto& window = *static_cast<ui::FormWindow*>(watched);
            seen << window.control<QLineEdit>("txtRGB").text()
                 << window.control<QLineEdit>("txtHex").text()
                 << window.control<QLabel>("About").text();
            return false;
        }
    } firstShow;
    ui::FormWindow window(ui::quorvellFormDescription(), [](const ui::FailureReport&) {});
    window.installEventFilter(&firstShow);
    window.start();
    EXPECT_TRUE(window.isVisible());
    using testing_support::qtText;
    namespace expected = testing_support::expected;
    EXPECT_EQ(firstShow.seen,
        QStringList({ qtText(expected::startTriple), qtText(expected::startCode),
            qtText(expected::notice) }));
}

TEST_F(StartedWindow, HasAFixedClientAreaOfThePictureSizeWithoutMaximize)
{
    EXPECT_EQ(window().windowTitle(), testing_support::qtText(testing_support::expected::title));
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

// X11 takes the window icon, every picture of it, when the window is made: each picture must be
// offered from the start, not only once something else has happened.
TEST(StartingWindow, OffersEveryIconPictureBeforeItIsShown)
{
    ui::FormWindow window(ui::quorvellFormDescription(), [](const ui::FailureReport&) {});
    EXPECT_EQ(window.windowIcon().availableSizes(),
        QList<QSize>({ { 32, 32 }, { 48, 48 }, { 64, 64 }, { 128, 128 }, { 256, 256 } }));
}

TEST_F(StartedWindow, ColorsEachLetterAndCaptionAsDescribed)
{
    struct Expected {
        const char* name;
        QColor color;
    };
    const QColor highlightText = QApplication::palette().color(QPalette::HighlightedText);
    for (const auto& e :
        { Expected { "lblR", QColor(255, 0, 0) }, Expected { "lblG", QColor(0, 192, 0) },
            Expected { "lblB", QColor(0, 0, 255) }, Expected { "rgbTEXT", highlightText },
            Expected { "hrxTEXT", highlightText }, Expected { "About", highlightText } }) {
        const auto& label = window().control<QLabel>(e.name);
        EXPECT_EQ(label.palette().color(QPalette::WindowText), e.color) << e.name;
        EXPECT_FALSE(label.autoFillBackground()) << e.name << " hides the picture";
    }
    EXPECT_EQ(window().control<QLabel>("lblColor").frameShape(), QFrame::Box);
}

// The swatch is opaque by its own description, not only because load paints it: before load it
// already hides the picture behind it. (Once load has run, painting a colour makes any label
// opaque, so only the window before load tells.)
TEST(StartingWindow, TheSwatchHidesThePictureAlreadyBeforeLoad)
{
    ui::FormWindow window(ui::quorvellFormDescription(), [](const ui::FailureReport&) {});
    const QImage unloaded = window.grab().toImage();
    const QImage picture(QStringLiteral(":/tintwell/background.jpg"));
    // The swatch's inside, by the rectangle the layout gives it (200, 8, 65, 65), inside its frame.
    int pictureShows = 0;
    for (int y = 10; y < 71; y += 4)
        for (int x = 202; x < 263; x += 4)
            pictureShows += unloaded.pixelColor(x, y) == picture.pixelColor(x, y) ? 1 : 0;
    EXPECT_EQ(pictureShows, 0);
    // The labels around it are transparent: the picture shows through lblR's empty corner.
    EXPECT_EQ(unloaded.pixelColor(23, 23), picture.pixelColor(23, 23));
}

TEST_F(StartedWindow, FitsEveryCaptionAndTheWidestFieldTextsInTheirRectangles)
{
    for (const char* name : { "lblR", "rgbTEXT", "hrxTEXT", "About" }) {
        const auto& label = window().control<QLabel>(name);
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width()) << name;
    }
    auto& field = window().control<QLineEdit>("txtRGB");
    field.setText(testing_support::qtText(testing_support::expectedOutputs(255, 255, 255).triple));
    field.setCursorPosition(0);
    EXPECT_LE(field.fontMetrics().horizontalAdvance(field.text()),
        field.width() - 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4);
}

TEST_F(StartedWindow, UsesTheMeasuredFaceOrItsMetricTwinThroughout)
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

TEST_F(StartedWindow, ShowsTheStartColorTextsAndNotice)
{
    EXPECT_EQ(bar("scrR").value(), 20);
    EXPECT_EQ(bar("scrG").value(), 96);
    EXPECT_EQ(bar("scrB").value(), 142);
    expectShows(20, 96, 142);
    EXPECT_EQ(caption("About").toStdString(), testing_support::texts::notice);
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
