#!/usr/bin/python3
"""Meshes of every element kind and order that gmsh and meshio write, in
every format of theirs that "readmesh" reads, each read and written as an
EXODUS II file, which meshio reads: its elements compared one by one with
the mesh the file was written from.

  foreigntable.py HX

The meshes are made here, each element apart from the others but the
first two bricks, which share a face: hexahedra of 8, 20 and 27 nodes,
wedges of 6, 15 and 18, tetrahedra of 4 and 10, pyramids of 5, 13 and 14,
quadrilaterals of 4, 8 and 9, triangles of 3 and 6, lines of 2 and 3,
each kind a physical group of its own, the nodes numbered near the
8-digit limit of the fields with gaps (gmsh keeps the numbers; meshio
numbers its points from 1). The serendipity mesh holds the elements of
the first two orders, the Lagrange mesh those of 27, 18, 14 and 9 nodes
(the 27-node mode). Written as an msh file (2.2), then by gmsh as a
NASTRAN file of small, large and free fields (a line "BEGIN BULK" put
first: gmsh writes none, and such a file is refused) and as an LS-DYNA
keyword deck, and by meshio (from the msh file) as a NASTRAN file of small,
large and free fields, its elements' property ids their groups.

Each row: every element of the source that the file holds is an element
of the EXODUS file (the same corners, the same kind and order, the same
side: its corners' signed volume or its normal of the same sign, the same
volume or area), its mid-side nodes at the source's places, its face and
body centres too where the source has them (a 20-node form of an element
the model's 27-node mode gives centre nodes holds them at the middles of
its faces and body); the nodes the file's elements hold, each once; the
elements of one group one material, and those of two groups two. What the
source holds and the read does not is named in the terminal's warning of
what was not read (the row lists what it must name); no error. Where a
writer puts an element into its file in a form of its own that no reader
can tell from another (gmsh's keyword deck of a 6-node wedge, its prism's
nodes in LS-DYNA's pattern of a brick's, a solid of other faces), or
writes none of a kind (gmsh's keyword deck has no pyramid, meshio's
NASTRAN writer no 27-node brick, 18-node wedge, 14-node pyramid or 3-node
line), the row says so and leaves those out of the source.
Every type of "readmesh" that data/commands lists has its rows, or the
table says that neither program writes it (a type of neither kind fails).
Exit status 77 (a skip) when gmsh or meshio is missing.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import meshio
    import netCDF4
    import numpy
except ImportError:
    print("meshio is not installed")
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
import meshioshapes  # noqa: E402,F401

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "output"))


HX = os.path.abspath(sys.argv[1])
if shutil.which("gmsh") is None:
    print("gmsh is not installed")
    sys.exit(77)

# The element kinds: gmsh's type number, and in gmsh's node order the
# corners, the corners of each mid-side's edge and of each centre's face
# (the body's: all corners). meshio reads the msh file into its own order.
HEXE = [(0, 1), (0, 3), (0, 4), (1, 2), (1, 5), (2, 3), (2, 6), (3, 7), (4, 5), (4, 7), (5, 6), (6, 7)]
HEXF = [(0, 3, 2, 1), (0, 1, 5, 4), (0, 4, 7, 3), (1, 2, 6, 5), (2, 3, 7, 6), (4, 5, 6, 7)]
WEDE = [(0, 1), (0, 2), (0, 3), (1, 2), (1, 4), (2, 5), (3, 4), (3, 5), (4, 5)]
PYRE = [(0, 1), (0, 3), (0, 4), (1, 2), (1, 4), (2, 3), (2, 4), (3, 4)]
KINDS = {
    "hex8": (5, "hexa", 8, [], []),
    "hex20": (17, "hexa", 8, HEXE, []),
    "hex27": (12, "hexa", 8, HEXE, HEXF + [tuple(range(8))]),
    "wedge6": (6, "wedge", 6, [], []),
    "wedge15": (18, "wedge", 6, WEDE, []),
    "wedge18": (13, "wedge", 6, WEDE, [(0, 1, 4, 3), (0, 2, 5, 3), (1, 2, 5, 4)]),
    "tet4": (4, "tetra", 4, [], []),
    "tet10": (11, "tetra", 4, [(0, 1), (1, 2), (2, 0), (3, 0), (3, 2), (3, 1)], []),
    "pyr5": (7, "pyramid", 5, [], []),
    "pyr13": (19, "pyramid", 5, PYRE, []),
    "pyr14": (14, "pyramid", 5, PYRE, [(0, 1, 2, 3)]),
    "quad4": (3, "quad", 4, [], []),
    "quad8": (16, "quad", 4, [(0, 1), (1, 2), (2, 3), (3, 0)], []),
    "quad9": (10, "quad", 4, [(0, 1), (1, 2), (2, 3), (3, 0)], [(0, 1, 2, 3)]),
    "tri3": (2, "tria", 3, [], []),
    "tri6": (9, "tria", 3, [(0, 1), (1, 2), (2, 0)], []),
    "line2": (1, "line", 2, [], []),
    "line3": (8, "line", 2, [(0, 1)], []),
}
# The corners of each shape, a unit cell of it; a solid's bottom face goes
# round with its normal into the solid.
CORNERS = {
    "hexa": [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)],
    "wedge": [(0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 0, 1), (0, 1, 1)],
    "tetra": [(0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1)],
    "pyramid": [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0), (0.5, 0.5, 1)],
    "quad": [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
    "tria": [(0, 0, 0), (1, 0, 0), (0, 1, 0)],
    "line": [(0, 0, 0), (1, 0, 0)],
}
SERENDIPITY = ["hex8", "hex8", "hex20", "wedge6", "wedge15", "tet4", "tet10", "pyr5", "pyr13", "quad4", "quad8",
               "tri3", "tri6", "line2", "line3"]
LAGRANGE = ["hex27", "hex27", "wedge18", "pyr14", "quad9"]


def model(kinds):
    """The mesh of the kinds, each element a group of its kind's own, the
    first two (bricks) sharing a face: its points by node number and its
    elements (kind, group, element number, node numbers), in gmsh's
    order."""
    points, elements = {}, []
    numbers = iter([99999999 - 7 * k for k in range(400)] + list(range(11, 4000, 3)))
    at = {}

    def node(p):
        p = tuple(round(float(c), 9) for c in p)
        if p not in at:
            at[p] = next(numbers)
            points[at[p]] = p
        return at[p]

    groups = {}
    for k, kind in enumerate(kinds):
        gtype, shape, nc, edges, faces = KINDS[kind]
        # the two bricks share the face x = 1; the others stand apart
        x0 = 1.0 if k == 1 else 3.0 * k
        corner = [numpy.array(c, dtype=float) * (1.0, 1.5, 2.0) + (x0, 0.5 * k, 0.25 * k)
                  for c in CORNERS[shape]]
        n = [node(c) for c in corner]
        n += [node((corner[a] + corner[b]) / 2) for a, b in edges]
        n += [node(numpy.mean([corner[c] for c in f], axis=0)) for f in faces]
        group = groups.setdefault(kind, 100 + 7 * len(groups))
        elements.append((kind, group, 999999 - 37 * k, n))
    return points, elements


def writemsh(path, points, elements):
    with open(path, "w") as f:
        f.write("$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n%d\n" % len(points))
        for n, p in points.items():
            f.write("%d %r %r %r\n" % ((n,) + p))
        f.write("$EndNodes\n$Elements\n%d\n" % len(elements))
        for kind, group, number, nodes in elements:
            f.write("%d %d 2 %d %d %s\n" % (number, KINDS[kind][0], group, group, " ".join(map(str, nodes))))
        f.write("$EndElements\n")


def run(args, cwd):
    """A run of hx or of a writer, bounded in processor time."""
    return cpubound.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True).stdout


def key(p):
    return tuple(round(float(c), 6) + 0.0 for c in p)


def measure(shape, p):
    """A solid's corners' signed volume (the brick of its corners
    collapsed as LS-DYNA's cards do), a shell's normal times its area."""
    p = [numpy.array(q, dtype=float) for q in p]
    if shape == "line":
        return numpy.linalg.norm(p[1] - p[0])
    if shape in ("quad", "tria"):
        return 0.5 * sum(numpy.cross(p[k], p[(k + 1) % len(p)]) for k in range(len(p)))

    def tet(a, b, c, d):
        return numpy.dot(numpy.cross(b - a, c - a), d - a) / 6.0

    if shape == "tetra":
        return tet(*p)
    if shape == "pyramid":
        return tet(p[0], p[1], p[2], p[4]) + tet(p[0], p[2], p[3], p[4])
    if shape == "wedge":
        return tet(p[0], p[1], p[2], p[3]) + tet(p[1], p[2], p[3], p[4]) + tet(p[2], p[3], p[4], p[5])
    c = numpy.mean(p, axis=0)
    return -sum(tet(p[a], p[b], p[d], c) + tet(p[b], p[cc], p[d], c)
               for a, b, cc, d in [(0, 3, 2, 1), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7), (4, 5, 6, 7)])


# The corners next to each corner of a shape (a pyramid's apex has four:
# none is taken there), turned so that the unit cell of the shape has a
# positive Jacobian at every corner (a shell: a normal on its side).
NEXT = {
    "hexa": [(1, 3, 4), (0, 2, 5), (1, 3, 6), (0, 2, 7), (0, 5, 7), (1, 4, 6), (2, 5, 7), (3, 4, 6)],
    "wedge": [(1, 2, 3), (0, 2, 4), (0, 1, 5), (0, 4, 5), (1, 3, 5), (2, 3, 4)],
    "tetra": [(1, 2, 3), (0, 2, 3), (0, 1, 3), (0, 1, 2)],
    "pyramid": [(1, 3, 4), (0, 2, 4), (1, 3, 4), (0, 2, 4)],
    "quad": [(1, 3), (2, 0), (3, 1), (0, 2)],
    "tria": [(1, 2), (2, 0), (0, 1)],
    "line": [],
}


def cornerjac(shape, p, turns):
    """The Jacobian at each corner of corners p (a shell's corner normal),
    of the corners whose neighbours are distinct points."""
    out = []
    for k, nb in enumerate(NEXT[shape]):
        q = [numpy.array(p[j], dtype=float) - numpy.array(p[k], dtype=float) for j in nb]
        if len({p[k]} | {p[j] for j in nb}) < len(nb) + 1:
            continue
        v = numpy.cross(q[0], q[1])
        out.append(turns[k] * (numpy.dot(v, q[2]) if len(q) == 3 else v))
    return out


UNIT = {s: [numpy.array(c, dtype=float) for c in CORNERS[s]] for s in NEXT}
TURNS = {}
for _s, _nb in NEXT.items():
    TURNS[_s] = []
    for _k, _n in enumerate(_nb):
        _q = [UNIT[_s][j] - UNIT[_s][_k] for j in _n]
        _v = numpy.cross(_q[0], _q[1])
        TURNS[_s].append(1.0 if (numpy.dot(_v, _q[2]) if len(_q) == 3 else _v[2]) > 0 else -1.0)


def element(shape, corners, mids, centres, group):
    """An element as the rows compare it: its shape and corners, its
    measure and corner Jacobians, its mid-sides by their edges, its
    centres by their faces."""
    return {"shape": shape, "corners": frozenset(corners), "measure": measure(shape, corners),
            "jac": cornerjac(shape, corners, TURNS[shape]),
            "mids": {frozenset((corners[a], corners[b])): m for (a, b), m in mids},
            "centres": {frozenset(corners[c] for c in f): m for f, m in centres}, "group": group}


def source(points, elements, kinds, partly):
    """The source's elements of the kinds; those of the kinds a row reads
    in part without their centres (partly "centres") or in their linear
    form ("linear")."""
    out = []
    for kind, group, _, nodes in elements:
        if kind not in kinds:
            continue
        _, shape, nc, edges, faces = KINDS[kind]
        p = [key(points[n]) for n in nodes]
        mids = list(zip(edges, p[nc:nc + len(edges)]))
        centres = list(zip(faces, p[nc + len(edges):]))
        if partly.get(kind) == "linear":
            mids = centres = []
        if partly.get(kind) == "centres":
            centres = []
        out.append(element(shape, p[:nc], mids, centres, group))
    return out


# EXODUS II's node orders as meshio reads them: the corners, the corners
# of each mid-side's edge and of each centre's face.
EXOHEX = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)]
EXO = {
    "hexahedron": ("hexa", 8, [], []),
    "hexahedron20": ("hexa", 8, EXOHEX, []),
    "hexahedron27": ("hexa", 8, EXOHEX, [tuple(range(8)), (0, 1, 2, 3), (4, 5, 6, 7), (0, 3, 7, 4), (1, 2, 6, 5),
                                         (0, 1, 5, 4), (3, 2, 6, 7)]),
    "wedge": ("wedge", 6, [], []),
    "wedge15": ("wedge", 6, [(0, 1), (1, 2), (2, 0), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5), (5, 3)], []),
    "tetra": ("tetra", 4, [], []),
    "tetra10": ("tetra", 4, [(0, 1), (1, 2), (2, 0), (0, 3), (1, 3), (2, 3)], []),
    "pyramid": ("pyramid", 5, [], []),
    "pyramid13": ("pyramid", 5, [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 4), (2, 4), (3, 4)], []),
    "quad": ("quad", 4, [], []),
    "quad8": ("quad", 4, [(0, 1), (1, 2), (2, 3), (3, 0)], []),
    "quad9": ("quad", 4, [(0, 1), (1, 2), (2, 3), (3, 0)], [(0, 1, 2, 3)]),
    "triangle": ("tria", 3, [], []),
    "triangle6": ("tria", 3, [(0, 1), (1, 2), (2, 0)], []),
    "line": ("line", 2, [], []),
}
# A wedge of 15 nodes and a pyramid of 13 as meshio names an EXODUS block
# of them (by its type alone).
BYCOUNT = {("wedge", 15): "wedge15", ("pyramid", 13): "pyramid13", ("tetra", 10): "tetra10"}


def exodus(path):
    """The elements of an EXODUS II file: each block's material from the
    property that names it ("Material 3 (1) HEX")."""
    mesh = meshio.read(path, file_format="exodus")
    mats = []
    with netCDF4.Dataset(path) as nc:
        names = [(v, nc.variables[v].getncattr("name")) for v in nc.variables
                 if v.startswith("eb_prop") and v != "eb_prop1"]
        for b in range(len(mesh.cells)):
            m = None
            for v, name in names:
                value = nc.variables[v][:]
                if not numpy.ma.is_masked(value[b]) and value[b] != 0 and name.startswith("Material "):
                    m = int(name.split()[1])
            mats.append(m)
    pts = [key(p) for p in mesh.points]
    out, used = [], set()
    for block, mat in zip(mesh.cells, mats):
        t = BYCOUNT.get((block.type, block.data.shape[1]), block.type)
        if t not in EXO:
            raise AssertionError("an EXODUS block of %s" % t)
        shape, nc, edges, faces = EXO[t]
        for cell in block.data:
            p = [pts[v] for v in cell]
            used.update(int(v) for v in cell)
            e = element(shape, p[:nc], list(zip(edges, p[nc:nc + len(edges)])),
                        list(zip(faces, p[nc + len(edges):])), mat)
            # A brick of corners repeated is the solid of its corners
            # (its collapsed edges hold no mid-side of their own), its
            # Jacobians those of the brick's corners next to three others.
            if shape == "hexa" and len(e["corners"]) < 8:
                e["shape"] = {4: "tetra", 5: "pyramid", 6: "wedge"}.get(len(e["corners"]), "hexa")
                e["mids"] = {k: m for k, m in e["mids"].items() if len(k) == 2}
                e["centres"] = {}
            out.append(e)
    orphans = [pts[v] for v in range(len(pts)) if v not in used]
    return out, [pts[v] for v in sorted(used)], orphans


def near(p, q):
    return max(abs(a - b) for a, b in zip(p, q)) <= 1e-6 * max(1.0, max(abs(c) for c in q))


def middle(points):
    return tuple(numpy.mean(numpy.array(list(points), dtype=float), axis=0))


def compare(want, have, held):
    """What differs between the source's elements and the file's."""
    bad = []
    rest = list(have)
    pairs = []
    for w in want:
        k = next((k for k, h in enumerate(rest) if h["shape"] == w["shape"] and h["corners"] == w["corners"]), None)
        if k is None:
            bad.append("the source's %s %s is not read" % (w["shape"], sorted(w["corners"])[:2]))
            continue
        pairs.append((w, rest.pop(k)))
    bad += ["the file's %s %s is none of the source's" % (h["shape"], sorted(h["corners"])[:2]) for h in rest]
    for w, h in pairs:
        label = "%s %s" % (w["shape"], sorted(w["corners"])[:2])
        mw, mh = numpy.atleast_1d(w["measure"]), numpy.atleast_1d(h["measure"])
        if numpy.dot(mw, mh) <= 0:
            bad.append("%s is turned over" % label)
        # every corner's Jacobian (a shell's normal) on the source's side
        side = numpy.atleast_1d(w["measure"])
        if not h["jac"] and h["shape"] != "line":
            bad.append("%s has no corner of three neighbours" % label)
        if any(numpy.dot(numpy.atleast_1d(j), side) <= 0 for j in h["jac"]):
            bad.append("%s has a corner Jacobian of the other sign" % label)
        if abs(numpy.linalg.norm(mw) - numpy.linalg.norm(mh)) > 1e-6 * numpy.linalg.norm(mw):
            bad.append("%s measures %g, not %g" % (label, numpy.linalg.norm(mh), numpy.linalg.norm(mw)))
        if set(h["mids"]) != set(w["mids"]):
            bad.append("%s has %d mid-sides, not %d" % (label, len(h["mids"]), len(w["mids"])))
        for e, m in w["mids"].items():
            if e in h["mids"] and not near(h["mids"][e], m):
                bad.append("%s: the mid-side of %s at %s, not %s" % (label, sorted(e), h["mids"][e], m))
        for f, m in h["centres"].items():
            # a centre the source has at its place; one it lacks at the
            # middle of its face
            at = w["centres"].get(f, middle(f))
            if not near(m, at):
                bad.append("%s: the centre of %s at %s, not %s" % (label, sorted(f)[:2], m, at))
        missing = set(w["centres"]) - set(h["centres"])
        if missing:
            bad.append("%s lacks %d centres" % (label, len(missing)))
    # the groups: one material each, apart
    mats = {}
    for w, h in pairs:
        mats.setdefault(w["group"], set()).add(h["group"])
    for g, m in mats.items():
        if len(m) != 1 or None in m:
            bad.append("group %d is the materials %s" % (g, sorted(map(str, m))))
    if len(set(frozenset(m) for m in mats.values())) != len(mats):
        bad.append("two groups are one material")
    # the nodes: those the source's elements hold, and the centres made
    want_nodes = set()
    for w, h in pairs:
        want_nodes |= set(w["corners"]) | set(w["mids"].values()) | set(w["centres"].values())
        want_nodes |= set(h["centres"].values())
    if len(set(held)) != len(held):
        bad.append("two nodes of the file at one place")
    if set(held) != want_nodes:
        bad.append("the elements hold %d nodes, the source's %d" % (len(set(held)), len(want_nodes)))
    return bad


# gmsh's fields of its NASTRAN files (Mesh.BdfFieldFormat).
BDF = {"small": "1", "large": "2", "free": "0"}

# The rows: the writer, the format, the mesh; the kinds of the source the
# file does not hold as they are (each with why), and those the read takes
# in part ("centres": without their face centres, "linear": in their
# linear form) or whole in a writer's order of its own that the read
# places ("placed"), with what the terminal must name of them.
GMSHKEY = "gmsh's keyword deck writes no pyramid"
GMSHWEDGE = ("gmsh's keyword deck gives its 6-node prism's nodes in its own order in LS-DYNA's pattern of a"
             " brick's (N1 N2 N3 N4 N5 N5 N6 N6), a solid of other faces")
GMSHPYR = "the mid-side grids of 1 CPYRAM entry, out of NASTRAN's order, put at the edges they lie at"
GMSHBAR = ("gmsh's 3-node line is a CBAR of its ends, its middle the orientation grid G0: read as the 2-node"
           " bar it is")
MESHIO = "meshio's NASTRAN writer writes none"
ROWS = []
for field in ("small", "large", "free"):
    ROWS.append(("gmsh", "bdf-" + field, "serendipity", {},
                 {"line3": ("linear", GMSHBAR), "pyr13": ("placed", GMSHPYR)}))
    ROWS.append(("gmsh", "bdf-" + field, "lagrange", {},
                 {"wedge18": ("centres", "the face centres (grids 16 to 18) of 1 CPENTA entry of 18 grids"),
                  "pyr14": ("centres", "the base centre (grid 14) of 1 CPYRAM entry of 14 grids")}))
    ROWS.append(("meshio", "nastran-" + field, "serendipity", {"line3": MESHIO}, {}))
    ROWS.append(("meshio", "nastran-" + field, "lagrange", {"hex27": MESHIO, "wedge18": MESHIO, "pyr14": MESHIO}, {}))
ROWS.append(("gmsh", "key", "serendipity", {"pyr5": GMSHKEY, "pyr13": GMSHKEY, "wedge6": GMSHWEDGE},
             {"line3": ("none", "1 *ELEMENT_BEAM_ELBOW keyword")}))
ROWS.append(("gmsh", "key", "lagrange", {"pyr14": GMSHKEY},
             {"wedge18": ("centres", "the face centres (nodes 16 to 18) of 1 *ELEMENT_SOLID card of 18 nodes")}))


# The formats "readmesh" reads (the types the command reference lists) that
# neither gmsh nor meshio writes: each has no row, and why.
UNWRITTEN = {
    "dyna3d": "neither writes a DYNA3D deck",
    "dynain": "neither writes a dynain file",
    "iges": "gmsh writes IGES geometry, no finite elements; meshio no IGES",
    "neutral": "neither writes a PATRAN neutral file: gmsh's .neu is Gambit's",
    "viewpoin": "neither writes a ViewPoint file",
}
# The reader of each row's format.
READER = {"bdf": "nastran", "nastran": "nastran", "key": "lsdyna"}


def readtypes():
    """The types of "readmesh" as data/commands lists them ("[nastran]
    NASTRAN bulk data [dyna3d] ...")."""
    top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "commands")
    for name in sorted(os.listdir(top)):
        lines = open(os.path.join(top, name)).read().split("\n")
        for k, line in enumerate(lines):
            if line == "readmesh":
                for more in lines[k + 1:]:
                    if more.strip().startswith("$ type:"):
                        return set(re.findall(r"\[(\w+)\]", more))
    raise AssertionError("data/commands lists no types of readmesh")


def write(work, writer, fmt, mesh):
    """The file of the row, written from the mesh's msh file."""
    name = "%s-%s-%s.%s" % (mesh, writer, fmt, "k" if fmt == "key" else "bdf")
    if writer == "gmsh":
        if fmt == "key":
            run(["gmsh", mesh + ".msh", "-save", "-format", "key", "-o", name], work)
        else:
            run(["gmsh", mesh + ".msh", "-save", "-format", "bdf", "-setnumber", "Mesh.BdfFieldFormat",
                 BDF[fmt.split("-")[1]], "-o", name], work)
            text = open(os.path.join(work, name)).read()
            with open(os.path.join(work, name), "w") as f:
                f.write("BEGIN BULK\n" + text)
        return name
    m = meshio.read(os.path.join(work, mesh + ".msh"))
    keep = [k for k, c in enumerate(m.cells) if c.type in meshio.nastran._nastran.meshio_to_nastran_type]
    cells = [m.cells[k] for k in keep]
    refs = [m.cell_data["gmsh:physical"][k] for k in keep]
    # The elements in small fields: meshio writes no free ones, and a large
    # one of more than ten grids in lines of more than four fields.
    field = fmt.split("-")[1]
    meshio.write(os.path.join(work, name), meshio.Mesh(m.points, cells, cell_data={"nastran:ref": refs}),
                 file_format="nastran", point_format="free" if field == "free" else "fixed-" + field,
                 cell_format="fixed-small")
    return name


def check(work, row, models):
    writer, fmt, mesh, left, partly = row
    name = write(work, writer, fmt, mesh)
    points, elements = models[mesh]
    kinds = {e[0] for e in elements} - set(left) - {k for k, (how, _) in partly.items() if how == "none"}
    said = [why for how, why in partly.values() if how != "linear"]
    with open(os.path.join(work, "r.hx"), "w") as f:
        f.write("readmesh %s %s endpart\nmerge\nexodusii\nmof out.exo\nwrite\nend\n"
                % (READER[fmt.split("-")[0]], name))
    if os.path.exists(os.path.join(work, "out.exo")):
        os.remove(os.path.join(work, "out.exo"))
    text = run([HX, "-nogui", "i=r.hx"], work)
    bad = ["the terminal lacks %r" % s for s in said if s not in text]
    if " error" in text or not os.path.exists(os.path.join(work, "out.exo")):
        return name, bad + ["the read or the deck failed:\n" + text]
    have, held, orphans = exodus(os.path.join(work, "out.exo"))
    # The elements a writer puts in a form of its own: what the read made
    # of them is not judged.
    own, named = set(), set()
    for kind, _, _, nodes in elements:
        if kind in left:
            own |= {key(points[n]) for n in nodes}
        # (a line read as a bar of its ends keeps its middle, the grid
        # that orients it; an element not read, its nodes)
        if partly.get(kind, ("",))[0] in ("linear", "none"):
            named |= {key(points[n]) for n in nodes}
    have = [h for h in have if not h["corners"] <= own]
    held = [p for p in held if p not in own]
    # The nodes of the deck that no element holds: a read leaves out the
    # nodes of an element it does not take with it.
    bad += ["node at %s held by no element" % (p,) for p in orphans if p not in own | named]
    return name, bad + compare(source(points, elements, kinds, {k: how for k, (how, _) in partly.items()}), have,
                               held)


# The files of the fixtures (the other programs' forms of the readers'
# issues, and forms of the keyword deck's solids), each read here by its
# format's rules: the reader, what the terminal must name, and the error
# it must show instead of a deck (None: a deck).
FIXTURES = [
    ("lsdyna/kshell8.k", "lsdyna", [], None),
    ("lsdyna/klower.k", "lsdyna", [], None),
    ("lsdyna/kinclude.k", "lsdyna", [], None),
    ("lsdyna/kh27-lsdyna.k", "lsdyna", [], None),
    ("lsdyna/kh27.k", "lsdyna", ["the centres (nodes 21 to 27) of 2 *ELEMENT_SOLID_H27 elements given in an order"
                                 " not the body's"], None),
    ("lsdyna/p15tet.k", "lsdyna", ["the mid-side nodes (9) of 2 *ELEMENT_SOLID_TET4TOTET10 elements of their"
                                   " corners alone made at the middles of their edges"], None),
    ("neutral/neutral-pids.neu", "neutral", [], None),
]

# The fixtures whose 27-node bricks give their centres in an order of
# another program's, which the read takes by where they lie.
BYPLACE = {"lsdyna/kh27.k"}

# The keyword deck's elements of more nodes: their corners, then the
# corners of each mid-side's edge and of each centre's face, in the order
# of their cards (LS-DYNA's 27-node brick's centres: the body's, then its
# faces 1-2-3-4, 5-6-7-8, 1-2-6-5, 2-3-7-6, 3-4-8-7 and 4-1-5-8).
KWSOLID = {
    "ELEMENT_SOLID_H27": ("hexa", 8, EXOHEX[:4] + EXOHEX[8:] + EXOHEX[4:8],
                          [tuple(range(8)), (0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6),
                           (3, 0, 4, 7)]),
    "ELEMENT_SOLID_P15": ("wedge", 6, [(0, 1), (1, 2), (2, 0), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5), (5, 3)], []),
    "ELEMENT_SOLID_TET4TOTET10": ("tetra", 4, [(0, 1), (1, 2), (2, 0), (0, 3), (1, 3), (2, 3)], []),
}


def kwcards(path):
    """The data cards of a keyword deck (keyword, text) in order, a keyword
    in any case, the files *INCLUDE names read where they are named."""
    out, kw = [], ""
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("$"):
            continue
        if line.startswith("*"):
            kw = line[1:41].strip().upper()
            continue
        if kw == "INCLUDE":
            out += kwcards(os.path.join(os.path.dirname(path), line.strip()))
        else:
            out.append((kw, line))
    return out


def kwvalues(line, widths):
    if "," in line:
        return [v.strip() for v in line.split(",") if v.strip()]
    out, at = [], 0
    for w in widths:
        out.append(line[at:at + w].strip())
        at += w
    return [v for v in out if v]


def kwmesh(path, byplace=False):
    """The elements of a keyword deck by LS-DYNA's rules, each group a part
    id and element kind (byplace: a 27-node brick's centres not by their
    order, each judged at the middle of its face or body)."""
    cards = kwcards(path)
    points = {}
    for kw, line in cards:
        if kw == "NODE":
            v = kwvalues(line, [8, 16, 16, 16])
            points[int(v[0])] = key(float(c) for c in v[1:4])
    out, k = [], 0
    while k < len(cards):
        kw, line = cards[k]
        k += 1
        if not kw.startswith("ELEMENT"):
            continue
        v = [int(x) for x in kwvalues(line, [8] * 10)]
        if kw == "ELEMENT_SHELL":
            n = v[2:10] + [0] * 8
            tri = n[2] == n[3]
            nc = 3 if tri else 4
            p = [points[i] for i in n[:nc]]
            mids = [] if not any(n[4:8]) else list(zip(EXO["quad8" if not tri else "triangle6"][2],
                                                       [points[i] for i in n[4:4 + nc]]))
            out.append(element("tria" if tri else "quad", p, mids, [], (v[1], "shell")))
        elif kw == "ELEMENT_SOLID":
            p = [points[i] for i in v[2:10]]
            out.append(element("hexa", p, [], [], (v[1], "solid")))
        elif kw in KWSOLID:
            shape, nc, edges, faces = KWSOLID[kw]
            given = len(faces)
            if byplace:
                faces = []
            n = v[2:]
            while len(n) < nc + len(edges) + given and k < len(cards) and cards[k][0] == kw:
                more = [int(x) for x in kwvalues(cards[k][1], [8] * 10)]
                k += 1
                n += more
                if kw.endswith("TET4TOTET10"):
                    break
            p = [points[i] for i in n[:nc]]
            mid = [points[i] if i else middle((p[a], p[b])) for i, (a, b) in
                   zip(n[nc:nc + len(edges)] + [0] * len(edges), edges)]
            out.append(element(shape, p, list(zip(edges, mid)), list(zip(faces, [points[i] for i in
                                                                              n[nc + len(edges):]])),
                               (v[1], "solid")))
    return out


def neutmesh(path):
    """The elements of a PATRAN neutral file (packets 1 and 2), each group
    a property id."""
    lines = open(path).read().split("\n")
    points, out, k = {}, [], 0
    shapes = {8: "hexa", 7: "wedge", 5: "tetra", 4: "quad", 3: "tria"}
    while k < len(lines) and lines[k].strip():
        h = lines[k]
        it, ident, iv, kc = int(h[0:2]), int(h[2:10]), int(h[10:18]), int(h[18:26])
        if it == 1:
            points[ident] = key(float(lines[k + 1][16 * j:16 * j + 16]) for j in range(3))
        elif it == 2:
            count, pid = int(lines[k + 1][0:8]), int(lines[k + 1][16:24])
            ids = [int(lines[k + 2 + j // 10][8 * (j % 10):8 * (j % 10) + 8]) for j in range(count)]
            out.append(element(shapes[iv], [points[i] for i in ids], [], [], pid))
        elif it == 99:
            break
        k += 1 + kc
    return out


def fixture(work, here, row):
    name, reader, said, refused = row
    for f in os.listdir(os.path.join(here, os.path.dirname(name))):
        shutil.copy(os.path.join(here, os.path.dirname(name), f), work)
    base = os.path.basename(name)
    with open(os.path.join(work, "r.hx"), "w") as f:
        f.write("readmesh %s %s endpart\nmerge\nexodusii\nmof out.exo\nwrite\nend\n" % (reader, base))
    if os.path.exists(os.path.join(work, "out.exo")):
        os.remove(os.path.join(work, "out.exo"))
    text = run([HX, "-nogui", "i=r.hx"], work)
    bad = ["the terminal lacks %r" % s for s in said if s not in text]
    if refused is not None:
        return bad + ([] if refused in text else ["not refused with %r:\n%s" % (refused, text)])
    if " error" in text or not os.path.exists(os.path.join(work, "out.exo")):
        return bad + ["the read or the deck failed:\n" + text]
    have, held, _ = exodus(os.path.join(work, "out.exo"))
    source = kwmesh(os.path.join(work, base), name in BYPLACE) if reader == "lsdyna" else neutmesh(
        os.path.join(work, base))
    return bad + compare(source, have, held)


def main():
    work = tempfile.mkdtemp(prefix="hxtable.")
    here = os.path.dirname(os.path.abspath(__file__))
    failures, rows = 0, len(ROWS) + len(FIXTURES)
    # Every format readmesh reads has its rows or says why it has none.
    read = {READER[fmt.split("-")[0]] for _, fmt, _, _, _ in ROWS}
    types = readtypes()
    for t in sorted(types - read - set(UNWRITTEN)):
        print("readmesh %s: no row and no word of why" % t)
        failures += 1
    for t in sorted(set(UNWRITTEN) - types):
        print("readmesh %s: no such type" % t)
        failures += 1
    for t, why in sorted(UNWRITTEN.items()):
        print("readmesh %s: no row (%s)" % (t, why))
    try:
        models = {"serendipity": model(SERENDIPITY), "lagrange": model(LAGRANGE)}
        for mesh, (points, elements) in models.items():
            writemsh(os.path.join(work, mesh + ".msh"), points, elements)
        for row in ROWS:
            name, bad = check(work, row, models)
            for b in bad[:8]:
                print("%s: %s" % (name, b))
            notes = ["%s left out: %s" % (k, why) for k, why in sorted(row[3].items())]
            notes += ["%s read %s: %s" % (k, {"linear": "as the linear one", "placed": "whole"}.get(how, "in part"), why)
                      for k, (how, why) in sorted(row[4].items())]
            print("%s: %s%s" % (name, "differs" if bad else "read as written", " (%s)" % "; ".join(notes) if notes else ""))
            failures += 1 if bad else 0
        for row in FIXTURES:
            bad = fixture(work, here, row)
            for b in bad[:8]:
                print("%s: %s" % (row[0], b))
            print("%s: %s" % (row[0], "differs" if bad else "read as it holds" if row[3] is None else "refused"))
            failures += 1 if bad else 0
    finally:
        shutil.rmtree(work)
    print("%d of %d files read as written" % (rows - failures, rows))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
