// SPDX-License-Identifier: MIT
#include "support/contrast.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

namespace {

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

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminanceOf(a);
    const double lb = luminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace testing_support
