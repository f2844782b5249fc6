// SPDX-License-Identifier: MIT
#pragma once

// A text kept by a QLineEdit, exchanged as UTF-8. The widget is not owned; once it is destroyed
// every operation fails with Status::ControlGone.

#include "platform/i_text_box.h"

#include <QLineEdit>
#include <QPointer>

#include <string>

namespace platform::qt {

class QtTextBox final : public ITextBox {
public:
    QtTextBox(std::string name, QLineEdit* edit);

    std::string text() const override;
    void setText(std::string_view text) override;

private:
    QLineEdit& widget(std::string_view operation) const;

    std::string m_name;
    QPointer<QLineEdit> m_edit;
};

} // namespace platform::qt
