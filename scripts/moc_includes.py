#!/usr/bin/env python3
"""Keeps each class's moc output compiled with its own source.

AUTOMOC puts the moc output of every header that no source includes into one
compilation unit (mocs_compilation.cpp), which then parses the whole client's
headers at once and holds up the link. A source that ends with
    #include "moc_<name>.cpp"
compiles its header's moc output itself, in parallel with the rest and with the
headers it already parsed.

    scripts/moc_includes.py          adds the missing lines
    scripts/moc_includes.py --check  lists them and fails when one is missing
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["UI", "svc"]
MACRO = re.compile(r"^\s*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)\b", re.M)


def missing():
    for folder in FOLDERS:
        for header in sorted((ROOT / folder).rglob("*.h")):
            source = header.with_suffix(".cpp")
            if not source.exists() or not MACRO.search(header.read_text(encoding="utf-8")):
                continue
            line = f'#include "moc_{header.stem}.cpp"'
            if line not in source.read_text(encoding="utf-8"):
                yield source, line


def main():
    check = "--check" in sys.argv[1:]
    found = list(missing())
    for source, line in found:
        rel = source.relative_to(ROOT)
        if check:
            print(f"{rel}: lacks {line}")
        else:
            text = source.read_text(encoding="utf-8")
            if not text.endswith("\n"):
                text += "\n"
            source.write_text(text + "\n" + line + "\n", encoding="utf-8")
    if check and found:
        print("scripts/moc_includes.py adds them", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
