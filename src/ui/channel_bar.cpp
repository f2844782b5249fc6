// SPDX-License-Identifier: MIT
#include "ui/channel_bar.h"

#include <QKeyEvent>

namespace ui {

ChannelBar::ChannelBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    // Scroll bars refuse focus by default; these are the keyboard's way to mix a colour.
    setFocusPolicy(Qt::StrongFocus);
    // The built-in menu ("Scroll here", "Left edge", ...) would be a second way to change values.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::valueChanged, this, &ChannelBar::onValueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &ChannelBar::onSliderReleased);
}

void ChannelBar::onValueChanged()
{
    if (isSliderDown()) {
        m_draggedSincePress = true;
        emit scrolled();
    } else {
        emit changed();
    }
}

void ChannelBar::onSliderReleased()
{
    // A press and release on the thumb without a move is no change.
    if (std::exchange(m_draggedSincePress, false))
        emit changed();
}

void ChannelBar::keyPressEvent(QKeyEvent* event)
{
    // QScrollBar treats every bar like a vertical one: Left adds and Up subtracts. For a channel
    // the keys follow the picture instead: towards the right or up means more.
    if (!(event->modifiers() & ~Qt::KeypadModifier)) {
        const bool rightToLeft = isRightToLeft();
        switch (event->key()) {
        case Qt::Key_Right:
            triggerAction(rightToLeft ? SliderSingleStepSub : SliderSingleStepAdd);
            return;
        case Qt::Key_Left:
            triggerAction(rightToLeft ? SliderSingleStepAdd : SliderSingleStepSub);
            return;
        case Qt::Key_Up:
            triggerAction(SliderSingleStepAdd);
            return;
        case Qt::Key_Down:
            triggerAction(SliderSingleStepSub);
            return;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepAdd);
            return;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepSub);
            return;
        default:
            break;
        }
    }
    QScrollBar::keyPressEvent(event);
}

} // namespace ui
