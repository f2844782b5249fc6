// SPDX-License-Identifier: MIT
#include "ui/value_field_accessible.h"

#include "ui/value_field.h"

namespace ui {

// The field is always reported in the editable-text role, even when read-only; state() tells the
// two apart.
ValueFieldAccessible::ValueFieldAccessible(ValueField* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QAccessibleInterface* ValueFieldAccessible::create(const QString& className, QObject* object)
{
    // Only an object whose most-derived class name is exactly ValueField's gets this interface, so
    // a subclass falls through to other factories.
    if (className != QLatin1String(ValueField::staticMetaObject.className()))
        return nullptr;
    auto* field = qobject_cast<ValueField*>(object);
    return field ? new ValueFieldAccessible(field) : nullptr;
}

// The static cast holds because create() builds this interface only for an object that
// qobject_cast confirmed is a ValueField.
ValueField& ValueFieldAccessible::field() const
{
    return *static_cast<ValueField*>(widget());
}

void* ValueFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without this, the text methods below could not be reached through the text interface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ValueFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // readOnly and editable are always opposite, both following the field.
    state.readOnly = field().isReadOnly();
    state.editable = !field().isReadOnly();
    state.selectableText = true;
    return state;
}

QString ValueFieldAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return field().text();
    return QAccessibleWidget::text(kind);
}

// A single selection at index 0 is supported; any other index, or no selection, reports 0 to 0.
// Selecting "96" in "20,96,142" gives start 3 and end 5.
void ValueFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field().hasSelectedText())
        return;
    *startOffset = field().selectionStart();
    *endOffset = *startOffset + field().selectionLength();
}

int ValueFieldAccessible::selectionCount() const
{
    return field().hasSelectedText() ? 1 : 0;
}

void ValueFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding a selection replaces the one the field can hold.
    setSelection(0, startOffset, endOffset);
}

void ValueFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field().deselect();
}

void ValueFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The end offset is exclusive, so the length is end minus start.
    if (selectionIndex == 0)
        field().setSelection(startOffset, endOffset - startOffset);
}

int ValueFieldAccessible::cursorPosition() const
{
    return field().cursorPosition();
}

void ValueFieldAccessible::setCursorPosition(int position)
{
    field().setCursorPosition(position);
}

QString ValueFieldAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives nothing; mid() cuts offsets that run past the text.
    if (startOffset > endOffset)
        return {};
    return field().text().mid(startOffset, endOffset - startOffset);
}

int ValueFieldAccessible::characterCount() const
{
    return static_cast<int>(field().text().size());
}

QRect ValueFieldAccessible::characterRect(int offset) const
{
    const QRect inField = field().characterRect(offset);
    // A null rectangle from the field is passed on as an empty one rather than moved to the
    // screen.
    if (inField.isNull())
        return {};
    return QRect(field().mapToGlobal(inField.topLeft()), inField.size());
}

int ValueFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inField = field().mapFromGlobal(point);
    // A point outside the field's rectangle gives -1, meaning no character.
    if (!field().rect().contains(inField))
        return -1;
    return field().cursorPositionAt(inField);
}

void ValueFieldAccessible::scrollToSubstring(int, int)
{
    // The field is as wide as its value: every character is always in view.
}

QString ValueFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font, one colour: the whole value is one run, with no attribute of its own.
    const int count = characterCount();
    // The offset just past the last character is accepted, as the end of the text; anything
    // outside 0 to count reports -1 for both ends.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

} // namespace ui
