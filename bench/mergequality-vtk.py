#!/usr/bin/python3
"""VTK's vtkMeshQuality on the hexahedra of an LS-DYNA keyword deck, for
bench/mergequality_bench.cpp: the deck's nodes and solids into a
vtkUnstructuredGrid, then the filter alone on HexVolume, HexEdgeRatio,
HexScaledJacobian and HexCondition, each the best of RUNS runs in processor
seconds. Runs under the system python3, whose python3-vtk9 it needs.

  mergequality-vtk.py DECK [RUNS]

Prints one line: "cells T_volume T_edgeratio T_scaledjac T_condition MIN MAX
MEAN" where MIN, MAX and MEAN are those of HexVolume (a one-point volume)."""
import sys
import time

import numpy as np
import vtk
from vtk.util import numpy_support


def sections(path):
    """The lines of the *NODE and *ELEMENT_SOLID cards as two arrays."""
    nodes, solids, key, rows = [], [], "", None
    with open(path) as f:
        for line in f:
            if line.startswith("$"):
                continue
            if line.startswith("*"):
                key = line.strip()
                rows = nodes if key == "*NODE" else solids if key == "*ELEMENT_SOLID" else None
                continue
            if rows is not None:
                rows.append(line)
    n = np.array(",".join(s.strip() for s in nodes).split(","), dtype=float).reshape(-1, 6)
    e = np.array(",".join(s.strip() for s in solids).split(","), dtype=np.int64).reshape(-1, 10)
    return n, e


def grid(n, e):
    ids = n[:, 0].astype(np.int64)
    where = np.full(ids.max() + 1, -1, dtype=np.int64)
    where[ids] = np.arange(len(ids))
    pts = vtk.vtkPoints()
    pts.SetData(numpy_support.numpy_to_vtk(np.ascontiguousarray(n[:, 1:4]), deep=True))
    conn = where[e[:, 2:10]]
    cells = np.hstack([np.full((len(conn), 1), 8, dtype=np.int64), conn]).ravel()
    ca = vtk.vtkCellArray()
    ca.SetCells(len(conn), numpy_support.numpy_to_vtkIdTypeArray(cells, deep=True))
    g = vtk.vtkUnstructuredGrid()
    g.SetPoints(pts)
    g.SetCells(vtk.VTK_HEXAHEDRON, ca)
    return g


def main():
    deck = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    g = grid(*sections(deck))
    times, volumes = [], None
    for name in ("Volume", "EdgeRatio", "ScaledJacobian", "Condition"):
        best = 1e300
        for _ in range(runs):
            q = vtk.vtkMeshQuality()
            q.SetInputData(g)
            getattr(q, "SetHexQualityMeasureTo" + name)()
            t0 = time.process_time()
            q.Update()
            best = min(best, time.process_time() - t0)
        times.append(best)
        if name == "Volume":
            volumes = numpy_support.vtk_to_numpy(q.GetOutput().GetCellData().GetArray("Quality"))
    print("%d %.6f %.6f %.6f %.6f %.17g %.17g %.17g" % (
        g.GetNumberOfCells(), *times, volumes.min(), volumes.max(), volumes.mean()))


main()
