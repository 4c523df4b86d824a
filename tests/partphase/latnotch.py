#!/usr/bin/python3
"""Lattices over a notch narrower than their cells, their rows at every angle.

  latnotch.py HX SOURCEDIR

The square of side 100 with a notch 20 wide and 35 deep in its top side of
the case lattice-plane-notch (its first square) holds a lattice of edge
33.3 whose rows run at 0 to 178 degrees in steps of 2, of every type the
lattice entry of the command catalogue names (as latsweep.py takes them).
Each run, bounded in processor time, must write its deck with NORMAL
TERMINATION (a lattice with diagonals may be refused for a boundary cell
folded, as docs/limits.md says); a deck,
read by the quad checker (tests/quadmesh/quadmeshcheck.py), must hold
shells turning with the plane's normal, one loop of edges round them (a
triangular lattice's may touch at a node beside the notch), no
node of no element nor two at one place, and the region's area less the
corners its boundary cells cut off (a quarter of it at most; a triangular
lattice, whose cells of this size leave it a fifth, four fifths); where the run does not say that the
shells reach past the boundary, no corner of the notch may lie under a
shell (tests/fuzz/shellmesh.py, a thousandth of an edge from their border
or more), and where it does not say that shells fall below the lattice's
bound, none may (the sine of a tenth of its cells' least angle).
"""
import math
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "output"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "quadmesh"))
sys.path.insert(0, os.path.join(HERE, "..", "fuzz"))
sys.path.insert(0, HERE)
from codewords import runtable  # noqa: E402
import latsweep  # noqa: E402
import quadmeshcheck  # noqa: E402

# name: (outline, edge, centre, the points of the outline that the shells
# must not cover unsaid)
LEFT, RIGHT, BOTTOM = -38.1827585899, -18.1827585899, 15.0
REGIONS = {
    "notch": ([(-50, -50), (-25, -50), (0, -50), (25, -50), (50, -50), (50, -25), (50, 0), (50, 25), (50, 50),
               (25, 50), (0, 50), (RIGHT, 50), (RIGHT, BOTTOM), (LEFT, BOTTOM), (LEFT, 50), (-50, 50), (-50, 25),
               (-50, 0), (-50, -25), (-50, -50)], 100.0 / 3.0, (0.0, 0.0), [(RIGHT, BOTTOM), (LEFT, BOTTOM)]),
    "L": ([(-50, -50), (0, -50), (0, 0), (50, 0), (50, 50), (-50, 50), (-50, -50)], 15.0, (-20.0, -20.0),
          [(0.0, 0.0)]),
}
ANGLES = range(0, 180, 2)


def area(pts):
    return 0.5 * abs(sum(p[0] * q[1] - q[0] * p[1] for p, q in zip(pts, pts[1:])))


def run(hx, region, lat, angle):
    typ, shape, inter, cell = lat
    outline, edge, centre, corners = REGIONS[region]
    name = "%s, type %d shape %d inter %d, rows at %d degrees" % (region, typ, shape, inter, angle)
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    lines = ["sd 1 plan 0 0 0 0 0 1", "curd 1 lp3"] + ["%.12g %.12g 0" % p for p in outline] + \
        [";;", "lattice %d %d 0 1 90 %.17g %.17g 0 %.16g %.16g 0 1 %.17g %d" % ((typ, shape) + centre +
                                                                              (c, s, edge, inter))]
    with tempfile.TemporaryDirectory() as dd:
        out = latsweep.runlattice(hx, dd, lines)
        if out is None:
            return ["%s: no end" % name]
        if "NORMAL TERMINATION" not in out:
            # A lattice with diagonals whose rows meet a side of the region
            # at some angles is refused, its boundary cell there folded.
            if shape != 0 and " error - lattice cell at the boundary folds over or is flat near" in out:
                return []
            said = " / ".join(l.strip() for l in out.splitlines() if "error" in l)
            return ["%s: no deck (%s)" % (name, said[:200] or "no error said")]
        # The boundary cells cut off the region's corners, up to half a cell
        # each; a triangular lattice of cells this large keeps no more than a
        # fifth of the region.
        tol = 0.8 if typ == 1 else 0.25
        argv = [os.path.join(dd, "lat.inp"), "--area", repr(area(outline)), "--areatol", str(tol), "--outline", "0",
                "--plane", "--withnormal", "--lines"]
        # The triangular lattice's shells beside the notch touch at a node
        # of the edge between the notch's bottom and the side below it.
        if typ != 1:
            argv.append("--border")
        if "shells fall below the lattice's bound" not in out:
            argv += ["--minjac", repr(math.sin(math.radians(0.1 * cell)))]
        try:
            quadmeshcheck.check(argv)
        except quadmeshcheck.Failed as e:
            return ["%s: %s" % (name, e)]
        if "shells reach past the boundary" not in out:
            q = cpubound.run(["/usr/bin/python3", os.path.join(HERE, "..", "fuzz", "shellmesh.py"), "lat.inp",
                              "--outline", ",".join(["%r" % (1e-3 * edge)] + ["%r,%r,0" % p for p in corners])],
                             cwd=dd, capture_output=True, text=True, cpu=300)
            if q.returncode != 0:
                return ["%s: %s, and the run says nothing of it" % (name, q.stdout.strip())]
    return []


def main():
    if len(sys.argv) != 3:
        latsweep.fail("usage: latnotch.py HX SOURCEDIR")
    hx, src = os.path.abspath(sys.argv[1]), sys.argv[2]
    jobs = [(hx, r, lat, a) for r in REGIONS for lat in latsweep.lattices(src) for a in ANGLES]
    sys.exit(runtable("latnotch", jobs, run, "%d lattices" % len(jobs)))


if __name__ == "__main__":
    main()
