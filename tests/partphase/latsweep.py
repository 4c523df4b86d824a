#!/usr/bin/python3
"""Lattices whose lines pass the points of their boundary a little off them.

  latsweep.py HX SOURCEDIR

A square of four points a side, four edges long, is drawn on a plane, a
sphere, a cylinder and a cone, straight or turned by 45 degrees against the
lattice, and a lattice is laid in it with its centre off the square's
centre by 1e-7 to 5e-2 of an edge along a slanted direction, so that its
lines pass the square's points, and run along its sides, that far off. The
lattices are every type the lattice entry of the command catalogue
(data/commands) names, a quadrilateral one also with the diagonals its
shape operand adds and with one intermediate point an edge. Each run, bounded
in processor time (codewords.hxbound), must write its deck with NORMAL
TERMINATION, and the deck, read by the quad checker
(tests/quadmesh/quadmeshcheck.py), must hold
shells turning with the surface's normal, one loop of edges round them, no
node of no element nor two at one place, shells covering the square but
for the strips and corners that its boundary cells leave out, and no shell
whose scaled Jacobian falls below the lattice's own bound: the sine of a
tenth of the least angle of its cells (90 degrees, halved by the
diagonals; 60 for a triangular lattice).
"""
import importlib.machinery
import importlib.util
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "output"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "quadmesh"))
from codewords import runtable  # noqa: E402
import quadmeshcheck  # noqa: E402

DISTANCES = (1e-7, 1e-5, 1e-3, 2e-3, 5e-3, 1e-2, 2e-2, 3e-2, 5e-2)
R = 10.0  # the sphere's, the cylinder's and the cone's radius, in edges
SURFACES = {
    "plane": ("sd 1 plan 0 0 0 0 0 1", ["--plane"]),
    "sphere": ("sd 1 sphe 0 0 0 %g" % R, ["--sphere", str(R), "--surftol", "0.02"]),
    "cylinder": ("sd 1 cy 0 0 0 0 0 1 %g" % R, ["--cylinder", str(R), "--surftol", "0.02"]),
    "cone": ("sd 1 cone 0 0 0 0 0 1 %g 30" % R, ["--cone", "0", "0", "0", "0", "0", "1", str(R), "30",
                                                "--surftol", "0.02"]),
}


def fail(msg):
    print("latsweep: " + msg)
    sys.exit(1)


def lattices(src):
    """(type, shape, intermediate points, least angle of its cells) of each
    lattice the catalogue's lattice entry names."""
    loader = importlib.machinery.SourceFileLoader("datafiles", os.path.join(src, "scripts", "datafiles"))
    spec = importlib.util.spec_from_loader("datafiles", loader)
    mod = importlib.util.module_from_spec(spec)
    loader.exec_module(mod)
    ops = {}
    for g in mod.load():
        for e in g.entries:
            if e.words[0] == "lattice":
                ops = {o.name: o.text for o in e.ops}
    types = [int(t) for t, _ in re.findall(r"(\d+) an? (\w+)", ops.get("type", ""))]
    shapes = re.findall(r"\(type (\d+)\) (\d+) adds", ops.get("shape", ""))
    if not types or not shapes or "inter" not in ops:
        fail("the lattice entry names no type, no shape or no intermediate points")
    out = []
    for t in types:
        quad = any(int(s[0]) == t for s in shapes)
        out.append((t, 0, 0, 90.0 if quad else 60.0))
        if quad:
            out += [(t, int(s[1]), 0, 45.0) for s in shapes if int(s[0]) == t]
            out.append((t, 0, 1, 90.0))
    return out


def onsurface(surf, s, t):
    """The point (s, t) of the plane tangent at (R, 0, 0) (the plane z = 0
    itself for the plane) on the surface."""
    if surf == "plane":
        return (s, t, 0.0)
    if surf == "cylinder":
        return (R * math.cos(s / R), R * math.sin(s / R), t)
    if surf == "sphere":
        n = math.sqrt(R * R + s * s + t * t)
        return (R * R / n, R * s / n, R * t / n)
    r = R + t * math.tan(math.radians(30.0))
    return (r * math.cos(s / R), r * math.sin(s / R), t)


