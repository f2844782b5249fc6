// SPDX-License-Identifier: MIT
#pragma once

// Start-up: builds the window from its description, delivers load, shows the window and runs
// the event loop until the window closes. Returns the process's exit status.

namespace ui {

int runProgram(int argc, char** argv);

} // namespace ui
