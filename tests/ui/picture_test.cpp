// SPDX-License-Identifier: MIT
// The whole window, pixel for pixel, against reference pictures a person has looked at: the
// start, every channel moved, the focus on another bar, the notice hidden and the news of a copy,
// each at the density this program runs at (registered for 1 and 2). The pictures are made by
// tools/reference_pictures.sh, never by a test run. A difference writes the picture drawn and a
// picture of the difference into the build folder, prints where, and names the controls whose
// rectangles hold differing pixels.

#include "support/reference_pictures.h"
#include "ui/widgets/copy_news.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <functional>

namespace {

using testing_support::StartedWindow;

struct State {
    const char* name;
    std::function<void(StartedWindow&)> enter;
};

void PrintTo(const State& s, std::ostream* os)
{
    *os << s.name;
}

class WindowPicture : public StartedWindow, public testing::WithParamInterface<State> {
public:
    // Gives the table's lambdas access to the fixture's helpers.
    void clickAt(const char* control) { click(rectOf(control).center()); }
    void moveBar(const char* name, int value) { bar(name).setValue(value); }
    void focusBar(const char* name) { bar(name).setFocus(); }

protected:
    // What the user sees: the window, and the news of a copy where it shows over it.
    QImage seen()
    {
        // The pointer rests on the bare picture, where nothing shows that it hovers.
        QTest::mouseMove(window().windowHandle(), QPoint(270, 100));
        QImage image = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto* news = window().findChild<ui::CopyNews*>();
        if (news && news->isVisible()) {
            QPainter painter(&image);
            painter.drawPixmap(window().mapFromGlobal(news->pos()), news->grab());
        }
        return image;
    }

    // The controls, by name, in window coordinates.
    std::vector<testing_support::NamedRect> controlRects()
    {
        std::vector<testing_support::NamedRect> rects;
        for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls)
            rects.push_back(
                { std::string(control->name), rectOf(std::string(control->name).c_str()) });
        const ui::CopyNews& news = window().news();
        if (news.isVisible())
            rects.push_back(
                { "the copy news", QRect(window().mapFromGlobal(news.pos()), news.size()) });
        return rects;
    }
};

// The pictures are drawn by Qt's offscreen platform in the Fusion style with Liberation Sans;
// anything else draws other pixels, so it is named rather than shown as a thousand differences.
TEST_F(StartedWindow, DrawsWithThePinnedPlatformStyleAndFont)
{
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    for (const char* name : { "txtHex", "About" })
        EXPECT_EQ(QFontInfo(window().control<QWidget>(name).font()).family(), "Liberation Sans")
            << name << ": the reference pictures are drawn with Liberation Sans";
}

TEST_P(WindowPicture, MatchesItsReferencePixelForPixel)
{
    GetParam().enter(*this);
    const QImage actual = seen();
    const QString name = testing_support::pictureName(GetParam().name, actual.devicePixelRatio());
    if (testing_support::makingReferences()) {
        ASSERT_TRUE(testing_support::writeReference(name, actual));
        return;
    }
    const testing_support::PictureComparison result
        = testing_support::compareWithReference(name, actual, controlRects());
    EXPECT_TRUE(result.same) << result.message;
}

INSTANTIATE_TEST_SUITE_P(States, WindowPicture,
    testing::Values(State { "start", [](StartedWindow&) {} },
        State { "channels-moved",
            [](StartedWindow& w) {
                auto& p = static_cast<WindowPicture&>(w);
                p.moveBar("scrR", 255);
                p.moveBar("scrG", 0);
                p.moveBar("scrB", 77);
            } },
        State { "focus-on-blue",
            [](StartedWindow& w) { static_cast<WindowPicture&>(w).focusBar("scrB"); } },
        State { "notice-hidden",
            [](StartedWindow& w) { static_cast<WindowPicture&>(w).clickAt("About"); } },
        State { "copy-news",
            [](StartedWindow& w) { static_cast<WindowPicture&>(w).clickAt("hrxTEXT"); } }),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
