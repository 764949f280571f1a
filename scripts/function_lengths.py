#!/usr/bin/env python3
"""Measures the length of every function defined in the C++ sources of the
folders given, by a brace-counting pass over the text with comments, strings
and preprocessor lines taken out.

A function is a brace block opened at namespace or class level after a
parameter list (constructors' initializer lists included); its length is the
number of lines from the line its name is on to its closing brace. Lambdas and
local classes count toward the function that holds them.

Run: python3 scripts/function_lengths.py [--over N] [--max N] FOLDER|FILE ...
  --over N  lists the functions longer than N lines, longest first (default 100)
  --max N   exits 1 when a function is longer than N lines (check mode)
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = ('.h', '.cpp')
CONTROL = re.compile(r'^(?:if|for|while|switch|catch|return|else|do|try)\b')
# A macro invoked without a semicolon after it (Q_DECLARE_METATYPE(T)),
# which is no part of the declaration that follows.
MACRO = re.compile(r'^[A-Z_][A-Z0-9_]*\s*\([^()]*\)\s*')
SCOPE = re.compile(r'^(?:template\s*<.*>\s*)?(?:(?:inline\s+)?namespace|extern\s+"C"'
                   r'|(?:class|struct|union|enum)\b)', re.DOTALL)


def blank_out(text):
    """The text with comments, string and character literals and
    preprocessor lines replaced by spaces, newlines kept."""
    out = []
    i = 0
    n = len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == '#':
            # A preprocessor line, with its continuations.
            while i < n and text[i] != '\n':
                if text[i] == '\\' and i + 1 < n and text[i + 1] == '\n':
                    out.append(' \n')
                    i += 2
                    continue
                out.append(' ')
                i += 1
            continue
        if c in ' \t':
            out.append(c)
            i += 1
            continue
        line_start = c == '\n'
        if text.startswith('//', i):
            while i < n and text[i] != '\n':
                out.append(' ')
                i += 1
            continue
        if text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:end]))
            i = end
            continue
        raw = re.match(r'(?:u8|[uUL])?R"([^(\s]*)\(', text[i:i + 40])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            close = ')' + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + re.sub(r'[^\n]', ' ', text[i + 2:end]))
            i = end
            continue
        if c in '"\'':
            if c == "'" and i > 0 and text[i - 1].isalnum():
                # A digit separator (1'000'000).
                out.append(' ')
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(c + ' ' * (min(j, n) - i - 1) + (c if j < n else ''))
            i = j + 1
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def matching(text, open_at):
    depth = 0
    for j in range(open_at, len(text)):
        if text[j] == '{':
            depth += 1
        elif text[j] == '}':
            depth -= 1
            if depth == 0:
                return j
    return len(text) - 1


def function_name(header):
    """The declarator's name: the identifier before the first parameter
    list outside template brackets."""
    angle = 0
    for k, c in enumerate(header):
        if c == '<':
            angle += 1
        elif c == '>':
            angle = max(0, angle - 1)
        elif c == '(' and angle == 0:
            m = re.search(r'((?:[\w~]+\s*(?:<[^()]*>)?\s*::\s*)*(?:operator\s*\S+?|~?\w+))\s*$',
                          header[:k])
            return re.sub(r'\s+', '', m.group(1)) if m else None
    return None


def functions(path):
    """(name, first line, last line) of each function defined in a file."""
    with open(path, encoding='utf-8', errors='replace') as f:
        text = blank_out(f.read())
    found = []

    def line_of(pos):
        return text.count('\n', 0, pos) + 1

    def scan(start, end):
        header_start = start
        i = start
        while i < end:
            c = text[i]
            if c in ';}':
                header_start = i + 1
            elif c == '{':
                header = text[header_start:i].strip()
                while MACRO.match(header) and MACRO.sub('', header, 1):
                    header = MACRO.sub('', header, 1)
                close = matching(text, i)
                lead = len(text[header_start:i]) - len(text[header_start:i].lstrip())
                if SCOPE.match(header) and '(' not in header.split('{')[0].split(':')[0]:
                    # A namespace or a class: its members are scanned.
                    scan(i + 1, close)
                    header_start = close + 1
                    i = close + 1
                    continue
                after = text[close + 1:close + 40].lstrip()
                init_list = re.search(r'\)\s*(?:noexcept\s*)?:(?!:)', header)
                if init_list and after[:1] in (',', '{'):
                    # A member initialised with braces in an initializer list.
                    i = close + 1
                    continue
                name = function_name(header)
                if (name and ')' in header and not CONTROL.match(header)
                        and '=' not in header.split('(')[0]):
                    found.append((name, line_of(header_start + lead), line_of(close)))
                header_start = close + 1
                i = close + 1
                continue
            i += 1

    scan(0, len(text))
    return found


def source_files(paths):
    for p in paths:
        full = os.path.join(ROOT, p)
        if os.path.isfile(full):
            yield os.path.relpath(full, ROOT)
            continue
        for here, _, names in os.walk(full):
            for name in sorted(names):
                if name.endswith(SOURCES):
                    yield os.path.relpath(os.path.join(here, name), ROOT)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--over', type=int, default=100)
    parser.add_argument('--max', type=int)
    parser.add_argument('paths', nargs='+')
    args = parser.parse_args(argv)
    rows = []
    for f in source_files(args.paths):
        for name, first, last in functions(os.path.join(ROOT, f)):
            rows.append((last - first + 1, f, first, name))
    rows.sort(key=lambda r: (-r[0], r[1], r[2]))
    limit = args.max if args.max is not None else args.over
    long_ones = [r for r in rows if r[0] > limit]
    for length, f, first, name in long_ones:
        print('%s:%d: %s %d lines' % (f, first, name, length))
    if args.max is not None:
        if long_ones:
            print('%d function%s over %d lines in %s: cut them into named steps'
                  % (len(long_ones), '' if len(long_ones) == 1 else 's', args.max,
                     ', '.join(args.paths)), file=sys.stderr)
            return 1
        print('function_lengths: none over %d lines in %s (longest %d)'
              % (args.max, ', '.join(args.paths), rows[0][0] if rows else 0))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
