#!/usr/bin/env python3
"""Check that a tmai.bat obeys the dictionary line rules, and show entries.

    python3 check_tmai.py [path/to/tmai.bat] [key ...]

Checks: every line ends with CR LF (the last one too), no lone CR or LF,
no blank line, an even number of lines, GB18030-decodable bytes, keys
unique and without outer spaces.  Each key given on the command line is
looked up exactly, as the program does, and its explanation printed.
Exits non-zero on the first broken rule.
"""

import os
import sys


def check(data):
    """Return the list of (key, explanation) pairs, or raise ValueError."""
    if not data:
        raise ValueError("empty file")
    if not data.endswith(b"\r\n"):
        raise ValueError("last line does not end with CR LF")
    body = data[:-2]
    lines = body.split(b"\r\n")
    for no, raw in enumerate(lines, 1):
        if b"\r" in raw or b"\n" in raw:
            raise ValueError("line %d holds a lone CR or LF" % no)
        if not raw:
            raise ValueError("line %d is blank" % no)
    if len(lines) % 2:
        raise ValueError("odd number of lines (%d)" % len(lines))
    text = [raw.decode("gb18030") for raw in lines]
    keys, explanations = text[0::2], text[1::2]
    seen = set()
    for no, key in enumerate(keys):
        if key != key.strip():
            raise ValueError("key %r has outer spaces" % key)
        if key in seen:
            raise ValueError("duplicate key %r" % key)
        seen.add(key)
    return list(zip(keys, explanations))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "data", "tmai.bat")
    if argv and argv[0].endswith(".bat"):
        path, argv = argv[0], argv[1:]
    with open(path, "rb") as f:
        data = f.read()
    try:
        entries = check(data)
    except ValueError as e:
        print("%s: %s" % (path, e))
        return 1
    print("%s: ok, %d entries, %d bytes" % (path, len(entries), len(data)))
    found = dict(entries)
    for key in argv:
        print("%s => %s" % (key, found.get(key, "(not found)")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
