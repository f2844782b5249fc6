// SPDX-License-Identifier: MIT
#include "platform/qt/qt_clipboard.h"

#include "platform/control_error.h"
#include "platform/qt/fault_plan.h"
#include "platform/qt/qt_string.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::qt {

namespace {

bool hasClipboardOwnership()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

} // namespace

QClipboard& QtClipboard::system(std::string_view operation)
{
    // Every operation starts here, so the test seam sees each one first.
    FaultPlan::check(name, interfaceName, operation);
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
    if (!clipboard)
        throw ControlError(name, interfaceName, operation, Status::NoClipboard);
    return *clipboard;
}

void QtClipboard::clear()
{
    system("clear").clear(QClipboard::Clipboard);
}

void QtClipboard::setText(std::string_view text)
{
    QClipboard& clipboard = system("setText");
    const QString expected = toQString(text);
    clipboard.setText(expected, QClipboard::Clipboard);
    if (clipboard.text(QClipboard::Clipboard) != expected
        || (hasClipboardOwnership() && !clipboard.ownsClipboard()))
        throw ControlError(name, interfaceName, "setText", Status::ClipboardLost);
}

IClipboard& QtClipboardSource::clipboard()
{
    FaultPlan::check(name, interfaceName, "clipboard");
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw ControlError(name, interfaceName, "clipboard", Status::NoClipboard);
    return m_clipboard;
}

QtClipboardSource& clipboardSource()
{
    static QtClipboardSource source;
    return source;
}

} // namespace platform::qt
