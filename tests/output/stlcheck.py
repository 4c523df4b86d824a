#!/usr/bin/python3
"""Reads an STL file back with two independent readers, meshio (Debian's
python3-meshio) and VTK's vtkSTLReader (python3-vtk9), and with a reader of
its own for the normals the file stores.

  stlcheck.py FILE --triangles N --box X0 Y0 Z0 X1 Y1 Z1 [--wide]

Checked: both readers read N triangles and the points of the box's surface
(their bounds the box); every stored normal is of unit length, is the
right-hand normal of its triangle's vertex order and points out of the box
(the box is convex: its centre lies behind every outer face; a flat box has
no outside, and its normals are judged by their vertices alone). --wide: the
coordinates lie beyond the 4-byte reals that vtkSTLReader keeps, so that
meshio and the check's own reader alone read them.
"""
import argparse
import struct
import sys

import meshio
import vtk


def facets(path):
    """(normal, three vertices) of each facet, ASCII or binary."""
    with open(path, "rb") as f:
        data = f.read()
    out = []
    if data[:5] == b"solid" and b"facet" in data[:512]:
        normal, verts = None, []
        for line in data.decode().splitlines():
            w = line.split()
            if w[:2] == ["facet", "normal"]:
                normal, verts = tuple(map(float, w[2:5])), []
            elif w[:1] == ["vertex"]:
                verts.append(tuple(map(float, w[1:4])))
            elif w[:1] == ["endfacet"]:
                out.append((normal, verts))
        return out
    (count,) = struct.unpack_from("<I", data, 80)
    if len(data) != 84 + 50 * count:
        sys.exit(f"binary file of {len(data)} bytes for {count} facets")
    for k in range(count):
        v = struct.unpack_from("<12f", data, 84 + 50 * k)
        out.append((v[0:3], [v[3:6], v[6:9], v[9:12]]))
    return out


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def scaled(e):
    m = max(abs(c) for c in e)
    return [c / m for c in e] if m > 0 else e


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--triangles", type=int, required=True)
    ap.add_argument("--box", type=float, nargs=6, required=True)
    ap.add_argument("--wide", action="store_true")
    a = ap.parse_args()
    lo, hi = a.box[:3], a.box[3:]
    centre = [(lo[i] + hi[i]) / 2 for i in range(3)]
    problems = []

    m = meshio.read(a.file, file_format="stl")
    tris = sum(len(c.data) for c in m.cells if c.type == "triangle")
    if tris != a.triangles:
        problems.append(f"meshio reads {tris} triangles, not {a.triangles}")
    for i in range(3):
        if abs(m.points[:, i].min() - lo[i]) > 1e-6 or abs(m.points[:, i].max() - hi[i]) > 1e-6:
            problems.append(f"meshio's points span {m.points[:, i].min()}..{m.points[:, i].max()} in axis {i}")

    if not a.wide:
        r = vtk.vtkSTLReader()
        r.SetFileName(a.file)
        r.Update()
        poly = r.GetOutput()
        if poly.GetNumberOfCells() != a.triangles:
            problems.append(f"vtkSTLReader reads {poly.GetNumberOfCells()} cells, not {a.triangles}")
        b = poly.GetBounds()
        for i in range(3):
            if abs(b[2 * i] - lo[i]) > 1e-6 or abs(b[2 * i + 1] - hi[i]) > 1e-6:
                problems.append(f"vtkSTLReader's bounds {b[2 * i]}..{b[2 * i + 1]} in axis {i}")

    # A box of no thickness along an axis (a flat model) has no outside to
    # point to: its normals are judged by their vertices alone.
    solid = all(hi[i] > lo[i] for i in range(3))
    for k, (n, v) in enumerate(facets(a.file)):
        length = dot(n, n) ** 0.5
        # Written so that a NaN fails (every comparison with it is false).
        if not abs(length - 1) <= 1e-6:
            problems.append(f"facet {k}: normal of length {length}")
        # The edges over their largest components, so that a triangle of
        # edges 1e10 by 1e300 has a right-hand normal of its own.
        rh = scaled(cross(*(scaled(sub(v[j], v[0])) for j in (1, 2))))
        rl = dot(rh, rh) ** 0.5
        if not (rl > 0 and dot(rh, n) / rl >= 1 - 1e-6):
            problems.append(f"facet {k}: the normal is not its vertices' right-hand normal")
        mid = [sum(p[i] for p in v) / 3 for i in range(3)]
        if solid and not dot(sub(mid, centre), n) > 0:
            problems.append(f"facet {k}: the normal points into the box")
        if len(problems) > 20:
            break
    for p in problems:
        print(p)
    print("stlcheck:", "FAILED" if problems else "ok", a.file)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
