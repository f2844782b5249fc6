# SPDX-License-Identifier: MIT
"""The tests' expected values (expected_values.txt beside this file) for the Python scripts.

    sys.path.insert(0, <tests/support>); from expected_values import expected
    expected("title")                                   # the window's caption
    expected("copiedNews") % expected("startTriple")    # the news of a copy of the start triple
"""

import os

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "expected_values.txt")


def _load():
    values = {}
    with open(_FILE, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, separator, value = line.partition("=")
            if not separator:
                raise ValueError(f"{_FILE}: not NAME=value: {line}")
            values[name] = value
    return values


_VALUES = _load()


def expected(name):
    """The value written for NAME; a KeyError names a value the file does not have."""
    if name not in _VALUES:
        raise KeyError(f"no expected value {name} in {_FILE}")
    return _VALUES[name]
