// SPDX-License-Identifier: MIT
#pragma once

// A label that reports a click of the primary button anywhere in its rectangle, whatever its
// caption, so an empty transparent label is still a target. A double click counts once.

#include <QLabel>

namespace ui {

class ClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace ui
