// SPDX-License-Identifier: MIT
#include "support/contrast.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

// Applies the sRGB transfer function to a 0 to 255 channel. 0 gives 0, and 255 gives 1 because (1
// + 0.055) / 1.055 is 1.
double linearised(double channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double luminanceOf(const QColor& color)
{
    return 0.2126 * linearised(color.red()) + 0.7152 * linearised(color.green())
        + 0.0722 * linearised(color.blue());
}

// White against black gives (1 + 0.05) / 0.05 = 21, and any colour against itself gives 1.
// Argument order does not matter.
double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminanceOf(a);
    const double lb = luminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor halfCovered(const QColor& color, const QColor& behind)
{
    // Example: 255 over 0 is 127.5, which lround takes to 128.
    const auto half = [](int a, int b) { return static_cast<int>(std::lround((a + b) / 2.0)); };
    return QColor(half(color.red(), behind.red()), half(color.green(), behind.green()),
        half(color.blue(), behind.blue()));
}

double lowestHalfStrokeContrast(const QColor& color, const std::vector<QColor>& pixels)
{
    // With no pixels there is nothing to contrast against, so the highest possible ratio, 21, is
    // returned.
    if (pixels.empty())
        return 21.0;
    const auto byLuminance
        = [](const QColor& a, const QColor& b) { return luminanceOf(a) < luminanceOf(b); };
    const auto [darkest, lightest] = std::minmax_element(pixels.begin(), pixels.end(), byLuminance);
    double lowest = 21.0;
    // Only the two extreme blends are tried, and each is compared against every pixel, keeping the
    // minimum.
    for (const QColor& stroke : { halfCovered(color, *darkest), halfCovered(color, *lightest) })
        for (const QColor& pixel : pixels)
            lowest = std::min(lowest, contrastRatio(stroke, pixel));
    return lowest;
}

} // namespace testing_support
