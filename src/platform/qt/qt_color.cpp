// SPDX-License-Identifier: MIT
#include "platform/qt/qt_color.h"

namespace platform::qt {

QColor toQColor(color::PackedColor packed)
{
    // Red sits in the lowest byte, blue in the third.
    return QColor(static_cast<int>(packed & 0xFFu), static_cast<int>((packed >> 8) & 0xFFu),
        static_cast<int>((packed >> 16) & 0xFFu));
}

color::PackedColor toPacked(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return static_cast<color::PackedColor>(rgb.red())
        | static_cast<color::PackedColor>(rgb.green()) << 8
        | static_cast<color::PackedColor>(rgb.blue()) << 16;
}

} // namespace platform::qt
