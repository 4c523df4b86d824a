#!/usr/bin/python3
"""Reads every NASTRAN and NE/NASTRAN deck that the end-to-end cases write
back with "readmesh nastran": hx reads the decks it writes.

  readback.py HX CASESDIR

The decks are the cases' expected files that hold a bulk data section
("BEGIN BULK" in column 1), which the cases keep equal to what hx writes.
Each is read alone in a fresh directory; the read must end without an
error line and with its summary. The messages a deck is known to draw
from what its case's user typed are listed in KNOWN, and must be drawn.
A deck of spring properties (PELAS, or a CELAS2's own) is written again as
a NASTRAN deck after its read, and must give back the stiffnesses, dampings
and stress coefficients (K, GE, S) its springs hold, in either card.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

from nasfield import casedecks, nasreal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

HX, CASES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

# The decks whose read is refused, with the errors it gives.
KNOWN = {}


def decks():
    for path in casedecks(CASES):
        yield os.path.relpath(path, CASES)


def springs(path):
    """The (K, GE, S) of the PELAS properties of a deck in small fields (two
    a card where it gives two) and of its CELAS2 springs, which hold their
    own: the set of them, one spring's values in either card."""
    out = set()
    with open(path, errors="replace") as f:
        for line in f:
            fields = [line[8 * k:8 * k + 8] for k in range(10)]
            if line.startswith("PELAS "):
                for first in (1, 5):
                    if fields[first].strip():
                        out.add(tuple(nasreal(v) for v in fields[first + 1:first + 4]))
            elif line.startswith("CELAS2 "):
                out.add(tuple(nasreal(fields[k]) for k in (2, 7, 8)))
    return out


def readback(rel):
    given = springs(os.path.join(CASES, rel))
    with tempfile.TemporaryDirectory() as work:
        shutil.copy(os.path.join(CASES, rel), os.path.join(work, "deck.bdf"))
        with open(os.path.join(work, "c.hx"), "w") as f:
            f.write("readmesh nastran deck.bdf endpart\n")
            if given:
                f.write("merge\nnastran\nmof again.bdf\nwrite\n")
            f.write("end\n")
        run = cpubound.run([HX, "-nogui", "i=c.hx"], cwd=work, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, errors="replace",
                           env={"PATH": os.environ.get("PATH", ""), "HOME": work, "LC_ALL": "C", "TZ": "UTC"})
        again = springs(os.path.join(work, "again.bdf")) if given and os.path.exists(os.path.join(work, "again.bdf")) else set()
    lines = run.stdout.splitlines()
    errors = [l for l in lines if l.startswith(" error")]
    problems = []
    if errors != KNOWN.get(rel, []):
        problems.append(f"its errors are {errors}, not {KNOWN.get(rel, [])}")
    if not any(l.startswith(" NASTRAN objects included") for l in lines):
        problems.append("no summary: the part was not read")
    if given and again != given:
        problems.append(f"its springs (K, GE, S) written again are {sorted(again)}, not {sorted(given)}")
    return rel, problems


def main():
    found = list(decks())
    if not found:
        print(f"no NASTRAN deck under {CASES}")
        return 1
    bad = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for rel, problems in pool.map(readback, found):
            for p in problems:
                print(f"{rel}: {p}")
            bad += bool(problems)
    print(f"{len(found) - bad} of {len(found)} decks read back")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
