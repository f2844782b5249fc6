// SPDX-License-Identifier: MIT
#include "ui/look/window_picture.h"

#include "ui/look/artwork.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace ui {

WindowPicture::WindowPicture(QString path)
    : m_path(std::move(path))
{
}

const QImage& WindowPicture::of(const QWidget& window)
{
    // Only the drawing for the window's density is read, once; it is read again only if the
    // window moves to a screen of the other kind.
    const int scale = window.devicePixelRatioF() > 1 ? 2 : 1;
    if (scale != m_scale) {
        m_picture = readImage(scale == 1 ? m_path : atDoubleDensity(m_path));
        m_scale = scale;
    }
    return m_picture;
}

void WindowPicture::paint(QWidget& window)
{
    // Drawn at the top-left, one picture pixel per device pixel at densities 1 and 2; the
    // picture covers exactly the client area. Other densities scale the sharper drawing smoothly.
    // The image carries no density (setting one would copy the stored pixels), so the drawing is
    // given its size in the window's logical pixels here.
    const QImage& picture = of(window);
    QPainter painter(&window);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()) / m_scale), picture);
}

} // namespace ui
