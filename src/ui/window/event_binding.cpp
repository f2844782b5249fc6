// SPDX-License-Identifier: MIT
#include "ui/window/event_binding.h"

#include "form/quorvell_form.h"
#include "ui/widgets/copy_news.h"
#include "ui/window/window_controls.h"

#include <QWidget>

#include <utility>

namespace ui {

EventBinding::EventBinding(const WindowDescription& description, const WindowControls& controls,
    QWidget& window, form::QuorvellForm& form, CopyNews& news, ReportFailure report)
    : m_form(form)
    , m_news(news)
    , m_dispatch(std::move(report))
{
    for (const EventRow& row : description.events) {
        QWidget& control = row.control ? controls.find(row.control->name) : window;
        const bool connected = connectNotification(
            row.notification, control, window, [this, &row, &control] { deliver(row, control); });
        // The one notification no signal delivers is load, which load() delivers.
        if (!connected)
            m_load = &row;
    }
}

void EventBinding::load()
{
    if (m_load)
        dispatch(*m_load);
}

void EventBinding::deliver(const EventRow& row, const QWidget& control)
{
    const CopyNews::Place place(m_news, control);
    dispatch(row);
}

void EventBinding::dispatch(const EventRow& row)
{
    m_dispatch.run(row.procedure->name, row.userAction, [&] { (m_form.*row.procedure->run)(); });
}

} // namespace ui
