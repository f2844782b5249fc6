// SPDX-License-Identifier: MIT
// The bound on the program's end: a shutdown that hangs past the deadline still ends, with the
// event loop's status; one that finishes in time leaves nothing pending behind it. The clock
// starts when the last window closes, and the program's own bound is the one it promises
// (testing_support::shutdownAfterClose), which keeps its promise of a second from the close.

#include "support/expected_outputs.h"
#include "ui/app/shutdown_deadline.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// What is left of the armed alarm.
std::chrono::milliseconds alarmLeft()
{
    itimerval pending {};
    EXPECT_EQ(getitimer(ITIMER_REAL, &pending), 0);
    return std::chrono::milliseconds(
        pending.it_value.tv_sec * 1000 + pending.it_value.tv_usec / 1000);
}

// The README's promise: the program is gone within a second of a close.
constexpr auto promisedAfterClose = 1000ms;
// What the window system takes to deliver the close and the system to reap the process, on a
// machine whose cores another build keeps busy (a close that took 1019 ms under a 0.9 s bound
// spent 119 ms there).
constexpr auto deliveryAndReaping = 200ms;

TEST(ShutdownDeadline, TheProgramsBoundLeavesTimeForTheCloseToArrive)
{
    EXPECT_LE(ui::ShutdownDeadline::afterClose + deliveryAndReaping, promisedAfterClose);
    EXPECT_GE(ui::ShutdownDeadline::afterClose, 500ms)
        << "a working clipboard manager is cut short";
}

// The bound the program runs with is the one its users are told of, not merely one in range.
TEST(ShutdownDeadline, TheProgramsBoundIsTheOneItsUsersAreToldOf)
{
    EXPECT_EQ(ui::ShutdownDeadline::afterClose, testing_support::shutdownAfterClose);
}

TEST(ShutdownDeadline, StartsItsClockWhenTheLastWindowCloses)
{
    // The event loop goes on for a while after the close, as it may on a busy machine; the
    // deadline counts from the close all the same.
    const auto lingering = 300ms;
    ui::ShutdownDeadline deadline;
    deadline.armAtLastWindowClosed(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &window, [&window, lingering] {
        window.close();
        QTimer::singleShot(lingering, qApp, &QCoreApplication::quit);
    });
    QApplication::exec();
    const auto left = alarmLeft();
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_GT(left, 0ms) << "no deadline was armed by the close";
    EXPECT_LE(left, ui::ShutdownDeadline::afterClose - lingering)
        << "the clock did not start at the close";
    // The event loop's status does not start the clock again.
    deadline.settle(0);
    EXPECT_LE(alarmLeft(), left);
}

TEST(ShutdownDeadline, StartsItsClockAtTheEndWhenNoWindowClosed)
{
    ui::ShutdownDeadline deadline;
    deadline.settle(0);
    const auto left = alarmLeft();
    EXPECT_GT(left, ui::ShutdownDeadline::afterClose / 2);
    EXPECT_LE(left, ui::ShutdownDeadline::afterClose);
}

TEST(ShutdownDeadlineDeathTest, EndsAHangingShutdownWithTheStatusItWasGiven)
{
    // Run in a freshly started copy of the test program: forking one with a QApplication's
    // threads is unsafe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int status : { 0, 3 }) {
        EXPECT_EXIT(
            {
                ui::ShutdownDeadline deadline;
                deadline.arm(status, 20ms);
                for (;;)
                    pause(); // a handover that never gets its answer
            },
            testing::ExitedWithCode(status), "")
            << status;
    }
}

// After a close the way out may hang where nothing more can be done, as with a clipboard manager
// that never answers. The deadline the close armed then ends the process with the status the
// event loop ended with, not with the one the close armed it with.
TEST(ShutdownDeadlineDeathTest, EndsAWayOutThatHangsAfterACloseWithTheEventLoopsStatus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int status : { 0, 3 }) {
        EXPECT_EXIT(
            {
                ui::ShutdownDeadline deadline;
                deadline.armAtLastWindowClosed(*qApp);
                QApplication::setQuitOnLastWindowClosed(false);
                QWidget window;
                window.show();
                QTimer::singleShot(0, &window, [&window, status] {
                    window.close();
                    QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
                });
                deadline.settle(QApplication::exec());
                for (;;)
                    pause(); // a handover that never gets its answer
            },
            testing::ExitedWithCode(status), "")
            << status;
    }
}

TEST(ShutdownDeadline, LeavesNoAlarmPendingOnceTheShutdownHasFinished)
{
    {
        ui::ShutdownDeadline deadline;
        deadline.arm(0, 60s);
    }
    itimerval pending {};
    ASSERT_EQ(getitimer(ITIMER_REAL, &pending), 0);
    EXPECT_EQ(pending.it_value.tv_sec, 0);
    EXPECT_EQ(pending.it_value.tv_usec, 0);
}

} // namespace