def square(surf, turn):
    """The square's points, closed."""
    corners = [(-2.0, -2.0), (2.0, -2.0), (2.0, 2.0), (-2.0, 2.0)]
    c, s = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    pts = []
    for i in range(4):
        (x0, y0), (x1, y1) = corners[i], corners[(i + 1) % 4]
        for j in range(4):
            x, y = x0 + (x1 - x0) * j / 4.0, y0 + (y1 - y0) * j / 4.0
            pts.append(onsurface(surf, c * x - s * y, s * x + c * y))
    return pts + [pts[0]]


def area(pts):
    """The area the closed polyline bounds (its vector area)."""
    a = [0.0, 0.0, 0.0]
    for p, q in zip(pts, pts[1:]):
        a[0] += p[1] * q[2] - p[2] * q[1]
        a[1] += p[2] * q[0] - p[0] * q[2]
        a[2] += p[0] * q[1] - p[1] * q[0]
    return 0.5 * math.sqrt(sum(v * v for v in a))


def runlattice(hx, dd, lines):
    """Runs hx, bounded in processor time, in dd on a command file of the
    part commands lines (a lattice's), its shells written as the ABAQUS
    deck lat.inp: what it printed, or None where it did not end."""
    with open(os.path.join(dd, "case.hx"), "w") as f:
        f.write("\n".join(["abaqus", "abaqmats 1 aqeltyp s aqelas aqelis 1000 0.3 ; ; ;", "mof lat.inp"] + lines +
                          ["endpart", "merge", "write", "end", ""]))
    try:
        return cpubound.run([hx, "-nogui", "i=case.hx"], cwd=dd, stdin=subprocess.DEVNULL, capture_output=True,
                            text=True, errors="replace").stdout
    except subprocess.TimeoutExpired:
        return None


def run(hx, surf, lat, turn, d):
    typ, shape, inter, cell = lat
    name = "%s, type %d shape %d inter %d, turned %g, %g of an edge off" % (surf, typ, shape, inter, turn, d)
    pts = square(surf, turn)
    centre = onsurface(surf, d * math.cos(0.3), d * math.sin(0.3))
    # The rows across the square's sides: planes across the plane's y, the
    # others' axis.
    normal = "0 1 0" if surf == "plane" else "0 0 1"
    lines = ["ndigits 14", SURFACES[surf][0], "curd 1 lp3"] + ["%.15g %.15g %.15g" % p for p in pts] + \
        [";;", "lattice %d %d 0 1 90 %.15g %.15g %.15g %s 1 1 %d" % ((typ, shape) + centre + (normal, inter))]
    with tempfile.TemporaryDirectory() as dd:
        out = runlattice(hx, dd, lines)
        if out is None:
            return ["%s: no end" % name]
        if "NORMAL TERMINATION" not in out:
            said = " / ".join(l.strip() for l in out.splitlines() if "error" in l)
            return ["%s: no deck (%s)" % (name, said[:200] or "no error said")]
        bound = math.sin(math.radians(0.1 * cell))
        # A triangular lattice falls half an edge short of the square all
        # round (a 3 by 3 square of its 4 by 4, and less on the cone); a
        # quadrilateral one's boundary cells cut off corners of the square,
        # at most half a cell each where its lines run along two sides.
        tol = 0.65 if typ == 1 else 0.15
        try:
            quadmeshcheck.check([os.path.join(dd, "lat.inp"), "--area", repr(area(pts)), "--areatol", str(tol),
                                 "--outline", "0", "--lines", "--border", "--withnormal", "--minjac", repr(bound)] +
                                SURFACES[surf][1])
        except quadmeshcheck.Failed as e:
            return ["%s: %s" % (name, e)]
    return []


def main():
    if len(sys.argv) != 3:
        fail("usage: latsweep.py HX SOURCEDIR")
    hx, src = os.path.abspath(sys.argv[1]), sys.argv[2]
    jobs = [(hx, s, lat, turn, d) for s in SURFACES for lat in lattices(src) for turn in (0.0, 45.0) for d in DISTANCES]
    sys.exit(runtable("latsweep", jobs, run, "%d lattices" % len(jobs)))


if __name__ == "__main__":
    main()
