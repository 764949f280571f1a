#!/usr/bin/env python3
"""Fails when client code compares a library result code or a configuration
record id by its bare number: `rc == 5040`, `case 2102:` under a switch on a
result, `GetSysConfig(203, ...)`. The library's codes have names (SvcErr::,
SysConfigId::, EditorRight::); a number in their place hides which code is
meant and survives a renumbering unseen.

The rules look at what is compared, not at every number:
  - a result variable (rc, ret, nRet, called) against any number but 0 and
    -1 (success and "none");
  - a code, status, state or nResult against a number of four digits or more
    (the library's own result codes; smaller numbers there are often plain
    kinds or flags);
  - `case N:` under `switch (rc)` and the like, as the first rule, and under a
    switch on a code or status, as the second;
  - a configuration record read or written by a numeric id;
  - a registered style id by its number in GetStyle(), GetColor() or
    SetPictures() (the names are StyleId:: of UI/skin/style_ids.h);
  - a device kind (tagDevSubType: DEV_SUB_...) by its number: a device's kind
    (`device.kind`, `dev.kind`, `d.kind`, a `deviceKind`) compared, ordered,
    switched on or looked up with anyOf() against any number but 0 ("not
    set"), and any kind against a number of four digits or more (only device
    kinds are that large);
  - a pane's play state (PlayState::) by its number: `nPlayStatus`, a
    `playState` and the state of a handle's play (`ctrl.state`, `play.state`)
    compared, ordered or switched on against any number.

Usage: bare_codes.py [--root DIR] [FILE...]  (default: the tracked sources of
UI/ and svc/). Prints file:line: text for each finding and exits 1 when there is one.
"""

import argparse
import os
import re
import subprocess
import sys

RESULT_VAR = r"(?:rc|ret|nRet|called)"
CODE_VAR = r"[\w.>\-]*(?:code|Code|status|Status|state|State|nResult)"

RESULT_COMPARE = re.compile(r"\b" + RESULT_VAR + r"\s*[!=]=\s*(-?\d+)\b")
CODE_COMPARE = re.compile(r"\b" + CODE_VAR + r"\s*[!=]=\s*(\d{4,})\b")
CONFIG_CALL = re.compile(r"\b(?:Get|Set)SysConfig\w*\(\s*\d+\s*,")
SWITCH = re.compile(r"\bswitch\s*\(\s*([^()]*?)\s*\)")
STYLE_CALL = re.compile(r"\b(?:GetStyle|GetColor|SetPictures)\(([^()]*)\)")
# A number that is a whole operand of the arguments: an argument of its own or
# a choice of a conditional (`hover ? 527 : 526`), not a term of a sum.
STYLE_OPERAND = re.compile(r"(?:^|[,?:])\s*(\d+)\s*(?=$|[,?:])")
STYLE_IDS = os.path.join("UI", "skin", "style_ids.h")
# A device's kind: the kind field of a device record (named device, dev, d,
# m_device, devInfo ...) or a variable named after one.
DEVICE_KIND = r"(?:\b(?:d|\w*[dD]ev\w*)\s*(?:\.|->)\s*kind|\b\w*[dD]ev(?:ice)?Kind)\b"
DEVICE_KIND_COMPARE = re.compile(DEVICE_KIND + r"\s*(?:[!=]=|[<>]=?)\s*(-?\d+)\b")
DEVICE_KIND_ANY_OF = re.compile(r"\banyOf\(\s*" + DEVICE_KIND + r"\s*,\s*\{([^}]*)\}")
LONG_KIND_COMPARE = re.compile(r"\b\w*[kK]ind\s*(?:[!=]=|[<>]=?)\s*-?\d{4,}\b")
DEVICE_KIND_SUBJECT = re.compile(DEVICE_KIND + r"$")
# A pane's play state: the status record's field, a variable named after it,
# or the state of a handle's play record (PlayCtrl, named ctrl or play).
PLAY_STATE = r"(?:\bnPlayStatus|\b\w*[pP]layState|\b(?:ctrl|play)\s*(?:\.|->)\s*state)\b"
PLAY_STATE_COMPARE = re.compile(PLAY_STATE + r"\s*(?:[!=]=|[<>]=?)\s*-?\d+\b")
PLAY_STATE_SUBJECT = re.compile(PLAY_STATE + r"$")
CASE = re.compile(r"\bcase\s+(-?\d+)\s*:")
RESULT_SUBJECT = re.compile(r"(?:^|[\s.>])" + RESULT_VAR + r"$")
CODE_SUBJECT = re.compile(r"(?:code|Code|status|Status|state|State|nResult)$")

