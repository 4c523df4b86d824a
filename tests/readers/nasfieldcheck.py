#!/usr/bin/python3
"""The field reader of the tests (nasfield.py) against decks that other
programs wrote and read: what it reads of each deck is what they wrote or
read.

  nasfieldcheck.py DIR... [--cases CASESDIR]

- One mesh of a box (tetrahedra of 10 nodes, triangles of 6 on its faces)
  that gmsh writes as its own .msh file and as NASTRAN bulk data in each of
  its field forms (free, small, large: elements of "+" continuations named
  in field 10, or of blank ones), and that meshio writes as its deck
  (large-field GRIDs, "+" continuations): the GRIDs nasfield reads are the
  mesh's nodes under their numbers at their places (to the figures each
  form's fields hold), its element entries the mesh's elements of the same
  grids.
- Every NASTRAN deck of the folders DIR (analysts' decks, gmsh's and
  meshio's, in small, large and free fields), read by gmsh (its nodes and
  elements written as a .msh file of its format 2, read here by that
  format's rule) and by meshio's NASTRAN reader: what nasfield reads is
  what one of them reads (neither reads every deck right: gmsh drops a
  blank continuation of a large-field deck, meshio one of small fields
  whose line ends in blanks), by the places of the GRIDs and, for each
  kind of element the reader reads, the places of each element's grids.
  A deck that neither reads is not compared.
- With --cases, every NASTRAN and NE/NASTRAN deck the end-to-end cases
  write (their expected files: nasfield.casedecks), read so by gmsh and
  meshio.

meshio and gmsh are the system's (python3-meshio, gmsh); exit status 77 (a
skip) without either. Each run of gmsh is bounded in processor time.
"""
import collections
import contextlib
import glob
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from nasfield import casedecks, nasentries, nasnumber  # noqa: E402

try:
    import meshio
except ImportError:
    print("meshio is not installed")
    sys.exit(77)
if not shutil.which("gmsh"):
    print("gmsh is not installed")
    sys.exit(77)

# The element entries gmsh reads, and the count of grid fields of each (its
# longest form), after EID and PID; a solid of more grids than its corners
# is quadratic.
GRIDS = {"CBAR": 2, "CBEAM": 2, "CROD": 2, "CTRIA3": 3, "CTRIAR": 3, "CTRIA6": 6, "CQUAD4": 4, "CQUADR": 4,
         "CSHEAR": 4, "CQUAD8": 8, "CQUAD": 9, "CQUAD9": 9,
         "CTETRA": 10, "CPYRAM": 13, "CPYRA": 13, "CPENTA": 15, "CHEXA": 20}
KIND = {"CBAR": "line", "CBEAM": "line", "CROD": "line", "CTRIA3": "tri", "CTRIAR": "tri", "CTRIA6": "tri6",
        "CQUAD4": "quad", "CQUADR": "quad", "CSHEAR": "quad",
        "CQUAD8": "quad8", "CQUAD": "quad9", "CQUAD9": "quad9", "CTETRA": "tet", "CPYRAM": "pyr", "CPYRA": "pyr", "CPENTA": "prism",
        "CHEXA": "hex"}
CORNERS = {"tet": 4, "pyr": 5, "prism": 6, "hex": 8}
# The element types of gmsh's format 2 by their numbers.
MSHTYPES = {1: "line", 2: "tri", 3: "quad", 4: "tet", 5: "hex", 6: "prism", 7: "pyr", 9: "tri6", 10: "quad9",
            11: "tet10", 16: "quad8", 17: "hex20", 18: "prism15", 19: "pyr13", 12: "hex27", 14: "pyr14",
            13: "prism18", 8: "line3"}

BOX = """SetFactory("OpenCASCADE");
Box(1) = {0.123456789, -1.5, 2.25, 1.23456789, 2.5, 3.1};
Mesh.MeshSizeMax = 1.5;
Mesh.ElementOrder = 2;
"""


def deckread(path, names=None):
    """The GRIDs {id: (x1, x2, x3)} and the elements {kind: [grid ids in
    the entry's order]} as nasfield reads them (meshio's names "CHEXA_" and
    the like its elements'); names: the entries read (all of GRIDS)."""
    grids, elems = {}, collections.defaultdict(list)
    for e in nasentries(path):
        name = e.name.rstrip("_")
        if name == "GRID":
            grids[e.int(2)] = tuple(e.real(k, default=0.0) for k in (4, 5, 6))
        elif name in GRIDS and (names is None or name in names):
            g = [nasnumber(t) for t in e.data[2:2 + GRIDS[name]]]
            g = [v for v in g if isinstance(v, int) and v > 0]
            kind = KIND[name]
            if kind in CORNERS and len(g) > CORNERS[kind]:
                kind += str(len(g))
            elif kind in CORNERS:
                g = g[:CORNERS[kind]]
            elems[kind].append(g)
    return grids, elems


