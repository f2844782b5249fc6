// SPDX-License-Identifier: MIT
// The bound on the program's end: a shutdown that hangs past the deadline still ends, with the
// event loop's status; one that finishes in time leaves nothing pending behind it.

#include "ui/shutdown_deadline.h"

#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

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
