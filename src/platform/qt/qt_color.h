// SPDX-License-Identifier: MIT
#pragma once

// Conversion between the packed 0x00BBGGRR colours of the window logic and QColor.

#include "color/color_format.h"

#include <QColor>

namespace platform::qt {

QColor toQColor(color::PackedColor packed);
color::PackedColor toPacked(const QColor& colour);

} // namespace platform::qt
