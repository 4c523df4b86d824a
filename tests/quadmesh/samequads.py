"""Compares the quadrilaterals of two ABAQUS decks, read with meshio, by
their corners' coordinates (so that node numbers do not matter):

    samequads.py DECK REFERENCE [--differ]

Only the quadrilaterals of DECK whose corners all lie in the box of
REFERENCE's nodes are compared, so that DECK may hold other parts beside
the region. Each quadrilateral is taken as the cycle of its corners
rounded to 1e-9 of the box, from its smallest corner on. Without --differ
the two sets must be equal; with it they must not be. It prints the two
counts and ends with status 1 when the check fails.

A deck of several parts has a *NODE block per part; meshio keeps only the
last block it meets, so the blocks that follow one another are joined into
one before meshio reads the deck.
"""
import io
import sys

import meshio
import numpy as np


def joinednodes(deck):
    out, innodes = [], False
    with open(deck) as f:
        for line in f:
            head = line.startswith("*") and not line.startswith("**")
            if head and (line.upper().startswith("*NODE,") or line.upper().strip() == "*NODE"):
                if innodes:
                    continue
                innodes = True
            elif head:
                innodes = False
            out.append(line)
    return io.StringIO("".join(out))


def quads(deck, lo=None, hi=None):
    m = meshio.read(joinednodes(deck), file_format="abaqus")
    p = m.points
    if lo is None:
        lo, hi = p.min(axis=0), p.max(axis=0)
    scale = 1e-9 * max(np.linalg.norm(hi - lo), 1e-300)
    slack = 1e-6 * max(np.linalg.norm(hi - lo), 1e-300)
    found = set()
    for block in m.cells:
        if block.type != "quad":
            continue
        for e in block.data:
            c = p[e]
            if (c < lo - slack).any() or (c > hi + slack).any():
                continue
            keys = [tuple(np.round(q / scale).astype(np.int64)) for q in c]
            k = keys.index(min(keys))
            found.add(tuple(keys[k:] + keys[:k]))
    return found, lo, hi


def main():
    differ = "--differ" in sys.argv[3:]
    ref, lo, hi = quads(sys.argv[2])
    got, _, _ = quads(sys.argv[1], lo, hi)
    print(f"quads {len(got)} reference {len(ref)}")
    if not ref:
        print("FAILED: no quadrilateral in the reference")
        sys.exit(1)
    if (got == ref) == differ:
        print("FAILED: the quadrilaterals are", "the reference's" if differ else "not the reference's")
        sys.exit(1)


if __name__ == "__main__":
    main()
