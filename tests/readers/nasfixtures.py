#!/usr/bin/python3
"""NASTRAN files that other programs write (gmsh, meshio, MSC's forms),
each read by "readmesh nastran" and written as an ABAQUS deck (an EXODUS II
file where the mesh holds 9-node shells or 27-node bricks, a NASTRAN deck
for pyramids, which the ABAQUS deck takes none of), which meshio reads;
its elements compared one by one with the file as this test reads it.

  nasfixtures.py HX FIXTURES

The file is read here by its own rules (small, large and free fields,
blanks beside a comma, "$" comments wherever they stand, lines of any
length, continuations, INCLUDE, the GRIDs of a CORD2S system), each
element entry by its name: its corners are its first grids, it is linear
when it gives no grid past them, else quadratic (a CQUAD or CQUAD9 of a
ninth grid, and a CHEXA of 27, of the 27-node mode). Checked of the deck:
each of its elements is one of the file's (the same corners at the same
places, the same form), every file's element is there once, on the same
side (a solid's corners enclose a volume of the sign the file's do, a
shell's normal points the way the file's does); each mid-side node lies
at the middle of its edge, each centre node at the middle of its face or
body (the files' edges are straight); the nodes the elements hold are the
file's grids that its elements name and the middles of the edges whose
mid-side grid they all leave blank, each once. A file of grids alone:
the deck's nodes at the places the file's grids and systems give. The
terminal must show what the row expects (the warning of what the read
did not read, or made) and no error unless the row expects one.
Exit status 77 (a skip) when meshio is missing.
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile

try:
    import meshio
    import numpy
except ImportError:
    print("meshio is not installed")
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
import meshioshapes  # noqa: E402,F401
from nasfield import nasreal  # noqa: E402

HX, FIXTURES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

# The element entries: their shape and corners. The mid-sides follow the
# corners, a CQUAD's and a CQUAD9's centre after them.
SHAPES = {"CHEXA": "hexa", "CHEXA_": "hexa", "CPENTA": "penta", "CPENTA_": "penta", "CTETRA": "tetra",
          "CTETRA_": "tetra", "CPYRAM": "pyram", "CPYRA": "pyram", "CPYRA_": "pyram", "CQUAD8": "quad",
          "CQUAD": "quad", "CQUAD9": "quad", "CQUAD4": "quad", "CTRIA6": "tria", "CTRIA3": "tria"}
CORNERS = {"hexa": 8, "penta": 6, "tetra": 4, "pyram": 5, "quad": 4, "tria": 3}
SOLIDS = {"hexa", "penta", "tetra", "pyram"}

# The deck's elements as meshio reads them: the shape, the corners, the
# corners of each mid-side's edge and of each centre's face (all corners:
# the body's), in the order of the deck's format.
HEX12 = [(0, 1), (1, 2), (2, 3), (3, 0), (4, 5), (5, 6), (6, 7), (7, 4), (0, 4), (1, 5), (2, 6), (3, 7)]
QUAD4 = [(0, 1), (1, 2), (2, 3), (3, 0)]
CELLS = {
    "hexahedron": ("hexa", 8, [], []),
    "hexahedron20": ("hexa", 8, HEX12, []),
    "wedge": ("penta", 6, [], []),
    "wedge15": ("penta", 6, [(0, 1), (1, 2), (2, 0), (3, 4), (4, 5), (5, 3), (0, 3), (1, 4), (2, 5)], []),
    "tetra": ("tetra", 4, [], []),
    "tetra10": ("tetra", 4, [(0, 1), (1, 2), (2, 0), (0, 3), (1, 3), (2, 3)], []),
    "pyramid": ("pyram", 5, [], []),
    "pyramid13": ("pyram", 5, [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 4), (2, 4), (3, 4)], []),
    "quad": ("quad", 4, [], []),
    "quad8": ("quad", 4, QUAD4, []),
    "quad9": ("quad", 4, QUAD4, [(0, 1, 2, 3)]),
    "triangle": ("tria", 3, [], []),
    "triangle6": ("tria", 3, [(0, 1), (1, 2), (2, 0)], []),
}
# An EXODUS II HEX27: its edges' mid-sides as a HEX20 lists them (the
# bottom's, the vertical ones', the top's), then the centres of the body,
# of the faces 1-2-3-4 and 5-6-7-8, and of the faces of lower and upper x,
# lower and upper y.
EXODUS = {
    "hexahedron27": ("hexa", 8, HEX12[:4] + HEX12[8:] + HEX12[4:8],
                     [tuple(range(8)), (0, 1, 2, 3), (4, 5, 6, 7), (0, 3, 7, 4), (1, 2, 6, 5), (0, 1, 5, 4),
                      (3, 2, 6, 7)]),
}
# The edges of the file's shapes in the format's order of mid-sides.
EDGES = {
    "hexa": [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 5), (2, 6), (3, 7), (4, 5), (5, 6), (6, 7), (7, 4)],
    "penta": [(0, 1), (1, 2), (2, 0), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5), (5, 3)],
    "tetra": [(0, 1), (1, 2), (2, 0), (0, 3), (1, 3), (2, 3)],
    "pyram": [(0, 1), (1, 2), (2, 3), (3, 0), (0, 4), (1, 4), (2, 4), (3, 4)],
    "quad": QUAD4,
    "tria": [(0, 1), (1, 2), (2, 0)],
}

# The grid fields of each entry (gmsh's longer forms the longest).
GRIDS = {"CHEXA": 27, "CHEXA_": 20, "CPENTA": 18, "CPENTA_": 15, "CTETRA": 10, "CTETRA_": 10, "CPYRAM": 14,
         "CPYRA": 14, "CPYRA_": 13, "CQUAD8": 8, "CQUAD": 9, "CQUAD9": 9, "CQUAD4": 4, "CTRIA6": 6, "CTRIA3": 3}

# The rows: the file, the deck it is written as, what the terminal must
# show, and the error it must show instead of a deck (None: a deck).
ROWS = [
    # entries of elements hx holds, under the names other programs give
    ("cquad9nodes.bdf", "exodus", [], None),
    ("gmsh-cquad9.bdf", "exodus", [], None),
    ("meshio-chexa-.nas", "abaqus", [], None),
    # mid-side grids left blank
    ("cquad8-nomid.bdf", "abaqus", ["2 linear shell elements"], None),
    ("ctria6-nomid.bdf", "abaqus", ["1 linear shell elements"], None),
    ("chexa-somemids.bdf", "abaqus",
     ["8 mid-side grids of 1 CHEXA entry left blank beside others given: made at the middles of their edges"], None),
    ("tetra-somemids.bdf", "abaqus", ["3 mid-side grids of 1 CTETRA entry left blank"], None),
    ("shared-mids.bdf", "abaqus", ["9 mid-side grids of 1 CHEXA entry and 3 mid-side grids of 1 CQUAD8 entry left blank",
                                   "6 mid-side nodes made"], None),
    # gmsh's longer forms in its own order
    ("gmsh-cpenta18.bdf", "abaqus", ["the face centres (grids 16 to 18) of 1 CPENTA entry of 18 grids not read"], None),
    ("gmsh-cpyram14.bdf", "nastran", ["the base centre (grid 14) of 1 CPYRAM entry of 14 grids not read"], None),
    ("gmsh-chexa27.bdf", "exodus", ["1 triquadratic CHEXA27 27 node brick elements"], None),
    # fields as the format allows them
    ("free-blanks.bdf", "abaqus", [], None),
    ("ctria3-blanks.bdf", "abaqus", [], None),
    ("fixed-comment.bdf", "abaqus", [], None),
    ("free-past80.bdf", "abaqus", [], None),
    # a spherical system: (R, theta from z, phi about z)
    ("cord2s.bdf", "abaqus", [], None),
    # the grids of an included file
    ("include.bdf", "abaqus", [], None),
]


def fields(line):
    """The fields of a line: free (comma-separated, blanks beside a comma
    not significant), large (a "*" in the name: 16 columns) or small."""
    if "," in line[:10]:
        f = [v.strip() for v in line.split(",")]
        return f + [""] * (10 - len(f))
    if "*" in line[:8]:
        return [line[0:8].strip()] + [line[8 + 16 * k:24 + 16 * k].strip() for k in range(4)] + [line[72:80].strip()]
    return [line[8 * k:8 * k + 8].strip() for k in range(10)]


def source(path, included=False):
    """The GRIDs (id: cp, x1, x2, x3), the CORD2S systems (id: rid and the
    three points) and the element entries (name, id, grid ids: 0 blank)."""
    grids, systems, elements = {}, {}, []
    lines, bulk = [], included
    for line in open(path):
        line = line.rstrip("\n").replace("\r", " ")
        if not bulk:
            bulk = line.startswith("BEGIN BULK")
            continue
        if line.startswith("BEGIN BULK") or line.startswith("$"):
            continue
        if line.startswith("ENDDATA"):
            break
        if line.upper().startswith("INCLUDE"):
            name = line.split("'")[1]
            g, s, e = source(os.path.join(os.path.dirname(path), name), True)
            grids.update(g)
            systems.update(s)
            elements += e
            continue
        line = line.split("$")[0]
        f = fields(line)
        if line[:1] in ("+", "*", ",") or (line[:8].strip() == "" and lines):
            lines[-1] = lines[-1][:-1] + f[1:]
        else:
            lines.append(f)
    for f in lines:
        f = f + [""] * (20 - len(f))
        name = f[0].rstrip("*").upper()
        if name == "GRID":
            grids[int(f[1])] = (int(f[2] or 0), nasreal(f[3]), nasreal(f[4]), nasreal(f[5]))
        elif name == "CORD2S":
            systems[int(f[1])] = (int(f[2] or 0), [nasreal(v) for v in f[3:12]])
        elif name in SHAPES:
            g = [int(v) if v else 0 for v in f[3:3 + GRIDS[name]]]
            while g and g[-1] == 0:
                g.pop()
            elements.append((name, int(f[1]), g))
    return grids, systems, elements


def basic(grids, systems):
    """The grids' places in the basic system: a CORD2S of points A, B, C
    (its origin, a point of its z axis and one of its xz plane) gives
    (R, theta, phi): x = R sin(theta) cos(phi), y = R sin(theta) sin(phi),
    z = R cos(theta) along its axes."""
    out = {}
    for g, (cp, a, b, c) in grids.items():
        if cp == 0:
            out[g] = (a, b, c)
            continue
        _, w = systems[cp]
        o, z, x = numpy.array(w[0:3]), numpy.array(w[3:6]), numpy.array(w[6:9])
        ez = (z - o) / numpy.linalg.norm(z - o)
        ex = (x - o) - numpy.dot(x - o, ez) * ez
        ex /= numpy.linalg.norm(ex)
        ey = numpy.cross(ez, ex)
        t, p = math.radians(b), math.radians(c)
        loc = (a * math.sin(t) * math.cos(p), a * math.sin(t) * math.sin(p), a * math.cos(t))
        out[g] = tuple(o + loc[0] * ex + loc[1] * ey + loc[2] * ez)
    return out


def key(p):
    return tuple(round(float(c), 6) + 0.0 for c in p)


def middle(points):
    return tuple(numpy.mean(numpy.array(points, dtype=float), axis=0))


def near(p, q):
    return max(abs(a - b) for a, b in zip(p, q)) <= 1e-6 * max(1.0, max(abs(c) for c in q))


def same(a, b):
    """Whether the points a are the points b, each once (within 1e-6)."""
    rest = list(b)
    for p in a:
        k = next((k for k, q in enumerate(rest) if near(p, q)), None)
        if k is None:
            return False
        rest.pop(k)
    return not rest


def volume(shape, p):
    """The signed volume of a solid's corners (a shell: its normal), by the
    order of its corners that its format and NASTRAN share."""
    p = [numpy.array(q, dtype=float) for q in p]
    if shape in ("quad", "tria"):
        return sum(numpy.cross(p[k], p[(k + 1) % len(p)]) for k in range(len(p)))
    base = {"hexa": 4, "penta": 3, "tetra": 3, "pyram": 4}[shape]
    n = sum(numpy.cross(p[k], p[(k + 1) % base]) for k in range(base))
    return numpy.dot(n, numpy.mean(p[base:], axis=0) - numpy.mean(p[:base], axis=0))


def reference(grids, elements):
    """Each file's element as (shape, corners, form) with its orientation,
    the nodes its elements hold (the grids they name, the middles of the
    edges none gives) and the problems of the file's own reading."""
    want, held, given, blank = [], [], {}, []
    for name, eid, g in elements:
        shape = SHAPES[name]
        nc = CORNERS[shape]
        corners = [grids[v] for v in g[:nc]]
        mids = g[nc:]
        form = "linear" if not any(mids) else "nine" if shape == "quad" and len(mids) >= 5 and mids[4] else \
            "27" if len(g) == 27 else "quadratic"
        # gmsh's longer forms: the wedge's face centres and the pyramid's
        # base centre are not read.
        if (shape == "penta" and len(g) == 18) or (shape == "pyram" and len(g) == 14):
            mids = mids[:-(3 if shape == "penta" else 1)]
        want.append(((shape, frozenset(key(c) for c in corners), form), volume(shape, corners)))
        held += [key(c) for c in corners]
        if form == "linear":
            continue
        held += [key(grids[v]) for v in mids if v]
        for k, (a, b) in enumerate(EDGES[shape]):
            edge = frozenset((key(corners[a]), key(corners[b])))
            if k < len(mids) and mids[k] and form != "27":
                given[edge] = True
            elif form != "27":
                blank.append((edge, middle([corners[a], corners[b]])))
    made = {}
    for edge, m in blank:
        if edge not in given and len(edge) == 2:
            made[edge] = m
    return want, sorted(set(held)) + list(made.values())


