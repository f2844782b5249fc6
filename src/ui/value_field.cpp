// SPDX-License-Identifier: MIT
#include "ui/value_field.h"

#include <QMouseEvent>

namespace ui {

ValueField::ValueField(QWidget* parent)
    : QLineEdit(parent)
{
    // The program never reads what is typed, so typing is refused; selecting and copying stay.
    setReadOnly(true);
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
}

} // namespace ui
