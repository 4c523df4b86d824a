#!/usr/bin/python3
"""Meshes no one here wrote, read by "readmesh", merged and written as an
ABAQUS deck, which meshio reads: its nodes (to 1e-6 relative), element
count, types and connectivity must be the mesh as meshio reads it from the
writing program's own format.

  foreign.py HX

The files: NASTRAN from gmsh (-format bdf, small fields and large ones by
Mesh.BdfFieldFormat 2; gmsh writes no "BEGIN BULK": the file as written is
refused with the message of a file without bulk data, and with that line
put first it reads), from meshio (point formats fixed-small, fixed-large
and free, written from gmsh's .msh), from CalculiX cgx ("send all nas",
compared with its "send all abq"); LS-DYNA keyword from gmsh (-format key);
a PATRAN neutral file with the named-set packet and trailer of cgx ("send
s1 pat names") inside; a dynain file laid out from gmsh's keyword deck in
its fixed columns, part ids 1 and 2 in turn, whose nodes and elements the
dynain deck gives back under their identifiers.
Each of a hexahedral, a tetrahedral and a shell mesh. And the project's
own NASTRAN and keyword decks of a 2 x 2 x 2 block with shells and beams,
read back: the NASTRAN deck written again as a NASTRAN deck is the same
mesh as meshio reads from the first; gmsh's second-order tetrahedra of
its keyword deck (-order 2), laid out in the two-card form (gmsh runs its
ten nodes on from the first card), read and written as a NASTRAN deck,
whose CTETRA of ten nodes meshio reads: each mid-side node amid the edge
gmsh puts it on; the keyword deck written again as a
keyword deck has the same node and element cards (the part ids aside,
which the reader numbers in the order it meets them); the DYNA3D deck of
the same block written again is the same deck, its comment cards aside.
Exit status 77 (a skip) when gmsh, cgx or meshio is missing.
"""
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
import cgxblock  # noqa: E402

try:
    import meshio
    import numpy
except ImportError:
    print("meshio is not installed")
    sys.exit(77)

HX = os.path.abspath(sys.argv[1])
if shutil.which("gmsh") is None or shutil.which("cgx") is None:
    print("gmsh or cgx is not installed")
    sys.exit(77)

# The meshes: a unit cube of hexahedra or tetrahedra, a unit square of
# quadrilaterals and triangles.
GEO = {
    "hex": """Point(1)={0,0,0,1};
Extrude{1,0,0}{Point{1};Layers{2};}
Extrude{0,1,0}{Line{1};Layers{3};Recombine;}
Extrude{0,0,1}{Surface{5};Layers{2};Recombine;}
Physical Volume(7)={1};
""",
    "tet": """SetFactory("OpenCASCADE");
Box(1)={0,0,0,1,1,1};
Mesh.MeshSizeMin=0.5; Mesh.MeshSizeMax=0.5;
Physical Volume(3)={1};
""",
    "shell": """Point(1)={0,0,0,0.4}; Point(2)={1,0,0,0.4}; Point(3)={1,1,0,0.4}; Point(4)={0,1,0,0.4};
Line(1)={1,2}; Line(2)={2,3}; Line(3)={3,4}; Line(4)={4,1};
Curve Loop(1)={1,2,3,4}; Plane Surface(1)={1};
Transfinite Surface{1}; Transfinite Curve{1,3}=3; Transfinite Curve{2,4}=4; Recombine Surface{1};
Point(5)={2,0,0,0.6}; Line(5)={2,5}; Line(6)={5,3}; Curve Loop(2)={5,6,-2}; Plane Surface(2)={2};
Physical Surface(5)={1,2};
""",
}
DIM = {"hex": 3, "tet": 3, "shell": 2}
TYPES = {"hex": {"hexahedron"}, "tet": {"tetra"}, "shell": {"quad", "triangle"}}
# The ABAQUS element types of the deck, as the meshio cell types they are.
ABQ = {"hexahedron": "hexahedron", "tetra": "tetra", "quad": "quad", "triangle": "triangle", "line": "line"}


def run(args, cwd):
    return cpubound.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, cpu=150)


def elements(mesh, types, ids):
    """Sorted node-id tuples of every element of the types, with the type:
    the nodes by ids (each point's number in the reference)."""
    out = []
    for block in mesh.cells:
        if block.type not in types:
            continue
        for cell in block.data:
            out.append((block.type, tuple(sorted({ids[n] for n in cell.tolist()}))))
    return sorted(out)


