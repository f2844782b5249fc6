// SPDX-License-Identifier: MIT
#pragma once

// A label that reports a click of the primary button anywhere in its rectangle, whatever its
// caption, so an empty transparent label is still a target. A double click counts once. A screen
// reader's press (press(), from ClickLabelAccessible) is a signal of its own, pressed(), which the
// event map binds like the click: the binding, not the label, knows what came with it. It keeps
// the row it was built from, which says what a screen reader is told about it.

#include <QLabel>

namespace ui {

struct ControlDescription;

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    ClickLabel(const ControlDescription& row, QWidget* parent);

    const ControlDescription& row() const { return m_row; }

    // A screen reader's press action: emits pressed().
    void press();

signals:
    // The primary mouse button pressed and released inside the label.
    void clicked();
    // Pressed by assistive technology, without real input; never by a mouse button.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Emits the signal; a caption that what it ran changed is news for a screen reader when the
    // row says so.
    void emitAndAnnounce(void (ClickLabel::*signal)());

    const ControlDescription& m_row;
    bool m_pressed = false;
};

} // namespace ui
