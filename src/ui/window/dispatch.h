// SPDX-License-Identifier: MIT
#pragma once

// The boundary between Qt's event loop and the window's procedures. Every notification runs its
// procedure through Dispatcher::run, which catches whatever leaves the procedure and hands it to
// the reporter once, so no exception ever unwinds into Qt and the window goes on working.
// A notification that Qt delivers while a procedure runs (a bar's change, set off by setting its
// value) runs nested in that procedure: its failure is handed back to the operation that set it
// off, which rethrows it, so the outer procedure stops there and is the one reported.
// connectTrigger says, as a table, what delivers each kind of trigger: a widget's signal, a
// shortcut on the window, or nothing (load, which the window delivers itself).

#include "platform/qt/nested_failure.h"
#include "ui/description/window_description.h"

#include <QString>

#include <functional>
#include <string_view>

class QObject;
class QWidget;

namespace ui {

// Connects what delivers the row's trigger to `deliver`, for as long as the window lives: the
// signal of the control's widget for a notification or a press, a shortcut on the window (for
// as long as the window is active) for a key sequence. Load comes from nothing: the window
// delivers it itself before it is first shown, so nothing is connected and the result is false.
// Throws std::logic_error when the trigger cannot be bound: the widget is not of the kind that
// delivers it, a press of a label that is not pressable, a key sequence that does not read as
// one or that another row of the window already took.
bool connectTrigger(
    const EventRow& row, QWidget& control, QWidget& window, std::function<void()> deliver);

// Whether real input comes with the trigger (a click, a key, a bar moved), as against a screen
// reader's press or the window's own load: a put made without input cannot be checked on every
// window system (platform::qt::checksCopiesWithoutInput).
bool comesWithInput(Notification notification);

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
