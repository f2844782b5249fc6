// SPDX-License-Identifier: MIT
#pragma once

// The event map bound to the window: each row's notification is connected to its procedure in
// QuorvellForm (see connectNotification) and runs through the dispatcher, which reports a
// failure once. While a control's notification runs, a copy it makes is news below that
// control (CopyNews::Place). Load comes from no signal; load() delivers it.

#include "ui/description/window_description.h"
#include "ui/window/dispatch.h"

class QWidget;

namespace form {
class QuorvellForm;
}

namespace ui {

class CopyNews;
class WindowControls;

class EventBinding {
public:
    // Binds every row of the description's event map for as long as the window lives.
    EventBinding(const WindowDescription& description, const WindowControls& controls,
        QWidget& window, form::QuorvellForm& form, CopyNews& news, ReportFailure report);

    // Delivers load, the one notification no signal delivers.
    void load();

private:
    // Runs the row's procedure for a notification of the control.
    void deliver(const EventRow& row, const QWidget& control);
    // Runs the row's procedure; a failure is reported, never thrown.
    void dispatch(const EventRow& row);

    form::QuorvellForm& m_form;
    CopyNews& m_news;
    Dispatcher m_dispatch;
    const EventRow* m_load = nullptr;
};

} // namespace ui
