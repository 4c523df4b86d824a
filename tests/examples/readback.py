#!/usr/bin/python3
"""Reads a deck that hx wrote with meshio (Debian's python3-meshio) and checks
its mesh:

    readback.py FILE [--format F] [--nodes N] [--cells TYPE:COUNT ...]
                [--volume V] [--area A] [--within T]

--nodes: the number of points; --cells: the count of each cell type meshio
names (hexahedron, quad ...), and no cell of another type; --volume: the
hexahedra's volume (each split into six tetrahedra about its 1-7 diagonal),
--area: the quadrilaterals' area (by their diagonals), both within T
(default 1e-9) relative; every hexahedron and every quadrilateral must have
a positive measure in each of its parts. Prints what it read; exits 1 on a
difference.
"""
import argparse
import sys

import meshio
import numpy as np

# The six tetrahedra of a hexahedron (corners 0-7, bottom 0-3 and top 4-7
# in the same turn) about its diagonal 0-6.
HEXTETS = [(0, 1, 2, 6), (0, 2, 3, 6), (0, 3, 7, 6), (0, 7, 4, 6), (0, 4, 5, 6), (0, 5, 1, 6)]


def fail(msg):
    print("readback: " + msg)
    sys.exit(1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--format")
    ap.add_argument("--nodes", type=int)
    ap.add_argument("--cells", nargs="*", default=[])
    ap.add_argument("--volume", type=float)
    ap.add_argument("--area", type=float)
    ap.add_argument("--within", type=float, default=1e-9)
    a = ap.parse_args()
    m = meshio.read(a.file, file_format=a.format)
    p = m.points
    counts = {}
    for block in m.cells:
        counts[block.type] = counts.get(block.type, 0) + len(block.data)
    print(f"readback: {a.file}: {len(p)} points, " + ", ".join(f"{n} {t}" for t, n in sorted(counts.items())))
    if a.nodes is not None and len(p) != a.nodes:
        fail(f"{len(p)} points, not {a.nodes}")
    want = {}
    for c in a.cells:
        t, _, n = c.partition(":")
        want[t] = int(n)
    if want and counts != want:
        fail(f"cells {counts}, not {want}")
    volume, area = 0.0, 0.0
    for block in m.cells:
        if block.type == "hexahedron":
            for q in HEXTETS:
                a0, b, c, d = (p[block.data[:, k]] for k in q)
                v = np.einsum("ij,ij->i", np.cross(b - a0, c - a0), d - a0) / 6.0
                if (v <= 0).any():
                    fail("a hexahedron turns inside out")
                volume += v.sum()
        elif block.type == "quad":
            a0, b, c, d = (p[block.data[:, k]] for k in range(4))
            n1 = np.cross(b - a0, d - a0)
            n2 = np.cross(d - c, b - c)
            if (np.einsum("ij,ij->i", n1, n2) <= 0).any():
                fail("a quadrilateral folds over")
            area += 0.5 * np.linalg.norm(np.cross(c - a0, d - b), axis=1).sum()
    for name, got, exp in (("volume", volume, a.volume), ("area", area, a.area)):
        if exp is not None:
            print(f"readback: {name} {got:.9g}")
            if abs(got - exp) > a.within * abs(exp):
                fail(f"{name} {got:.12g}, not {exp:.12g}")


if __name__ == "__main__":
    main()
