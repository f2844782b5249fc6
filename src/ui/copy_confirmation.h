// SPDX-License-Identifier: MIT
#pragma once

// The news that a copy worked: a tooltip-style bubble just below the copy label that names what
// was copied ("Copied #14608E"). Unlike a tooltip it stays for shownFor whatever the pointer
// does, then hides by itself, and at once when the window is hidden, closed, minimised or stops
// being the active window; a hidden or minimised window gets no news. It takes no input on any
// window system and covers the window only while it shows, so the window is exactly as it was
// afterwards. Its timer runs only while it shows. It is drawn in the active window's colours,
// its box moved away from the text where that would not read. A screen reader is told it starts
// showing each time, as a tooltip named by its text.

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace ui {

class CopyConfirmation : public QLabel {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds shownFor { 1500 };

    // A bubble over the given window; hidden until confirm().
    explicit CopyConfirmation(QWidget& window);

    // Shows "Copied <text>" below the label, or moves it there with the new text and starts the
    // time again when it already shows. A copy the program cannot check (see
    // QtClipboard::checksCopiesWithoutInput) is news of an offer only: "Offered <text> to the
    // clipboard".
    void confirm(const QString& copied, const QWidget& label, bool checked = true);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();
    // The active colours of the scheme for the text and its box, made to read.
    void takeReadableColours();
    // Leaves the shown news without an input area, so the pointer passes through to whatever
    // lies below.
    void takeNoInput();

    QTimer m_hide;
};

} // namespace ui
