// SPDX-License-Identifier: MIT
#include "ui/app/shutdown_deadline.h"

#include <QGuiApplication>

#include <csignal>
#include <sys/time.h>
#include <unistd.h>

namespace ui {

namespace {

volatile std::sig_atomic_t statusAtDeadline = 0;

// Runs as a signal handler: only async-signal-safe calls. Nothing is left to save or flush; the
// window system releases what the process held when it ends.
void endAtDeadline(int)
{
    _exit(statusAtDeadline);
}

void setAlarm(std::chrono::milliseconds limit)
{
    itimerval timer {};
    timer.it_value.tv_sec = static_cast<time_t>(limit.count() / 1000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(limit.count() % 1000 * 1000);
    setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace

void ShutdownDeadline::arm(int exitStatus, std::chrono::milliseconds limit)
{
    statusAtDeadline = exitStatus;
    struct sigaction action { };
    action.sa_handler = endAtDeadline;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    setAlarm(limit);
    m_armed = true;
}

void ShutdownDeadline::armAtLastWindowClosed(QGuiApplication& app)
{
    QObject::connect(
        &app, &QGuiApplication::lastWindowClosed, &app, [this] { arm(0, afterClose); });
}

void ShutdownDeadline::settle(int exitStatus)
{
    if (m_armed)
        statusAtDeadline = exitStatus; // on the clock the close started
    else
        arm(exitStatus, afterClose);
}

ShutdownDeadline::~ShutdownDeadline()
{
    if (m_armed)
        setAlarm(std::chrono::milliseconds(0));
}

} // namespace ui
