// SPDX-License-Identifier: MIT
#pragma once

// A field that shows one colour value (the decimal triple or the hex code) for reading and
// copying. A double click selects the whole value rather than the word under the pointer, and so
// does a triple click, as in any line edit, so Ctrl+C copies exactly what the copy label beside
// it would.

#include <QLineEdit>
#include <QPoint>
#include <QRect>

namespace ui {

class ValueField : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueField(QWidget* parent = nullptr);

    // Where the character at that offset is drawn, in the field's coordinates; empty outside
    // the value. For assistive technology, which reviews the field character by character.
    QRect characterRect(int offset) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Where and when (the event's time stamp) the last double click was, so the press that
    // follows it closely is the third of a triple click.
    bool m_afterDoubleClick = false;
    quint64 m_doubleClickTime = 0;
    QPoint m_doubleClickAt;
};

} // namespace ui
