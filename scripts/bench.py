#!/usr/bin/env python3
"""Runs a benchmark pinned to two cores and keeps bench/README.md's table of figures.

    scripts/bench.py [--runs N] [--cores 0,1] [--no-table] BENCH [ARGS...]

Runs build/bin/BENCH ARGS N times (taskset -c CORES), prints what it prints,
and reads every figure line it printed through bench/bench_aim.h:

    "  <what>   <value> <unit> (aim at most <aim>: met)"

Each figure's row in the table between the README's figure markers is then
set to this round's range over the runs, how many runs met the aim, the
commit measured and the date; rows of other benchmarks stay as they are. A
run that exits non-zero is reported and keeps the table as it was: a
benchmark that could not reach its state has no figure to give.
bench/results.md stays the history, written by hand with what the runs mean.
"""
import argparse
import datetime
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README = os.path.join(ROOT, "bench", "README.md")
BEGIN = "<!-- figures:begin (scripts/bench.py keeps this table) -->"
END = "<!-- figures:end -->"
HEADER = ["Benchmark", "Figure", "Latest", "Aim", "Met", "Commit", "Date"]
FIGURE = re.compile(
    r"^\s*(?P<what>\S.*?)\s+(?P<value>-?\d+(?:\.\d+)?)\s+(?P<unit>\S+) "
    r"\(aim (?P<kind>at most|at least) (?P<aim>-?\d+(?:\.\d+)?(?:e[-+]?\d+)?): "
    r"(?P<met>met|missed)")


def parse_figures(text):
    """The figure lines of one run's output: [(what, value, unit, kind, aim, met)]."""
    found = []
    for line in text.splitlines():
        m = FIGURE.match(line)
        if m:
            found.append((m["what"], float(m["value"]), m["unit"], m["kind"],
                          m["aim"], m["met"] == "met"))
    return found


def fmt(value):
    return f"{value:.2f}" if abs(value) < 10 else f"{value:.1f}"


def summarize(runs):
    """One row a figure over every run, in the order the first run printed them."""
    order, seen = [], {}
    for figures in runs:
        for what, value, unit, kind, aim, met in figures:
            if what not in seen:
                seen[what] = {"values": [], "met": 0, "unit": unit, "kind": kind, "aim": aim}
                order.append(what)
            seen[what]["values"].append(value)
            seen[what]["met"] += 1 if met else 0
    rows = []
    for what in order:
        f = seen[what]
        lo, hi = min(f["values"]), max(f["values"])
        latest = fmt(lo) if lo == hi else f"{fmt(lo)} to {fmt(hi)}"
        rows.append([what, f"{latest} {f['unit']}", f"{f['kind']} {f['aim']}",
                     f"{f['met']} of {len(f['values'])}"])
    return rows


def read_table(lines):
    """(index of the begin marker, of the end marker, the table's rows)."""
    try:
        begin, end = lines.index(BEGIN), lines.index(END)
    except ValueError:
        sys.exit(f"bench.py: {README} has no figure markers")
    rows = []
    for line in lines[begin + 1:end]:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == len(HEADER) and cells != HEADER and not set(cells[0]) <= set("-: "):
            rows.append(cells)
    return begin, end, rows


def write_table(lines, begin, end, rows):
    table = ["| " + " | ".join(HEADER) + " |", "|" + "---|" * len(HEADER)]
    table += ["| " + " | ".join(r) + " |" for r in rows]
    out = lines[:begin + 1] + table + lines[end:]
    tmp = README + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    os.replace(tmp, README)


def commit():
    rev = subprocess.run(["git", "-C", ROOT, "rev-parse", "--short=8", "HEAD"],
                         capture_output=True, text=True).stdout.strip() or "unknown"
    dirty = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True).stdout.strip()
    return rev + ("+changes" if dirty else "")


def update(bench_key, rows):
    lines = open(README, encoding="utf-8").read().splitlines()
    begin, end, table = read_table(lines)
    rev, day = commit(), datetime.datetime.utcnow().strftime("%Y-%m-%d")
    fresh = {r[0]: r for r in rows}
    kept = []
    for r in table:
        if r[0] == bench_key and r[1] in fresh:
            new = fresh.pop(r[1])
            kept.append([bench_key] + new + [rev, day])
        else:
            kept.append(r)
    # Figures new to the table go after the benchmark's last row, or at the end.
    new_rows = [[bench_key] + r + [rev, day] for r in rows if r[0] in fresh]
    if new_rows:
        last = max((i for i, r in enumerate(kept) if r[0] == bench_key), default=len(kept) - 1)
        kept[last + 1:last + 1] = new_rows
    write_table(lines, begin, end, kept)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--cores", default="0,1")
    ap.add_argument("--build", default=os.environ.get("HALVERN_BUILD_DIR", "build"))
    ap.add_argument("--no-table", action="store_true", help="print, keep the table as it is")
    ap.add_argument("--from-output", metavar="FILE", action="append", default=[],
                    help="read the figures from a saved run's output instead of running")
    ap.add_argument("bench")
    ap.add_argument("args", nargs=argparse.REMAINDER)
    a = ap.parse_args()
    key = " ".join([a.bench] + a.args)
    runs = []
    if a.from_output:
        for path in a.from_output:
            runs.append(parse_figures(open(path, encoding="utf-8").read()))
    else:
        exe = os.path.join(ROOT, a.build, "bin", a.bench)
        if not os.access(exe, os.X_OK):
            sys.exit(f"bench.py: {exe} is not built (scripts/build.sh {a.bench})")
        for n in range(a.runs):
            print(f"== {key}, run {n + 1} of {a.runs}, cores {a.cores}", flush=True)
            p = subprocess.run(["taskset", "-c", a.cores, exe] + a.args,
                               stdout=subprocess.PIPE, text=True)
            sys.stdout.write(p.stdout)
            if p.returncode != 0:
                print(f"bench.py: run {n + 1} exited {p.returncode}; the table is unchanged")
                return p.returncode
            runs.append(parse_figures(p.stdout))
    rows = summarize(runs)
    if not rows:
        print("bench.py: no figure line with an aim was printed; the table is unchanged")
        return 1
    print("\nfigures of this round:")
    for r in rows:
        print("  " + " | ".join(r))
    if not a.no_table:
        update(key, rows)
        print(f"bench/README.md: {len(rows)} rows of {key} set")
    return 0


if __name__ == "__main__":
    sys.exit(main())
