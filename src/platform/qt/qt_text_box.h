// SPDX-License-Identifier: MIT
#pragma once

// A text kept by a QLineEdit, exchanged as UTF-8. The widget is not owned; once it is destroyed
// every operation fails with Status::ControlGone.

#include "platform/i_text_box.h"
#include "platform/qt/guarded_widget.h"

#include <QLineEdit>

#include <string>

namespace platform::qt {

class QtTextBox final : public ITextBox {
public:
    QtTextBox(std::string name, QLineEdit* edit);

    std::string text() const override;
    void setText(std::string_view text) override;

private:
    GuardedWidget<QLineEdit> m_edit;
};

} // namespace platform::qt
