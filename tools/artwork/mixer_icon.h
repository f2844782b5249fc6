// SPDX-License-Identifier: CC0-1.0
//
// The application icon: three overlapping colour discs - red, green and blue -
// showing their additive mixes (yellow, magenta, cyan and white in the middle)
// on a rounded night-blue tile.
#pragma once

#include <QImage>
#include <QString>

namespace artwork {

enum class TileStyle {
    Shaded, // gradient tile with a soft rim, for full-colour icons
    Flat, // single-colour tile, for the small palette icon
};

// Antialiased ARGB32 icon of `size` x `size` pixels.
QImage renderMixerIcon(int size, TileStyle style = TileStyle::Shaded);

// 32 x 32 icon limited to the fixed 16-entry palette (entry 0 is fully
// transparent), stored as QImage::Format_Indexed8.
QImage renderPaletteIcon32();

// The same drawing as a small SVG document, for the scalable icon theme.
QString mixerIconSvg();

} // namespace artwork
