// SPDX-License-Identifier: MIT
#include "ui/window/dispatch.h"

#include "platform/control_error.h"
#include "platform/qt/qt_conversions.h"
#include "ui/widgets/channel_bar.h"
#include "ui/widgets/click_label.h"

#include <QKeySequence>
#include <QShortcut>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

using Connect = void (*)(
    const EventRow& row, QWidget& control, QWidget& window, std::function<void()> deliver);

// Casts the control to the widget kind a binding needs. A mismatch means the window description
// names the wrong kind of control, so it throws std::logic_error naming the control and the
// expected class instead of connecting nothing.
template <typename Widget> Widget& widgetOf(QWidget& control)
{
    auto* widget = qobject_cast<Widget*>(&control);
    if (!widget)
        throw std::logic_error(control.objectName().toStdString() + " is not a "
            + Widget::staticMetaObject.className());
    return *widget;
}

// Binds a parameterless signal of the widget to `deliver`, with the window as the context object,
// so the connection ends when the window is destroyed. The row is not needed here.
template <typename Widget, void (Widget::*signal)()>
void connectSignal(
    const EventRow&, QWidget& control, QWidget& window, std::function<void()> deliver)
{
    QObject::connect(&widgetOf<Widget>(control), signal, &window, std::move(deliver));
}

// A screen reader is offered a press only on a label whose row says it is pressable.
void connectPress(const EventRow&, QWidget& control, QWidget& window, std::function<void()> deliver)
{
    ClickLabel& label = widgetOf<ClickLabel>(control);
    if (!label.row().pressable)
        throw std::logic_error(control.objectName().toStdString() + " is not pressable");
    QObject::connect(&label, &ClickLabel::pressed, &window, std::move(deliver));
}

// A shortcut of the window, whichever of its controls has the focus. Two rows on one sequence
// would make Qt deliver neither (it reports the sequence as ambiguous instead).
void connectKeys(const EventRow& row, QWidget&, QWidget& window, std::function<void()> deliver)
{
    // PortableText reads the row's keys in Qt's fixed, locale-independent notation.
    const QKeySequence keys(platform::qt::toQString(row.trigger.keys), QKeySequence::PortableText);
    // The sequence is readable only if it is not empty and Qt could name every key in it. One
    // Key_unknown makes the whole sequence unreadable.
    bool readable = !keys.isEmpty();
    for (int key = 0; key < keys.count(); ++key)
        readable = readable && keys[static_cast<uint>(key)].key() != Qt::Key_unknown;
    if (!readable)
        throw std::logic_error("\"" + std::string(row.trigger.keys) + "\" is not a key sequence");
    // Only shortcuts directly owned by the window are compared, since that is where this function
    // creates them. An equal sequence that is already taken means two rows share it.
    for (const QShortcut* other : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        if (other->key() == keys)
            throw std::logic_error(
                "two rows are bound to the keys " + std::string(row.trigger.keys));
    }
    auto* shortcut = new QShortcut(keys, &window);
    // WindowShortcut fires while the window is active, whichever of its children has the focus.
    // Without auto-repeat, holding the keys delivers the trigger once.
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(deliver));
}

struct Binding {
    Notification notification;
    Connect connect; // nullptr: nothing delivers it but the window itself
    bool withInput; // whether real input comes with it
};

// One entry per notification. bindingOf searches the table in order, so the order of entries does
// not matter, but a notification left out throws at bind time.
constexpr Binding bindings[] = {
    { Notification::Load, nullptr, false },
    { Notification::Change, &connectSignal<ChannelBar, &ChannelBar::changed>, true },
    { Notification::Scroll, &connectSignal<ChannelBar, &ChannelBar::scrolled>, true },
    { Notification::Click, &connectSignal<ClickLabel, &ClickLabel::clicked>, true },
    { Notification::Press, &connectPress, false },
    { Notification::Keys, &connectKeys, true },
};

const Binding& bindingOf(Notification notification)
{
    for (const Binding& binding : bindings) {
        if (binding.notification == notification)
            return binding;
    }
    throw std::logic_error(
        "no binding for notification " + std::to_string(static_cast<int>(notification)));
}

// This must be called from inside a catch handler: the bare throw rethrows the exception in
// flight. ControlError is tried first and fills every field, any other std::exception fills only
// the reason, and anything else gets a fixed reason.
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

bool connectTrigger(
    const EventRow& row, QWidget& control, QWidget& window, std::function<void()> deliver)
{
    const Binding& binding = bindingOf(row.trigger.notification);
    // Keys must be named exactly when the trigger is Keys. Comparing the two booleans catches both
    // a Keys row without keys and keys given for another trigger.
    if (row.trigger.keys.empty() == (row.trigger.notification == Notification::Keys))
        throw std::logic_error("a row of " + control.objectName().toStdString()
            + (row.trigger.keys.empty() ? " names no keys" : " names keys for another trigger"));
    // Load has no connector. Returning false lets the caller keep that row and deliver it itself.
    if (!binding.connect)
        return false;
    binding.connect(row, control, window, std::move(deliver));
    return true;
}

bool comesWithInput(Notification notification)
{
    return bindingOf(notification).withInput;
}

Dispatcher::Dispatcher(ReportFailure report)
    : m_report(std::move(report))
{
}

// run calls this from its catch handler, so it must not throw: an exception leaving here would
// unwind into Qt's event loop.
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
