#!/usr/bin/python3
"""Reads the bricks of an LS-DYNA keyword deck that hx wrote with VTK.

  trmeshcheck.py DECK [--nodes N] [--bricks N] [--faces N] [--area A] [--volume V]
                 [--within R] [--rings R1 R2 ...] [--unjoined]
  trmeshcheck.py DECK --shells N [--nodes N] [--edges N] [--area A]

The deck's *NODE and *ELEMENT_SOLID lines become a VTK unstructured grid of
hexahedra. Every brick's scaled Jacobian (vtkMeshQuality) must be above 0, and
so must the Jacobian of its trilinear map at each of its eight corners but
those where two of its corners are one node (a wedge or a pyramid written
as a brick: there the Jacobian is 0 by its shape), and no brick may be
without volume; no two nodes of the bricks may lie within 1e-6 of the
model's size; no face (its distinct corners, three or four: one of two is
an edge of a collapsed brick, no face) may belong to more than two bricks,
those of one brick only must be the outer surface's, and no brick may lie
just beyond one of those (a face left unmatched between two bricks that
meet at it: nodes hanging in one side's face, or a face split otherwise on
the other side; --unjoined leaves such faces unjudged, for a deck whose
run refused to join its parts there and said so); the bricks' volumes (by the 2 x 2 x 2 Gauss points) must add
up to --volume;
the outer surface (vtkDataSetSurfaceFilter) must have exactly --faces
quadrilaterals of total area --area (within 1e-9 relative), so that no face
between coarse and fine bricks is left unmatched. --within widens the
volume's and the area's relative tolerance (for a deck of curved faces,
worked from the faceting's chord error and the deck's seven digits).
--rings names the radii of the model's cylindrical faces about the z
axis: every corner of an outer face that faces away from the axis or
towards it, its centre within 5 % of a ring's radius, must lie on that
ring, within 1e-6 of the model's size, so that no point of a curved face
is left off it. With --shells the deck's
*ELEMENT_SHELL quadrilaterals are read instead: each has a positive area
and its normal on the side of the first shell's, their areas add up to
--area and exactly --edges edges belong to one shell only (the model's
border: no edge between coarse and fine shells left open). Prints what it
checked;
exits 1 on a difference.
"""
import argparse
import sys

import vtk
from vtk.util.numpy_support import vtk_to_numpy


def read(path):
    nodes, bricks, shells, section = {}, [], [], None
    with open(path) as f:
        for raw in f:
            line = raw.strip()
            if line.startswith("$") or not line:
                continue
            if line.startswith("*"):
                section = line.upper()
                continue
            w = [t.strip() for t in line.split(",")]
            if section == "*NODE":
                nodes[int(w[0])] = tuple(float(v) for v in w[1:4])
            elif section == "*ELEMENT_SOLID":
                bricks.append([int(v) for v in w[2:10]])
            elif section == "*ELEMENT_SHELL":
                shells.append([int(v) for v in w[2:6]])
    return nodes, bricks, shells


def shellcheck(nodes, shells, a, bad):
    """The shells' areas, sides and open edges."""
    import collections
    area, first, flipped, flat = 0.0, None, 0, 0
    edges = collections.Counter()
    for q in shells:
        p = [nodes[n] for n in q]
        d1 = [p[2][k] - p[0][k] for k in range(3)]
        d2 = [p[3][k] - p[1][k] for k in range(3)]
        n = [d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]]
        size = 0.5 * sum(v * v for v in n) ** 0.5
        if size <= 0.0:
            flat += 1
            continue
        area += size
        if first is None:
            first = n
        elif sum(u * v for u, v in zip(n, first)) <= 0.0:
            flipped += 1
        for k in range(4):
            edges[tuple(sorted((q[k], q[(k + 1) % 4])))] += 1
    open_edges = sum(1 for c in edges.values() if c == 1)
    print("shells %d: area %.9g, %d open edges, %d turned, %d without area"
          % (len(shells), area, open_edges, flipped, flat))
    if len(shells) != a.shells:
        bad.append("shells %d, expected %d" % (len(shells), a.shells))
    if flipped or flat:
        bad.append("%d shells turned against the first, %d without area" % (flipped, flat))
    if a.edges is not None and open_edges != a.edges:
        bad.append("open edges %d, expected %d" % (open_edges, a.edges))
    if a.area is not None and abs(area - a.area) > a.within * max(1.0, abs(a.area)):
        bad.append("area %.12g, expected %.12g" % (area, a.area))


