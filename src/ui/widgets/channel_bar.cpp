// SPDX-License-Identifier: MIT
#include "ui/widgets/channel_bar.h"

#include "ui/look/readable_color.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// One notch of a mouse wheel, in the eighths of a degree QWheelEvent counts.
constexpr int wheelNotch = 120;

// The focus frame's width, in logical pixels.
constexpr int frameWidth = 2;

} // namespace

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
    // QScrollBar treats every bar like a vertical one (Left adds, Up subtracts) and leaves keys
    // with modifiers to that rule. For a channel every arrow and page key follows the picture,
    // with or without Shift, Ctrl, Alt or Super: towards the right or up means more.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepSub);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChannelBar::wheelEvent(QWheelEvent* event)
{
    // Like the keys: wheel up or right adds one, down or left takes one away, one step per notch.
    // A touchpad sends many small deltas; they add up until they make a notch. Qt reports a
    // turn to the right as a negative horizontal delta.
    event->accept();
    if (isSliderDown())
        return; // a held thumb is the pointer's: the wheel moves nothing until it is released
    const QPoint angle = event->angleDelta();
    int delta = angle.y() != 0 ? angle.y() : -angle.x();
    if (event->inverted())
        delta = -delta;
    // A turn back the other way starts afresh rather than first paying off the other direction.
    if (delta != 0 && m_wheelRemainder != 0 && (delta > 0) != (m_wheelRemainder > 0))
        m_wheelRemainder = 0;
    m_wheelRemainder += delta;
    while (m_wheelRemainder >= wheelNotch) {
        m_wheelRemainder -= wheelNotch;
        triggerAction(SliderSingleStepAdd);
    }
    while (m_wheelRemainder <= -wheelNotch) {
        m_wheelRemainder += wheelNotch;
        triggerAction(SliderSingleStepSub);
    }
}

QColor ChannelBar::frameColor() const
{
    // The frame must stand out from the bar it is drawn on, pixel for pixel, under every colour
    // scheme: the scheme's selection colour where it does, moved towards white or black where it
    // does not. What lies under the frame is the bar as the style draws it without the focus.
    const qreal scale = devicePixelRatioF();
    QImage plain((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    plain.setDevicePixelRatio(scale);
    plain.fill(Qt::transparent);
    {
        QPainter painter(&plain);
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        option.subControls = QStyle::SC_All;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    const int band = static_cast<int>(std::ceil(frameWidth * scale));
    const QRect all = plain.rect();
    LuminanceRange under;
    for (const QRect& side : { QRect(all.left(), all.top(), all.width(), band),
             QRect(all.left(), all.bottom() - band + 1, all.width(), band),
             QRect(all.left(), all.top(), band, all.height()),
             QRect(all.right() - band + 1, all.top(), band, all.height()) }) {
        const LuminanceRange part = luminanceRange(plain, side);
        under.darkest = std::min(under.darkest, part.darkest);
        under.lightest = std::max(under.lightest, part.lightest);
    }
    return readableOn(palette().color(QPalette::Active, QPalette::Highlight), under, focusContrast);
}

void ChannelBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // Styles draw no focus on scroll bars. A frame in the selection colour, two logical pixels
    // wide, shows which bar the keys move, at every scale and whatever the style.
    QPainter painter(this);
    QPen pen(frameColor(), frameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace ui
