// SPDX-License-Identifier: MIT
#pragma once

// The event map bound to the window: each row's trigger is connected to its procedure in
// QuorvellForm (see connectTrigger) and runs through the dispatcher, which reports a failure
// once. For the length of one delivery, and only then, the binding listens to the clipboard's
// report of a put and tells the news what was put, below the row's control, and how: copied, or
// only offered where the trigger came without real input and the window system cannot check such
// a put. Load comes from nothing; load() delivers it.

#include "ui/description/window_description.h"
#include "ui/window/dispatch.h"

#include <QMetaObject>

class QWidget;

namespace form {
class QuorvellForm;
}

namespace platform::qt {
class QtClipboard;
}

namespace ui {

class CopyNews;
class WindowControls;

class EventBinding {
public:
    // Binds every row of the description's event map for as long as the window lives; throws
    // std::logic_error naming a row whose trigger cannot be bound to its control.
    EventBinding(const WindowDescription& description, const WindowControls& controls,
        QWidget& window, form::QuorvellForm& form, platform::qt::QtClipboard& clipboard,
        CopyNews& news, ReportFailure report);

    // Delivers load, the one notification nothing else delivers.
    void load();

private:
    // Runs the row's procedure; a failure is reported, never thrown. While it runs, the news is
    // told of each put it makes, below the control when there is one.
    void dispatch(const EventRow& row, const QWidget* control);
    // Tells the news of each put below the control, as the trigger made it, until disconnected.
    QMetaObject::Connection tellPutsBelow(const QWidget& control, Notification trigger);

    form::QuorvellForm& m_form;
    platform::qt::QtClipboard& m_clipboard;
    CopyNews& m_news;
    Dispatcher m_dispatch;
    const EventRow* m_load = nullptr;
};

} // namespace ui
