// SPDX-License-Identifier: CC0-1.0
//
// The main window's background: a quiet night landscape.
#pragma once

#include <QImage>

namespace artwork {

// Logical size of the background, in device-independent pixels.
inline constexpr int kSceneWidth = 280;
inline constexpr int kSceneHeight = 170;

// Draws the scene at `scale` device pixels per logical pixel (1 for the
// normal file, 2 for the @2x file). Every scale is drawn from the same vector
// description, so the large version is sharp rather than an enlarged copy.
QImage renderNightScene(int scale);

} // namespace artwork
