// SPDX-License-Identifier: MIT
#pragma once

// The oracle of legibility, as the usual accessibility rules (WCAG 2) state it: the relative
// luminance of an sRGB colour, the contrast ratio of two colours, and the ratios that text and a
// focus indicator must reach.

#include <QColor>

namespace testing_support {

// Text against the pixels behind it.
constexpr double minimumTextContrast = 4.5;
// A focus indicator's pixels against the same pixels without the focus.
constexpr double minimumFocusContrast = 3.0;

// 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels.
double luminanceOf(const QColor& color);

// (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace testing_support
