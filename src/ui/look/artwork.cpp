// SPDX-License-Identifier: MIT
#include "ui/look/artwork.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace ui {

QString atDoubleDensity(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= path.lastIndexOf(QLatin1Char('/')))
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

namespace {

// ":/a/b.jpg" -> ":/a/b.pixels": where the build put that picture's pixels, whole.
QString wholePixelsOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + QLatin1String(".pixels");
}

// The picture whose pixels the build wrote to that resource (icon_pixels.cpp, --whole): the
// width, the height and the QImage format as 32-bit words, then the rows of 32-bit pixels. The
// image reads the rows where the resource holds them, in the program's read-only data: nothing
// is copied, and only the pages of this picture are ever read. Null if the resource is missing,
// compressed, not 32-bit aligned or its size does not match what it says it holds.
QImage wholePicture(const QString& pixelsPath)
{
    const QResource resource(pixelsPath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* bytes = resource.data();
    std::array<quint32, 3> header {};
    if (resource.size() < qint64(sizeof header))
        return {};
    std::memcpy(header.data(), bytes, sizeof header);
    const auto [width, height, format] = header;
    const uchar* rows = bytes + sizeof header;
    if (width == 0 || height == 0 || width > 16384 || height > 16384
        || format >= QImage::NImageFormats
        || resource.size() != qint64(sizeof header) + qint64(width) * height * 4
        || reinterpret_cast<quintptr>(rows) % alignof(quint32) != 0)
        return {};
    QImage image(rows, static_cast<int>(width), static_cast<int>(height), qsizetype(width) * 4,
        QImage::Format(format));
    return image.depth() == 32 ? image : QImage();
}

} // namespace

QImage readImage(const QString& path)
{
    // The pixels the build decoded, where it did: no image reader is loaded and nothing decoded.
    if (QImage decoded = wholePicture(wholePixelsOf(path)); !decoded.isNull())
        return decoded;
    // Named, the format goes straight to its reader; left to detect it, Qt would first load every
    // image format plugin installed (GIF, ICO, ...) to ask each whether it reads PNG.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

// ":/a/icon-48.png" -> ":/a/icon-48.runs": where the build put that picture's pixels.
QString decodedPixelsOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + QLatin1String(".runs");
}

// The square picture of that side whose pixels the build wrote to that resource
// (icon_pixels.cpp) as runs: pairs of 32-bit words, a count and a 32-bit ARGB pixel repeated that
// often, row after row. Nothing is decoded; the runs only fill the image. Null if they do not
// fill it exactly.
QImage decodedSquare(const QString& runsPath, int side)
{
    const QByteArray runs = QResource(runsPath).uncompressedData(); // stored as they are
    QImage image(side, side, QImage::Format_ARGB32);
    if (image.isNull() || runs.size() % 8 != 0)
        return {};
    auto* pixels = reinterpret_cast<quint32*>(image.bits()); // rows of 32-bit pixels, unpadded
    const qsizetype total = qsizetype(side) * side;
    qsizetype filled = 0;
    for (qsizetype at = 0; at < runs.size(); at += 8) {
        quint32 count = 0;
        quint32 pixel = 0;
        std::memcpy(&count, runs.constData() + at, sizeof count);
        std::memcpy(&pixel, runs.constData() + at + 4, sizeof pixel);
        if (count > total - filled)
            return {};
        std::fill_n(pixels + filled, count, pixel);
        filled += count;
    }
    return filled == total ? image : QImage();
}

// The window icon as the shipped square pictures, each read only when a pixmap is asked for,
// never resampled and not kept: a request gets the picture nearest to it in device pixels.
// Window systems ask when the icon is set, so nothing stays in memory after that.
class ShippedIconEngine final : public QIconEngine {
public:
    struct Picture {
        int side; // in pixels
        QString path;
    };

    explicit ShippedIconEngine(std::vector<Picture> pictures)
        : m_pictures(std::move(pictures))
    {
    }

    QIconEngine* clone() const override { return new ShippedIconEngine(*this); }
    bool isNull() override { return m_pictures.empty(); }

    // X11 window systems take every available size, ask for it at the screen's ratio and store
    // the result in device pixels (_NET_WM_ICON). Each picture is therefore offered at the logical
    // size that asks for exactly it, so the window system gets every picture once, unscaled.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        const qreal ratio = qApp->devicePixelRatio();
        QList<QSize> sizes;
        for (const Picture& picture : m_pictures) {
            const int side = qRound(picture.side / ratio);
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = nearest(std::min(size.width(), size.height())).side;
        return QSize(side, side);
    }

    // Qt asks in device pixels: QIcon::pixmap has already multiplied the size by the scale. The
    // pixels stay as they are (not premultiplied), the form X11 stores, so nothing converts them.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const Picture& picture = nearest(std::min(size.width(), size.height()));
        return QPixmap::fromImage(
            decodedSquare(decodedPixelsOf(picture.path), picture.side), Qt::NoFormatConversion);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

private:
    Picture& nearest(qreal side)
    {
        return *std::min_element(
            m_pictures.begin(), m_pictures.end(), [side](const Picture& a, const Picture& b) {
                return std::abs(a.side - side) < std::abs(b.side - side);
            });
    }

    std::vector<Picture> m_pictures;
};

} // namespace

QIcon windowIconFrom(const QString& path)
{
    // Window systems pick the icon size that suits the place they show it (title bar, task bar,
    // task switcher); offered one small picture, they would enlarge it.
    std::vector<ShippedIconEngine::Picture> offered { { 32, path } };
    for (int side : { 48, 64, 128, 256 })
        offered.push_back({ side, QStringLiteral(":/tintwell/icon-%1.png").arg(side) });
    return QIcon(new ShippedIconEngine(std::move(offered)));
}

} // namespace ui
