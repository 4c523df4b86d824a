#!/usr/bin/python3
"""Checks that a merge is told once: a deck written repeats no line of it.

  tolonce.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp: each
descriptor's first command word and its answer), chosen before two blocks
that share a face, the merge's "t" and a "write": the run says "N nodes were
deleted by tolerancing" once; a code whose writer merges again after its
deck (COSIM, MPACT, MPACTA) merges the same nodes, which it need not tell
again.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs  # noqa: E402

CPU = 60  # seconds of processor time a run may take
PARTS = "block 1 3;1 3;1 3;0 1;0 1;0 1\nendpart\nblock 1 3;1 3;1 3;1 2;0 1;0 1\nendpart\n"
SAID = "nodes were deleted by tolerancing"


def check(hx, word):
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(word + "\nmof out\n" + PARTS + "merge\nt 0.001\nwrite\nend\n")
        p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, errors="replace", cpu=CPU)
    said = [l.strip() for l in p.stdout.split("\n") if SAID in l]
    if len(said) != 1:
        return "%s: %s" % (word, " | ".join(said) or "no count of deleted nodes")
    return None


def main():
    hx, words = codeargs("tolonce")
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        bad = [b for b in pool.map(lambda w: check(hx, w), words) if b]
    if bad:
        print("tolonce: %d of %d codes tell the merge otherwise than once:\n  " % (len(bad), len(words)) +
              "\n  ".join(bad))
        sys.exit(1)
    print("tolonce: %d codes, the merge told once" % len(words))


main()