def mshread(path):
    """The nodes {id: (x, y, z)} and elements {kind: [node ids, the corners
    first]} of a .msh file of gmsh's format 2."""
    nodes, elems, at = {}, collections.defaultdict(list), None
    for ln in open(path):
        t = ln.split()
        if not t:
            continue
        if t[0].startswith("$"):
            at = t[0]
            continue
        if at == "$Nodes" and len(t) == 4:
            nodes[int(t[0])] = tuple(float(v) for v in t[1:])
        elif at == "$Elements" and len(t) > 3:
            kind = MSHTYPES.get(int(t[1]), "type " + t[1])
            elems[kind].append([int(v) for v in t[3 + int(t[2]):]])
    return nodes, elems


def gmshread(work, path):
    """gmsh's reading of a deck (mshread of the .msh it writes), or None
    where it writes none."""
    out = os.path.join(work, "read.msh")
    if os.path.exists(out):
        os.remove(out)
    p = cpubound.run(["gmsh", "-format", "msh2", "-o", out, os.path.abspath(path), "-save"], cwd=work, capture_output=True, text=True,
                     cpu=120)
    if p.returncode != 0 or not os.path.exists(out) or "Error" in p.stdout + p.stderr:
        return None
    return mshread(out)


def bybox(label, path, nodes, cells, tol, faults):
    """nasfield's reading of a deck of the box against the box's mesh."""
    grids, elems = deckread(path)
    if sorted(grids) != sorted(nodes):
        faults.append("%s: nasfield reads %d GRIDs, the mesh has %d nodes" % (label, len(grids), len(nodes)))
        return
    bad = [g for g in sorted(grids) if any(abs(a - b) > tol * max(1.0, abs(b)) for a, b in zip(grids[g], nodes[g]))]
    if bad:
        faults.append("%s: %d GRIDs not at the mesh's nodes (GRID %d: %s, the node %s)" %
                      (label, len(bad), bad[0], grids[bad[0]], nodes[bad[0]]))
    for kind in ("tet10", "tri6"):
        if sorted(map(sorted, elems.get(kind, []))) != sorted(map(sorted, cells.get(kind, []))):
            faults.append("%s: %s: nasfield reads %d elements, the mesh has %d, not of the same grids" %
                          (label, kind, len(elems.get(kind, [])), len(cells.get(kind, []))))


# The corners of each kind, which every reader lists first.
CORNERCOUNT = {"line": 2, "line3": 2, "tri": 3, "tri6": 3, "quad": 4, "quad8": 4, "quad9": 4, "tet": 4, "pyr": 5,
               "prism": 6, "hex": 8}


def places(nodes, elems):
    """A reading as places: the set of the nodes' places, and the sorted
    list of the elements as their shape and the sorted places of their
    corners (rounded to 12 figures): the readers take a quadratic element
    of grids they do not all hold as a linear one, or as a quadratic one."""
    def at(n):
        return tuple(float("%.12g" % v) for v in nodes.get(n, (float("nan"),) * 3))
    shapes = []
    for kind, v in elems.items():
        base = kind.rstrip("0123456789") if kind.rstrip("0123456789") in CORNERS else kind
        for e in v:
            shapes.append((base, tuple(sorted(at(n) for n in e[:CORNERCOUNT[base]]))))
    return set(at(n) for n in nodes), sorted(shapes)


def meshioread(path):
    """meshio's reading of a deck as nodes numbered in its GRIDs' order and
    elements of the kinds of the table, or None where it reads none."""
    try:
        # (What meshio says of a deck it refuses goes with the deck.)
        with open(os.devnull, "w") as null, contextlib.redirect_stdout(null), contextlib.redirect_stderr(null):
            mesh = meshio.read(path, file_format="nastran")
    except (Exception, SystemExit):  # a card meshio's reader refuses (it may exit)
        return None
    kinds = {"line": "line", "triangle": "tri", "triangle6": "tri6", "quad": "quad", "quad8": "quad8",
             "quad9": "quad9", "tetra": "tet", "tetra10": "tet10", "pyramid": "pyr", "pyramid13": "pyr13",
             "wedge": "prism", "wedge15": "prism15", "hexahedron": "hex", "hexahedron20": "hex20"}
    nodes = {k + 1: tuple(float(v) for v in p) for k, p in enumerate(mesh.points)}
    elems = collections.defaultdict(list)
    for c in mesh.cells:
        if c.type in kinds:
            elems[kinds[c.type]] += [[int(i) + 1 for i in cell] for cell in c.data]
    return nodes, elems


