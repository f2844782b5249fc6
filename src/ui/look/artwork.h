// SPDX-License-Identifier: MIT
#pragma once

// Reading the pictures embedded in the program: the background and the window icon, each in the
// drawing that suits the screen's density.

#include <QIcon>
#include <QImage>
#include <QString>

namespace ui {

// ":/a/b.jpg" -> ":/a/b@2x.jpg": the same picture drawn at twice the size, by Qt's convention.
QString atDoubleDensity(const QString& path);

// The image in that file: the pixels the build decoded beside it (background.jpg ->
// background.pixels) where there are any, read where the program stores them and not copied,
// else the file read as the format its name gives. The image carries no density of its own:
// marking stored pixels would copy them.
QImage readImage(const QString& path);

// The window icon: the 32 x 32 picture in that file and the same drawing at 48, 64, 128 and 256
// pixels, for title bars, task bars and task switchers at any density. Each picture is offered
// once and read only when asked for, from the pixels the build decoded beside it
// (icon-48.png -> icon-48.runs), so offering the icon decodes no picture.
QIcon windowIconFrom(const QString& path);

} // namespace ui
