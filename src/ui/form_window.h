// SPDX-License-Identifier: MIT
#pragma once

// The main window: built from its stored description, it paints the background picture, owns
// the controls and their Qt operations, and binds each notification of the event map to its
// procedure in QuorvellForm through the dispatcher. Nothing else is handled. A procedure that
// put a text on the clipboard is confirmed beside its control with the text the clipboard took.
// start() delivers the load notification and only then shows the window, so it never shows empty
// fields. Failures go to the given reporter, or to a message box over the window when none is
// given.

#include "form/quorvell_form.h"
#include "ui/dispatch.h"
#include "ui/window_description.h"

#include <QPixmap>
#include <QWidget>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace ui {

class CopyConfirmation;

class FormWindow : public QWidget, private BuiltControls {
    Q_OBJECT

public:
    explicit FormWindow(const WindowDescription& description, ReportFailure report = {});
    ~FormWindow() override;

    // Delivers load (Form_Load), then shows the window.
    void start();
    // Delivers load alone, for a window that is not to be shown yet.
    void load();

    form::QuorvellForm& form() { return *m_form; }
    // The bubble that confirms a copy; hidden while no copy is being confirmed.
    const CopyConfirmation& copyConfirmation() const { return *m_confirmation; }

    // The control of that name and kind; throws std::logic_error naming it otherwise.
    template <typename Widget> Widget& control(std::string_view name) const
    {
        auto* widget = qobject_cast<Widget*>(findControl(name));
        if (!widget)
            throw std::logic_error("control " + std::string(name) + " is not a "
                + Widget::staticMetaObject.className());
        return *widget;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct QtAdapters;

    QWidget* findControl(std::string_view name) const;
    void buildControls(const WindowDescription& description);
    // Connects each notification of the event map to its procedure (see connectNotification).
    void bindEventMap(const WindowDescription& description);
    // Runs the row's procedure for a notification of the control, and confirms a copy it made.
    void deliver(const EventRow& row, const QWidget& control);
    // Runs the row's procedure; true when it completed.
    bool dispatch(const EventRow& row);

    platform::IScrollBar& scrollBar(const ControlDescription& row) override;
    platform::ILabel& label(const ControlDescription& row) override;
    platform::ITextBox& textBox(const ControlDescription& row) override;

    // The background picture is decoded on first paint, at the density the window is shown at.
    const QPixmap& picture();

    QString m_picturePath;
    QPixmap m_picture;
    int m_pictureScale = 0; // 1 or 2 once decoded
    std::map<std::string, QWidget*, std::less<>> m_controls;
    Dispatcher m_dispatch;
    std::unique_ptr<QtAdapters> m_adapters;
    std::unique_ptr<form::QuorvellForm> m_form;
    const EventRow* m_load = nullptr;
    CopyConfirmation* m_confirmation = nullptr; // a child window, owned by this one
};

} // namespace ui
