// SPDX-License-Identifier: MIT
// The main of the test programs that need a QApplication. Test discovery runs the program at
// build time, possibly without a display, so the application is made only when tests run.

#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Offscreen unless the caller chose a platform, so the tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen tests need no session's runtime folder, and run the same whether the caller
    // has one (the full run's display) or not (the fast lane). With one, LeakSanitizer's check at
    // the exit of a long density test was seen to crash in its own thread suspender (a fault of
    // the checker, "Tracer caught signal 11", not a leak report); without one it does not.
    qunsetenv("XDG_RUNTIME_DIR");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return RUN_ALL_TESTS();
}
