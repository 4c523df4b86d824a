#!/usr/bin/env python3
"""Writes the whole-road benchmark's region for hx and for Gmsh: a disc of
radius 1 on the plane z = 0 with n outline points and four holes of radius
0.15 centred at (+-0.45, +-0.45), each of max(8, n / 8) points (an even
count, as the quad mesher needs), turning clockwise.

  discholes.py N hx      an hx command file (an aquad part, ABAQUS deck)
  discholes.py N geo     a Gmsh .geo of the same boundary points, its lines
                         straight, one recombined plane surface
  discholes.py N area    the region's area (the polygons')
  discholes.py N holes   the hole lengths, blank-separated

A third argument H (0 to 4) keeps only the first H holes: 0 gives the plain
disc. With a fourth, S, the .geo sizes the interior by a constant background
field of S instead of from the boundary (the boundary points the same), so
that Gmsh can be made to mesh as many quadrilaterals as hx.
"""
import math
import sys


def curves(n, holes=4):
    m = max(8, 2 * (n // 16))
    out = [[(math.cos(2 * math.pi * k / n), math.sin(2 * math.pi * k / n)) for k in range(n)]]
    for cx, cy in ((0.45, 0.45), (-0.45, 0.45), (-0.45, -0.45), (0.45, -0.45))[:holes]:
        out.append([(cx + 0.15 * math.cos(-2 * math.pi * k / m), cy + 0.15 * math.sin(-2 * math.pi * k / m))
                    for k in range(m)])
    return out


def area(cs):
    def poly(c):
        return 0.5 * sum(c[k][0] * c[(k + 1) % len(c)][1] - c[(k + 1) % len(c)][0] * c[k][1] for k in range(len(c)))
    return abs(poly(cs[0])) - sum(abs(poly(c)) for c in cs[1:])


def hx(cs):
    out = ["abaqus", "mof disc.inp", "abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;",
           "sd 1 plan 0 0 0 0 0 1",
           "aquad 1 1 0.9 0 0 %d %s" % (len(cs), " ".join(str(len(c)) for c in cs))]
    for c in cs:
        out.append("0")
        out += ["%.12f %.12f 0" % p for p in c]
    out += ["merge", "write", "end"]
    return "\n".join(out)


def geo(cs, size=None):
    h = 2 * math.pi / len(cs[0])
    # Frontal-Delaunay, recombined (the quad algorithm 8 of Gmsh 4.8 fails on
    # this region).
    out = ["Mesh.RecombineAll = 1;", "Mesh.Algorithm = 6;"]
    if size is None:
        out.append("Mesh.MeshSizeExtendFromBoundary = 1;")
    else:
        out += ["Mesh.MeshSizeExtendFromBoundary = 0;", "Mesh.MeshSizeFromPoints = 0;",
                "Mesh.MeshSizeFromCurvature = 0;", "Field[1] = MathEval;", 'Field[1].F = "%.9g";' % size,
                "Background Field = 1;"]
    p = l = 0
    loops = []
    for c in cs:
        first = p + 1
        for x, y in c:
            p += 1
            out.append("Point(%d) = {%.12f, %.12f, 0, %.6g};" % (p, x, y, h))
        lines = []
        for k in range(len(c)):
            l += 1
            out.append("Line(%d) = {%d, %d};" % (l, first + k, first + (k + 1) % len(c)))
            lines.append(str(l))
        loops.append(len(loops) + 1)
        out.append("Curve Loop(%d) = {%s};" % (loops[-1], ", ".join(lines)))
    # Each boundary segment one element edge: the same boundary points.
    out.append("Transfinite Curve {:} = 2;")
    out.append("Plane Surface(1) = {%s};" % ", ".join(map(str, loops)))
    out.append("Physical Surface(1) = {1};")
    return "\n".join(out)


def main():
    n, what = int(sys.argv[1]), sys.argv[2]
    cs = curves(n, int(sys.argv[3]) if len(sys.argv) > 3 else 4)
    if what == "hx":
        print(hx(cs))
    elif what == "geo":
        print(geo(cs, float(sys.argv[4]) if len(sys.argv) > 4 else None))
    elif what == "area":
        print("%.12f" % area(cs))
    else:
        print(" ".join(str(len(c)) for c in cs[1:]))


if __name__ == "__main__":
    main()
