// bare_qt_window: the reference point for Tintwell's start-up and memory.
//
// A plain Qt 6 Widgets window with the same shape as Tintwell's: the same
// fixed size, background picture, three 0..255 scroll bars, swatch, letter
// labels, two read-only bold 12 pt line edits and the text labels, at the same
// positions.  It has no behaviour at all: no signal connections, no colour
// logic, no clipboard.  Whatever Tintwell costs above this window is the cost
// of its own code.
//
// usage: bare_qt_window [BACKGROUND-IMAGE]
// Without an image (or if it cannot be read), a dark 280x170 picture is drawn
// in memory instead.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 170;

QImage darkBackground()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, kHeight);
    gradient.setColorAt(0.0, QColor(48, 52, 60));
    gradient.setColorAt(1.0, QColor(20, 22, 26));
    painter.fillRect(image.rect(), gradient);
    return image;
}

QLabel* label(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt 6 window"));
    window.setFixedSize(kWidth, kHeight);

    QPixmap picture;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        picture.load(args.at(1));
    if (picture.isNull())
        picture = QPixmap::fromImage(darkBackground());
    auto* background = new QLabel(&window);
    background->setGeometry(0, 0, kWidth, kHeight);
    background->setScaledContents(true);
    background->setPixmap(picture);

    for (int i = 0; i < 3; ++i) {
        const int y = 8 + 24 * i;
        auto* bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setRange(0, 255);
        bar->setGeometry(24, y, 169, 17);
        label(&window, QStringList { "R", "G", "B" }.at(i), 8, y, 17, 17);
    }

    auto* swatch = label(&window, QString(), 200, 8, 65, 65);
    swatch->setAutoFillBackground(true);
    QPalette swatchPalette = swatch->palette();
    swatchPalette.setColor(QPalette::Window, Qt::black);
    swatch->setPalette(swatchPalette);

    QFont bold = window.font();
    bold.setPointSize(12);
    bold.setBold(true);
    const QString texts[] = { QStringLiteral("0, 0, 0"), QStringLiteral("#000000") };
    for (int i = 0; i < 2; ++i) {
        auto* edit = new QLineEdit(texts[i], &window);
        edit->setReadOnly(true);
        edit->setFont(bold);
        edit->setGeometry(80, 88 + 32 * i, 105, 25);
    }
    label(&window, QStringLiteral("RGB | Copy ->"), 8, 96, 73, 17);
    label(&window, QStringLiteral("HEX | Copy ->"), 8, 128, 73, 17);
    label(&window, QStringLiteral("Released into the public domain."), 8, 152, 225, 17);

    window.show();
    return QApplication::exec();
}
