// SPDX-License-Identifier: MIT
#pragma once

// The boundary between Qt's event loop and the window's procedures. Every notification runs its
// procedure through Dispatcher::run, which catches whatever leaves the procedure and hands it to
// the reporter once, so no exception ever unwinds into Qt and the window goes on working.
// A notification that Qt delivers while a procedure runs (a bar's change, set off by setting its
// value) runs nested in that procedure: its failure is handed back to the operation that set it
// off, which rethrows it, so the outer procedure stops there and is the one reported.
// connectNotification says, as a table, which Qt signal delivers each kind of notification.

#include "platform/qt/nested_failure.h"
#include "ui/description/window_description.h"

#include <QString>

#include <functional>
#include <string_view>

class QObject;
class QWidget;

namespace ui {

// Connects the signal that delivers the notification on the control's widget to `deliver`, for
// as long as `context` lives. Load comes from no signal: the window delivers it itself before
// it is first shown, so nothing is connected and the result is false. Throws std::logic_error
// when the widget is not of the kind that delivers the notification.
bool connectNotification(
    Notification notification, QWidget& control, QObject& context, std::function<void()> deliver);

struct FailureReport {
    QString procedure; // "hrxTEXT_Click"
    QString action; // "copy the HEX code": what the procedure does, in the user's words
    QString object; // "Clipboard"; empty when the failure names no control
    QString interfaceId; // "IClipboard"
    QString operation; // "setText"
    QString reason; // "the clipboard did not keep the text"
    int status = 0;
};

using ReportFailure = std::function<void(const FailureReport&)>;

class Dispatcher {
public:
    explicit Dispatcher(ReportFailure report);

    // Runs the procedure; true when it completed, false when it failed.
    template <typename Body>
    bool run(std::string_view procedure, std::string_view action, Body&& body) noexcept
    {
        if (m_running) {
            try {
                body();
                return true;
            } catch (...) {
                platform::qt::NestedFailure::park(std::current_exception());
                return false;
            }
        }
        bool completed = false;
        m_running = true;
        try {
            body();
            // A nested failure that no operation collected still belongs to this procedure.
            platform::qt::NestedFailure::rethrowParked();
            completed = true;
        } catch (...) {
            platform::qt::NestedFailure::discard();
            reportCurrentException(procedure, action);
        }
        m_running = false;
        return completed;
    }

private:
    void reportCurrentException(std::string_view procedure, std::string_view action) noexcept;

    ReportFailure m_report;
    bool m_running = false;
};

} // namespace ui
