// SPDX-License-Identifier: MIT
#include "ui/program.h"

// All start-up, the event loop and the exit status live in runProgram; main only forwards its
// arguments.
int main(int argc, char** argv)
{
    return ui::runProgram(argc, argv);
}
