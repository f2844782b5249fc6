// SPDX-License-Identifier: MIT
#pragma once

// Colours that read on what lies behind them. What the window draws over its fixed dark picture
// (the captions in the scheme's highlighted-text colour, the focus frame in its highlight colour)
// keeps the scheme's colour where it stands out enough from every pixel behind it, and is
// otherwise moved towards white (or, where white cannot reach it, black) just far enough. Contrast
// is the ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05), as the usual accessibility rules
// define it.

#include <QColor>
#include <QRect>

class QImage;

namespace ui {

// What text needs against the pixels behind it, and what a focus indicator needs against the
// same pixels without it.
constexpr double textContrast = 4.5;
constexpr double focusContrast = 3.0;

// The darkest and the lightest relative luminance among some pixels.
struct LuminanceRange {
    double darkest = 1.0;
    double lightest = 0.0;

    void add(const QColor& colour);
    bool empty() const { return darkest > lightest; }
};

double relativeLuminance(const QColor& colour);

// The range of the pixels of the image inside the rectangle (in the image's pixels).
LuminanceRange luminanceRange(const QImage& image, const QRect& area);

// The lowest contrast of the colour against any luminance in the range.
double lowestContrast(const QColor& colour, const LuminanceRange& behind);

// The wanted colour if it reaches the contrast against everything behind it; otherwise the
// wanted colour mixed with as little white as reaches it, or else with as little black; if
// neither can, white or black, whichever stands out more.
QColor readableOn(const QColor& wanted, const LuminanceRange& behind, double contrast);

} // namespace ui
