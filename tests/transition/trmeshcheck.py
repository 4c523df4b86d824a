#!/usr/bin/python3
"""Reads the bricks of an LS-DYNA keyword deck that hx wrote with VTK.

  trmeshcheck.py DECK [--nodes N] [--bricks N] [--faces N] [--area A]

The deck's *NODE and *ELEMENT_SOLID lines become a VTK unstructured grid of
hexahedra. Every brick's scaled Jacobian (vtkMeshQuality) must be above 0; no two
nodes may lie within 1e-6 of the model's size;
the outer surface (vtkDataSetSurfaceFilter) must have exactly --faces
quadrilaterals of total area --area (within 1e-9 relative), so that no face
between coarse and fine bricks is left unmatched. Prints what it checked;
exits 1 on a difference.
"""
import argparse
import sys

import vtk
from vtk.util.numpy_support import vtk_to_numpy


def read(path):
    nodes, bricks, section = {}, [], None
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
    return nodes, bricks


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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--nodes", type=int)
    ap.add_argument("--bricks", type=int)
    ap.add_argument("--faces", type=int)
    ap.add_argument("--area", type=float)
    a = ap.parse_args()
    nodes, bricks = read(a.deck)
    bad = []
    if a.nodes is not None and len(nodes) != a.nodes:
        bad.append("nodes %d, expected %d" % (len(nodes), a.nodes))
    if a.bricks is not None and len(bricks) != a.bricks:
        bad.append("bricks %d, expected %d" % (len(bricks), a.bricks))
    jac = jacobians(grid(nodes, bricks))
    if len(jac) == 0 or jac.min() <= 0.0:
        bad.append("%d bricks with a scaled Jacobian <= 0 (least %g)"
                   % (int((jac <= 0.0).sum()), jac.min() if len(jac) else 0.0))
    print("scaled Jacobian: least %.6f" % (jac.min() if len(jac) else 0.0))
    xyz = sorted(nodes.values())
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
    surf = vtk.vtkDataSetSurfaceFilter()
    surf.SetInputData(grid(nodes, bricks))
    surf.Update()
    s = surf.GetOutput()
    quads, area = 0, 0.0
    for c in range(s.GetNumberOfCells()):
        cell = s.GetCell(c)
        if cell.GetNumberOfPoints() == 4:
            quads += 1
        ids = cell.GetPointIds()
        p = [s.GetPoint(ids.GetId(k)) for k in range(ids.GetNumberOfIds())]
        for k in range(1, len(p) - 1):
            area += vtk.vtkTriangle.TriangleArea(p[0], p[k], p[k + 1])
    print("outer surface: %d faces, %d quadrilaterals, area %.9g" % (s.GetNumberOfCells(), quads, area))
    if a.faces is not None and (quads != a.faces or s.GetNumberOfCells() != a.faces):
        bad.append("outer faces %d, expected %d" % (s.GetNumberOfCells(), a.faces))
    if a.area is not None and abs(area - a.area) > 1e-9 * max(1.0, abs(a.area)):
        bad.append("outer area %.12g, expected %.12g" % (area, a.area))
    print("nodes %d, bricks %d" % (len(nodes), len(bricks)))
    for b in bad:
        print("FAIL " + b)
    sys.exit(1 if bad else 0)


main()
