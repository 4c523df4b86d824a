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
import cgxblock  # noqa: E402
import cpubound  # noqa: E402
import deckmeanings as dm  # noqa: E402
import othermeanings as om  # noqa: E402

# cgx's unit brick of one element, the set of its bottom's nodes (the
# brick's first face) and what it sends.
SENDS = """seta bot s s1
comp bot do
send all %s
send bot %s spc 123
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
            f.write(cgxblock.brick((1, 1, 1), (1, 1, 1), SENDS % (fmt, fmt)))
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
