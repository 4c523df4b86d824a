#!/usr/bin/python3
"""The readers of the table of meanings proved on decks that other programs
wrote: meshio's EXODUS II, NASTRAN and ABAQUS files of one mesh (a brick,
a shell beside it, a node set of the brick's bottom) must mean the same
elements and set to the EXODUS II, NASTRAN and ABAQUS readers; CalculiX
cgx's ABAQUS and ANSYS decks of a meshed brick and its bottom held in x, y
and z must mean the same element and the same freedoms held to the ABAQUS
and ANSYS readers.

  readerproof.py

Skipped (77) where meshio or cgx is missing; every run of cgx is bounded
in processor time.
"""
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
import deckmeanings as dm  # noqa: E402
import othermeanings as om  # noqa: E402

# cgx's brick: eight points, twelve lines of one division, six surfaces and
# the body, the set of the bottom's nodes.
BRICK = """pnt p1 0 0 0
pnt p2 1 0 0
pnt p3 1 1 0
pnt p4 0 1 0
pnt p5 0 0 1
pnt p6 1 0 1
pnt p7 1 1 1
pnt p8 0 1 1
line l1 p1 p2 1
line l2 p2 p3 1
line l3 p3 p4 1
line l4 p4 p1 1
line l5 p5 p6 1
line l6 p6 p7 1
line l7 p7 p8 1
line l8 p8 p5 1
line l9 p1 p5 1
line l10 p2 p6 1
line l11 p3 p7 1
line l12 p4 p8 1
gsur s1 + BLEND + l1 + l2 + l3 + l4
gsur s2 + BLEND + l5 + l6 + l7 + l8
gsur s3 + BLEND + l1 + l10 - l5 - l9
gsur s4 + BLEND + l2 + l11 - l6 - l10
gsur s5 + BLEND + l3 + l12 - l7 - l11
gsur s6 + BLEND + l4 + l9 - l8 - l12
gbod b1 NORM + s1 + s2 + s3 + s4 + s5 + s6
elty all he8
mesh all
seta bot s s1
comp bot do
send all %s
send bot %s spc 123
quit
"""


def meshiofiles(work):
    import meshio
    import numpy as np
    pts = np.array([[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 0, 1], [1, 0, 1], [1, 1, 1], [0, 1, 1],
                    [2, 0, 1], [2, 1, 1]], float)
    mesh = meshio.Mesh(pts, [("hexahedron", np.array([[0, 1, 2, 3, 4, 5, 6, 7]])),
                             ("quad", np.array([[5, 8, 9, 6]]))], point_sets={"bottom": np.array([0, 1, 2, 3])})
    out = {}
    for name, fmt, reader in (("m.exo", "exodus", om.exomeaning), ("m.nas", "nastran", dm.nasmeaning),
                              ("m.inp", "abaqus", dm.abqmeaning)):
        meshio.write(os.path.join(work, name), mesh, file_format=fmt)
        out[fmt] = reader(os.path.join(work, name))[0]
    return out


def cgxdecks(work):
    out = {}
    for fmt in ("abq", "ans"):
        d = os.path.join(work, fmt)
        os.makedirs(d)
        with open(os.path.join(d, "m.fbd"), "w") as f:
            f.write(BRICK % (fmt, fmt))
        cpubound.run(["cgx", "-bg", "m.fbd"], cwd=d, capture_output=True, cpu=60)
        mesh = open(os.path.join(d, "all.msh")).read()
        held = [ln for ln in open(os.path.join(d, "bot_123.bou")) if not ln.startswith(("**", "!"))]
        with open(os.path.join(d, "deck"), "w") as f:
            # (cgx's boundary file is the data of a *BOUNDARY the ABAQUS
            # deck includes; ANSYS's its D commands.)
            f.write(mesh + ("*BOUNDARY\n" if fmt == "abq" else "") + "".join(held))
        out[fmt] = (dm.abqmeaning if fmt == "abq" else om.ansysmeaning)(os.path.join(d, "deck"))[0]
    return out


def main():
    try:
        import meshio  # noqa: F401
    except ImportError:
        print("readerproof: meshio is missing")
        return 77
    if shutil.which("cgx") is None:
        print("readerproof: cgx is missing")
        return 77
    work = tempfile.mkdtemp(prefix="readerproof.")
    bad = []
    try:
        m = meshiofiles(work)
        want = m["exodus"]
        if len(want.get("element", {})) != 2 or len(want.get("nodeset", {})) != 1:
            bad.append("the EXODUS II reader reads %s of meshio's brick and shell and its set" %
                       {k: len(v) for k, v in want.items()})
        for fmt in ("nastran", "abaqus"):
            # (meshio's ABAQUS quadrilateral is an axisymmetric CAX4P, no shell.)
            cats = ("element",) if fmt == "nastran" else ("nodeset",)
            for cat, key, a, b in dm.compare(want, m[fmt], cats):
                bad.append("meshio's %s file: %s %s: the EXODUS II file's %s, its reader's %s" % (fmt, cat, key, a, b))
        c = cgxdecks(work)
        if len(c["abq"].get("fixed", {})) != 4:
            bad.append("the ABAQUS reader holds %d nodes of cgx's bottom, not 4" % len(c["abq"].get("fixed", {})))
        for cat, key, a, b in dm.compare(c["abq"], c["ans"], ("element", "fixed")):
            bad.append("cgx's decks: %s %s: ABAQUS's %s, ANSYS's %s" % (cat, key, a, b))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for b in bad:
        print("readerproof: " + b)
    print("readerproof: %s" % ("fails" if bad else "the readers mean what meshio and cgx wrote"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
