// SPDX-License-Identifier: MIT
#include "platform/qt/qt_clipboard.h"

#include "platform/control_error.h"
#include "platform/qt/failure_seam.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/window_system.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>

#include <utility>

namespace platform::qt {

namespace {

// Wayland has owners too, but a put there is offered later and cannot be checked (see the
// header), so only X11's are.
bool platformHasClipboardOwners()
{
    return windowSystem() == WindowSystem::X11;
}

bool offersOncePerInput()
{
    return windowSystem() == WindowSystem::Wayland;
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
    QClipboard& clipboard = system("clear");
    if (offersOncePerInput()) {
        offerAfterInput(Offer::Clear, QString());
        return;
    }
    clipboard.clear(QClipboard::Clipboard);
}

void QtClipboard::setText(std::string_view text)
{
    QClipboard& clipboard = system("setText");
    const QString expected = toQString(text);
    if (offersOncePerInput()) {
        offerAfterInput(Offer::Text, expected);
        emit copied(expected);
        return;
    }
    clipboard.setText(expected, QClipboard::Clipboard);
    const QString taken = clipboard.text(QClipboard::Clipboard);
    if (taken != expected || (platformHasClipboardOwners() && !clipboard.ownsClipboard()))
        throw ControlError(name, interfaceId, "setText", Status::ClipboardLost);
    emit copied(taken);
}

void QtClipboard::offerAfterInput(Offer offer, const QString& text)
{
    const bool queued = m_offer != Offer::None;
    m_offer = offer;
    m_offerText = text;
    // A queued call runs once the window system's events read so far have all been delivered,
    // so every click that came with this one has had its say by then.
    if (!queued)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { offerNow(); }, Qt::QueuedConnection);
}

void QtClipboard::offerNow()
{
    const Offer offer = std::exchange(m_offer, Offer::None);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (offer == Offer::Text)
        clipboard->setText(m_offerText, QClipboard::Clipboard);
    else if (offer == Offer::Clear)
        clipboard->clear(QClipboard::Clipboard);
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
    return windowSystem() != WindowSystem::Wayland;
}

QtClipboardSource& clipboardSource()
{
    static QtClipboardSource source;
    return source;
}

} // namespace platform::qt
