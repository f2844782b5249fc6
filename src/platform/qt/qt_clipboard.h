// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard through QClipboard. Putting text reads the clipboard back afterwards and,
// where the window system has clipboard owners (X11, Wayland), checks that this process owns it,
// so a copy that does not stay is reported instead of passing for success. On X11 the read-back
// is what sees a refusal: Qt's ownsClipboard() stays true when the X server refused the
// ownership, but text() then asks the real owner. On Wayland neither can see one: the
// compositor accepts a selection only for a recent enough input serial (Weston ignores it when
// another client set one after our last input, as after a screen reader's press action) and
// ignores it silently, with no error and no cancelled event, so Qt keeps its data source and
// text() and ownsClipboard() still report success.
//
// On Wayland, what is put or cleared goes to the compositor once the input being handled has
// been handled, last put or clear winning. Qt offers every selection with the serial of the
// latest input it has read, and a compositor takes only one selection per serial: two clicks
// that reach a busy program together would offer two, the second refused, and Weston, which
// keeps a copy of each offer, would put back the empty copy of the first one, which the second
// replaced before Weston could read it. Only the newest put is ever offered.
//
// Each put that succeeds reports once what it left on the clipboard (copied(text)), after its
// check. How the put was made, and so whether it could be checked (checksCopiesWithoutInput),
// and where its news shows are for whoever made it to say: the clipboard knows neither.

#include "platform/control_operations.h"

#include <QObject>
#include <QString>

class QClipboard;

namespace platform::qt {

class QtClipboard final : public QObject, public IClipboard {
    Q_OBJECT

public:
    static constexpr std::string_view name = "Clipboard";

    void clear() override;
    void setText(std::string_view text) override;

signals:
    // Once per put that succeeded, with the text as read back from the clipboard (on Wayland,
    // the text offered).
    void copied(const QString& text);

private:
    enum class Offer { None, Clear, Text };

    static QClipboard& system(std::string_view operation);
    // Wayland: what the compositor gets once the input being handled has been handled.
    void offerAfterInput(Offer offer, const QString& text);
    void offerNow();

    Offer m_offer = Offer::None;
    QString m_offerText;
};

// The process-wide object that hands out the clipboard; it needs a running QGuiApplication.
class QtClipboardSource final : public IClipboardSource {
public:
    static constexpr std::string_view name = "Global";

    IClipboard& clipboard() override;
    // The same clipboard without an operation, for listening to its reports.
    QtClipboard& qtClipboard() { return m_clipboard; }

private:
    QtClipboard m_clipboard;
};

// Whether a copy made without real input (a screen reader's press action) is checked as a
// copy after a click is. False on Wayland, where such a copy can be refused unseen.
bool checksCopiesWithoutInput();

// The one clipboard source of the process, made on first use and kept until the end.
QtClipboardSource& clipboardSource();

} // namespace platform::qt
