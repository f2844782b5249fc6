// SPDX-License-Identifier: MIT
#pragma once

// The fonts the window is laid out for: the classic 8-point dialog font of the window and its
// labels, and the fonts a control's description names. Where the classic face is not installed,
// Liberation Sans stands in: it has the same widths, so every caption still fits its rectangle.

#include "ui/window_description.h"

#include <QFont>

namespace ui {

QFont dialogFont();
// The font a control's description names; only for a description that names a family.
QFont describedFont(const FontSpec& described);

} // namespace ui
