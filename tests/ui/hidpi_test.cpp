// SPDX-License-Identifier: MIT
// The window on a screen of the density this program runs at (QT_SCALE_FACTOR, one
// registration each for 1, 1.5 and 2): the same logical layout, the background drawn from the
// picture made for that density rather than an enlarged one, from its stored pixels without a
// copy, captions that read on the part of that picture behind them, and every icon picture
// unenlarged.

#include "support/contrast.h"
#include "ui/look/window_picture.h"
#include "window_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace {

using testing_support::StartedWindow;

// What the window shows at one density: the picture its grab must match and the icon it offers.
// Where the picture is resampled, a pixel may differ by a few levels, and a few pixels at the
// edges of stars more, because Qt's painter and QImage::scaled resample differently.
struct Density {
    qreal ratio;
    const char* picture;
    const char* stored; // where the build put that picture's pixels
    int tolerance;
    double strayShare; // of the compared pixels, how many may exceed the tolerance
    const char* icon; // the picture a 32 x 32 icon is drawn from
};

const Density densities[] = {
    { 1.0, ":/tintwell/background.jpg", ":/tintwell/background.pixels", 0, 0.0,
        ":/tintwell/icon32.png" },
    { 1.5, ":/tintwell/background@2x.jpg", ":/tintwell/background@2x.pixels", 6, 0.002,
        ":/tintwell/icon-48.png" },
    { 2.0, ":/tintwell/background@2x.jpg", ":/tintwell/background@2x.pixels", 0, 0.0,
        ":/tintwell/icon-64.png" },
};

// Every icon picture the program ships, by its side in pixels.
const std::pair<int, const char*> iconPictures[] = { { 32, ":/tintwell/icon32.png" },
    { 48, ":/tintwell/icon-48.png" }, { 64, ":/tintwell/icon-64.png" },
    { 128, ":/tintwell/icon-128.png" }, { 256, ":/tintwell/icon-256.png" } };

// A pixmap keeps its pixels premultiplied by alpha, so a half-transparent pixel read back may
// differ by one level from the file; compared premultiplied, an unscaled picture is identical.
QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Parts of the client area that no control covers (logical pixels): the top and right edges,
// the band between the bars and the fields, the space right of the fields and after the notice.
const QRect openAreas[] = { { 0, 0, 280, 8 }, { 267, 0, 13, 170 }, { 0, 75, 280, 12 },
    { 187, 75, 80, 76 }, { 234, 146, 33, 24 } };

// The device pixels inside a logical rectangle, at a possibly fractional ratio.
QRect devicePixels(const QRect& logical, qreal ratio)
{
    const QRectF scaled(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio);
    const QPoint first(
        static_cast<int>(std::ceil(scaled.left())), static_cast<int>(std::ceil(scaled.top())));
    const QPoint end(static_cast<int>(std::floor(scaled.right())),
        static_cast<int>(std::floor(scaled.bottom())));
    return { first, end - QPoint(1, 1) };
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
        std::abs(qBlue(a) - qBlue(b)) });
}

// How many device pixels of the open areas there are, and how many of them differ between two
// images of the same size by more than the tolerance.
struct Comparison {
    int compared = 0;
    int differing = 0;
};

Comparison compareOpenAreas(const QImage& a, const QImage& b, qreal ratio, int tolerance)
{
    Comparison result;
    for (const QRect& area : openAreas) {
        const QRect pixels = devicePixels(area, ratio);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                ++result.compared;
                if (channelDistance(a.pixel(x, y), b.pixel(x, y)) > tolerance)
                    ++result.differing;
            }
        }
    }
    return result;
}

class DenseScreen : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        const qreal ratio = window().devicePixelRatioF();
        for (const Density& d : densities)
            if (qFuzzyCompare(d.ratio, ratio))
                density = &d;
        ASSERT_NE(density, nullptr) << "no expectations for density " << ratio;
    }

    QImage grabbed() { return window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage picture(const char* path)
    {
        return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
    }
    static QImage resampled(const QImage& image, QSize size)
    {
        return image.size() == size
            ? image
            : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const Density* density = nullptr;
};

TEST_F(DenseScreen, RunsAtTheDensityItWasStartedFor)
{
    bool set = false;
    const double requested = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    EXPECT_DOUBLE_EQ(density->ratio, set ? requested : 1.0);
}

// Where each control lies at densities 1 and 2 is in the reference pictures (picture_test.cpp).
TEST_F(DenseScreen, KeepsTheLogicalSize)
{
    EXPECT_EQ(window().size(), QSize(280, 170));
    const QImage image = window().grab().toImage();
    EXPECT_EQ(image.size(), (QSizeF(280, 170) * density->ratio).toSize());
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), density->ratio);
}

TEST_F(DenseScreen, FillsTheScaledSwatchRectangleWithTheStartColor)
{
    const QImage image = grabbed();
    const QRect swatch = rectOf("lblColor");
    // Inside the one-pixel frame every device pixel is the colour; just outside it is the picture.
    const QRect inside = devicePixels(swatch.adjusted(2, 2, -2, -2), density->ratio);
    int wrong = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            wrong += image.pixelColor(x, y) == QColor(20, 96, 142) ? 0 : 1;
    EXPECT_EQ(wrong, 0) << "of " << inside.width() * inside.height() << " swatch pixels";
    for (QPoint outside : { QPoint(swatch.left() - 2, swatch.center().y()),
             QPoint(swatch.right() + 2, swatch.center().y()),
             QPoint(swatch.center().x(), swatch.bottom() + 2) }) {
        const QPoint device = devicePixels(QRect(outside, QSize(1, 1)), density->ratio).topLeft();
        EXPECT_NE(image.pixelColor(device), QColor(20, 96, 142))
            << outside.x() << "," << outside.y();
    }
}

