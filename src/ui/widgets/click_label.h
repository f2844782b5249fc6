// SPDX-License-Identifier: MIT
#pragma once

// A label that reports a click of the primary button anywhere in its rectangle, whatever its
// caption, so an empty transparent label is still a target. A double click counts once. It
// keeps the row it was built from, which says what a screen reader is told about it.

#include <QLabel>

namespace ui {

struct ControlDescription;

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    ClickLabel(const ControlDescription& row, QWidget* parent);

    const ControlDescription& row() const { return m_row; }

    // Runs a click for assistive technology (a screen reader's press action): the same
    // clicked(), with the clipboard told that no real input came with it.
    void pressWithoutInput();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Emits clicked(); a caption the click changed is news for a screen reader when the row
    // says so.
    void click();

    const ControlDescription& m_row;
    bool m_pressed = false;
};

} // namespace ui
