#!/usr/bin/python3
"""Checks the symmetry constraints of a NASTRAN or NE/NASTRAN deck's grid
points against the symmetry planes of its model, by the mechanics of a
symmetry plane rather than by the cards a writer should choose.

  symmcheck.py DECK --plane NX,NY,NZ [--plane ...] [--tol T]

Each plane passes through the origin with the normal given. The GRID cards
(small field) and GRID* cards (large field) are read with their CD and PS
fields, and the CORD2R cards (small field, one continuation) give each
system's axes. A grid point on a set of planes (within T, 1e-6 by default)
must have fixed exactly the translations along their normals and the
rotations about every axis that lies in one of them (a plane's mirror
forbids those turns: a lone plane leaves the turn about its normal free,
two planes no turn): the fixed freedoms of PS, taken along the axes of
system CD, must span exactly those directions. A grid point on no plane must have no PS. Prints what it
checked; exits 1 on a difference.
"""
import argparse
import sys

import numpy as np


def real(field):
    f = field.strip()
    if not f:
        return 0.0
    # NASTRAN's exponent without its letter: 1.5-3, -2.+4.
    for k in range(len(f) - 1, 0, -1):
        if f[k] in "+-" and f[k - 1] not in "eEdD":
            f = f[:k] + "E" + f[k:]
            break
    return float(f.replace("D", "E").replace("d", "E"))


def read(path):
    lines = open(path).read().splitlines()
    grids, systems = {}, {}
    for k, ln in enumerate(lines):
        name = ln[:8].strip()
        if name == "GRID":
            f = [ln[8 * i:8 * i + 8] for i in range(9)]
            grids[int(f[1])] = ([real(f[3]), real(f[4]), real(f[5])], f[6].strip(), f[7].strip())
        elif name == "GRID*":
            nxt = lines[k + 1]
            grids[int(ln[8:24])] = ([real(ln[40:56]), real(ln[56:72]), real(nxt[8:24])], nxt[24:40].strip(),
                                    nxt[40:56].strip())
        elif name == "CORD2R":
            f = [ln[8 * i:8 * i + 8] for i in range(9)]
            c = lines[k + 1]
            a = np.array([real(f[3]), real(f[4]), real(f[5])])
            b = np.array([real(f[6]), real(f[7]), real(f[8])])
            p = np.array([real(c[8:16]), real(c[16:24]), real(c[24:32])])
            z = (b - a) / np.linalg.norm(b - a)
            x = (p - a) - np.dot(p - a, z) * z
            x /= np.linalg.norm(x)
            systems[f[1].strip()] = np.array([x, np.cross(z, x), z])
    return grids, systems


def span(vectors):
    """An orthonormal basis of the span of vectors (rows)."""
    if len(vectors) == 0:
        return np.zeros((0, 3))
    u, s, vt = np.linalg.svd(np.array(vectors, dtype=float))
    return vt[: int(np.sum(s > 1e-9))]


def same(a, b):
    """Whether two bases span one space."""
    if len(a) != len(b):
        return False
    return len(a) == 0 or np.allclose(a.T @ a, b.T @ b, atol=1e-4)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--plane", action="append", default=[])
    ap.add_argument("--tol", type=float, default=1e-6)
    args = ap.parse_args()
    normals = [np.array([float(v) for v in p.split(",")]) for p in args.plane]
    normals = [n / np.linalg.norm(n) for n in normals]
    grids, systems = read(args.deck)
    bad = []
    on = 0
    for gid, (xyz, cd, ps) in sorted(grids.items()):
        planes = [n for n in normals if abs(np.dot(n, xyz)) <= args.tol]
        axes = systems.get(cd, np.eye(3)) if cd not in ("", "0") else np.eye(3)
        if cd not in ("", "0") and cd not in systems:
            bad.append("grid %d: CD %s names no CORD2R card" % (gid, cd))
            continue
        trans = span([axes[int(d) - 1] for d in ps if d in "123"])
        rots = span([axes[int(d) - 4] for d in ps if d in "456"])
        if not planes:
            if ps:
                bad.append("grid %d on no symmetry plane has PS %s" % (gid, ps))
            continue
        on += 1
        want = span(planes)
        # A plane's mirror forbids the turns about every axis in it.
        wantrot = span([v - np.dot(v, n) * n for n in planes for v in np.eye(3)])
        if not same(trans, want) or not same(rots, wantrot):
            bad.append("grid %d at %s on %d plane(s): CD %r PS %r fix other freedoms than the planes'" %
                       (gid, xyz, len(planes), cd, ps))
    if bad:
        print("symmcheck: FAILED %s:\n  " % args.deck + "\n  ".join(bad[:20]))
        sys.exit(1)
    print("symmcheck: ok %s: %d grid points, %d on symmetry planes" % (args.deck, len(grids), on))


main()
