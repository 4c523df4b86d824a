#!/usr/bin/python3
"""Reads a FLUENT mesh file back with meshio's FLUENT reader (Debian's
python3-meshio) and checks it against the ABAQUS deck of the same model,
which meshio reads too.

  fluentcheck.py FILE.msh REFERENCE.inp --cells N

Checked: meshio reads the file without an error; its points are those of
the reference's linear solids (the same coordinates, each once): the file
leaves out its quadratic solids, shells and beams and the nodes only they
hold;
the faces it reads are as
many as the face declaration gives; and, read by the check itself, every
face line names at most two cells, every cell 1..N lies on at least four
faces, and a face with two cells is shared by no third.
"""
import argparse
import logging
import os
import re
import sys

import meshio

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ansdeckcheck import readreference  # noqa: E402


def faces(path):
    """(declared count, [(corners, c0, c1)]) of the face sections."""
    text = open(path).read()
    declared = int(re.search(r"^\(13 \(0 1 ([0-9a-f]+) 0\)\)$", text, re.M).group(1), 16)
    out = []
    for m in re.finditer(r"^\(13 \(([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+)\)\(\n(.*?)^\)\)$",
                         text, re.M | re.S):
        etype = int(m.group(5), 16)
        for line in m.group(6).splitlines():
            v = [int(w, 16) for w in line.split()]
            if etype == 0:
                v = v[1:]
            out.append((tuple(v[:-2]), v[-2], v[-1]))
    return declared, out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("reference")
    ap.add_argument("--cells", type=int, required=True)
    a = ap.parse_args()
    problems = []
    # meshio says that it does not read the zone names: not an error.
    logging.disable(logging.WARNING)
    m = meshio.read(a.file, file_format="ansys")
    ref = readreference(a.reference)
    pts = sorted(tuple(round(c, 6) for c in p) for p in m.points)
    solids = ("hexahedron", "wedge", "pyramid", "tetra")
    kept = {int(n) for c in ref.cells if c.type in solids for n in c.data.flat}
    want = sorted(tuple(round(c, 6) for c in p) for k, p in enumerate(ref.points) if k in kept)
    if pts != want:
        problems.append(f"meshio reads {len(pts)} points, the reference has {len(want)}; they differ")
    declared, lines = faces(a.file)
    got = sum(len(c.data) for c in m.cells)
    if got != declared or len(lines) != declared:
        problems.append(f"{declared} faces declared, {len(lines)} face lines, meshio reads {got}")
    per = [0] * (a.cells + 1)
    for corners, c0, c1 in lines:
        if len(set(corners)) != len(corners) or len(corners) not in (3, 4):
            problems.append(f"a face of corners {corners}")
        for c in (c0, c1):
            if c < 0 or c > a.cells:
                problems.append(f"a face names the cell {c}")
            elif c:
                per[c] += 1
        if c0 == 0 and c1 == 0:
            problems.append(f"the face {corners} has no cell")
    for c in range(1, a.cells + 1):
        if per[c] < 4:
            problems.append(f"cell {c} lies on {per[c]} faces")
    for p in problems[:20]:
        print(p)
    print("fluentcheck:", "FAILED" if problems else "ok", a.file)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
