// SPDX-License-Identifier: MIT
// What the window draws over its fixed dark picture reads under every colour scheme, measured
// from rendered pixels: every character of the captions reaches the text contrast against the
// picture behind it as drawn (its most contrasting pixel, not the solid colour), and so does
// every character of a copy's news against its box, in the active window's colours; the focus
// frame's pixels reach the focus contrast against the same pixels without the focus; the channel
// letters keep their own colours. TINTWELL_SCHEME_SHOTS=<folder> keeps the pictures for a person
// to look at.

#include "support/color_schemes.h"
#include "support/contrast.h"
#include "ui/widgets/copy_news.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

using testing_support::ColorScheme;
using testing_support::contrastRatio;
using testing_support::StartedWindow;

// How much a pixel must differ from the background to belong to a character.
constexpr double glyphThreshold = 1.2;

} // namespace

namespace testing_support {

void PrintTo(const ColorScheme& scheme, std::ostream* os)
{
    *os << scheme.name.toStdString();
}

} // namespace testing_support

namespace {

class UnderScheme : public StartedWindow, public testing::WithParamInterface<ColorScheme> {
protected:
    void SetUp() override
    {
        m_saved = QApplication::palette();
        QApplication::setPalette(GetParam().palette);
        StartedWindow::SetUp();
    }
    void TearDown() override
    {
        StartedWindow::TearDown();
        QApplication::setPalette(m_saved);
    }

    QImage shot(const char* what)
    {
        QCoreApplication::processEvents();
        QImage image = window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = qEnvironmentVariable("TINTWELL_SCHEME_SHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            image.save(QStringLiteral("%1/%2-%3.png").arg(folder, GetParam().name, what));
        return image;
    }

    // The device pixels of a control's rectangle.
    QRect devicePixels(const char* control, const QImage& image)
    {
        const qreal scale = image.devicePixelRatio();
        const QRectF rect(rectOf(control));
        return QRectF(rect.topLeft() * scale, rect.size() * scale).toAlignedRect() & image.rect();
    }

private:
    QPalette m_saved;
};

// A caption as drawn: the colour of its most fully covered pixel (the one that differs most from
// the picture at the same place) and the box of the pixels it changed.
struct Drawn {
    QColor color;
    QRect box;
};

Drawn drawnText(const QImage& shown, const QImage& plain, const QRect& area)
{
    Drawn drawn;
    double most = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.pixel(x, y) == plain.pixel(x, y))
                continue;
            drawn.box |= QRect(x, y, 1, 1);
            const double ratio = contrastRatio(shown.pixelColor(x, y), plain.pixelColor(x, y));
            if (ratio > most) {
                most = ratio;
                drawn.color = shown.pixelColor(x, y);
            }
        }
    return drawn;
}

// The lowest contrast of the colour against the picture's pixels in the box.
double lowestAgainst(const QColor& color, const QImage& plain, const QRect& box)
{
    double lowest = std::numeric_limits<double>::max();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            lowest = std::min(lowest, contrastRatio(color, plain.pixelColor(x, y)));
    return lowest;
}

// A text as a reader sees it, character by character. The pixels the text changed by at least
// a fifth in contrast are grouped into runs of columns that touch (so faint anti-aliased fringes
// between letters do not join them, and an accent or the dot of an "i" stays with its letter).
// A character's stroke is its most contrasting pixel as drawn: anti-aliasing blends every pixel
// of a thin, slanted or half-pixel-placed stroke with what lies behind it, so this can be well
// below the text's solid colour. It reads at the lowest contrast of that stroke against the
// background's pixels in the character's box, one pixel around.
struct Glyph {
    QRect box;
    QColor stroke;
    double contrast = 0;
};

std::vector<Glyph> glyphsOf(const QImage& shown, const QImage& plain, const QRect& area)
{
    const auto changed = [&](int x, int y) {
        return contrastRatio(shown.pixelColor(x, y), plain.pixelColor(x, y)) >= glyphThreshold;
    };
    std::vector<Glyph> glyphs;
    Glyph glyph;
    double strongest = 0;
    const auto close = [&] {
        if (glyph.box.isEmpty())
            return;
        glyph.contrast
            = lowestAgainst(glyph.stroke, plain, glyph.box.adjusted(-1, -1, 1, 1) & plain.rect());
        glyphs.push_back(glyph);
        glyph = Glyph();
        strongest = 0;
    };
    for (int x = area.left(); x <= area.right(); ++x) {
        bool any = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (!changed(x, y))
                continue;
            any = true;
            glyph.box |= QRect(x, y, 1, 1);
            const double ratio = contrastRatio(shown.pixelColor(x, y), plain.pixelColor(x, y));
            if (ratio > strongest) {
                strongest = ratio;
                glyph.stroke = shown.pixelColor(x, y);
            }
        }
        if (!any)
            close();
    }
    close();
    return glyphs;
}

