// SPDX-License-Identifier: MIT
#pragma once

// The program's way of telling the user that something failed: one line on standard error and a
// message box in plain words. The box does not block the window, and while one is open further
// failures (a failing drag repeats many times) only add their line on standard error.

#include "ui/window/dispatch.h"

class QWidget;

namespace ui {

// "Could not copy the HEX code.": the action of the procedure that failed.
QString summarize(const FailureReport& report);
// The one line for standard error, naming procedure, control, interface, operation and status.
QString logLine(const FailureReport& report);

ReportFailure failureDialog(QWidget* parent);

} // namespace ui
