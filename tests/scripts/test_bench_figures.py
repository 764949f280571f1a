#!/usr/bin/env python3
"""scripts/bench.py: the figure lines it reads, the table it keeps, and that
every benchmark prints its aims in the shape it reads. Run by ctest
(bench_figures)."""

import glob
import os
import re
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import bench  # noqa: E402

# (what the case shows, a printed line, (what, value, unit, kind, aim, met) or None)
LINES = [
    ("at most, met", "  resident at 64 panes                        144.8 MB (aim at most 200: met)",
     ("resident at 64 panes", 144.8, "MB", "at most", "200", True)),
    ("at least, missed", "  recognitions stored   5900.0 records (aim at least 6000: missed)",
     ("recognitions stored", 5900.0, "records", "at least", "6000", False)),
    ("note after the verdict", "  first page   12.5 ms (aim at most 200: met; 12 rows)",
     ("first page", 12.5, "ms", "at most", "200", True)),
    ("a ratio below one", "  sixteen panes, times the decode-only FFmpeg processes   0.86 x "
     "(aim at most 1: met)",
     ("sixteen panes, times the decode-only FFmpeg processes", 0.86, "x", "at most", "1", True)),
    ("a figure without an aim", "  resident memory before     88.0 MB", None),
    ("free text naming an aim", "the aims are those of a start on one display", None),
]


class FigureLines(unittest.TestCase):
    def test_lines(self):
        for what, line, expected in LINES:
            with self.subTest(what):
                found = bench.parse_figures(line)
                self.assertEqual(found, [expected] if expected else [])

    def test_every_aim_goes_through_the_shared_line(self):
        # An aim printed in another shape never reaches the table.
        for path in glob.glob(os.path.join(ROOT, "bench", "*.cpp")) + \
                glob.glob(os.path.join(ROOT, "bench", "*.h")):
            if path.endswith("bench_aim.h"):
                continue
            text = open(path, encoding="utf-8").read()
            for n, line in enumerate(text.splitlines(), 1):
                if re.search(r"\(aim\b|aim (at most|at least|under)\b", line) and \
                        not line.lstrip().startswith("//"):
                    self.fail(f"{os.path.relpath(path, ROOT)}:{n} prints an aim of its own: {line.strip()}")


class Table(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.readme = os.path.join(self.dir, "README.md")
        with open(self.readme, "w", encoding="utf-8") as f:
            f.write("# Benchmarks\n\n" + bench.BEGIN + "\n"
                    "| Benchmark | Figure | Latest | Aim | Met | Commit | Date |\n"
                    "|---|---|---|---|---|---|---|\n"
                    "| bench_a | one | 1.00 ms | at most 2 | 3 of 3 | aaaa | 2026-01-01 |\n"
                    "| bench_b | two | 5.00 ms | at most 9 | 3 of 3 | bbbb | 2026-01-01 |\n"
                    + bench.END + "\n\ntext after\n")
        self.saved = bench.README
        bench.README = self.readme

    def tearDown(self):
        bench.README = self.saved
        shutil.rmtree(self.dir)

    def rows(self):
        lines = open(self.readme, encoding="utf-8").read().splitlines()
        return bench.read_table(lines)[2]

    def test_a_round_sets_its_rows_and_keeps_the_others(self):
        runs = [bench.parse_figures("  one   1.50 ms (aim at most 2: met)\n"
                                    "  three  7.0 s (aim at least 8: missed)"),
                bench.parse_figures("  one   2.50 ms (aim at most 2: missed)\n"
                                    "  three  9.0 s (aim at least 8: met)")]
        bench.update("bench_a", bench.summarize(runs))
        rows = self.rows()
        self.assertEqual([r[:5] for r in rows], [
            ["bench_a", "one", "1.50 to 2.50 ms", "at most 2", "1 of 2"],
            ["bench_a", "three", "7.00 to 9.00 s", "at least 8", "1 of 2"],
            ["bench_b", "two", "5.00 ms", "at most 9", "3 of 3"],
        ])
        self.assertNotEqual(rows[0][5], "aaaa")
        self.assertTrue(open(self.readme, encoding="utf-8").read().endswith("text after\n"))


if __name__ == "__main__":
    unittest.main()
