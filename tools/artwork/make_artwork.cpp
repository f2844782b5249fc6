// SPDX-License-Identifier: CC0-1.0
//
// make_artwork OUTPUT_DIR
//
// Draws the program's artwork from code and writes it into OUTPUT_DIR:
//
//   background.jpg, background@2x.jpg   main window background, 280 x 170
//   icon32.png                          16-colour palette icon
//   icon-48/64/128/256.png              full-colour icons for the icon theme
//   icon.svg                            scalable icon
//
// Every file is read back afterwards and checked for the expected size and
// format, so a broken image plugin or a bad write fails the run.

#include "mixer_icon.h"
#include "night_scene.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QString>

#include <cstdio>

namespace {

constexpr int kJpegQuality = 90;
constexpr int kThemeIconSizes[] = { 48, 64, 128, 256 };

void fail(const QString& message)
{
    std::fprintf(stderr, "make_artwork: %s\n", qPrintable(message));
}

bool writeImage(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(QDir::toNativeSeparators(path)), image.width(),
        image.height());
    return true;
}

bool writeText(const QString& text, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

// Reads `path` back and checks its pixel size.
bool checkSize(const QString& path, int width, int height)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        fail(QStringLiteral("cannot read back %1: %2").arg(path, reader.errorString()));
        return false;
    }
    if (image.width() != width || image.height() != height) {
        fail(QStringLiteral("%1 is %2x%3, expected %4x%5")
                 .arg(path)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(width)
                 .arg(height));
        return false;
    }
    return true;
}

// The palette icon must come back as an indexed image using at most 16 colours.
bool checkPaletteIcon(const QString& path)
{
    const QImage image(path);
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > 16) {
        fail(QStringLiteral("%1 is not an indexed image with at most 16 colours").arg(path));
        return false;
    }
    QSet<QRgb> used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            used.insert(image.pixel(x, y));
    if (used.size() > 16) {
        fail(QStringLiteral("%1 uses %2 colours").arg(path).arg(used.size()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // No display is needed; the offscreen platform still loads the image
    // format plugins (JPEG among them).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        fail(QStringLiteral("cannot create %1").arg(out.path()));
        return 1;
    }

    using namespace artwork;
    bool ok = true;

    const QString background = out.filePath(QStringLiteral("background.jpg"));
    const QString background2x = out.filePath(QStringLiteral("background@2x.jpg"));
    ok &= writeImage(renderNightScene(1), background, "jpg", kJpegQuality)
        && checkSize(background, kSceneWidth, kSceneHeight);
    ok &= writeImage(renderNightScene(2), background2x, "jpg", kJpegQuality)
        && checkSize(background2x, 2 * kSceneWidth, 2 * kSceneHeight);

    const QString icon32 = out.filePath(QStringLiteral("icon32.png"));
    ok &= writeImage(renderPaletteIcon32(), icon32, "png") && checkSize(icon32, 32, 32)
        && checkPaletteIcon(icon32);

    for (int size : kThemeIconSizes) {
        const QString path = out.filePath(QStringLiteral("icon-%1.png").arg(size));
        ok &= writeImage(renderMixerIcon(size), path, "png") && checkSize(path, size, size);
    }

    // Qt Gui alone cannot read SVG, so the scalable icon is only written.
    ok &= writeText(mixerIconSvg(), out.filePath(QStringLiteral("icon.svg")));

    return ok ? 0 : 1;
}
