// SPDX-License-Identifier: MIT
#include "ui/window/dispatch.h"

#include "platform/control_error.h"
#include "platform/qt/qt_conversions.h"
#include "ui/widgets/channel_bar.h"
#include "ui/widgets/click_label.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

using Connect = void (*)(QWidget& control, QObject& context, std::function<void()> deliver);

template <typename Widget, void (Widget::*signal)()>
void connectSignal(QWidget& control, QObject& context, std::function<void()> deliver)
{
    auto* widget = qobject_cast<Widget*>(&control);
    if (!widget)
        throw std::logic_error(control.objectName().toStdString() + " is not a "
            + Widget::staticMetaObject.className());
    QObject::connect(widget, signal, &context, std::move(deliver));
}

struct Binding {
    Notification notification;
    Connect connect; // nullptr: no signal delivers it
};

constexpr Binding bindings[] = {
    { Notification::Load, nullptr },
    { Notification::Change, &connectSignal<ChannelBar, &ChannelBar::changed> },
    { Notification::Scroll, &connectSignal<ChannelBar, &ChannelBar::scrolled> },
    { Notification::Click, &connectSignal<ClickLabel, &ClickLabel::clicked> },
};

FailureReport describeCurrentException(std::string_view procedure, std::string_view action)
{
    FailureReport report;
    report.procedure = platform::qt::toQString(procedure);
    report.action = platform::qt::toQString(action);
    try {
        throw;
    } catch (const platform::ControlError& error) {
        report.object = platform::qt::toQString(error.object());
        report.interfaceId = platform::qt::toQString(error.interfaceId());
        report.operation = platform::qt::toQString(error.operation());
        report.reason = platform::qt::toQString(platform::describe(error.status()));
        report.status = static_cast<int>(error.status());
    } catch (const std::exception& error) {
        report.reason = QString::fromLocal8Bit(error.what());
    } catch (...) {
        report.reason = QStringLiteral("an unknown error");
    }
    return report;
}

} // namespace

bool connectNotification(
    Notification notification, QWidget& control, QObject& context, std::function<void()> deliver)
{
    for (const Binding& binding : bindings) {
        if (binding.notification != notification)
            continue;
        if (!binding.connect)
            return false;
        binding.connect(control, context, std::move(deliver));
        return true;
    }
    throw std::logic_error("no binding for notification "
        + std::to_string(static_cast<int>(notification)) + " of "
        + control.objectName().toStdString());
}

Dispatcher::Dispatcher(ReportFailure report)
    : m_report(std::move(report))
{
}

void Dispatcher::reportCurrentException(
    std::string_view procedure, std::string_view action) noexcept
{
    try {
        m_report(describeCurrentException(procedure, action));
    } catch (...) {
        // The reporter itself failed (out of memory, say); a fixed line is all that is left.
        std::fputs("tintwell: an error occurred and could not be reported\n", stderr);
    }
}

} // namespace ui
