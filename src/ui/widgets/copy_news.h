// SPDX-License-Identifier: MIT
#pragma once

// The news of a copy: a tooltip-style bubble just below the copy label that names what was
// copied ("Copied " and the text). It is told each put, how it was made and below which control it
// shows (the window's binding tells it the clipboard's report of a put made while it delivers a
// trigger); it asks nothing itself. Unlike a tooltip it stays for shownFor whatever the pointer
// does, then hides by itself, and at once when the window is hidden, closed, minimised or stops
// being the active window; a hidden or minimised window gets no news. It takes no input on any
// window system and covers the window only while it shows, so the window is exactly as it was
// afterwards. Its timer, its one child timer, runs only while it shows. It is drawn in the
// active window's colours, its box moved away from the text where that would not read. A screen
// reader is told once that it starts showing each time it shows new news, as a notification
// named by its text, which screen readers speak whatever their settings.

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace ui {

class CopyNews : public QLabel {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds shownFor { 1500 };

    // How a put left its text: checked as this process's clipboard content, or only offered,
    // where the put came without real input and the window system cannot check such a put (see
    // platform::qt::checksCopiesWithoutInput).
    enum class How { Copied, Offered };

    // A bubble over the given window, hidden until there is news.
    explicit CopyNews(QWidget& window);

    // Shows "Copied <text>" below the control, or moves it there with the new text and starts
    // the time again when it already shows. A put that was only offered is news of an offer:
    // "Offered <text> to the clipboard".
    void tell(const QString& text, How how, const QWidget& below);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();
    // The active colours of the scheme for the text and its box, made to read.
    void takeReadableColors();
    // Leaves the shown news without an input area, so the pointer passes through to whatever
    // lies below.
    void takeNoInput();

    QTimer m_hide;
};

} // namespace ui
