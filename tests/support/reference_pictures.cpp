// SPDX-License-Identifier: MIT
#include "support/reference_pictures.h"

#include <QDir>
#include <QFile>

#include <sstream>

namespace testing_support {

namespace {

QString referenceFolder()
{
    // The folder comes from a macro defined at build time. Nothing here creates or checks it.
    return QStringLiteral(TINTWELL_REFERENCE_PICTURES);
}

QString differenceFolder()
{
    return QStringLiteral(TINTWELL_PICTURE_DIFFERENCES);
}

// The drawn picture dimmed, with every differing pixel in full red, so a person sees where.
QImage differencePicture(const QImage& drawn, const QImage& reference)
{
    // A pixel outside the reference, when the reference is smaller, counts as differing. Matching
    // pixels become grey at a third of their brightness: grey 150 becomes 50.
    QImage picture(drawn.size(), QImage::Format_RGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const bool differs = reference.valid(x, y) ? a != reference.pixel(x, y) : true;
            picture.setPixel(
                x, y, differs ? qRgb(255, 0, 0) : qRgb(qGray(a) / 3, qGray(a) / 3, qGray(a) / 3));
        }
    return picture;
}

} // namespace

QString pictureName(const char* state, double devicePixelRatio)
{
    // "notice-hidden@1.5x.png"
    return QString::fromUtf8(state) + u'@' + QString::number(devicePixelRatio)
        + QStringLiteral("x.png");
}

bool makingReferences()
{
    // Only the exact value "1" counts; "true" or an unset variable does not.
    return qEnvironmentVariable("TINTWELL_MAKE_REFERENCE_PICTURES") == QStringLiteral("1");
}

bool writeReference(const QString& name, const QImage& drawn)
{
    // A continuous-integration run compares; it never makes the oracle it compares with.
    if (qEnvironmentVariable("CI") == QStringLiteral("true"))
        return false;
    // mkpath creates the folder and its parents, and succeeds when they already exist.
    QDir().mkpath(referenceFolder());
    // The ratio is reset on a copy, so the caller's image keeps its own.
    QImage stored = drawn;
    stored.setDevicePixelRatio(1);
    return stored.save(QDir(referenceFolder()).filePath(name));
}

PictureComparison compareWithReference(
    const QString& name, const QImage& drawn, const std::vector<NamedRect>& controls)
{
    const QString referencePath = QDir(referenceFolder()).filePath(name);
    // Both images are brought to one format so that equal colours compare equal whatever format
    // they were stored in. A missing or unreadable file gives a null image, and the conversion
    // keeps it null.
    const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_RGB32);
    const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
    std::ostringstream message;
    if (reference.isNull()) {
        message << "no reference picture " << referencePath.toStdString()
                << " (tools/reference_pictures.sh makes them)";
        return { false, message.str() };
    }

    // The ratio maps device pixels back to the logical pixels of the control rectangles. At ratio
    // 2, pixel (41, 17) lies at logical (20, 8).
    const double ratio = drawn.devicePixelRatio();
    long differing = 0;
    std::vector<long> inControl(controls.size(), 0);
    long outsideControls = 0;
    if (reference.size() == actual.size()) {
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                if (actual.pixel(x, y) == reference.pixel(x, y))
                    continue;
                ++differing;
                const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
                bool inAny = false;
                // A pixel is counted in every rectangle that contains it, so overlapping controls
                // may each count it. outsideControls counts only pixels in none of them.
                for (std::size_t i = 0; i < controls.size(); ++i)
                    if (controls[i].rect.contains(logical)) {
                        ++inControl[i];
                        inAny = true;
                    }
                outsideControls += inAny ? 0 : 1;
            }
        // When every pixel matches, the drawn and difference pictures left by an earlier run are
        // removed. Removing a file that does not exist only returns false.
        if (differing == 0) {
            // What an earlier failing run left for this picture no longer applies.
            const QDir out(differenceFolder());
            QFile::remove(out.filePath(name));
            QFile::remove(out.filePath(QString(name).replace(".png", "-difference.png")));
            return { true, {} };
        }
        message << differing << " of " << actual.width() * actual.height() << " pixels differ from "
                << referencePath.toStdString() << "\n";
    } else {
        // When the sizes differ, no pixel is compared, so every per-control count stays zero. The
        // message then gives only the sizes and the paths of the files.
        message << "the picture is " << actual.width() << "x" << actual.height() << ", "
                << referencePath.toStdString() << " is " << reference.width() << "x"
                << reference.height() << "\n";
    }

    for (std::size_t i = 0; i < controls.size(); ++i)
        if (inControl[i] > 0)
            message << "  " << controls[i].name << ": " << inControl[i] << " pixels\n";
    if (outsideControls > 0)
        message << "  outside every control: " << outsideControls << " pixels\n";

    QDir().mkpath(differenceFolder());
    const QDir out(differenceFolder());
    const QString drawnPath = out.filePath(name);
    const QString diffPath = out.filePath(QString(name).replace(".png", "-difference.png"));
    QImage stored = actual;
    stored.setDevicePixelRatio(1);
    // The results of both saves are ignored. The message names the paths whether or not the files
    // were written.
    stored.save(drawnPath);
    differencePicture(actual, reference).save(diffPath);
    message << "drawn: " << drawnPath.toStdString() << "\ndifference: " << diffPath.toStdString()
            << "\nafter an intended change: bash tools/reference_pictures.sh";
    return { false, message.str() };
}

} // namespace testing_support
