// SPDX-License-Identifier: MIT
#pragma once

// The oracle of legibility, as the usual accessibility rules (WCAG 2) state it: the relative
// luminance of an sRGB colour, the contrast ratio of two colours, and the ratios that text and a
// focus indicator must reach.

#include <QColor>

#include <vector>

namespace testing_support {

// Text against the pixels behind it.
constexpr double minimumTextContrast = 4.5;
// A focus indicator's pixels against the same pixels without the focus.
constexpr double minimumFocusContrast = 3.0;

// 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels.
double luminanceOf(const QColor& color);

// (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Where a stroke of the colour covers half a pixel, anti-aliasing blends it half with what lies
// behind: each channel halfway between, rounded to the nearer level.
QColor halfCovered(const QColor& color, const QColor& behind);

// The lowest contrast of such a stroke, blended with the darkest or the lightest of the pixels
// (every other blend lies between those two), against any of the pixels.
double lowestHalfStrokeContrast(const QColor& color, const std::vector<QColor>& pixels);

} // namespace testing_support
