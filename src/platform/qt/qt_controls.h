// SPDX-License-Identifier: MIT
#pragma once

// The control operations on Qt widgets: a channel's value kept by a QScrollBar, a caption and
// background colour kept by a QLabel, a text kept by a QLineEdit. The widgets are not owned;
// once one is destroyed, every operation on it fails with Status::ControlGone instead of
// touching freed memory.

#include "platform/control_operations.h"
#include "platform/qt/guarded_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <string>

namespace platform::qt {

// Setting a different value emits the bar's valueChanged before the call returns; when the
// procedure that notification runs fails, the failure comes back out of setValue (see
// NestedFailure).
class QtScrollBar final : public IScrollBar {
public:
    QtScrollBar(std::string name, QScrollBar* bar);

    color::Channel value() const override;
    void setValue(color::Channel value) override;

private:
    GuardedWidget<QScrollBar> m_bar;
};

// Painting a background makes the label opaque; a label never painted stays transparent over
// the window's picture.
class QtLabel final : public ILabel {
public:
    QtLabel(std::string name, QLabel* label);

    void setBackColor(color::PackedColor color) override;
    void setCaption(std::string_view caption) override;

private:
    GuardedWidget<QLabel> m_label;
};

// The text is exchanged as UTF-8.
class QtTextBox final : public ITextBox {
public:
    QtTextBox(std::string name, QLineEdit* edit);

    std::string text() const override;
    void setText(std::string_view text) override;

private:
    GuardedWidget<QLineEdit> m_edit;
};

} // namespace platform::qt
