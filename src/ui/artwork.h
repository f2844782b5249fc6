// SPDX-License-Identifier: MIT
#pragma once

// Reading the pictures embedded in the program: the background and the window icon, each in the
// drawing that suits the screen's density.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// ":/a/b.jpg" -> ":/a/b@2x.jpg": the same picture drawn at twice the size, by Qt's convention.
QString atDoubleDensity(const QString& path);

// The image in that file, read as the format its name gives.
QPixmap readImage(const QString& path);

enum class IconPictures {
    TitleBar, // 32, 48 and 64 pixels: what a title bar shows at any density
    Every, // and 128 and 256, for task bars and task switchers
};

// The window icon: the 32 x 32 picture in that file and the same drawing at larger sizes, each
// offered once and read only when asked for.
QIcon windowIconFrom(const QString& path, IconPictures pictures);

} // namespace ui
