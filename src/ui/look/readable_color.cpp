// SPDX-License-Identifier: MIT
#include "ui/look/readable_color.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace ui {

namespace {

// The sRGB channel value made linear. There are only 256 of them, and the window measures every
// pixel behind its captions and bars at start-up, so they are worked out once, on first use.
double linear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[static_cast<std::size_t>(i)]
                = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[static_cast<std::size_t>(channel)];
}

// The least mix of the wanted colour with the other that reaches the contrast, in 64 steps.
std::optional<QColor> leastMix(const QColor& wanted, const QColor& other,
    const LuminanceRange& behind, double contrast, double coverage)
{
    for (int step = 1; step <= 64; ++step) {
        const QColor candidate = mixed(wanted, other, step / 64.0);
        if (lowestDrawnContrast(candidate, behind, coverage) >= contrast)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

namespace {

double luminanceOf(int red, int green, int blue)
{
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

void include(LuminanceRange& range, double luminance, QRgb pixel)
{
    if (luminance < range.darkest) {
        range.darkest = luminance;
        range.darkestColor = QColor::fromRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    if (luminance > range.lightest) {
        range.lightest = luminance;
        range.lightestColor = QColor::fromRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
}

} // namespace

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel
        = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
        channel(from.blue(), to.blue()));
}

void LuminanceRange::add(const QColor& color)
{
    include(*this, relativeLuminance(color), color.toRgb().rgb());
}

double relativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return luminanceOf(rgb.red(), rgb.green(), rgb.blue());
}

LuminanceRange luminanceRange(const QImage& image, const QRect& area)
{
    LuminanceRange range;
    const QRect inside = area & image.rect();
    const QImage::Format format = image.format();
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    const bool direct
        = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || premultiplied;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The usual pictures' pixels are read as they are stored; a premultiplied pixel that
            // is not opaque goes through QColor, which undoes the premultiplication.
            const QRgb pixel = direct ? row[x] : 0;
            if (direct && (!premultiplied || qAlpha(pixel) == 255))
                include(range, luminanceOf(qRed(pixel), qGreen(pixel), qBlue(pixel)), pixel);
            else
                range.add(image.pixelColor(x, y));
        }
    }
    return range;
}

double lowestContrast(const QColor& color, const LuminanceRange& behind)
{
    if (behind.empty())
        return 21.0;
    const double luminance = relativeLuminance(color);
    // The pixel behind whose luminance is nearest the colour's stands out least.
    if (luminance >= behind.lightest)
        return (luminance + 0.05) / (behind.lightest + 0.05);
    if (luminance <= behind.darkest)
        return (behind.darkest + 0.05) / (luminance + 0.05);
    return 1.0;
}

double lowestDrawnContrast(const QColor& color, const LuminanceRange& behind, double coverage)
{
    if (behind.empty() || coverage >= 1.0)
        return lowestContrast(color, behind);
    // A stroke blended with the darkest pixel behind it is at its darkest, with the lightest at
    // its lightest; either may be the one that stands out least.
    return std::min(lowestContrast(mixed(color, behind.darkestColor, 1.0 - coverage), behind),
        lowestContrast(mixed(color, behind.lightestColor, 1.0 - coverage), behind));
}

QColor readableOn(
    const QColor& wanted, const LuminanceRange& behind, double contrast, double coverage)
{
    const QColor color = wanted.toRgb();
    if (lowestDrawnContrast(color, behind, coverage) >= contrast)
        return color;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const std::optional<QColor> lighter = leastMix(color, white, behind, contrast, coverage);
    const std::optional<QColor> darker = leastMix(color, black, behind, contrast, coverage);
    // Lighter first: all this program draws sits on a dark picture, so a lighter colour also
    // stands out from the picture around it (a frame darkened to black would merge with it).
    if (lighter)
        return *lighter;
    if (darker)
        return *darker;
    return lowestDrawnContrast(white, behind, coverage)
            >= lowestDrawnContrast(black, behind, coverage)
        ? white
        : black;
}

} // namespace ui
