// SPDX-License-Identifier: MIT
#include "ui/accessibility/value_field_accessible.h"

#include "ui/widgets/value_field.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace ui {

namespace {

// Where the items of that kind begin and end in the text, in order: the text's two ends and
// every place where a character, a word or a sentence starts or ends. A character that belongs
// to no word (the '#' of a hex code, a comma between words) is an item of its own between two
// of these places. A line, a paragraph or no boundary at all is the whole value.
std::vector<int> itemBoundaries(const QString& text, QAccessible::TextBoundaryType boundaryType)
{
    const int length = static_cast<int>(text.size());
    QTextBoundaryFinder::BoundaryType finderType = QTextBoundaryFinder::Grapheme;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        finderType = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    default:
        return { 0, length };
    }
    std::vector<int> boundaries { 0 };
    QTextBoundaryFinder finder(finderType, text);
    // Each step moves forward by at least one character, so the walk ends at the text's end.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
         at = finder.toNextBoundary()) {
        const auto reasons = finder.boundaryReasons();
        if (finderType == QTextBoundaryFinder::Grapheme
            || reasons.testAnyFlags(
                QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
            boundaries.push_back(static_cast<int>(at));
    }
    if (length > 0)
        boundaries.push_back(length);
    return boundaries;
}

} // namespace

ValueFieldAccessible::ValueFieldAccessible(ValueField* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QAccessibleInterface* ValueFieldAccessible::create(const QString& className, QObject* object)
{
    if (className != QLatin1String(ValueField::staticMetaObject.className()))
        return nullptr;
    auto* field = qobject_cast<ValueField*>(object);
    return field ? new ValueFieldAccessible(field) : nullptr;
}

ValueField& ValueFieldAccessible::field() const
{
    return *static_cast<ValueField*>(widget());
}

void* ValueFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ValueFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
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
    setSelection(0, startOffset, endOffset);
}

void ValueFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field().deselect();
}

void ValueFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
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
    if (inField.isNull())
        return {};
    return QRect(field().mapToGlobal(inField.topLeft()), inField.size());
}

int ValueFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inField = field().mapFromGlobal(point);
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
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

QString ValueFieldAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return textItem(offset, boundaryType, -1, startOffset, endOffset);
}

QString ValueFieldAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return textItem(offset, boundaryType, 0, startOffset, endOffset);
}

QString ValueFieldAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    return textItem(offset, boundaryType, 1, startOffset, endOffset);
}

QString ValueFieldAccessible::textItem(int offset, QAccessible::TextBoundaryType boundaryType,
    int step, int* startOffset, int* endOffset) const
{
    const QString value = field().text();
    const int length = static_cast<int>(value.size());
    // By the interface's convention -2 is the caret and -1 the end of the text.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = length;
    if (value.isEmpty() || offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }

    // The item at the offset is the one that begins at the last boundary at or before it; at the
    // end of the text there is none, and the one before is the last item.
    const std::vector<int> boundaries = itemBoundaries(value, boundaryType);
    const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    const std::ptrdiff_t index = (after - boundaries.begin()) - 1 + step;
    if (index < 0 || index + 1 >= std::ssize(boundaries)) {
        // No item there: an empty text where it would have been.
        *startOffset = *endOffset = index < 0 ? 0 : length;
        return {};
    }
    *startOffset = boundaries[static_cast<std::size_t>(index)];
    *endOffset = boundaries[static_cast<std::size_t>(index) + 1];
    return value.mid(*startOffset, *endOffset - *startOffset);
}

} // namespace ui
