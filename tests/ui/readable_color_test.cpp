// SPDX-License-Identifier: MIT
// The colour chosen to read on a picture, on small pictures whose answer is worked out by hand
// and checked with the contrast oracle of tests/support, not with the functions under test: a
// caption's thinnest strokes, half blended with whatever pixel lies behind them, still stand out
// from every pixel there; a colour moved away from the scheme's goes towards white when white
// and black would both do; a partly transparent pixel is read as the colour it holds, not as its
// stored, premultiplied, darker value.

#include "support/contrast.h"
#include "ui/look/readable_color.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::contrastRatio;
using testing_support::lowestHalfStrokeContrast;
using testing_support::luminanceOf;

// A picture of these pixels, in a row.
QImage pictureOf(const std::vector<QColor>& pixels)
{
    QImage picture(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixelColor(x, 0, pixels[static_cast<std::size_t>(x)]);
    return picture;
}

// Black and a very dark grey: the light grey a scheme may choose for its highlighted text must
// be lightened until its half-covered strokes read on both. Blended with the black they are at
// their darkest, and that is the blend that decides; a colour chosen by the other blend is a few
// levels too dark (231 where 243 is needed).
TEST(ReadableColor, HalfCoveredStrokesReadBlendedWithTheDarkestPixelToo)
{
    const std::vector<QColor> picture { QColor(0, 0, 0), QColor(12, 12, 12) };
    const QColor wanted(200, 200, 200);
    ASSERT_LT(lowestHalfStrokeContrast(wanted, picture), testing_support::minimumTextContrast);
    const QColor chosen
        = ui::readableOn(wanted, ui::luminanceRange(pictureOf(picture), QRect(0, 0, 2, 1)),
            ui::textContrast, ui::faintestStroke);
    EXPECT_GE(lowestHalfStrokeContrast(chosen, picture), testing_support::minimumTextContrast)
        << chosen.name().toStdString();
    // Lightened, not replaced: a grey still, no lighter than it needs to be.
    EXPECT_EQ(chosen.red(), chosen.green());
    EXPECT_EQ(chosen.green(), chosen.blue());
    EXPECT_LT(chosen.red(), 255);
}

// A mid grey on the same mid grey: mixed with white it reaches the focus contrast, and so it
// does mixed with black. Lighter comes first, since what the window draws sits on a dark picture
// (a frame darkened towards black would merge with it).
TEST(ReadableColor, WhenLighterAndDarkerBothReadTheLighterIsChosen)
{
    const QColor grey(128, 128, 128);
    ASSERT_GE(contrastRatio(QColor(255, 255, 255), grey), testing_support::minimumFocusContrast);
    ASSERT_GE(contrastRatio(QColor(0, 0, 0), grey), testing_support::minimumFocusContrast);
    ui::LuminanceRange behind;
    behind.add(grey);
    const QColor chosen = ui::readableOn(grey, behind, ui::focusContrast);
    EXPECT_GT(luminanceOf(chosen), luminanceOf(grey)) << chosen.name().toStdString();
    EXPECT_GE(contrastRatio(chosen, grey), testing_support::minimumFocusContrast);
    EXPECT_LT(chosen.red(), 255) << "moved further than it needs to be";
}

// A pixel half transparent is the colour it holds: 240 grey at alpha 128 is kept premultiplied
// as 120 grey, and read as that it would be taken for a mid grey.
TEST(ReadableColor, APartlyTransparentPixelIsReadAsTheColourItHolds)
{
    QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixelColor(0, 0, QColor(0, 0, 0));
    picture.setPixelColor(1, 0, QColor(240, 240, 240, 128));
    ASSERT_EQ(qRed(picture.pixel(1, 0)), 120) << "stored premultiplied";
    const ui::LuminanceRange range = ui::luminanceRange(picture, picture.rect());
    // Unpremultiplied, 120 * 255 / 128 is 239 once rounded: within a level of what was set.
    EXPECT_NEAR(range.lightest, luminanceOf(QColor(240, 240, 240)), 0.01);
    EXPECT_NEAR(range.lightestColor.red(), 240, 1);
    EXPECT_NEAR(range.darkest, 0.0, 1e-9);
}

} // namespace
