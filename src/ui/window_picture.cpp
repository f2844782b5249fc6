// SPDX-License-Identifier: MIT
#include "ui/window_picture.h"

#include "ui/artwork.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace ui {

WindowPicture::WindowPicture(QString path)
    : m_path(std::move(path))
{
}

const QPixmap& WindowPicture::of(const QWidget& window)
{
    // Only the drawing for the window's density is decoded, once; it is decoded again only if
    // the window moves to a screen of the other kind.
    const int scale = window.devicePixelRatioF() > 1 ? 2 : 1;
    if (scale != m_scale) {
        m_picture = readImage(scale == 1 ? m_path : atDoubleDensity(m_path));
        m_picture.setDevicePixelRatio(scale);
        m_scale = scale;
    }
    return m_picture;
}

void WindowPicture::paint(QWidget& window)
{
    // Drawn at the top-left, one picture pixel per device pixel at densities 1 and 2; the
    // picture covers exactly the client area. Other densities scale the sharper drawing smoothly.
    const QPixmap& picture = of(window);
    QPainter painter(&window);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture);
}

} // namespace ui
