#!/usr/bin/python3
"""Checks that no deck holds bricks of no volume without a word.

  flatbricks.py HX CODETABLE

A block of 3 x 3 bricks of no thickness (block 1 4;1 4;1 2;0 1;0 1;0 0;),
its two layers of nodes merged into one ("stp 0.0001"), so that each brick's
corners collapse into one plane, in 8-, 20- ("quadrati") and 27-node
("triquadr") bricks, is written by every code of the code table: a run
that writes its files must say that its 9 bricks have zero volume, in the
dispatcher's words or the writer's own (the keyword deck's), whatever
shape the writer gives them (ANSYS a brick of its corners twice, MARC a
flat tetrahedron), or that they are not in its deck (MPACT, which has no
element of their shape); a run that writes none (a code that takes no
element of the order refuses it) says nothing of them.
"""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from codewords import codeargs, finish, runlines  # noqa: E402

ORDERS = {"8": None, "20": "quadrati", "27": "triquadr"}
BRICKS = 9


def main():
    hx, words = codeargs("flatbricks")
    problems, rows = [], 0
    for order, mode in ORDERS.items():
        for word in words:
            d = tempfile.mkdtemp(prefix="flat.")
            try:
                lines = [word] + ([mode] if mode else []) + [
                    "block 1 4;1 4;1 2;0 1;0 1;0 0;", "mate 1", "endpart", "merge", "stp 0.0001",
                    "mof deck", "write", "end"]
                said = runlines(hx, d, lines)
                if said is None:
                    continue
                rows += 1
                counts = [int(n) for n in re.findall(r"warning - +(\d+) (?:solid|thick shell) elements have zero volume|"
                                                     r"warning - (\d+) collapsed bricks? (?:is|are) not in the", said)
                          for n in n if n]
                if sum(counts) != BRICKS:
                    problems.append("%s, %s-node bricks: %s of the %d bricks of no volume named" %
                                    (word, order, sum(counts) if counts else "none", BRICKS))
            finally:
                shutil.rmtree(d)
    return finish("flatbricks", problems, rows)


if __name__ == "__main__":
    sys.exit(main())
