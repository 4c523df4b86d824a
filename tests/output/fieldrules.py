#!/usr/bin/python3
"""The tables' NASTRAN field reader (deckfields.fields, its rule
"nastran") read on decks that other programs wrote, against what gmsh
reads of them.

  fieldrules.py SOURCEDIR

The decks: a block of 2 by 2 by 2 hexahedra that gmsh writes in the free,
the small and the large field (its BdfFieldFormat 0, 1 and 2: free fields
of a marker in field 10, small cards of a marker in columns 73 to 80, large
cards and their "*" continuations), in 8 and 20 nodes; and every NASTRAN
deck of the readers' fixtures (SOURCEDIR/tests/readers: the analysts' decks
of models/ and the readers' cases of nastran/) that gmsh reads. Each is
read by the field reader: a GRID's id and coordinates in fields 2, 4, 5 and
6, a solid's or shell's corners after its id and property (fields 4 on);
gmsh reads the same deck and writes it as a mesh file, which meshio reads.
The decks' elements, each as the coordinates of its corners in their
order, are the same in both readings. A deck of grid points in a local
system, or that gmsh cannot read, is passed over; fewer than four decks
read fails the test.
"""
import glob
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
import deckfields as df  # noqa: E402

# The corners of each element card the format lays out as its id, its
# property and its grid points (fields 2, 3, then 4 on), and meshio's
# name of its shape.
CORNERS = {"CHEXA": (8, "hexahedron"), "CPENTA": (6, "wedge"), "CTETRA": (4, "tetra"), "CPYRAM": (5, "pyramid"),
           "CQUAD4": (4, "quad"), "CQUAD8": (4, "quad"), "CQUAD": (4, "quad"), "CQUAD9": (4, "quad"), "CTRIA3": (3, "triangle"), "CTRIA6": (3, "triangle")}
# A block of hexahedra of two by two by two, its edges of seven figures.
BLOCK = """Point(1) = {0, 0, 0}; Point(2) = {1.2345678, 0, 0};
Line(1) = {1, 2}; Transfinite Curve{1} = 3;
e[] = Extrude{0, 2.3456789, 0}{ Curve{1}; Layers{2}; Recombine; };
f[] = Extrude{0, 0, 3.4567891}{ Surface{e[1]}; Layers{2}; Recombine; };
Physical Volume(7) = {f[1]};
"""


def ours(path):
    """{shape: sorted corners' coordinates of each element} by the field
    reader, or None for a deck of a local system."""
    text = open(path, errors="replace").read()
    grids, elems = {}, []
    for name, fs in df.nascards(text.partition("BEGIN BULK")[2] if "BEGIN BULK" in text else text):
        f = {p: t.strip() for p, t in fs.items()}
        if name == "GRID":
            if f.get(2, "") not in ("", "0"):
                return None
            grids[int(f[1])] = tuple(df.value(f.get(p, "")) or 0.0 for p in (3, 4, 5))
        elif name in CORNERS:
            n, shape = CORNERS[name]
            elems.append((shape, [int(f[p]) for p in range(3, 3 + n) if f.get(p, "").isdigit()]))
    out = {}
    for shape, ns in elems:
        if not all(n in grids for n in ns):
            return None  # (grid points of an included file)
        out.setdefault(shape, []).append(tuple(tuple(round(c, 6) for c in grids[n]) for n in ns))
    return {k: sorted(v, key=repr) for k, v in out.items()}


def gmshs(path, work):
    """{shape: ...} of the mesh gmsh reads of the deck, None where it reads
    none."""
    import meshio
    out = os.path.join(work, "g.msh")
    if os.path.exists(out):
        os.unlink(out)
    p = cpubound.run(["gmsh", "-0", path, "-format", "msh2", "-o", out], capture_output=True, text=True, cpu=60)
    if p.returncode != 0 or not os.path.exists(out):
        return None
    try:
        m = meshio.read(out)
    except (ValueError, IndexError, KeyError):  # (a mesh of no node: gmsh read nothing of the deck)
        return None
    got = {}
    for c in m.cells:
        # (A shape of midside nodes, "hexahedron20", by its corners.)
        shape = re.sub(r"\d+$", "", c.type)
        n = next((k for k, s in CORNERS.values() if s == shape), None)
        if n is None:
            continue
        for row in c.data:
            got.setdefault(shape, []).append(tuple(tuple(round(float(x), 6) for x in m.points[i]) for i in row[:n]))
    return {k: sorted(v, key=repr) for k, v in got.items()} or None


def main():
    if len(sys.argv) != 2:
        print("usage: fieldrules.py SOURCEDIR")
        return 1
    src = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="fieldrules.")
    decks = []
    with open(os.path.join(work, "block.geo"), "w") as f:
        f.write(BLOCK)
    for order in (1, 2):
        for form in (0, 1, 2):
            out = os.path.join(work, "block%d-%d.bdf" % (order, form))
            cpubound.run(["gmsh", "-3", os.path.join(work, "block.geo"), "-order", str(order), "-setnumber",
                          "Mesh.BdfFieldFormat", str(form), "-o", out], capture_output=True, cpu=60)
            decks.append(out)
    decks += sorted(glob.glob(os.path.join(src, "tests", "readers", "models", "**", "*.bdf"), recursive=True))
    decks += sorted(glob.glob(os.path.join(src, "tests", "readers", "nastran", "*.bdf")))
    faults, read = [], 0
    for path in decks:
        name = os.path.relpath(path, src) if path.startswith(src) else os.path.basename(path)
        if not os.path.exists(path):
            faults.append("%s: gmsh wrote no deck" % name)
            continue
        a = ours(path)
        b = gmshs(path, work) if a else None
        if a is None or b is None:
            continue
        read += 1
        for shape in sorted(set(a) | set(b)):
            if a.get(shape) != b.get(shape):
                x = next((e for e in a.get(shape, []) if e not in b.get(shape, [])), None)
                faults.append("%s: the field reader reads %d %s elements where gmsh reads %d%s" % (
                    name, len(a.get(shape, [])), shape, len(b.get(shape, [])),
                    ", the corners %s among them that gmsh reads nowhere" % (x,) if x else ""))
    for f in faults:
        print("fieldrules: " + f)
    if read < 4:
        print("fieldrules: only %d decks read" % read)
        return 1
    print("fieldrules: %d decks read by the field reader and by gmsh, %d faults" % (read, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
