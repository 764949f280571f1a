#!/usr/bin/env python3
"""Lists the include circles among the client's and the library's sources.

A source file and its header count as one unit (UI/wall/wall_scene.h and
UI/wall/wall_scene.cpp are the unit UI/wall/wall_scene): a unit reaches
another when one of its files includes one of the other's. A circle is a
set of units each of which reaches every other through such includes (a
strongly connected set of more than one unit); within it, a change to any
unit's header may rebuild all of them, and none can be read without the
others.

Run: python3 scripts/include_cycles.py [--check] [--pages] [FOLDER ...]
(default UI svc). Only units inside the folders given count, so
`scripts/include_cycles.py UI/wall` lists the circles among the wall folder's
own files. Prints one line per circle, largest first, with its units, then
the number of circles.

--pages also lists every include from one page folder of the client into
another: the page folders are the lines of UI/layers.txt between "#: pages"
and "#: end of pages". What two pages share belongs on a floor below them.

Without --check it exits 0 either way (it measures, it does not judge); with
--check it exits 1 when it found a circle or, with --pages, such an include.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = ('.h', '.cpp')


def unit_of(path):
    return os.path.splitext(path)[0]


def read_files(folders):
    files = []
    for folder in folders:
        base = os.path.join(ROOT, folder)
        for here, _, names in os.walk(base):
            for name in names:
                if name.endswith(SOURCES):
                    files.append(os.path.relpath(os.path.join(here, name), ROOT))
    return sorted(files)


def resolve(include, including, known):
    """The tracked file an include names: beside the including file, then
    from the folders the build adds (UI/, svc/include/, svc/src/)."""
    here = os.path.dirname(including)
    for base in (here, 'UI', 'svc/include', 'svc/src'):
        candidate = os.path.normpath(os.path.join(base, include))
        if candidate in known:
            return candidate
    return None


def strongly_connected(graph):
    index = {}
    low = {}
    stack = []
    on_stack = set()
    out = []
    counter = [0]

    def visit(start):
        # Iterative Tarjan: (node, iterator over its successors).
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph[nxt]))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                out.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return out


def page_folders():
    """The client's page folders, as UI/layers.txt marks them."""
    pages = []
    inside = False
    with open(os.path.join(ROOT, 'UI', 'layers.txt'), encoding='utf-8') as table:
        for line in table:
            line = line.strip()
            if line == '#: pages':
                inside = True
            elif line.startswith('#: end'):
                inside = False
            elif inside and line and not line.startswith('#'):
                pages.append(line)
    return pages


def page_includes():
    """(file, include) for each include from one page folder into another."""
    pages = set(page_folders())
    tracked = set(read_files(['UI', 'svc']))
    found = []
    for f in sorted(tracked):
        parts = f.split(os.sep)
        if parts[0] != 'UI' or len(parts) < 3 or parts[1] not in pages:
            continue
        with open(os.path.join(ROOT, f), encoding='utf-8', errors='replace') as text:
            for include in INCLUDE.findall(text.read()):
                target = resolve(include, f, tracked)
                if not target:
                    continue
                into = target.split(os.sep)
                if into[0] == 'UI' and len(into) > 2 and into[1] in pages and into[1] != parts[1]:
                    found.append((f, include))
    return found


def main(argv):
    check = '--check' in argv
    pages = '--pages' in argv
    folders = [a for a in argv if not a.startswith('--')] or ['UI', 'svc']
    tracked = set(read_files(['UI', 'svc']))
    inside = set(read_files(folders))
    graph = {unit_of(f): set() for f in inside}
    for f in sorted(inside):
        with open(os.path.join(ROOT, f), encoding='utf-8', errors='replace') as text:
            for include in INCLUDE.findall(text.read()):
                target = resolve(include, f, tracked)
                if target and target in inside and unit_of(target) != unit_of(f):
                    graph[unit_of(f)].add(unit_of(target))
    circles = [c for c in strongly_connected(graph) if len(c) > 1]
    circles.sort(key=lambda c: (-len(c), c))
    for c in circles:
        print('%d units: %s' % (len(c), ' '.join(c)))
    print('%d include circle%s among %s' % (len(circles), '' if len(circles) == 1 else 's',
                                           ', '.join(folders)))
    crossings = page_includes() if pages else []
    for f, include in crossings:
        print('%s: includes another page folder\'s "%s"' % (f, include))
    if pages:
        print('%d include%s from one page folder into another (%d page folders)'
              % (len(crossings), '' if len(crossings) == 1 else 's', len(page_folders())))
    return 1 if check and (circles or crossings) else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
