// SPDX-License-Identifier: MIT
#include "ui/dispatch.h"

#include "platform/control_error.h"

#include <cstdio>
#include <exception>

namespace ui {

namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

FailureReport describeCurrentException(std::string_view procedure)
{
    FailureReport report;
    report.procedure = fromStd(procedure);
    try {
        throw;
    } catch (const platform::ControlError& error) {
        report.object = fromStd(error.object());
        report.interfaceId = fromStd(error.interfaceId());
        report.operation = fromStd(error.operation());
        report.reason = fromStd(platform::describe(error.status()));
        report.status = static_cast<int>(error.status());
    } catch (const std::exception& error) {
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

void Dispatcher::reportCurrentException(std::string_view procedure) noexcept
{
    try {
        m_report(describeCurrentException(procedure));
    } catch (...) {
        // The reporter itself failed (out of memory, say); a fixed line is all that is left.
        std::fputs("tintwell: an error occurred and could not be reported\n", stderr);
    }
}

} // namespace ui
