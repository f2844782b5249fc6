// SPDX-License-Identifier: MIT
#include "ui/window/event_binding.h"

#include "form/quorvell_form.h"
#include "platform/qt/qt_clipboard.h"
#include "ui/widgets/copy_news.h"
#include "ui/window/window_controls.h"

#include <QWidget>

#include <utility>

namespace ui {

EventBinding::EventBinding(const WindowDescription& description, const WindowControls& controls,
    QWidget& window, form::QuorvellForm& form, platform::qt::QtClipboard& clipboard, CopyNews& news,
    ReportFailure report)
    : m_form(form)
    , m_clipboard(clipboard)
    , m_news(news)
    , m_dispatch(std::move(report))
{
    for (const EventRow& row : description.events) {
        QWidget& control = row.control ? controls.find(row.control->name) : window;
        const bool connected = connectTrigger(
            row, control, window, [this, &row, &control] { dispatch(row, &control); });
        // The one trigger nothing delivers is load, which load() delivers.
        if (!connected)
            m_load = &row;
    }
}

void EventBinding::load()
{
    // Form_Load copies nothing, and the window is not shown yet: no news to tell.
    if (m_load)
        dispatch(*m_load, nullptr);
}

void EventBinding::dispatch(const EventRow& row, const QWidget* control)
{
    // Listening starts inside the dispatcher, so even its failure is reported, never thrown.
    QMetaObject::Connection listening;
    m_dispatch.run(row.procedure->name, row.userAction, [&] {
        if (control)
            listening = tellPutsBelow(*control, row.trigger.notification);
        (m_form.*row.procedure->run)();
    });
    QObject::disconnect(listening);
}

QMetaObject::Connection EventBinding::tellPutsBelow(const QWidget& control, Notification trigger)
{
    // Without real input a put is only offered where such a put cannot be checked (Wayland).
    const bool checked = comesWithInput(trigger) || platform::qt::checksCopiesWithoutInput();
    const CopyNews::How how = checked ? CopyNews::How::Copied : CopyNews::How::Offered;
    return QObject::connect(&m_clipboard, &platform::qt::QtClipboard::copied, &m_news,
        [this, how, &control](const QString& text) { m_news.tell(text, how, control); });
}

} // namespace ui
