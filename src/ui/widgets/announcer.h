// SPDX-License-Identifier: MIT
#pragma once

// News for a screen reader about a change that shows on screen only inside a control, such as
// the notice being hidden or shown again. Screen readers speak a notification when it starts
// showing, whatever has the focus, so the announcer is a notification window that is never
// drawn: its accessible name is the news, and it reports that it starts showing each time.

#include <QWidget>

namespace ui {

class Announcer : public QWidget {
    Q_OBJECT

public:
    // The announcer of that window, made on first use.
    static Announcer& of(QWidget& window);

    void announce(const QString& news);

private:
    explicit Announcer(QWidget& window);
};

} // namespace ui
