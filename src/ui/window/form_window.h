// SPDX-License-Identifier: MIT
#pragma once

// The main window, put together from its stored description: the controls built from their rows
// (WindowControls), the window module on their operations (form::QuorvellForm), the news of a
// copy (CopyNews), the event map bound to the procedures, which tells the news of each put a
// delivery makes (EventBinding), and the background picture (WindowPicture). Nothing else is
// handled. start() delivers the load notification and only then shows the window, so it never
// shows empty fields. Failures go to the given reporter, or to a message box over the window
// when none is given.

#include "form/quorvell_form.h"
#include "ui/description/window_description.h"
#include "ui/look/window_picture.h"
#include "ui/window/dispatch.h"

#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

namespace ui {

class CopyNews;
class EventBinding;
class WindowControls;

class FormWindow : public QWidget {
    Q_OBJECT

public:
    explicit FormWindow(const WindowDescription& description, ReportFailure report = {});
    ~FormWindow() override;

    // Delivers load (Form_Load), then shows the window.
    void start();
    // Delivers load alone, for a window that is not to be shown yet.
    void load();

    form::QuorvellForm& form() { return *m_form; }
    // The news of a copy; hidden while there is none.
    const CopyNews& news() const { return *m_news; }

    // The control of that name and kind; throws std::logic_error naming it otherwise.
    template <typename Widget> Widget& control(std::string_view name) const
    {
        auto* widget = qobject_cast<Widget*>(&findControl(name));
        if (!widget)
            throw std::logic_error("control " + std::string(name) + " is not a "
                + Widget::staticMetaObject.className());
        return *widget;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& findControl(std::string_view name) const;

    WindowPicture m_picture;
    std::unique_ptr<WindowControls> m_controls;
    std::unique_ptr<form::QuorvellForm> m_form;
    CopyNews* m_news = nullptr; // a child window, owned by this one
    std::unique_ptr<EventBinding> m_events;
};

} // namespace ui
