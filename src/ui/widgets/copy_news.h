// SPDX-License-Identifier: MIT
#pragma once

// The news of a copy: a tooltip-style bubble just below the copy label that names what was
// copied ("Copied #14608E"). It listens to the clipboard's report of each put and tells what the
// report says, below the control whose notification is being delivered (see Place); a put made
// outside a notification is no news. Unlike a tooltip it stays for shownFor whatever the pointer
// does, then hides by itself, and at once when the window is hidden, closed, minimised or stops
// being the active window; a hidden or minimised window gets no news. It takes no input on any
// window system and covers the window only while it shows, so the window is exactly as it was
// afterwards. Its timer, its one child timer, runs only while it shows. It is drawn in the
// active window's colours, its box moved away from the text where that would not read. A screen
// reader is told once that it starts showing each time it shows new news, as a notification
// named by its text, which screen readers speak whatever their settings.

#include "platform/qt/qt_clipboard.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace ui {

class CopyNews : public QLabel {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds shownFor { 1500 };
    using How = platform::qt::QtClipboard::How;

    // A bubble over the given window, hidden until there is news; it listens to the clipboard's
    // reports when given one.
    explicit CopyNews(QWidget& window, platform::qt::QtClipboard* clipboard = nullptr);

    // Where the news of a put made while it lives shows: below the given control. The window
    // holds one while it delivers a notification of that control.
    class Place {
    public:
        Place(CopyNews& news, const QWidget& control);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        CopyNews& m_news;
        const QWidget* m_previous;
    };

    // Shows "Copied <text>" below the control, or moves it there with the new text and starts
    // the time again when it already shows. A put the program cannot check (see
    // platform::qt::checksCopiesWithoutInput) is news of an offer only: "Offered <text> to the
    // clipboard".
    void tell(const QString& text, How how, const QWidget& below);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reported(const QString& text, How how);
    void dismiss();
    // The active colours of the scheme for the text and its box, made to read.
    void takeReadableColors();
    // Leaves the shown news without an input area, so the pointer passes through to whatever
    // lies below.
    void takeNoInput();

    QTimer m_hide;
    const QWidget* m_place = nullptr;
};

} // namespace ui
