// SPDX-License-Identifier: MIT
#pragma once

// The boundary between Qt's event loop and the window's procedures. Every notification runs its
// procedure through Dispatcher::run, which catches whatever leaves the procedure and hands it to
// the reporter once, so no exception ever unwinds into Qt and the window goes on working.

#include <QString>

#include <functional>
#include <string_view>

namespace ui {

struct FailureReport {
    QString procedure; // "hrxTEXT_Click"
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

    template <typename Body> void run(std::string_view procedure, Body&& body) noexcept
    {
        try {
            body();
        } catch (...) {
            reportCurrentException(procedure);
        }
    }

private:
    void reportCurrentException(std::string_view procedure) noexcept;

    ReportFailure m_report;
};

} // namespace ui