def nodemap(ref, got):
    """The reference node of each deck node, the nearest within 1e-6 of the
    largest coordinate (-1 when none is)."""
    scale = max(1.0, float(numpy.abs(ref.points).max()))
    out = []
    for p in got.points:
        d = numpy.abs(ref.points - p).max(axis=1)
        k = int(d.argmin())
        out.append(k if d[k] <= 1e-6 * scale else -1)
    return out


def readback(work, name, fmt, expect_refused=False, deck="abaqus"):
    """hx reads the file; the ABAQUS (or NASTRAN) deck it writes, read by
    meshio (the terminal output when refused)."""
    kind = fmt
    out = "out.inp" if deck == "abaqus" else "out.bdf"
    with open(os.path.join(work, "r.hx"), "w") as f:
        f.write("readmesh %s %s endpart\nmerge\n%s\nmof %s\nwrite\nend\n" % (kind, name, deck, out))
    if os.path.exists(os.path.join(work, out)):
        os.remove(os.path.join(work, out))
    p = run([HX, "-nogui", "i=r.hx"], work)
    if expect_refused:
        return p.stdout
    if not os.path.exists(os.path.join(work, out)):
        raise AssertionError("%s: no deck\n%s" % (name, p.stdout))
    return meshio.read(os.path.join(work, out), file_format=deck)


def compare(label, ref, got, types):
    want = elements(ref, types, list(range(len(ref.points))))
    have = elements(got, set(ABQ.values()), nodemap(ref, got))
    if len(want) != len(have):
        return "%s: %d elements, %d read" % (label, len(want), len(have))
    if want != have:
        bad = next(i for i in range(len(want)) if want[i] != have[i])
        return "%s: element %s differs from %s" % (label, have[bad], want[bad])
    return None


def kwcards(path):
    """The node cards (id, x, y, z) and the element cards of each keyword
    (id and nodes, the part id left out) of a keyword deck."""
    nodes, elems, kw = [], {}, None
    if not os.path.exists(path):
        return nodes, elems
    for line in open(path):
        if line.startswith("$"):
            continue
        if line.startswith("*"):
            kw = line.strip()
            continue
        f = [x.strip() for x in line.split(",")]
        if kw == "*NODE":
            nodes.append((int(f[0]),) + tuple(round(float(x), 9) for x in f[1:4]))
        elif kw and kw.startswith("*ELEMENT") and len(f) > 2 and "." not in line:
            elems.setdefault(kw, []).append((int(f[0]),) + tuple(int(x) for x in f[2:]))
    return nodes, elems


def tet10edges(mesh, ids):
    """Each ten-node tetrahedron of a mesh as meshio reads it (its nodes by
    ids): its corners and the corners of the edge of each mid-side node,
    with that node."""
    out = []
    for block in mesh.cells:
        if block.type != "tetra10":
            continue
        for cell in block.data:
            n = [ids[k] for k in cell.tolist()]
            edges = ((0, 1), (1, 2), (2, 0), (0, 3), (1, 3), (2, 3))
            out.append((frozenset(n[:4]), frozenset((frozenset((n[a], n[b])), n[4 + k]) for k, (a, b) in enumerate(edges))))
    return sorted(out, key=repr)


def tet10back(work):
    """gmsh's keyword deck of ten-node tetrahedra in the two-card form, read
    back; None, or what differs."""
    with open(os.path.join(work, "tet10.geo"), "w") as f:
        f.write(GEO["tet"])
    run(["gmsh", "-3", "-order", "2", "tet10.geo", "-format", "msh22", "-o", "tet10.msh"], work)
    run(["gmsh", "-3", "-order", "2", "tet10.geo", "-format", "key", "-o", "tet10_gmsh.k"], work)
    ref = meshio.read(os.path.join(work, "tet10.msh"))
    lines, kw, card = [], None, []
    for line in open(os.path.join(work, "tet10_gmsh.k")):
        if line.startswith("$"):
            continue
        if line.startswith("*"):
            kw = line.strip()
            lines.append(kw)
            continue
        if kw != "*ELEMENT_SOLID":
            lines.append(line.rstrip("\n"))
            continue
        card += [x.strip() for x in line.split(",") if x.strip()]
        if len(card) == 12:
            lines += ["%8s%8s" % (card[0], card[1]), "".join("%8s" % v for v in card[2:])]
            card = []
    with open(os.path.join(work, "tet10.k"), "w") as f:
        f.write("\n".join(lines) + "\n")
    try:
        got = readback(work, "tet10.k", "lsdyna", deck="nastran")
    except AssertionError as e:
        return str(e)
    want = tet10edges(ref, list(range(len(ref.points))))
    have = tet10edges(got, nodemap(ref, got))
    if not want or want != have:
        return "tet10.k: %d ten-node tetrahedra read back as %d, the first %s for %s" % (
            len(want), len(have), have[:1], want[:1])
    return None