def deckmesh(work, name, deck):
    out = {"abaqus": "out.inp", "exodus": "out.exo", "nastran": "out.bdf"}[deck]
    code = {"abaqus": "abaqus", "exodus": "exodusii", "nastran": "nastran"}[deck]
    with open(os.path.join(work, "r.hx"), "w") as f:
        f.write("readmesh nastran %s endpart\nmerge\n%s\nmof %s\nwrite\nend\n" % (name, code, out))
    p = cpubound.run([HX, "-nogui", "i=r.hx"], cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                     text=True)
    path = os.path.join(work, out)
    if not os.path.exists(path):
        return p.stdout, None
    fmt = {"abaqus": "abaqus", "exodus": "exodus", "nastran": "nastran"}[deck]
    return p.stdout, meshio.read(path, file_format=fmt)


def check(row):
    name, deck, said, refused = row
    work = tempfile.mkdtemp(prefix="hxnasfix.")
    try:
        for f in os.listdir(FIXTURES):
            shutil.copy(os.path.join(FIXTURES, f), work)
        text, mesh = deckmesh(work, name, deck)
        bad = [f"the terminal lacks {s!r}" for s in said if s not in text]
        if refused is not None:
            return bad + ([] if refused in text else [f"not refused with {refused!r}:\n{text}"])
        if " error" in text or mesh is None:
            return bad + [f"the read or the deck failed:\n{text}"]
        grids, systems, elements = source(os.path.join(work, name))
        xyz = basic(grids, systems)
        pts = [key(p) for p in mesh.points]
        if not elements:
            want = [key(p) for p in xyz.values()]
            return bad + ([] if same(pts, want) else [f"the nodes are at {sorted(pts)}, the file's at {sorted(want)}"])
        want, held = reference(xyz, elements)
        have, used = [], []
        tables = dict(CELLS, **(EXODUS if deck == "exodus" else {}))
        for block in mesh.cells:
            if block.type not in tables:
                continue
            shape, nc, edges, faces = tables[block.type]
            for cell in block.data:
                p = [pts[v] for v in cell]
                used += [int(v) for v in cell]
                corners = p[:nc]
                form = "linear" if not edges else "27" if len(faces) > 1 else "nine" if faces else "quadratic"
                have.append(((shape, frozenset(corners), form), volume(shape, corners)))
                for k, (a, b) in enumerate(edges):
                    if not near(p[nc + k], middle([corners[a], corners[b]])):
                        bad.append(f"{block.type} {corners}: mid-side {nc + k + 1} at {p[nc + k]}, not amid its edge")
                for k, face in enumerate(faces):
                    q = p[nc + len(edges) + k]
                    if not near(q, middle([corners[c] for c in face])):
                        bad.append(f"{block.type} {corners}: centre {nc + len(edges) + k + 1} at {q}, not amid its face")
        # Each deck's element is one of the file's, on the same side.
        rest = list(want)
        for h, side in have:
            k = next((k for k, (w, _) in enumerate(rest) if w == h), None)
            if k is None:
                bad.append(f"the deck's {h[2]} {h[0]} {sorted(h[1])} is none of the file's")
                continue
            if numpy.dot(side, rest[k][1]) <= 0:
                bad.append(f"the deck's {h[2]} {h[0]} {sorted(h[1])} is turned over")
            rest.pop(k)
        bad += [f"the file's {w[2]} {w[0]} {sorted(w[1])} is not in the deck" for w, _ in rest[:3]]
        nodes = [pts[v] for v in sorted(set(used))]
        if len(set(nodes)) != len(nodes):
            bad.append("two nodes of the elements at one place")
        if not same(nodes, held):
            bad.append(f"the elements hold {len(nodes)} nodes, the file's {len(held)}")
        return bad
    finally:
        shutil.rmtree(work)


def main():
    failures = 0
    for row in ROWS:
        bad = check(row)
        for b in bad[:6]:
            print(f"{row[0]}: {b}")
        failures += 1 if bad else 0
    print(f"{len(ROWS) - failures} of {len(ROWS)} files read as they hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
