// SPDX-License-Identifier: MIT
#pragma once

// A field that shows one colour value ("20,96,142", "#14608E") for reading and copying. A double
// click selects the whole value rather than the word under the pointer, so Ctrl+C copies exactly
// what the copy label beside it would.

#include <QLineEdit>

namespace ui {

class ValueField : public QLineEdit {
    Q_OBJECT

public:
    explicit ValueField(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace ui