def strip_comment(line):
    at = line.find("//")
    return line if at < 0 else line[:at]


def registered_style_ids():
    if not os.path.isfile(STYLE_IDS):
        return set()
    with open(STYLE_IDS, encoding="utf-8") as f:
        return {m.group(1) for m in re.finditer(r"=\s*(\d+),", f.read())}


def findings(path, text, style_ids=frozenset()):
    out = []
    subject = None
    depth_at_switch = None
    depth = 0
    for number, raw in enumerate(text.splitlines(), 1):
        line = strip_comment(raw)
        for m in RESULT_COMPARE.finditer(line):
            if m.group(1) not in ("0", "-1"):
                out.append((number, raw))
        if CODE_COMPARE.search(line) or CONFIG_CALL.search(line):
            out.append((number, raw))
        if LONG_KIND_COMPARE.search(line):
            out.append((number, raw))
        if any(m.group(1) != "0" for m in DEVICE_KIND_COMPARE.finditer(line)):
            out.append((number, raw))
        if PLAY_STATE_COMPARE.search(line):
            out.append((number, raw))
        for m in DEVICE_KIND_ANY_OF.finditer(line):
            if re.search(r"-?\b\d+\b", m.group(1)):
                out.append((number, raw))
        m = SWITCH.search(line)
        if m:
            subject = m.group(1)
            depth_at_switch = depth
        if subject is not None:
            for c in CASE.finditer(line):
                value = c.group(1)
                if RESULT_SUBJECT.search(subject) and value not in ("0", "-1"):
                    out.append((number, raw))
                elif CODE_SUBJECT.search(subject) and len(value.lstrip("-")) >= 4:
                    out.append((number, raw))
                elif DEVICE_KIND_SUBJECT.search(subject) and value != "0":
                    out.append((number, raw))
                elif PLAY_STATE_SUBJECT.search(subject):
                    out.append((number, raw))
        depth += line.count("{") - line.count("}")
        if subject is not None and depth <= depth_at_switch and "}" in line:
            subject = None
    # A style call may break its arguments over lines; it is reported at its
    # first line.
    lines = text.splitlines()
    code = "\n".join(strip_comment(line) for line in lines)
    for m in STYLE_CALL.finditer(code):
        if any(n in style_ids for n in STYLE_OPERAND.findall(m.group(1))):
            number = code.count("\n", 0, m.start()) + 1
            out.append((number, lines[number - 1]))
    out.sort(key=lambda f: f[0])
    # One report a line.
    seen = set()
    return [f for f in out if not (f[0] in seen or seen.add(f[0]))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    os.chdir(args.root)
    files = args.files or subprocess.check_output(
        ["git", "ls-files", "UI/*.cpp", "UI/*.h", "svc/*.cpp", "svc/*.h"], text=True).split()
    bad = 0
    style_ids = registered_style_ids()
    for path in files:
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, raw in findings(path, f.read(), style_ids):
                print("%s:%d: %s" % (path, number, raw.strip()))
                bad += 1
    if bad:
        print("bare_codes: %d comparison(s) by a bare code; use its SvcErr::, SysConfigId::, "
              "EditorRight::, StyleId::, DEV_SUB_ or PlayState:: name" % bad, file=sys.stderr)
        return 1
    print("bare_codes: %d files without bare codes" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
