// SPDX-License-Identifier: MIT
#include "ui/value_field.h"

#include <QMouseEvent>

namespace ui {

ValueField::ValueField(QWidget* parent)
    : QLineEdit(parent)
{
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
