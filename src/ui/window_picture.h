// SPDX-License-Identifier: MIT
#pragma once

// The window's background picture: decoded on first use at the density the window is drawn at,
// only that drawing and only once, and painted at the window's top-left, where it covers exactly
// the client area.

#include <QPixmap>
#include <QString>

class QWidget;

namespace ui {

class WindowPicture {
public:
    // The resource path of the picture at density 1; the one at density 2 lies beside it.
    explicit WindowPicture(QString path);

    // The drawing for the window's density.
    const QPixmap& of(const QWidget& window);
    // Paints it over the whole window; called from the window's paint event.
    void paint(QWidget& window);

private:
    QString m_path;
    QPixmap m_picture;
    int m_scale = 0; // 1 or 2 once decoded
};

} // namespace ui
