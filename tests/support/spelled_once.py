# SPDX-License-Identifier: MIT
"""Fails, naming the file and the line, where a test, a script or a benchmark spells one of the
expected values of expected_values.txt instead of reading it from there.

    python3 tests/support/spelled_once.py <source root>

Guarded: every value that is a text of the program or a code of the start colour, that is any
value but a number, a printf format or a single word (a word such as "Notice" is also plain
prose); and the hexadecimal conversions of the formats (two digits a channel), so that no test
works the hex code out with its own format. A code is matched in either case, as a lower-case
code is still the code spelled again; a text only as the program writes it.

Not searched: expected_values.txt itself; tools/mutants.txt, whose faults quote the program's
own source lines; the build steps of the program's pictures (tools/artwork, tools/icon_pixels);
files that are not text (the reference pictures).
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from expected_values import _FILE as HOME, _VALUES as VALUES  # noqa: E402

SEARCHED = ("tests", "tools", "bench")
NOT_SEARCHED = {"tests/support/expected_values.txt", "tools/mutants.txt"}
# The build steps that draw and decode the program's pictures: part of the program, not its tests.
NOT_SEARCHED_FOLDERS = ("tools/artwork/", "tools/icon_pixels/")


def guarded():
    """(what, pattern) for every value guarded."""
    rules = []
    for name, value in VALUES.items():
        if "%" in value or value.isdigit() or value.isalpha() or len(value) < 6:
            continue
        # A code is the code in either case; a text only as the program writes it, so prose
        # that says "the hex code" does not spell the field's name.
        is_code = re.fullmatch(r"#?[0-9A-Fa-f]*[0-9][0-9A-Fa-f]*", value) is not None
        rules.append((f"{name} ({value})",
                      re.compile(re.escape(value), re.IGNORECASE if is_code else 0)))
    for name, value in VALUES.items():
        if name.endswith("Format") and re.search(r"%0?2X", value, re.IGNORECASE):
            rules.append((f"the hex conversion of {name} ({value})",
                          re.compile(r"%0?2(hh)?[xX]")))
            break
    return rules


def tracked_files(root):
    """The files of the searched folders: git's list in a checkout, else every file there."""
    listed = subprocess.run(["git", "-C", root, "ls-files", "--", *SEARCHED],
                            capture_output=True, text=True)
    if listed.returncode == 0:
        return listed.stdout.split()
    files = []
    for folder in SEARCHED:
        for top, _, names in os.walk(os.path.join(root, folder)):
            files += [os.path.relpath(os.path.join(top, name), root) for name in names]
    return files


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    files = tracked_files(root)
    rules = guarded()
    if not rules:
        print(f"FAIL: no value of {HOME} is guarded", file=sys.stderr)
        return 1
    found = 0
    for path in files:
        if path in NOT_SEARCHED or path.startswith(NOT_SEARCHED_FOLDERS):
            continue
        try:
            with open(os.path.join(root, path), encoding="utf-8") as text:
                lines = text.read().splitlines()
        except (UnicodeDecodeError, FileNotFoundError):
            continue  # a picture, or a file deleted but not yet committed
        for number, line in enumerate(lines, 1):
            spelled = [what for what, pattern in rules if pattern.search(line)]
            if spelled:
                print(f"{path}:{number}: spells {spelled[0]}: read it from "
                      f"tests/support/expected_values.txt")
                found += 1
    if found:
        print(f"FAIL: {found} spelling(s) of expected values outside their home", file=sys.stderr)
        return 1
    print(f"ok: {len(rules)} expected values spelled only in their home, "
          f"{len(files)} files searched")
    return 0


if __name__ == "__main__":
    sys.exit(main())
