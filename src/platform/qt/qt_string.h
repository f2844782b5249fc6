// SPDX-License-Identifier: MIT
#pragma once

// The program keeps its texts as UTF-8 in std::string; Qt wants QString.

#include <QString>

#include <string_view>

namespace platform::qt {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform::qt
