// SPDX-License-Identifier: MIT
#pragma once

// The window logic keeps texts as UTF-8 in std::string and colours as packed 0x00BBGGRR values;
// Qt wants QString and QColor.

#include "color/color_format.h"

#include <QColor>
#include <QString>

#include <string_view>

namespace platform::qt {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQColor(color::PackedColor packed)
{
    // Red sits in the lowest byte, blue in the third.
    return QColor(static_cast<int>(packed & 0xFFu), static_cast<int>((packed >> 8) & 0xFFu),
        static_cast<int>((packed >> 16) & 0xFFu));
}

inline color::PackedColor toPacked(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<color::PackedColor>(rgb.red())
        | static_cast<color::PackedColor>(rgb.green()) << 8
        | static_cast<color::PackedColor>(rgb.blue()) << 16;
}

} // namespace platform::qt