// Every character of a text reaches the text contrast; the text left a few characters at all.
void expectEveryGlyphReads(const QImage& shown, const QImage& plain, const QRect& area)
{
    const std::vector<Glyph> glyphs = glyphsOf(shown, plain, area);
    EXPECT_GE(glyphs.size(), 3U) << "the text left too few characters to measure";
    for (const Glyph& glyph : glyphs)
        EXPECT_GE(glyph.contrast, testing_support::minimumTextContrast)
            << "the character at (" << glyph.box.x() << ", " << glyph.box.y() << ") "
            << glyph.box.width() << "x" << glyph.box.height() << ", its stroke "
            << glyph.stroke.name().toStdString();
}

TEST_P(UnderScheme, CaptionsReadOnThePictureAndLettersKeepTheirColors)
{
    const QImage shown = shot("window");
    std::map<const char*, QString> captions;
    for (const char* control : { "rgbTEXT", "hrxTEXT", "About", "lblR", "lblG", "lblB" }) {
        auto& label = window().control<QLabel>(control);
        captions[control] = label.text();
        label.setText(QString());
    }
    const QImage plain = shot("picture");
    for (const auto& [control, text] : captions)
        window().control<QLabel>(control).setText(text);

    for (const char* control : { "rgbTEXT", "hrxTEXT", "About" }) {
        SCOPED_TRACE(control);
        expectEveryGlyphReads(shown, plain, devicePixels(control, shown));
    }

    // The letters are drawn in their fixed colours whatever the scheme; the most fully covered
    // pixel of a small glyph is still a little blended with the picture.
    const std::pair<const char*, QColor> letters[] = { { "lblR", QColor(255, 0, 0) },
        { "lblG", QColor(0, 192, 0) }, { "lblB", QColor(0, 0, 255) } };
    for (const auto& [control, color] : letters) {
        SCOPED_TRACE(control);
        const QColor drawn = drawnText(shown, plain, devicePixels(control, shown)).color;
        EXPECT_LE(std::abs(drawn.red() - color.red()), 24) << drawn.name().toStdString();
        EXPECT_LE(std::abs(drawn.green() - color.green()), 24) << drawn.name().toStdString();
        EXPECT_LE(std::abs(drawn.blue() - color.blue()), 24) << drawn.name().toStdString();
    }
}

TEST_P(UnderScheme, TheNewsOfACopyReadsOnItsBox)
{
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().isActiveWindow(); }, 10000));
    click(rectOf("rgbTEXT").center());
    auto& news = const_cast<ui::CopyNews&>(window().news());
    ASSERT_TRUE(news.isVisible());
    // The news never takes the activation, but it speaks for the active window: it is drawn as
    // it shows, over the window the user just clicked.
    const QImage shown = news.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = news.text();
    news.setText(QString());
    const QImage plain = news.grab().toImage().convertToFormat(QImage::Format_RGB32);
    news.setText(text);
    const QString folder = qEnvironmentVariable("TINTWELL_SCHEME_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        shown.save(QStringLiteral("%1/%2-news.png").arg(folder, GetParam().name));
    const qreal scale = shown.devicePixelRatio();
    const QRectF inside(news.contentsRect());
    expectEveryGlyphReads(shown, plain,
        QRectF(inside.topLeft() * scale, inside.size() * scale).toAlignedRect() & shown.rect());
}

TEST_P(UnderScheme, TheFocusFrameStandsOutFromTheBarWithoutIt)
{
    window().control<QWidget>("txtRGB").setFocus();
    const QImage plain = shot("no-bar-focused");
    const qreal scale = plain.devicePixelRatio();
    const int band = static_cast<int>(std::ceil(2 * scale)); // the frame is two pixels wide
    for (const char* name : { "scrR", "scrG", "scrB" }) {
        SCOPED_TRACE(name);
        bar(name).setFocus();
        ASSERT_TRUE(bar(name).hasFocus());
        const QImage focused = shot(name);
        const QRect area = devicePixels(name, focused);
        const QRect inner = area.adjusted(band, band, -band, -band);
        int frame = 0;
        int weak = 0;
        double lowest = std::numeric_limits<double>::max();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (inner.contains(x, y))
                    continue;
                ++frame;
                const double ratio
                    = contrastRatio(focused.pixelColor(x, y), plain.pixelColor(x, y));
                lowest = std::min(lowest, ratio);
                weak += ratio < testing_support::minimumFocusContrast ? 1 : 0;
            }
        EXPECT_EQ(weak, 0) << "of " << frame << " frame pixels; the lowest contrast " << lowest;
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, UnderScheme, testing::ValuesIn(testing_support::colorSchemes()),
    [](const auto& testCase) { return testCase.param.name.toStdString(); });

} // namespace
