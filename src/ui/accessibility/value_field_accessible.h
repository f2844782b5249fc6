// SPDX-License-Identifier: MIT
#pragma once

// A ValueField as assistive technology reads it: read-only text whose value is one run of
// text with the same attributes from its first character to its last. Qt's own interface for a
// line edit answers every question about text attributes with an empty run, and a screen reader
// that reads a line run by run then drops the value's last character ("20,96,14 selected").
// The characters, words and sentences around an offset are found here too: Qt's own search
// for them never ends when the value starts with a character that begins no word (the hex
// code, with the caret before its '#'), or when the word after the last one is asked for, and the
// window would stop answering while a screen reader waits. Everything else answers as Qt's line
// edit does: the text, the selection, the caret, where each character is drawn and which
// character lies under a point.

#include <QAccessibleWidget>

namespace ui {

class ValueField;

class ValueFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueFieldAccessible(ValueField* field);

    // The factory for QAccessible::installFactory: this interface for a ValueField, nothing
    // for any other object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
        int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int* startOffset, int* endOffset) const override;

private:
    ValueField& field() const;
    // The item of that kind before the one at the offset (-1), at it (0) or after it (1).
    QString textItem(int offset, QAccessible::TextBoundaryType boundaryType, int step,
        int* startOffset, int* endOffset) const;
};

} // namespace ui
