// SPDX-License-Identifier: MIT
#pragma once

// What a screen reader is told about the main window's controls, kept as data beside the window's
// own description: a name for each control that shows no caption, a description where one
// helps, and which labels act when clicked. describeControls() hands the names and descriptions
// to the bars and fields and keeps the swatch's description on its current colour; the labels
// read their part through ClickLabelAccessible. Nothing here changes what the window shows.

#include <QString>

#include <string_view>

class QColor;

namespace ui {

class FormWindow;

struct AccessibleText {
    std::string_view control;
    // A copy label's name, said instead of its caption; any other label's name only while its
    // caption is empty.
    std::string_view name;
    std::string_view description = {}; // empty: the tooltip, if any
    bool pressable = false; // the label's click runs a procedure
    std::string_view copies = {}; // the field a copy label copies; its text is the description
};

// The entry for that control, or nullptr for a control a screen reader needs nothing more about.
const AccessibleText* accessibleTextFor(std::string_view control);

// "Red 20, green 96, blue 142 (#14608E)".
QString describeColour(const QColor& colour);

// Makes every ClickLabel made from now on answer to assistive technology as
// ClickLabelAccessible, and the main window as a frame (a plain widget would be a filler).
// Call it before the window is made: Qt keeps the interface it first gives out for an object.
// Calling it again does nothing.
void installAccessibleInterfaces();

// Names and describes the window's controls; the swatch's description then follows every
// change of its colour. Throws std::logic_error when a control of the table is missing.
void describeControls(FormWindow& window);

} // namespace ui
