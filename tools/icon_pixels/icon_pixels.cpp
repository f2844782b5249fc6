// SPDX-License-Identifier: MIT
// A build step, not part of the program: writes a picture's pixels as the program uses them, so
// that it shows its artwork without decoding a picture at start.
//
// An icon's pixels go as a window system takes a window icon's: 32-bit ARGB, not premultiplied,
// in this machine's byte order, row after row; equal neighbours are written once with their
// number, as runs: pairs of 32-bit words, a count and the pixel repeated that often. The
// artwork's flat areas make long runs, so the file stays small and reading it back is little
// more than filling memory.
//
// With --whole, a picture's pixels go as they are, in the form its reader gives them (32-bit RGB
// for a JPEG) and the form they are painted in: three 32-bit words, the width, the height and
// the QImage format, then the rows of pixels, unpadded. A photograph makes no runs worth the
// name, and a copy is all it takes to read them back.
//
// Usage: icon_pixels [--whole] <picture> <output>

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool write(const char* path, const std::vector<quint32>& words)
{
    QFile output(QString::fromLocal8Bit(path));
    const auto bytes = static_cast<qint64>(words.size() * sizeof(quint32));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(reinterpret_cast<const char*>(words.data()), bytes) != bytes
        || !output.flush()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", path);
        return false;
    }
    return true;
}

int writeWhole(const char* input, const char* output)
{
    QImage picture(QString::fromLocal8Bit(input));
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", input);
        return 1;
    }
    if (picture.depth() != 32)
        picture.convertTo(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<quint32> words { static_cast<quint32>(picture.width()),
        static_cast<quint32>(picture.height()), static_cast<quint32>(picture.format()) };
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        words.insert(words.end(), row, row + picture.width());
    }
    return write(output, words) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--whole") == 0)
        return writeWhole(argv[2], argv[3]);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels [--whole] <picture> <output>\n");
        return 2;
    }
    const QImage picture
        = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull() || picture.width() != picture.height()) {
        std::fprintf(stderr, "icon_pixels: %s is not a square picture\n", argv[1]);
        return 1;
    }
    std::vector<quint32> runs; // count, pixel, count, pixel, ...
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (!runs.empty() && runs.back() == row[x])
                ++runs[runs.size() - 2];
            else
                runs.insert(runs.end(), { 1, row[x] });
        }
    }
    return write(argv[2], runs) ? 0 : 1;
}
