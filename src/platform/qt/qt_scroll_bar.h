// SPDX-License-Identifier: MIT
#pragma once

// A channel's value kept by a QScrollBar. Setting a different value emits the bar's
// valueChanged before the call returns; when the procedure that notification runs fails, the
// failure comes back out of setValue (see NestedFailure). The widget is not owned; once it is
// destroyed every operation fails with Status::ControlGone instead of touching freed memory.

#include "platform/i_scroll_bar.h"
#include "platform/qt/guarded_widget.h"

#include <QScrollBar>

#include <string>

namespace platform::qt {

class QtScrollBar final : public IScrollBar {
public:
    QtScrollBar(std::string name, QScrollBar* bar);

    color::Channel value() const override;
    void setValue(color::Channel value) override;

private:
    GuardedWidget<QScrollBar> m_bar;
};

} // namespace platform::qt
