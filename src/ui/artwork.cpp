// SPDX-License-Identifier: MIT
#include "ui/artwork.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace ui {

QString atDoubleDensity(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

QPixmap readImage(const QString& path)
{
    // Named, the format goes straight to its reader; left to detect it, Qt would first load every
    // image format plugin installed (GIF, ICO, ...) to ask each whether it reads PNG.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon windowIconFrom(const QString& path)
{
    // Title bars and task switchers on dense screens draw the icon larger; at density 1 the
    // window offers the 32 x 32 icon alone, and the larger files are never decoded.
    QIcon icon(readImage(path));
    if (qApp->devicePixelRatio() > 1) {
        for (const char* larger : { ":/tintwell/icon-48.png", ":/tintwell/icon-64.png" })
            icon.addPixmap(readImage(QString::fromLatin1(larger)));
    }
    return icon;
}

} // namespace ui
