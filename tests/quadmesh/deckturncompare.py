"""Compares two ABAQUS decks of one region meshed in two places (a plane
turned, moved or both) with meshio:

    deckturncompare.py DECK REFERENCE --outline N [--tol T] [--scaled]

The rigid motion that takes DECK's outline (nodes 1..N, in order) onto
REFERENCE's is fitted by least squares (Kabsch, no reflection; with
--scaled a similarity, its factor fitted too, for a region meshed at
another size); every node
of DECK, so moved, is matched with the nearest node of REFERENCE. It prints
the node and element counts, the outline fit's largest residual and the
largest and median distance of the matched nodes, each relative to the
reference's width, and ends with status 1 when the counts differ, two nodes
of DECK match one node of REFERENCE, the elements (by their matched corners,
in their cyclic order) differ, or, with --tol, the largest residual or
distance exceeds T times the width.
"""
import argparse
import sys

import meshio
import numpy as np
from scipy.spatial import cKDTree


def shells(mesh):
    return [c.data for c in mesh.cells if c.data.shape[1] in (3, 4)]


def fit(a, b, scaled):
    """The rotation R (times a factor when scaled) and shift t with R a + t
    nearest b (rows of points)."""
    ca, cb = a.mean(axis=0), b.mean(axis=0)
    u, sv, vt = np.linalg.svd((a - ca).T @ (b - cb))
    d = np.sign(np.linalg.det(vt.T @ u.T))
    r = vt.T @ np.diag([1.0, 1.0, d]) @ u.T
    if scaled:
        r = r * (sv[0] + sv[1] + d * sv[2]) / float(np.sum((a - ca) ** 2))
    return r, cb - r @ ca


def canonical(cell):
    """A cell's corners from its least, in its own cyclic order."""
    k = int(np.argmin(cell))
    return tuple(int(c) for c in np.roll(cell, -k))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("reference")
    ap.add_argument("--outline", type=int, required=True)
    ap.add_argument("--tol", type=float)
    ap.add_argument("--scaled", action="store_true")
    args = ap.parse_args()
    m, ref = meshio.read(args.deck, file_format="abaqus"), meshio.read(args.reference, file_format="abaqus")
    p, q = np.asarray(m.points, float), np.asarray(ref.points, float)
    ce, cr = shells(m), shells(ref)
    ne, nr = sum(len(c) for c in ce), sum(len(c) for c in cr)
    print(f"nodes {len(p)} {len(q)} elements {ne} {nr}")
    if len(p) != len(q) or ne != nr:
        print("FAILED: the counts differ")
        return 1
    n = args.outline
    if n < 3 or n > len(p):
        print("FAILED: no outline of", n, "points")
        return 1
    width = float(np.max(q.max(axis=0) - q.min(axis=0)))
    r, t = fit(p[:n], q[:n], args.scaled)
    moved = p @ r.T + t
    resid = float(np.max(np.linalg.norm(moved[:n] - q[:n], axis=1))) / width
    dist, near = cKDTree(q).query(moved)
    big, med = float(np.max(dist)) / width, float(np.median(dist)) / width
    print(f"outline fit {resid:.3g} largest {big:.3g} median {med:.3g} (of the width {width:.6g})")
    if len(set(near.tolist())) != len(near):
        print("FAILED: two nodes match one node of the reference")
        return 1
    mine = sorted(canonical(near[c]) for cs in ce for c in cs)
    theirs = sorted(canonical(c) for cs in cr for c in cs)
    if mine != theirs:
        print("FAILED: the elements differ")
        return 1
    if args.tol is not None and max(resid, big) > args.tol:
        print(f"FAILED: a node lies {max(resid, big):.3g} of the width from its place, beyond {args.tol:g}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
