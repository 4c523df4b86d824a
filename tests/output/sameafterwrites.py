#!/usr/bin/python3
"""Checks that a deck is the same whatever decks were written before it in
the run: no writer changes the merged mesh for the writers after it.

  sameafterwrites.py HX COMMANDS CODETABLE DECK [DECK ...]

Run in the directory of a run (run-case --check) of COMMANDS, which merges
a mesh and then writes the DECKs (by their "mof" names). For every code of
the code table (CODETABLE, core/codetable.cpp: each descriptor's first
command word and its answer, "lsdyna keyword", "stl 3" ...) the same
commands with that code's word, "mof", "write" put in before the first
"mof" of the merge phase run in a directory of their own, and each DECK must
equal this run's line for line (the banners blanked by the cases' mask
first; an EXODUS II file compared as ncdump prints it, without its name).
meshio (Debian's python3-meshio) reads this run's NASTRAN and EXODUS II
decks, which must hold the points and cells of the mesh.
"""
import os
import subprocess
import sys
import tempfile

import meshio

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
from codewords import codewords, text  # noqa: E402


def fail(msg):
    print("sameafterwrites: " + msg)
    sys.exit(1)


def main():
    if len(sys.argv) < 5:
        fail("usage: sameafterwrites.py HX COMMANDS CODETABLE DECK [DECK ...]")
    hx, commands, table, decks = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    want = {d: text(d) for d in decks}
    for d, t in want.items():
        if t is None:
            fail(d + " was not written")
        if d.endswith(".bdf") or d.endswith(".exo"):
            m = meshio.read(d, file_format="nastran" if d.endswith(".bdf") else "exodus")
            if len(m.points) == 0 or sum(len(c.data) for c in m.cells) == 0:
                fail(d + ": meshio reads no points or no cells")
    lines = open(commands).read().splitlines(keepends=True)
    merge = next(i for i, l in enumerate(lines) if l.strip() == "merge")
    first = next(i for i, l in enumerate(lines) if i > merge and l.startswith("mof "))
    words = codewords(table)
    if len(words) < 40:
        fail("only %d codes read from %s" % (len(words), table))
    bad = []
    for word in words:
        with tempfile.TemporaryDirectory() as run:
            cmds = lines[:first] + [word + "\n", "mof before\n", "write\n"] + lines[first:]
            with open(os.path.join(run, "case.hx"), "w") as f:
                f.writelines(cmds)
            cpubound.run([hx, "-nogui", "i=case.hx"], cwd=run, stdin=subprocess.DEVNULL,
                         capture_output=True)
            for d in decks:
                if text(os.path.join(run, d)) != want[d]:
                    bad.append(d + " after " + word)
    if bad:
        fail("decks changed by the writes before them: " + ", ".join(bad))
    print("sameafterwrites: %d decks the same after each of %d codes" % (len(decks), len(words)))


main()
