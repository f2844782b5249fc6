// SPDX-License-Identifier: MIT
#include "ui/dispatch.h"

#include "platform/control_error.h"
#include "platform/qt/qt_conversions.h"

#include <cstdio>
#include <exception>

namespace ui {

namespace {

// Sorts the exception currently being handled by rethrowing it, so it must be called only from
// inside a catch block, where a bare throw has something to rethrow.
FailureReport describeCurrentException(std::string_view procedure, std::string_view action)
{
    FailureReport report;
    report.procedure = platform::qt::toQString(procedure);
    report.action = platform::qt::toQString(action);
    try {
        throw;
    } catch (const platform::ControlError& error) {
        // A ControlError fills every field: the control, interface and operation that failed, a
        // readable reason and the numeric status.
        report.object = platform::qt::toQString(error.object());
        report.interfaceId = platform::qt::toQString(error.interfaceId());
        report.operation = platform::qt::toQString(error.operation());
        report.reason = platform::qt::toQString(platform::describe(error.status()));
        report.status = static_cast<int>(error.status());
    } catch (const std::exception& error) {
        // Any other standard exception yields only a reason, so object, interfaceId and operation
        // stay empty.
        report.reason = QString::fromLocal8Bit(error.what());
    } catch (...) {
        report.reason = QStringLiteral("an unknown error");
    }
    return report;
}

} // namespace

Dispatcher::Dispatcher(ReportFailure report)
    : m_report(std::move(report))
{
}

void Dispatcher::reportCurrentException(
    std::string_view procedure, std::string_view action) noexcept
{
    try {
        // Building the report or running the reporter may throw; the function is noexcept, so an
        // escaping exception would terminate the program.
        m_report(describeCurrentException(procedure, action));
    } catch (...) {
        // The reporter itself failed (out of memory, say); a fixed line is all that is left.
        std::fputs("tintwell: an error occurred and could not be reported\n", stderr);
    }
}

} // namespace ui
