// SPDX-License-Identifier: MIT
#include "platform/qt/qt_clipboard.h"

#include "platform/control_error.h"
#include "platform/qt/failure_seam.h"
#include "platform/qt/qt_conversions.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform::qt {

namespace {

bool platformHasClipboardOwners()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform.startsWith(u"wayland");
}

} // namespace

QClipboard& QtClipboard::system(std::string_view operation)
{
    // Every clipboard operation starts here, so the test build's seam sees each one first.
    passFailureSeam(name, interfaceId, operation);
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
    if (!clipboard)
        throw ControlError(name, interfaceId, operation, Status::NoClipboard);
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
    const QString taken = clipboard.text(QClipboard::Clipboard);
    if (taken != expected || (platformHasClipboardOwners() && !clipboard.ownsClipboard()))
        throw ControlError(name, interfaceId, "setText", Status::ClipboardLost);
    const bool checked = !PutsWithoutInput::active() || checksCopiesWithoutInput();
    emit copied(taken, checked ? How::Copied : How::Offered);
}

PutsWithoutInput::PutsWithoutInput()
{
    ++depth;
}

PutsWithoutInput::~PutsWithoutInput()
{
    --depth;
}

IClipboard& QtClipboardSource::clipboard()
{
    passFailureSeam(name, interfaceId, "clipboard");
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw ControlError(name, interfaceId, "clipboard", Status::NoClipboard);
    return m_clipboard;
}

bool checksCopiesWithoutInput()
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

QtClipboardSource& clipboardSource()
{
    static QtClipboardSource source;
    return source;
}

} // namespace platform::qt
