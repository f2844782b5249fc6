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
// How much of a pixel the faintest stroke of the window's small text covers: anti-aliasing
// blends every pixel of a thin stroke that falls between two pixel columns (the "|" of the
// captions) half with what lies behind it, so the text reads as drawn only where its colour
// half-blended with the background still reaches textContrast. A model, so that no text is
// rendered to choose a colour; the contrast tests measure the drawn characters.
constexpr double faintestStroke = 0.5;

// The darkest and the lightest relative luminance among some pixels, and those pixels.
struct LuminanceRange {
    double darkest = 1.0;
    double lightest = 0.0;
    QColor darkestColor;
    QColor lightestColor;

    void add(const QColor& color);
    bool empty() const { return darkest > lightest; }
};

double relativeLuminance(const QColor& color);

// The range of the pixels of the image inside the rectangle (in the image's pixels).
LuminanceRange luminanceRange(const QImage& image, const QRect& area);

// The lowest contrast of the colour against any luminance in the range.
double lowestContrast(const QColor& color, const LuminanceRange& behind);

// The lowest contrast of a stroke of the colour that covers only that share of its pixels,
// blended with any pixel of the range, against any luminance in the range.
double lowestDrawnContrast(const QColor& color, const LuminanceRange& behind, double coverage);

// The wanted colour if it reaches the contrast against everything behind it (drawn as strokes
// that cover the given share of a pixel); otherwise the wanted colour mixed with as little white
// as reaches it, or else with as little black; if neither can, white or black, whichever stands
// out more.
QColor readableOn(
    const QColor& wanted, const LuminanceRange& behind, double contrast, double coverage = 1.0);

// The colour mixed with the other: share 0 is the colour, 1 the other.
QColor mixed(const QColor& from, const QColor& to, double share);

} // namespace ui
