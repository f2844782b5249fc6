// SPDX-License-Identifier: MIT
#include "ui/window/failure_dialog.h"

#include <QMessageBox>
#include <QPointer>

#include <cstdio>

namespace ui {

QString summarize(const FailureReport& report)
{
    return QStringLiteral("Could not %1.").arg(report.action);
}

QString logLine(const FailureReport& report)
{
    // Without an object the line names only the procedure and the reason; with one it also names
    // the object, operation, interface and status.
    if (report.object.isEmpty())
        return QStringLiteral("tintwell: %1 failed: %2").arg(report.procedure, report.reason);
    // The five text fields are filled by one arg call, and the status by a second call after it,
    // so the status lands in the placeholder numbered 6.
    return QStringLiteral("tintwell: %1 failed: %2.%3 (%4) failed: %5 (status %6)")
        .arg(report.procedure, report.object, report.operation, report.interfaceId, report.reason)
        .arg(report.status);
}

ReportFailure failureDialog(QWidget* parent)
{
    // The lambda keeps guarded pointers to the parent and to the box it opened, and each turns
    // null when its widget is destroyed. Because it is mutable, `open` persists between calls.
    return [parent = QPointer<QWidget>(parent), open = QPointer<QMessageBox>()](
               const FailureReport& report) mutable {
        std::fprintf(stderr, "%s\n", qPrintable(logLine(report)));
        // While an earlier box is still open, a new failure is only logged, so a repeating failure
        // opens a single box.
        if (open)
            return;
        // Titled as the window it speaks for.
        const QString title = parent ? parent->window()->windowTitle() : QString();
        // With a null parent the box has an empty title and stands alone as a top-level window.
        auto* box = new QMessageBox(
            QMessageBox::Warning, title, summarize(report), QMessageBox::Ok, parent);
        box->setInformativeText(report.object.isEmpty()
                ? QStringLiteral("Reason: %1.").arg(report.reason)
                : QStringLiteral("“%1” failed on “%2”: %3.")
                      .arg(report.operation, report.object, report.reason));
        // The box deletes itself when it is closed, which nulls `open`, so the next failure opens
        // a fresh box.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
        open = box;
    };
}

} // namespace ui
