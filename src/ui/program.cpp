// SPDX-License-Identifier: MIT
#include "ui/program.h"

#include "ui/form_window.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <exception>

namespace ui {

int runProgram(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("tintwell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("org.quorvell.tintwell"));
    QApplication app(argc, argv);
    // The window is laid out to the pixel; one style keeps bars and fields the same everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    try {
        FormWindow window(quorvellFormDescription());
        window.load();
        window.show();
        return app.exec();
    } catch (const std::exception& error) {
        // Only building the window can throw here; the procedures report their own failures.
        std::fprintf(stderr, "tintwell: cannot start: %s\n", error.what());
        return 1;
    }
}

} // namespace ui