def grid(nodes, bricks):
    ids = {n: k for k, n in enumerate(sorted(nodes))}
    pts = vtk.vtkPoints()
    for n in sorted(nodes):
        pts.InsertNextPoint(nodes[n])
    g = vtk.vtkUnstructuredGrid()
    g.SetPoints(pts)
    for b in bricks:
        h = vtk.vtkHexahedron()
        for k, n in enumerate(b):
            h.GetPointIds().SetId(k, ids[n])
        g.InsertNextCell(h.GetCellType(), h.GetPointIds())
    return g


def jacobians(g):
    q = vtk.vtkMeshQuality()
    q.SetInputData(g)
    q.SetHexQualityMeasureToScaledJacobian()
    q.Update()
    return vtk_to_numpy(q.GetOutput().GetCellData().GetArray("Quality"))


# The corners of a hexahedron on the unit lattice, and its faces.
HEX = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]
HEXFACES = [(0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]


def jacobian(p, u, v, w):
    """The Jacobian of the trilinear map of corners p at (u, v, w) in [0, 1]^3."""
    d = [[0.0] * 3 for _ in range(3)]
    for (a, b, c), x in zip(HEX, p):
        fu = (1 if a else -1) * (v if b else 1 - v) * (w if c else 1 - w)
        fv = (u if a else 1 - u) * (1 if b else -1) * (w if c else 1 - w)
        fw = (u if a else 1 - u) * (v if b else 1 - v) * (1 if c else -1)
        for k in range(3):
            d[k][0] += fu * x[k]
            d[k][1] += fv * x[k]
            d[k][2] += fw * x[k]
    return (d[0][0] * (d[1][1] * d[2][2] - d[1][2] * d[2][1]) - d[0][1] * (d[1][0] * d[2][2] - d[1][2] * d[2][0])
            + d[0][2] * (d[1][0] * d[2][1] - d[1][1] * d[2][0]))


# The three corners joined to each corner by an edge of the brick.
HEXNEXT = [(1, 3, 4), (0, 2, 5), (1, 3, 6), (0, 2, 7), (0, 5, 7), (1, 4, 6), (2, 5, 7), (3, 4, 6)]


def corners_and_volume(nodes, bricks):
    """The bricks with a corner of Jacobian <= 0 (not counting a corner one
    of whose edges is collapsed, two corners being one node), the bricks of
    no volume, and the volume."""
    g = 0.5 / 3 ** 0.5
    gauss = [0.5 - g, 0.5 + g]
    bad, flat, volume = 0, 0, 0.0
    for b in bricks:
        p = [nodes[n] for n in b]
        if any(jacobian(p, *HEX[c]) <= 0.0 for c in range(8) if all(b[c] != b[e] for e in HEXNEXT[c])):
            bad += 1
        v = sum(jacobian(p, u, v, w) for u in gauss for v in gauss for w in gauss) / 8
        size = max(max(q[k] for q in p) - min(q[k] for q in p) for k in range(3))
        if v <= 1e-9 * size ** 3:
            flat += 1
        volume += v
    return bad, flat, volume


def ringcheck(nodes, use, rings, tol):
    """The outer faces' corners off the cylindrical faces of radii rings."""
    off = 0
    for key, c in use.items():
        if c != 1:
            continue
        p = [nodes[n] for n in key]
        cx, cy = sum(q[0] for q in p) / len(p), sum(q[1] for q in p) / len(p)
        r = (cx * cx + cy * cy) ** 0.5
        if r == 0.0:
            continue
        # The face's normal from its two diagonals (the corners sorted by
        # node number: any two crossing pairs span the face; two sides of
        # a face of three).
        best = None
        for a, b, c2, d in ((0, 1, 2, 3), (0, 2, 1, 3), (0, 3, 1, 2)) if len(p) == 4 else ((0, 1, 0, 2),):
            u = [p[b][k] - p[a][k] for k in range(3)]
            v = [p[d][k] - p[c2][k] for k in range(3)]
            n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
            size = sum(x * x for x in n) ** 0.5
            if best is None or size > best[0]:
                best = (size, n)
        size, n = best
        ring = min(rings, key=lambda R: abs(r - R))
        if size == 0.0 or abs(n[0] * cx + n[1] * cy) < 0.9 * size * r or abs(r - ring) > 0.05 * ring:
            continue
        for q in p:
            if abs((q[0] * q[0] + q[1] * q[1]) ** 0.5 - ring) > tol:
                off += 1
    return off


def facekey(corners):
    """A face by its distinct corners in ascending order; None for fewer
    than three (an edge or a point of a collapsed brick is no face)."""
    key = tuple(sorted(set(corners)))
    return key if len(key) >= 3 else None


def faceuse(bricks):
    """How many bricks hold each face, and for each face the bricks that
    hold it. A brick whose corners repeat may hold one face twice (a flat
    brick its top on its bottom): it counts once."""
    import collections
    use, holders = collections.Counter(), collections.defaultdict(list)
    for e, b in enumerate(bricks):
        seen = set()
        for f in HEXFACES:
            key = facekey([b[k] for k in f])
            if key is None or key in seen:
                continue
            seen.add(key)
            use[key] += 1
            # The brick and the face's corners in its own order, once each.
            ring = [b[k] for k in f]
            holders[key].append((e, [n for i, n in enumerate(ring) if n != ring[i - 1]]))
    return use, holders


def unmatched(nodes, bricks, use, holders, g):
    """The faces held by one brick that have another brick just beyond
    them: a point a thousandth of the face's size outside its brick, at the
    face's centre, found inside some brick."""
    loc = vtk.vtkCellLocator()
    loc.SetDataSet(g)
    loc.BuildLocator()
    cell = vtk.vtkGenericCell()
    pc, w = [0.0] * 3, [0.0] * 8
    found = 0
    for key, c in use.items():
        if c != 1:
            continue
        e, ring = holders[key][0]
        p = [nodes[n] for n in ring]
        ctr = [sum(q[k] for q in p) / len(p) for k in range(3)]
        inner = [sum(nodes[n][k] for n in bricks[e]) / 8 for k in range(3)]
        # The normal by the cross product of the diagonals (of two sides
        # for a face of three corners), the corners in the face's order.
        a, b = (p[0], p[2]) if len(p) == 4 else (p[0], p[1])
        c2, d = (p[1], p[3]) if len(p) == 4 else (p[0], p[2])
        u = [b[k] - a[k] for k in range(3)]
        v = [d[k] - c2[k] for k in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        size = sum(x * x for x in n) ** 0.5
        if size == 0.0:
            continue
        if sum(n[k] * (ctr[k] - inner[k]) for k in range(3)) < 0.0:
            n = [-x for x in n]
        step = 1e-3 * size ** 0.5
        probe = [ctr[k] + step * n[k] / size for k in range(3)]
        hit = loc.FindCell(probe, 0.0, cell, pc, w)
        if hit >= 0 and hit != e:
            found += 1
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--nodes", type=int)
    ap.add_argument("--bricks", type=int)
    ap.add_argument("--faces", type=int)
    ap.add_argument("--area", type=float)
    ap.add_argument("--shells", type=int)
    ap.add_argument("--edges", type=int)
    ap.add_argument("--volume", type=float)
    ap.add_argument("--within", type=float, default=1e-9)
    ap.add_argument("--rings", type=float, nargs="+")
    ap.add_argument("--unjoined", action="store_true")
    a = ap.parse_args()
    nodes, bricks, shells = read(a.deck)
    bad = []
    if a.nodes is not None and len(nodes) != a.nodes:
        bad.append("nodes %d, expected %d" % (len(nodes), a.nodes))
    if a.shells is not None:
        shellcheck(nodes, shells, a, bad)
        for b in bad:
            print("FAIL " + b)
        sys.exit(1 if bad else 0)
    if a.bricks is not None and len(bricks) != a.bricks:
        bad.append("bricks %d, expected %d" % (len(bricks), a.bricks))
    jac = jacobians(grid(nodes, bricks))
    if len(jac) == 0 or jac.min() <= 0.0:
        bad.append("%d bricks with a scaled Jacobian <= 0 (least %g)"
                   % (int((jac <= 0.0).sum()), jac.min() if len(jac) else 0.0))
    print("scaled Jacobian: least %.6f" % (jac.min() if len(jac) else 0.0))
    turned, flat, volume = corners_and_volume(nodes, bricks)
    if turned:
        bad.append("%d bricks with a corner of Jacobian <= 0" % turned)
    if flat:
        bad.append("%d bricks without volume" % flat)
    print("volume %.9g" % volume)
    if a.volume is not None and abs(volume - a.volume) > a.within * max(1.0, abs(a.volume)):
        bad.append("volume %.12g, expected %.12g" % (volume, a.volume))
    use, holders = faceuse(bricks)
    crowded = sum(1 for c in use.values() if c > 2)
    single = sum(1 for c in use.values() if c == 1)
    if crowded:
        bad.append("%d faces held by more than two bricks" % crowded)
    loose = unmatched(nodes, bricks, use, holders, grid(nodes, bricks))
    print("faces held by one brick with a brick beyond: %d" % loose)
    if loose and not a.unjoined:
        bad.append("%d faces held by one brick have a brick beyond them: faces not matched" % loose)
    # The nodes of the bricks: a shell or beam part merged with no tolerance
    # keeps its own nodes beside theirs, as the user chose.
    xyz = sorted(nodes[n] for n in {n for b in bricks for n in b})
    lo = [min(p[d] for p in xyz) for d in range(3)]
    hi = [max(p[d] for p in xyz) for d in range(3)]
    tol = 1e-6 * max(h - l for h, l in zip(hi, lo))
    loc = vtk.vtkPointLocator()
    pts = vtk.vtkPoints()
    for p in xyz:
        pts.InsertNextPoint(p)
    poly = vtk.vtkPolyData()
    poly.SetPoints(pts)
    loc.SetDataSet(poly)
    loc.BuildLocator()
    close = 0
    found = vtk.vtkIdList()
    for k, p in enumerate(xyz):
        loc.FindPointsWithinRadius(tol, p, found)
        close += found.GetNumberOfIds() - 1
    if close:
        bad.append("%d nodes within %g of another" % (close // 2, tol))
    if a.rings:
        off = ringcheck(nodes, use, a.rings, tol)
        print("corners of the curved outer faces off their rings: %d" % off)
        if off:
            bad.append("%d corners of curved outer faces off the rings %s" % (off, a.rings))
    surf = vtk.vtkDataSetSurfaceFilter()
    surf.SetInputData(grid(nodes, bricks))
    surf.PassThroughPointIdsOn()
    surf.Update()
    s = surf.GetOutput()
    ids_of = sorted(nodes)
    original = s.GetPointData().GetArray(surf.GetOriginalPointIdsName())
    faces, quads, area = 0, 0, 0.0
    for c in range(s.GetNumberOfCells()):
        cell = s.GetCell(c)
        ids = cell.GetPointIds()
        key = facekey([ids_of[int(original.GetValue(ids.GetId(k)))] for k in range(ids.GetNumberOfIds())])
        # The filter pairs the faces of a brick by their four corners as
        # written: a face of a collapsed brick that two bricks share with
        # their corners in another order it leaves on the surface twice.
        if key is None or (len(key) < 4 and use[key] == 2):
            continue
        faces += 1
        if cell.GetNumberOfPoints() == 4:
            quads += 1
        p = [s.GetPoint(ids.GetId(k)) for k in range(ids.GetNumberOfIds())]
        for k in range(1, len(p) - 1):
            area += vtk.vtkTriangle.TriangleArea(p[0], p[k], p[k + 1])
    print("outer surface: %d faces, %d quadrilaterals, area %.9g" % (faces, quads, area))
    if single != faces:
        bad.append("%d faces held by one brick, the outer surface has %d" % (single, faces))
    if a.faces is not None and (quads != a.faces or faces != a.faces):
        bad.append("outer faces %d, expected %d" % (faces, a.faces))
    if a.area is not None and abs(area - a.area) > a.within * max(1.0, abs(a.area)):
        bad.append("outer area %.12g, expected %.12g" % (area, a.area))
    print("nodes %d, bricks %d" % (len(nodes), len(bricks)))
    for b in bad:
        print("FAIL " + b)
    sys.exit(1 if bad else 0)


main()
