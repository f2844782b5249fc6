// bare_qt_window: the reference point for Tintwell's start-up and memory.
//
// Shows bench::BareWindow (bare_window.h): a plain Qt 6 Widgets window with
// the same shape as Tintwell's and no behaviour at all.  Whatever Tintwell
// costs above this window is the cost of its own code.
//
// usage: bare_qt_window [BACKGROUND-IMAGE]
// Without an image (or if it cannot be read), a dark 280x170 picture is drawn
// in memory instead.

#include "bare_window.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    const QStringList args = QApplication::arguments();
    bench::BareWindow window(bench::loadPicture(args.size() > 1 ? args.at(1) : QString()));
    window.show();
    return QApplication::exec();
}
