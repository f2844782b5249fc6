// SPDX-License-Identifier: MIT
#pragma once

// The bare Qt 6 window of Tintwell's shape: the same fixed size, background picture, three 0..255
// scroll bars, swatch, letter labels, two read-only bold 12 pt line edits and the text labels, at
// the same positions, with no behaviour at all: no signal connections, no colour logic, no
// clipboard. It is the reference the benchmarks compare Tintwell with; bare_qt_window shows it
// for the start-up benchmark and the drag benchmark drags its bars.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace bench {

class BareWindow : public QWidget {
public:
    static constexpr int width = 280;
    static constexpr int height = 170;

    // A null picture is replaced by a dark gradient of the window's size.
    explicit BareWindow(const QPixmap& picture);

    // The bar of channel 0 (red), 1 (green) or 2 (blue).
    QScrollBar& bar(int channel) const { return *m_bars.at(static_cast<std::size_t>(channel)); }
    QLabel& swatch() const { return *m_swatch; }
    QLineEdit& rgbField() const { return *m_fields[0]; }
    QLineEdit& hexField() const { return *m_fields[1]; }

private:
    std::array<QScrollBar*, 3> m_bars {};
    QLabel* m_swatch = nullptr;
    std::array<QLineEdit*, 2> m_fields {};
};

// The picture in that file, or a null pixmap when the path is empty or cannot be read.
QPixmap loadPicture(const QString& path);

} // namespace bench
