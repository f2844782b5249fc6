// SPDX-License-Identifier: MIT
#pragma once

// Where a part of a scroll bar (an arrow, the trough on either side, the thumb) lies, so that a
// test or benchmark can press there with real mouse events. QScrollBar's own style option is
// protected, so the option is filled here from the bar's public state.

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace testing_support {

// The part's rectangle in the coordinates of `relativeTo`, an ancestor of the bar.
inline QRect scrollBarPart(
    const QScrollBar& bar, QStyle::SubControl part, const QWidget& relativeTo)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = false;
    const QRect local = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    return local.translated(bar.mapTo(&relativeTo, QPoint(0, 0)));
}

} // namespace testing_support
