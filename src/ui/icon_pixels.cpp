// SPDX-License-Identifier: MIT
// A build step, not part of the program: writes a square picture's pixels as a window system
// takes a window icon's, so that the program offers its icon without decoding a picture at
// start. Pixels are 32-bit ARGB, not premultiplied, in this machine's byte order, row after row;
// equal neighbours are written once with their number, as runs: pairs of 32-bit words, a count
// and the pixel repeated that often. The artwork's flat areas and the background's rows make
// long runs, so the file stays small and reading it back is little more than filling memory.
//
// Usage: icon_pixels <picture> <output>

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels <picture> <output>\n");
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
    QFile output(QString::fromLocal8Bit(argv[2]));
    const auto bytes = static_cast<qint64>(runs.size() * sizeof(quint32));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(reinterpret_cast<const char*>(runs.data()), bytes) != bytes
        || !output.flush()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
