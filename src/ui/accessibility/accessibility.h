// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader is told about the main window, from the controls' rows: each control's
// name and description, the swatch's description kept on its current colour, the copy labels
// and the notice as buttons with a press action (ClickLabelAccessible), each bar's letter as its
// label, the window as a frame and the copy news as a notification. Nothing here changes what
// the window shows.

#include <QString>

#include <span>

class QColor;
struct QMetaObject;
class QWidget;

namespace ui {

struct ControlDescription;

// The swatch's description: each channel named with its value, then the hex code in brackets.
QString describeColor(const QColor& color);

// Makes every ClickLabel made from now on answer to assistive technology as
// ClickLabelAccessible, every window of the main window's class (its static meta-object) as a
// frame (a plain widget would be a filler), the copy news and the announcer as notifications.
// Call it before the window is made: Qt keeps the interface it first gives out for an object.
// Calling it again does nothing.
void installAccessibleInterfaces(const QMetaObject& mainWindow);

// Names and describes a control built from the row, as the row says. A label's name is left to
// ClickLabelAccessible, which follows its caption.
void describeForAssistiveTechnology(QWidget& control, const ControlDescription& row);

// Ties each label whose row names a control (a bar's letter) to that control, so a screen
// reader reads them together: the control is labelled by the label, the label labels it. Call
// it once every control of the window exists.
void relateLabels(QWidget& window, std::span<const ControlDescription* const> controls);

} // namespace ui
