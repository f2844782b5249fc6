// SPDX-License-Identifier: MIT
#pragma once

// Colour schemes a user may run the program under: Fusion's own palette, the stock schemes of
// qt6ct (the Qt 6 configuration tool many desktops without their own use), and a light and a
// dark desktop palette. Values written down once here, from the schemes' files.

#include <QPalette>
#include <QString>

#include <vector>

namespace testing_support {

struct ColorScheme {
    QString name;
    QPalette palette;
};

std::vector<ColorScheme> colorSchemes();

} // namespace testing_support
