// SPDX-License-Identifier: MIT
#include "bare_window.h"

#include "support/expected_values.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>

#include <string_view>

namespace bench {

namespace {

// Paints the fallback background: a vertical gradient over the whole window, from a dark grey-blue
// at the top to near black at the bottom.
QImage darkBackground()
{
    QImage image(BareWindow::width, BareWindow::height, QImage::Format_RGB32);
    QPainter painter(&image);
    // The gradient line runs from y 0 to the window's height with x fixed, so the colour changes
    // only from top to bottom.
    QLinearGradient gradient(0, 0, 0, BareWindow::height);
    gradient.setColorAt(0.0, QColor(48, 52, 60));
    gradient.setColorAt(1.0, QColor(20, 22, 26));
    painter.fillRect(image.rect(), gradient);
    return image;
}

QString qString(std::string_view value)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    // The parent owns the label and deletes it with the window; the pointer is returned only so
    // that callers can keep it.
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

BareWindow::BareWindow(const QPixmap& picture)
{
    setWindowTitle(QStringLiteral("Bare Qt 6 window"));
    setFixedSize(width, height);

    // Qt stacks later-created siblings above earlier ones, so the background is created first to
    // lie beneath every control.
    auto* background = new QLabel(this);
    background->setGeometry(0, 0, width, height);
    // Stretches a picture of any size to 280x170.
    background->setScaledContents(true);
    background->setPixmap(picture.isNull() ? QPixmap::fromImage(darkBackground()) : picture);

    const QString letters[] = { QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B") };
    for (int i = 0; i < 3; ++i) {
        // Gives rows at y 8, 32 and 56.
        const int y = 8 + 24 * i;
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setRange(0, 255);
        bar->setGeometry(24, y, 169, 17);
        m_bars.at(static_cast<std::size_t>(i)) = bar;
        label(this, letters[i], 8, y, 17, 17);
    }

    m_swatch = label(this, QString(), 200, 8, 65, 65);
    // Without auto-fill the label would not paint its palette's Window colour, and the swatch
    // would show nothing.
    m_swatch->setAutoFillBackground(true);
    QPalette swatchPalette = m_swatch->palette();
    swatchPalette.setColor(QPalette::Window, Qt::black);
    m_swatch->setPalette(swatchPalette);

    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    const QString texts[] = { QStringLiteral("0, 0, 0"), QStringLiteral("#000000") };
    for (int i = 0; i < 2; ++i) {
        auto* edit = new QLineEdit(texts[i], this);
        edit->setReadOnly(true);
        edit->setFont(bold);
        // Places the two fields at y 88 and 120.
        edit->setGeometry(80, 88 + 32 * i, 105, 25);
        m_fields.at(static_cast<std::size_t>(i)) = edit;
    }
    // The program's captions and notice, as the design gives them.
    namespace expected = testing_support::expected;
    label(this, qString(expected::rgbCaption), 8, 96, 73, 17);
    label(this, qString(expected::hexCaption), 8, 128, 73, 17);
    label(this, qString(expected::notice), 8, 152, 225, 17);
}

QPixmap loadPicture(const QString& path)
{
    QPixmap picture;
    // An empty path skips loading and leaves the pixmap null, so the constructor draws the
    // gradient instead.
    if (!path.isEmpty())
        picture.load(path);
    return picture;
}

} // namespace bench
