#!/usr/bin/python3
"""Reads a formatted multi-block PLOT3D grid back with VTK's
vtkMultiBlockPLOT3DReader (Debian's python3-vtk9).

  plot3dcheck.py FILE [--two] --block NI NJ NK X0 Y0 Z0 X1 Y1 Z1 [--block ...]

Checked: the reader reads as many blocks as given, each of the dimensions
given, its points spanning the box given (read as 8-byte reals). With --two the grid is read as
two-dimensional: each block's two coordinates as x and y (NK 1, z 0).
"""
import argparse
import sys

import vtk


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--two", action="store_true")
    ap.add_argument("--block", type=float, nargs=9, action="append", required=True)
    a = ap.parse_args()
    r = vtk.vtkMultiBlockPLOT3DReader()
    r.SetXYZFileName(a.file)
    r.SetBinaryFile(0)
    r.SetMultiGrid(1)
    r.SetHasByteCount(0)
    r.SetIBlanking(0)
    r.SetForceRead(1)
    r.SetDoublePrecision(1)
    r.SetTwoDimensionalGeometry(1 if a.two else 0)
    r.Update()
    out = r.GetOutput()
    problems = []
    if out.GetNumberOfBlocks() != len(a.block):
        problems.append(f"{out.GetNumberOfBlocks()} blocks read, not {len(a.block)}")
    for k, b in enumerate(a.block):
        if k >= out.GetNumberOfBlocks():
            break
        g = out.GetBlock(k)
        dims = g.GetDimensions()
        if tuple(dims) != tuple(int(v) for v in b[:3]):
            problems.append(f"block {k + 1}: dimensions {tuple(dims)}, not {tuple(int(v) for v in b[:3])}")
        bounds = g.GetBounds()
        want = (b[3], b[6], b[4], b[7], b[5], b[8])
        if any(abs(bounds[i] - want[i]) > 1e-6 for i in range(6)):
            problems.append(f"block {k + 1}: bounds {bounds}, not {want}")
    for p in problems:
        print(p)
    print("plot3dcheck:", "FAILED" if problems else "ok", a.file)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
