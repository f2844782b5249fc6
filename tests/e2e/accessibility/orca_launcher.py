# SPDX-License-Identifier: MIT
"""Runs the Orca screen reader's own start script with two changes a test needs, and nothing
else: every line Orca writes to its debug file reaches the file at once, and this Orca neither
looks for nor ends other Orcas on the machine.

Orca's debug file is block-buffered and Orca ends on neither SIGTERM nor SIGINT, so the test
ends it with SIGKILL; flushing after every line keeps what it said before that. The start script
looks for every process named "orca" of the same user on the whole machine, refuses to start
beside one and with --replace kills them all, so test runs side by side would end each other's.
Here that search finds nothing, and the process keeps its interpreter's name, so no other start
script finds this one either.

Usage (Debian's interpreter, which can import Orca): /usr/bin/python3 orca_launcher.py
    [Orca's options...]
"""

import sys

START_SCRIPT = "/usr/bin/orca"


def main():
    with open(START_SCRIPT, encoding="utf-8") as script:
        source = script.read()
    namespace = {"__name__": "orca_start_script", "__file__": START_SCRIPT}
    sys.argv[0] = START_SCRIPT
    # Defines the script's functions without running its main().
    exec(compile(source, START_SCRIPT, "exec"), namespace)  # noqa: S102

    debug = namespace["debug"]
    println = debug.println

    def println_flushed(*args, **kwargs):
        println(*args, **kwargs)
        if debug.debugFile:
            debug.debugFile.flush()

    debug.println = println_flushed
    namespace["otherOrcas"] = lambda: []
    namespace["setProcessName"] = lambda name: None
    return namespace["main"]()


if __name__ == "__main__":
    sys.exit(main())