TEST_F(DenseScreen, DrawsTheBackgroundFromThePictureForTheDensity)
{
    const QImage image = grabbed();
    const QImage reference = resampled(picture(density->picture), image.size());
    const auto matches = [&](const QImage& candidate) -> testing::AssertionResult {
        const Comparison c
            = compareOpenAreas(candidate, reference, density->ratio, density->tolerance);
        const int allowed = static_cast<int>(density->strayShare * c.compared);
        return (c.differing <= allowed ? testing::AssertionSuccess() : testing::AssertionFailure())
            << c.differing << " of " << c.compared << " pixels differ by more than "
            << density->tolerance << " levels; " << allowed << " may";
    };
    EXPECT_TRUE(matches(image));
    if (reference.size() == QSize(280, 170))
        return;
    // The ordinary picture enlarged must fail the same comparison, or it could not tell them apart.
    const QImage ordinary = picture(":/tintwell/background.jpg");
    for (Qt::TransformationMode mode : { Qt::FastTransformation, Qt::SmoothTransformation })
        EXPECT_FALSE(matches(ordinary.scaled(image.size(), Qt::IgnoreAspectRatio, mode))) << mode;
}

// The background is drawn from the pixels the program stores for the density, read where they
// lie: a copy would add the whole picture to the program's memory (190 KB at density 1, 760 KB
// at density 2) for nothing.
TEST_F(DenseScreen, DrawsTheBackgroundFromTheStoredPixelsWithoutCopyingThem)
{
    ui::WindowPicture background(QStringLiteral(":/tintwell/background.jpg"));
    const QImage& drawn = background.of(window());
    const QResource stored(QString::fromLatin1(density->stored));
    ASSERT_TRUE(stored.isValid()) << density->stored;
    const uchar* first = stored.data();
    const uchar* last = first + stored.size();
    EXPECT_TRUE(drawn.constBits() >= first && drawn.constBits() + drawn.sizeInBytes() <= last)
        << "the picture's pixels are not the ones stored in " << density->stored;
}

// The captions drawn in the scheme's highlighted-text colour read on the picture behind them as
// this density draws it, whatever grey the scheme chooses: each caption's colour, its thinnest
// strokes half blended with the picture, stands out from every pixel of the picture behind the
// caption by the text contrast, or, where no colour can, by as much as the better of white and
// black; a grey that reads there as it is is kept (the light greys, which may, in finer steps).
// Those pixels are read from the picture the density draws, at the caption's place scaled by
// that picture's own size.
TEST_F(DenseScreen, CaptionsReadOnThePictureBehindThemForAnyHighlightedTextGrey)
{
    const QImage drawn = picture(density->picture);
    const qreal scale = static_cast<qreal>(drawn.width()) / window().width();
    const auto behind = [&](const QRect& logical) {
        const QRect area
            = QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale)
                  .toAlignedRect();
        std::vector<QColor> pixels;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                pixels.push_back(drawn.pixelColor(x, y));
        return pixels;
    };
    const QPalette saved = QApplication::palette();
    for (int grey = 0; grey <= 255; grey += grey < 225 ? 15 : 5) {
        SCOPED_TRACE(grey);
        QPalette palette = saved;
        const QColor wanted(grey, grey, grey);
        palette.setColor(QPalette::HighlightedText, wanted);
        QApplication::setPalette(palette);
        ui::FormWindow built(ui::quorvellFormDescription(), [](const ui::FailureReport&) {});
        for (const char* caption : { "rgbTEXT", "hrxTEXT", "About" }) {
            const QLabel& label = built.control<QLabel>(caption);
            const QColor color = label.palette().color(QPalette::WindowText);
            const std::vector<QColor> pixels = behind(label.geometry());
            const double reachable = std::min(testing_support::minimumTextContrast,
                std::max(testing_support::lowestHalfStrokeContrast(Qt::white, pixels),
                    testing_support::lowestHalfStrokeContrast(Qt::black, pixels)));
            EXPECT_GE(testing_support::lowestHalfStrokeContrast(color, pixels), reachable)
                << caption << " in " << color.name().toStdString();
            // A grey that reads there as it is stays the scheme's.
            if (testing_support::lowestHalfStrokeContrast(wanted, pixels)
                >= testing_support::minimumTextContrast) {
                EXPECT_EQ(color, wanted) << caption << " in " << color.name().toStdString();
            }
        }
    }
    QApplication::setPalette(saved);
}

TEST_F(DenseScreen, OffersAnIconDrawnAtTheDensity)
{
    const QIcon icon = window().windowIcon();
    const QImage shown = icon.pixmap(QSize(32, 32), density->ratio).toImage();
    const QImage drawn = QImage(QString::fromLatin1(density->icon));
    EXPECT_EQ(shown.size(), drawn.size());
    EXPECT_EQ(premultiplied(shown), premultiplied(drawn));
}

// The X11 window system stores the icon as QXcbWindow does: each available size asked for at the
// screen's ratio, in device pixels. Every shipped picture must come out once and unscaled.
TEST_F(DenseScreen, OffersEveryShippedIconPictureOnceAtItsOwnSize)
{
    const QIcon icon = window().windowIcon();
    std::map<int, QImage> offered;
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.width(), image.height()) << size.width();
        EXPECT_TRUE(offered.emplace(image.width(), image).second)
            << image.width() << " px offered twice";
    }
    ASSERT_EQ(offered.size(), std::size(iconPictures));
    for (const auto& [side, path] : iconPictures) {
        ASSERT_TRUE(offered.contains(side)) << side << " px not offered";
        EXPECT_EQ(premultiplied(offered[side]), premultiplied(QImage(QString::fromLatin1(path))))
            << side << " px is not " << path;
    }
}

} // namespace
