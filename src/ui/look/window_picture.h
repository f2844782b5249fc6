// SPDX-License-Identifier: MIT
#pragma once

// The window's background picture: read on first use at the density the window is drawn at,
// only that drawing and only once, and painted at the window's top-left, where it covers exactly
// the client area. Its pixels are read where the program stores them, never copied.

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

class WindowPicture {
public:
    // The resource path of the picture at density 1; the one at density 2 lies beside it.
    explicit WindowPicture(QString path);

    // The drawing for the window's density, in device pixels.
    const QImage& of(const QWidget& window);
    // The density that drawing was made for (1 or 2), once it has been read.
    int scale() const { return m_scale; }
    // Paints it over the whole window; called from the window's paint event.
    void paint(QWidget& window);

private:
    QString m_path;
    QImage m_picture;
    int m_scale = 0; // 1 or 2 once read
};

} // namespace ui
