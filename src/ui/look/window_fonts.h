// SPDX-License-Identifier: MIT
#pragma once

// The fonts the window is laid out for: the 8-point face the layout was measured for, for the
// window and its labels, and the fonts a control's description names. Where that face is not
// installed, Liberation Sans stands in: it has the same widths, so every caption still fits.

#include "ui/description/window_description.h"

#include <QFont>

namespace ui {

QFont dialogFont();
// The font a control's description names; only for a description that names a family.
QFont describedFont(const FontSpec& described);

} // namespace ui
