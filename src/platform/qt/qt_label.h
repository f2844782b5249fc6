// SPDX-License-Identifier: MIT
#pragma once

// A caption and background colour kept by a QLabel. Painting a background makes the label
// opaque; a label never painted stays transparent over the window's picture. The widget is
// not owned; once it is destroyed every operation fails with Status::ControlGone.

#include "platform/i_label.h"
#include "platform/qt/guarded_widget.h"

#include <QLabel>

#include <string>

namespace platform::qt {

class QtLabel final : public ILabel {
public:
    QtLabel(std::string name, QLabel* label);

    void setBackColor(color::PackedColor color) override;
    void setCaption(std::string_view caption) override;

private:
    GuardedWidget<QLabel> m_label;
};

} // namespace platform::qt
