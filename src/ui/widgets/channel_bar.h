// SPDX-License-Identifier: MIT
#pragma once

// A horizontal scroll bar for one colour channel. It turns Qt's slider signals into the two
// notifications the window answers: changed() when the value moves by an arrow, the trough, the
// keyboard, the wheel or code, and once more when a dragged thumb is released; scrolled() for
// every move while the thumb is dragged, after value() already holds the value under the thumb.
// Keys and the wheel move it one way for every user: towards the right or up means more,
// whatever modifiers are held, and a focused bar draws a frame so the keyboard's target shows,
// in a colour that stands out from the bar under any colour scheme.

#include <QScrollBar>

namespace ui {

class ChannelBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ChannelBar(QWidget* parent = nullptr);

signals:
    void changed();
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onValueChanged();
    // The focus frame's colour: the scheme's selection colour, or one near it that stands out
    // from the bar beneath.
    QColor frameColor() const;
    void onSliderReleased();

    bool m_draggedSincePress = false;
    int m_wheelRemainder = 0; // eighths of a degree not yet turned into a step
};

} // namespace ui