# The element entries each reader takes (gmsh reads no CSHEAR).
READS = {"gmsh": set(GRIDS) - {"CSHEAR"}, "meshio": set(GRIDS)}


def byreaders(label, path, work, faults):
    """nasfield's reading of a deck against gmsh's and meshio's: True where
    one of them reads it."""
    readings = [(who, r) for who, r in (("gmsh", gmshread(work, path)), ("meshio", meshioread(path))) if r]
    if not readings:
        return False
    why = []
    for who, (nodes, cells) in readings:
        grids, elems = deckread(path, READS[who])
        mine = places(grids, elems)
        theirs = places(nodes, cells)
        faults_here = []
        # (gmsh keeps the nodes its elements hold, meshio every GRID.)
        if not (theirs[0] <= mine[0] if who == "gmsh" else theirs[0] == mine[0]):
            faults_here.append("%d GRIDs, %s %d nodes, not at the same places" % (len(grids), who, len(nodes)))
        kinds = {k for k, _ in theirs[1]} - ({"line"} if "line" not in elems else set())
        ours = [e for e in mine[1] if e[0] in kinds]
        if [e for e in theirs[1] if e[0] in kinds] != ours:
            faults_here.append("%d elements of the kinds %s reads, %s %d, not of the same corners" %
                               (len(ours), who, who, len([e for e in theirs[1] if e[0] in kinds])))
        if not faults_here:
            return True
        why.append("; ".join(faults_here))
    faults.append("%s: nasfield reads %s" % (label, " | ".join(why)))
    return True


def main():
    faults, compared = [], 0
    work = tempfile.mkdtemp(prefix="nasfield.")
    try:
        with open(os.path.join(work, "box.geo"), "w") as f:
            f.write(BOX)
        def gmsh(opts, out):
            p = cpubound.run(["gmsh", os.path.join(work, "box.geo"), "-3"] + opts + ["-o", out], cwd=work,
                             capture_output=True, text=True, cpu=120)
            if p.returncode != 0 or not os.path.exists(out):
                faults.append("gmsh writes no %s: %s" % (os.path.basename(out), (p.stdout + p.stderr)[-200:]))
                return False
            return True
        box = os.path.join(work, "box.msh")
        if gmsh(["-format", "msh2"], box):
            nodes, cells = mshread(box)
            # free fields of six decimals, small ones of 8 columns, large of 16 (gmsh's nine figures)
            for k, form, tol in ((0, "free", 1e-5), (1, "small", 1e-5), (2, "large", 1e-8)):
                out = os.path.join(work, "box-%s.bdf" % form)
                if gmsh(["-format", "bdf", "-setnumber", "Mesh.BdfFieldFormat", str(k)], out):
                    bybox("gmsh's %s deck" % form, out, nodes, cells, tol, faults)
                    compared += 1
            mesh = meshio.read(box)
            mesh = meshio.Mesh(mesh.points.round(6), [c for c in mesh.cells if c.type in ("tetra10", "triangle6")])
            own = os.path.join(work, "meshio.nas")
            meshio.write(own, mesh, file_format="nastran")
            bybox("meshio's deck", own, {k + 1: tuple(p) for k, p in enumerate(mesh.points)}, cells, 1e-12, faults)
            compared += 1
        args = sys.argv[1:]
        cases = args[args.index("--cases") + 1] if "--cases" in args else None
        dirs = [a for k, a in enumerate(args) if a != "--cases" and (k == 0 or args[k - 1] != "--cases")]
        paths = [(d, p) for d in dirs for p in sorted(glob.glob(os.path.join(d, "**", "*.bdf"), recursive=True) +
                                                     glob.glob(os.path.join(d, "**", "*.nas"), recursive=True))]
        paths += [(cases, p) for p in casedecks(cases)] if cases else []
        for d, path in paths:
            compared += 1 if byreaders(os.path.relpath(path, d), path, work, faults) else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for f in faults:
        print(f)
    print("%d decks compared, %d faults" % (compared, len(faults)))
    sys.exit(1 if faults or compared < 5 else 0)


if __name__ == "__main__":
    main()