def d3cards(path):
    """The cards of a DYNA3D deck, its comment cards left out."""
    with open(path) as f:
        return [line.rstrip("\n") for line in f if not line.startswith("*")]


def dynaincards(path):
    """The nodes (id, x, y, z) and elements (keyword, id, part id, the set of
    nodes) of a keyword deck of free or fixed format cards."""
    nodes, elems, kw, thick = {}, [], None, False
    for line in open(path):
        if line.startswith("$"):
            continue
        if line.startswith("*"):
            kw, thick = line.strip(), False
            continue
        if "," in line:
            f = [x.strip() for x in line.split(",")]
        else:
            f = [line[k:k + 8].strip() for k in range(0, 80, 8)] if kw != "*NODE" else \
                [line[0:8], line[8:24], line[24:40], line[40:56]]
        f = [x for x in f if x != ""]
        if kw == "*NODE":
            nodes[int(f[0])] = tuple(round(float(x), 6) for x in f[1:4])
        elif kw and kw.startswith("*ELEMENT"):
            if thick:
                thick = False
                continue
            elems.append((kw.split("_")[1], int(f[0]), int(f[1]), frozenset(int(x) for x in f[2:])))
            thick = kw.endswith("_THICKNESS")
    return nodes, sorted(elems)


def dynainback(work, keyfile):
    nodes, elems = dynaincards(os.path.join(work, keyfile))
    name = keyfile.replace(".k", ".dyn")
    lines = ["*KEYWORD", "*NODE"]
    for nid, p in sorted(nodes.items()):
        lines.append("%8d" % nid + "".join("%16.9E" % v for v in p) + "%8d%8d" % (0, 0))
    want = []
    for k, (kind, eid, pid, ns) in enumerate(elems):
        pid = 1 + k % 2
        want.append((kind, eid, pid, ns))
    # gmsh's node lists, in their own order, from its file again.
    order = {}
    kw = None
    for line in open(os.path.join(work, keyfile)):
        if line.startswith("*"):
            kw = line.strip()
            continue
        if kw and kw.startswith("*ELEMENT") and not line.startswith("$"):
            f = [x.strip() for x in line.split(",") if x.strip()]
            order[int(f[0])] = [int(x) for x in f[2:]]
    for kind in ("SOLID", "SHELL"):
        rows = [w for w in want if w[0] == kind]
        if not rows:
            continue
        lines.append("*ELEMENT_SOLID" if kind == "SOLID" else "*ELEMENT_SHELL_THICKNESS")
        for _, eid, pid, _ in rows:
            lines.append("%8d%8d" % (eid, pid) + "".join("%8d" % n for n in order[eid]))
            if kind == "SHELL":
                lines.append("%16.9E" % 1.0 * 4)
    lines.append("*END")
    with open(os.path.join(work, name), "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(work, "rd.hx"), "w") as f:
        f.write("readmesh dynain %s endpart\nmerge\ndynain\nmof back.dyn\nwrite\nend\n" % name)
    if os.path.exists(os.path.join(work, "back.dyn")):
        os.remove(os.path.join(work, "back.dyn"))
    p = run([HX, "-nogui", "i=rd.hx"], work)
    if not os.path.exists(os.path.join(work, "back.dyn")):
        return "%s: no dynain deck\n%s" % (name, p.stdout)
    gotn, gote = dynaincards(os.path.join(work, "back.dyn"))
    if gotn != nodes:
        return "%s: the dynain deck's nodes differ" % name
    if gote != sorted(want):
        return "%s: the dynain deck's elements differ: %s / %s" % (name, gote[:3], sorted(want)[:3])
    return None


def main():
    failures = []
    work = tempfile.mkdtemp(prefix="hxforeign.")
    try:
        for mesh, geo in GEO.items():
            with open(os.path.join(work, mesh + ".geo"), "w") as f:
                f.write(geo)
            d = str(DIM[mesh])
            run(["gmsh", "-" + d, mesh + ".geo", "-format", "msh22", "-o", mesh + ".msh"], work)
            ref = meshio.read(os.path.join(work, mesh + ".msh"))
            types = TYPES[mesh]
            files = []
            # gmsh's NASTRAN, small and large fields.
            for field, opts in (("small", []), ("large", ["-setnumber", "Mesh.BdfFieldFormat", "2"])):
                name = "%s_gmsh_%s.bdf" % (mesh, field)
                run(["gmsh", "-" + d, mesh + ".geo", "-format", "bdf"] + opts + ["-o", name], work)
                out = readback(work, name, "nastran", expect_refused=True)
                if "File does not contain a BULK DATA section" not in out:
                    failures.append("%s: gmsh's file without BEGIN BULK was not refused:\n%s" % (name, out))
                text = open(os.path.join(work, name)).read()
                with open(os.path.join(work, name), "w") as f:
                    f.write("BEGIN BULK\n" + text)
                files.append((name, "nastran"))
            # meshio's NASTRAN in its three point formats.
            cells = [c for c in ref.cells if c.type in types]
            plain = meshio.Mesh(ref.points, cells)
            for point in ("fixed-small", "fixed-large", "free"):
                name = "%s_meshio_%s.nas" % (mesh, point)
                meshio.write(os.path.join(work, name), plain, file_format="nastran", point_format=point)
                files.append((name, "nastran"))
            # gmsh's LS-DYNA keyword deck.
            name = "%s_gmsh.k" % mesh
            run(["gmsh", "-" + d, mesh + ".geo", "-format", "key", "-o", name], work)
            files.append((name, "lsdyna"))
            # A dynain file laid out from gmsh's keyword deck in its fixed
            # columns, the elements in turn of part ids 1 and 2: the dynain
            # deck gives the file's identifiers back.
            msg = dynainback(work, "%s_gmsh.k" % mesh)
            if msg:
                failures.append(msg)
            for name, fmt in files:
                try:
                    got = readback(work, name, fmt)
                except AssertionError as e:
                    failures.append(str(e))
                    continue
                msg = compare(name, ref, got, types)
                if msg:
                    failures.append(msg)
        # CalculiX cgx: a block of 8-node bricks sent as NASTRAN and as an
        # ABAQUS input, which meshio reads.
        with open(os.path.join(work, "c.fbd"), "w") as f:
            f.write(CGX)
        run(["cgx", "-bg", "c.fbd"], work)
        ref = meshio.read(os.path.join(work, "all.msh"), file_format="abaqus")
        text = open(os.path.join(work, "all.bdf")).read()
        with open(os.path.join(work, "cgx.bdf"), "w") as f:
            f.write("BEGIN BULK\n" + text)
        try:
            msg = compare("cgx.bdf", ref, readback(work, "cgx.bdf", "nastran"), {"hexahedron"})
            if msg:
                failures.append(msg)
        except AssertionError as e:
            failures.append(str(e))
        # A PATRAN neutral file laid out here (cgx writes no node or element
        # packets) with the named set (packet 21) and the trailer (99) that
        # cgx writes for a set: the set is passed over.
        with open(os.path.join(work, "s.fbd"), "w") as f:
            f.write(CGXSET)
        run(["cgx", "-bg", "s.fbd"], work)
        try:
            packets = open(os.path.join(work, "s1.nam")).read().splitlines()
            trailer = open(os.path.join(work, "trailer.out")).read().splitlines()
        except OSError as e:
            failures.append("cgx wrote no named set: %s" % e)
        else:
            pts = [(0.0, 0.0, 0.0), (2.0, 0.0, 0.0), (2.0, 1.0, 0.0), (0.0, 1.0, 0.0)]
            lines = ["25       0       0       1", "quadrilateral with a cgx set",
                     "26       0       0       1       4       1       1       1", "30-Dec-26   05:00:00    3.0"]
            for k, p in enumerate(pts):
                lines += [" 1%8d       0       2" % (k + 1), "".join("%16.9E" % v for v in p),
                          "1G       6       0       0  000000"]
            lines += [" 2       1       4       2       0", "       4       0      -2       0",
                      "       1       2       3       4"]
            with open(os.path.join(work, "cgx.out"), "w") as f:
                f.write("\n".join(lines + packets + trailer) + "\n")
            ref = meshio.Mesh(numpy.array(pts), [("quad", numpy.array([[0, 1, 2, 3]]))])
            try:
                msg = compare("cgx.out", ref, readback(work, "cgx.out", "neutral"), {"quad"})
                if msg:
                    failures.append(msg)
            except AssertionError as e:
                failures.append(str(e))
        msg = tet10back(work)
        if msg:
            failures.append(msg)
        # The project's own decks read back.
        with open(os.path.join(work, "own.hx"), "w") as f:
            f.write(OWN)
        run([HX, "-nogui", "i=own.hx"], work)
        ref = meshio.read(os.path.join(work, "own.bdf"), file_format="nastran")
        try:
            msg = compare("own.bdf", ref, readback(work, "own.bdf", "nastran", deck="nastran"),
                          {"hexahedron", "quad", "line"})
            if msg:
                failures.append(msg)
        except AssertionError as e:
            failures.append(str(e))
        with open(os.path.join(work, "r.hx"), "w") as f:
            f.write("readmesh lsdyna own.k endpart\nmerge\nlsdyna keyword\nmof back.k\nwrite\nend\n")
        run([HX, "-nogui", "i=r.hx"], work)
        a, b = kwcards(os.path.join(work, "own.k")), kwcards(os.path.join(work, "back.k"))
        if not a[1] or a != b:
            failures.append("own.k: read back, its cards differ:\n%s\n%s" % (a, b))
        # The DYNA3D deck: every card but the comments comes back.
        with open(os.path.join(work, "d3.hx"), "w") as f:
            f.write(OWND3)
        run([HX, "-nogui", "i=d3.hx"], work)
        with open(os.path.join(work, "r3.hx"), "w") as f:
            f.write("readmesh dyna3d own.d3 endpart\nmerge\ndyna3d\nmof back.d3\nwrite\nend\n")
        run([HX, "-nogui", "i=r3.hx"], work)
        a, b = d3cards(os.path.join(work, "own.d3")), d3cards(os.path.join(work, "back.d3"))
        if len(a) < 100 or a != b:
            failures.append("own.d3: read back, its cards differ:\n%s" % "\n".join(difflib.unified_diff(a, b, lineterm="")))
    finally:
        shutil.rmtree(work)
    for f in failures:
        print(f)
    return 1 if failures else 0


CGX = cgxblock.brick((2, 1, 1), (4, 2, 2), "send all nas\nsend all abq\n")

# A named set of two line elements, sent as PATRAN neutral packets.
CGXSET = """pnt p1 0 0 0
pnt p2 1 0 0
line l1 p1 p2 2
seta s1 l l1
elty all be2
mesh all
send s1 pat names
quit
"""

# A 2 x 2 x 2 block with two beams along an edge and a 2 x 2 plate of
# shells above it, written as a NASTRAN deck and an LS-DYNA keyword deck.
OWN = """nastran
mof own.bdf
lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 2 1 struct beam elfom truss e 2.1e11 pr 0.3 rho 7800 ;
lsdymats 3 1 struct shel e 2.1e11 pr 0.3 rho 7800 ;
bsd 1 bna1 spcsd 0 area 2 iyy 1 izz 3 ixx 4 ; spcsd 1 area 2 iyy 1 izz 3 ixx 4 ; ; ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
ibm 1 1 1 3 1 1 1 1 2 v 0 0 1 csarea 0.01 1
endpart
mate 3
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 3
endpart
merge
write
lsdyna keyword
mof own.k
write
end
"""

# The same block as a DYNA3D deck, with materials of each class (resultant
# and Hughes-Liu beams, Belytschko-Tsay shells), beam and shell integration
# rules, two beams with orientation nodes and two without.
OWND3 = """dyna3d
mof own.d3
dynamats 1 1 e 2.1e11 pr 0.3 rho 7800 ;
dynamats 2 1 beam elfom hl e 2.1e11 pr 0.3 rho 7800 ;
dynamats 3 1 shel elfor bt e 2.1e11 pr 0.3 rho 7800 ;
dynamats 4 1 beam elfom bs e 2.1e11 pr 0.3 rho 7800 ;
bind 1 1.0 0 0 1 0.5 0.5 1 ;
sind 2 n -0.5 1 0 0.5 1 2 ;
block 1 2 3; 1 2 3; 1 2 3; 0 1 2; 0 1 2; 0 1 2
ibm 1 1 1 3 1 1 2 1 2 v 0 0 1 csarea 0.01 1
ibm 1 1 3 3 1 3 4 1 2 none csarea 0.01 sharea 0.004 inertia 2e-6 3e-6 0 1
endpart
mate 3
block 1 2 3; 1 2 3; 1; 0 1 2; 0 1 2; 3
endpart
merge
write
end
"""

if __name__ == "__main__":
    sys.exit(main())
