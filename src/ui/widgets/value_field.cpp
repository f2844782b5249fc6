// SPDX-License-Identifier: MIT
#include "ui/widgets/value_field.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

ValueField::ValueField(QWidget* parent)
    : QLineEdit(parent)
{
}

QRect ValueField::characterRect(int offset) const
{
    const QString value = text();
    if (offset < 0 || offset >= value.size())
        return {};
    // Laid out as QLineEdit draws a value that fits: its contents rectangle less the text
    // margins and QLineEdit's fixed two-pixel margin on each side, the line centred vertically,
    // the text at the left, right or centre as aligned.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    constexpr int margin = 2;
    const QFontMetrics metrics(font());
    const int lineTop = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const int width = metrics.horizontalAdvance(value);
    const Qt::Alignment horizontal
        = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    int left = contents.x() + margin;
    if (horizontal & Qt::AlignRight)
        left = contents.right() - margin - width;
    else if (horizontal & Qt::AlignHCenter)
        left = contents.x() + (contents.width() - width) / 2;
    const int start = left + metrics.horizontalAdvance(value.left(offset));
    const int end = left + metrics.horizontalAdvance(value.left(offset + 1));
    return QRect(start, lineTop, end - start, metrics.height());
}

void ValueField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // A value is one word to its reader: the commas and the '#' belong to it.
    selectAll();
    event->accept();
    m_afterDoubleClick = true;
    m_doubleClickTime = event->timestamp();
    m_doubleClickAt = event->position().toPoint();
}

void ValueField::mousePressEvent(QMouseEvent* event)
{
    // QLineEdit selects everything on the third press only after its own double click, which
    // this field replaces; without this the press would clear the selection. Time stamps, not
    // a clock, say how soon it came: they are the input's own times.
    const bool thirdPress = event->button() == Qt::LeftButton && m_afterDoubleClick
        && event->timestamp() - m_doubleClickTime
            < static_cast<quint64>(QApplication::doubleClickInterval())
        && (event->position().toPoint() - m_doubleClickAt).manhattanLength()
            < QApplication::startDragDistance();
    m_afterDoubleClick = false;
    if (thirdPress) {
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

} // namespace ui
