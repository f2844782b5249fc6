// SPDX-License-Identifier: MIT
#include "ui/program.h"

#include "ui/form_window.h"
#include "ui/shutdown_deadline.h"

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
    // Outlives the application object, whose destruction it bounds.
    ShutdownDeadline deadline;
    QApplication app(argc, argv);
    // The window is laid out to the pixel; one style keeps bars and fields the same everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    try {
        FormWindow window(quorvellFormDescription());
        window.load();
        window.show();
        const int status = app.exec();
        // The window is already hidden when the event loop ends. What remains is Qt's handover
        // of a copied text to an X11 clipboard manager, which a working manager answers within
        // milliseconds; one that does not answer within a second is not waited for.
        deadline.arm(status, std::chrono::seconds(1));
        return status;
    } catch (const std::exception& error) {
        // Only building the window can throw here; the procedures report their own failures.
        std::fprintf(stderr, "tintwell: cannot start: %s\n", error.what());
        return 1;
    }
}

} // namespace ui
