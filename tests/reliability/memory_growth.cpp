// SPDX-License-Identifier: MIT
// Memory after many notifications: builds the real window (offscreen unless QT_QPA_PLATFORM says
// otherwise), shows it and feeds it notifications through its event map: bar changes, thumb
// drags (scroll, then change on release), copies and notice clicks, with the event loop run
// (painting included) every hundred. It compares the heap in use (mallinfo2) and the resident
// size (VmRSS) after the first thousand notifications with those after the last one; a leak of
// a few bytes per notification shows as growth.
//
// Usage: memory_growth [notifications, default 1000000] [allowed heap growth in KiB, default 64]
// Exit status 0 when the heap in use grew by no more than allowed, 1 otherwise.

#include "ui/widgets/channel_bar.h"
#include "ui/widgets/click_label.h"
#include "ui/window/form_window.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

struct Memory {
    long long heapInUse; // bytes handed out by malloc and not freed
    long long residentKiB;
};

Memory measure()
{
    const struct mallinfo2 info = mallinfo2();
    long long resident = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                resident = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return { static_cast<long long>(info.uordblks), resident };
}

void print(long notifications, const Memory& memory)
{
    std::printf("%10ld notifications: heap in use %9lld bytes, VmRSS %7lld KiB\n", notifications,
        memory.heapInUse, memory.residentKiB);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const long total = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const long long allowedKiB = argc > 2 ? std::atoll(argv[2]) : 64;
    constexpr long baselineAt = 1000;
    if (total <= baselineAt || allowedKiB < 0) {
        std::fprintf(
            stderr, "usage: memory_growth [notifications > %ld] [allowed KiB]\n", baselineAt);
        return 2;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    long reports = 0;
    ui::FormWindow window(
        ui::quorvellFormDescription(), [&](const ui::FailureReport&) { ++reports; });
    window.start();
    QCoreApplication::processEvents();

    // Counts what the event map delivers, so the figures are in notifications, not inputs.
    long notifications = 0;
    const std::array<ui::ChannelBar*, 3> bars { &window.control<ui::ChannelBar>("scrR"),
        &window.control<ui::ChannelBar>("scrG"), &window.control<ui::ChannelBar>("scrB") };
    for (ui::ChannelBar* bar : bars) {
        QObject::connect(bar, &ui::ChannelBar::changed, [&] { ++notifications; });
        QObject::connect(bar, &ui::ChannelBar::scrolled, [&] { ++notifications; });
    }
    const std::array<ui::ClickLabel*, 3> labels { &window.control<ui::ClickLabel>("rgbTEXT"),
        &window.control<ui::ClickLabel>("hrxTEXT"), &window.control<ui::ClickLabel>("About") };
    for (ui::ClickLabel* label : labels)
        QObject::connect(label, &ui::ClickLabel::clicked, [&] { ++notifications; });

    Memory baseline {};
    long nextReport = baselineAt;
    long lastPump = 0;
    for (long input = 0; notifications < total; ++input) {
        // Every bar and every label takes every kind of input in turn.
        const auto which = static_cast<std::size_t>((input + input / 6) % 3);
        ui::ChannelBar& bar = *bars[which];
        const int value = static_cast<int>((input * 7 + input / 3) % 256);
        switch (input % 6) {
        case 0:
        case 1:
            bar.setValue(value == bar.value() ? (value + 1) % 256 : value);
            break;
        case 2:
        case 3:
            // A thumb drag: scroll notifications while down, one change on release.
            bar.setSliderDown(true);
            bar.setValue(value == bar.value() ? (value + 1) % 256 : value);
            bar.setSliderDown(false);
            break;
        default:
            emit labels[which]->clicked();
            break;
        }
        if (notifications - lastPump >= 100) {
            QCoreApplication::processEvents();
            lastPump = notifications;
        }
        if (notifications >= nextReport && notifications < total) {
            QCoreApplication::processEvents();
            const Memory now = measure();
            print(notifications, now);
            if (nextReport == baselineAt)
                baseline = now;
            nextReport *= 10;
        }
    }
    QCoreApplication::processEvents();
    const Memory last = measure();
    print(notifications, last);

    const long long heapGrowth = last.heapInUse - baseline.heapInUse;
    std::printf("growth from %ld to %ld notifications: heap %+lld bytes, VmRSS %+lld KiB; "
                "%ld failures reported\n",
        baselineAt, notifications, heapGrowth, last.residentKiB - baseline.residentKiB, reports);
    if (reports != 0) {
        std::printf("FAIL: the window reported failures\n");
        return 1;
    }
    if (heapGrowth > allowedKiB * 1024) {
        std::printf("FAIL: the heap grew by more than %lld KiB\n", allowedKiB);
        return 1;
    }
    return 0;
}
