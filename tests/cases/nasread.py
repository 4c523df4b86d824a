"""Compares each NASTRAN deck given (deck.bdf) as meshio and gmsh read it with
the LS-DYNA keyword deck of the same mesh beside it (deck.k).

    nasread.py [--no-pyramids] DECK...

With --no-pyramids the mesh's pyramids are left out of the comparison (a
deck that writes none, the NE/NASTRAN deck), and the nodes that no other
element holds, which such a deck leaves out with them."""
import os
import subprocess
import sys

import meshio

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

GMSHTYPES = {4: "tetra", 5: "hexahedron", 6: "wedge", 7: "pyramid", 11: "tetra10",
             17: "hexahedron20", 18: "wedge15", 19: "pyramid13", 12: "hexahedron27",
             3: "quad", 2: "triangle", 1: "line"}
SHAPES = {4: "tetra", 5: "pyramid", 6: "wedge", 8: "hexahedron"}
SHELLS = {3: "triangle", 4: "quad"}
LINES = {2: "line"}


def keyword(path):
    nodes, solids, shells, beams, orients, block = {}, {}, {}, {}, set(), None
    for line in open(path):
        if line.startswith("$"):
            continue
        if line.startswith("*"):
            block = line.strip()
            continue
        f = [t for t in line.replace(",", " ").split()]
        if block == "*NODE":
            nodes[int(f[0])] = tuple(float(v) for v in f[1:4])
        elif block == "*ELEMENT_SOLID":
            solids[int(f[0])] = [int(v) for v in f[2:10]]
        elif block.startswith("*ELEMENT_SHELL") and len(f) == 6 and all(v.lstrip("-").isdigit() for v in f):
            # The element line (thickness and offset lines follow it in
            # the _THICKNESS_OFFSET form).
            shells[int(f[0])] = [int(v) for v in f[2:6]]
        elif block.startswith("*ELEMENT_BEAM") and len(f) >= 4 and all(v.lstrip("-").isdigit() for v in f):
            # The element line (a thickness line follows it in the
            # _THICKNESS form).
            beams[int(f[0])] = [int(v) for v in f[2:4]]
            orients.add(int(f[4]))
    # The orientation nodes the keyword deck makes for its beams are its
    # own: the NASTRAN deck gives the vector on the card.
    used = {n for conn in list(solids.values()) + list(shells.values()) + list(beams.values()) for n in conn}
    for n in orients - used:
        nodes.pop(n, None)
    return nodes, solids, shells, beams


def gmshread(path):
    out = path + ".msh"
    cpubound.run(["gmsh", "-0", path, "-o", out, "-format", "msh2"], check=True,
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    lines = open(out).read().split("\n")
    i = lines.index("$Nodes")
    n = int(lines[i + 1])
    nodes = {}
    for k in range(n):
        f = lines[i + 2 + k].split()
        nodes[int(f[0])] = tuple(float(v) for v in f[1:4])
    i = lines.index("$Elements")
    cells = {}
    for k in range(int(lines[i + 1])):
        f = [int(v) for v in lines[i + 2 + k].split()]
        cells[f[0]] = (GMSHTYPES.get(f[1], str(f[1])), f[3 + f[2]:])
    return nodes, cells


def orientation(xyz, conn):
    """The bottom face's normal (its first 3 or 4 corners, right-hand rule)
    against the way from it to the other corners: positive for a solid of
    the usual node order."""
    base = 3 if len(conn) in (4, 6) else 4
    p = [xyz[c] for c in conn]
    n = [0.0, 0.0, 0.0]
    for k in range(base):
        a, b = p[k], p[(k + 1) % base]
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    lo = [sum(q[a] for q in p[:base]) / base for a in range(3)]
    hi = [sum(q[a] for q in p[base:]) / (len(p) - base) for a in range(3)]
    return sum(n[a] * (hi[a] - lo[a]) for a in range(3))


def meshiocopy(deck):
    """The deck as meshio 5.0 can take it: its reader takes every field of a
    shell card after the property for a node, so the angle, offset and
    thickness fields of the CQUAD4 and CTRIA3 cards (and their continuation
    lines) are cut off in its copy, as are those of the quadratic shells
    after their last node (a CQUAD8's G7 and G8 stand first on its
    continuation line, a CTRIA6's nodes all on its first); gmsh reads the
    deck as written."""
    out, cut, keep = [], False, 0
    for line in open(deck):
        if cut and line.startswith("+"):
            if keep > 0:
                out.append(line[:keep].rstrip() + "\n")
            continue
        # meshio 5.0 takes a CELAS1 card for a cell of one node (its
        # "vertex"), which its two grid points and components are not.
        if line.startswith("CELAS1"):
            continue
        cut = line.startswith(("CQUAD4", "CTRIA3", "CQUADR", "CTRIAR", "CQUAD8", "CTRIA6"))
        keep = 24 if line.startswith("CQUAD8") else 0
        if cut:
            fields = {"CQUAD4": 4, "CTRIA3": 3, "CQUADR": 4, "CTRIAR": 3, "CQUAD8": 6, "CTRIA6": 6}[line[:6]]
            line = line[:8 * (3 + fields)].rstrip() + "\n"
        out.append(line)
    copy = deck + ".meshio.bdf"
    open(copy, "w").write("".join(out))
    return copy


# The element cards of a deck, in the order both readers number them.
ELEMENTCARDS = ("CBEAM", "CBAR", "CROD", "CHEXA", "CPENTA", "CTETRA", "CQUAD4", "CQUADR", "CTRIA3", "CTRIAR",
                "CSHEAR")


def cardnames(deck):
    return [line[:8].strip() for line in open(deck) if line[:8].strip() in ELEMENTCARDS]


def check(deck, nopyramids):
    kwnodes, kwsolids, kwshells, kwbeams = keyword(os.path.splitext(deck)[0] + ".k")
    if nopyramids:
        # The NE/NASTRAN deck writes no card for a pyramid (and gives it no
        # element number), where the keyword deck has its solid, nor the
        # nodes that no other element holds.
        pyramids = {e for e, c in kwsolids.items() if len(set(c)) == 5}
        kept = {n for e, c in kwsolids.items() if e not in pyramids for n in c}
        kept |= {n for c in list(kwshells.values()) + list(kwbeams.values()) for n in c}
        gone = {n for e in pyramids for n in kwsolids[e]} - kept
        kwnodes = {n: p for n, p in kwnodes.items() if n not in gone}
        kwsolids = {e: c for e, c in kwsolids.items() if e not in pyramids}
    # gmsh 4.8 reads no CSHEAR card: those elements are left out of what
    # gmsh must read.
    names = cardnames(deck)
    # Both readers number the nodes anew, 1, 2, 3 ... in the order of the
    # GRID cards, which the deck writes by rising number, as the keyword deck
    # its *NODE lines: the k-th node of a reader is the mesh's k-th number.
    ids = sorted(kwnodes)
    idof = lambda k: ids[k - 1] if 1 <= k <= len(ids) else -k
    m = meshio.read(meshiocopy(deck), file_format="nastran")
    pts = {idof(k + 1): tuple(p) for k, p in enumerate(m.points)}
    mcells = []
    for block in m.cells:
        for row in block.data:
            mcells.append((block.type, [idof(int(v) + 1) for v in row]))
    # gmsh orders its nodes by the property of their elements: its nodes are
    # found by their coordinates (which the mesh's nodes never share).
    gn, gc = gmshread(deck)
    byxyz = {tuple(round(c, 6) for c in p): n for n, p in kwnodes.items()}
    gid = {k: byxyz.get(tuple(round(c, 6) for c in p), -k) for k, p in gn.items()}
    gnodes = {gid[k]: p for k, p in gn.items()}
    gcells = {e: (typ, [gid.get(v, -v) for v in conn]) for e, (typ, conn) in gc.items()}
    bad = []
    # The deck numbers the beams, the solids, then the shells.
    elements = ([(kwbeams[e], LINES) for e in sorted(kwbeams)] + [(kwsolids[e], SHAPES) for e in sorted(kwsolids)] +
                [(kwshells[e], SHELLS) for e in sorted(kwshells)])
    # gmsh keeps the nodes of the elements it reads alone (a node of a
    # point mass or a spring alone is not one of them); meshio every node.
    gmshskips = {k for k, n in enumerate(names) if n == "CSHEAR"}
    used = {n for k, (conn, _) in enumerate(elements) if k not in gmshskips for n in conn}
    gmshmesh = {n: p for n, p in kwnodes.items() if n in used}
    for name, nodes, want in (("meshio", pts, kwnodes), ("gmsh", gnodes, gmshmesh)):
        if len(nodes) != len(want):
            bad.append(f"{name}: {len(nodes)} nodes, the mesh has {len(want)}")
        for n, p in want.items():
            q = nodes.get(n)
            if q is None or max(abs(p[a] - q[a]) for a in range(3)) > 1e-6 * max(1.0, max(map(abs, p))):
                bad.append(f"{name}: node {n} at {q}, the mesh has {p}")
                break
    if len(mcells) != len(elements) or len(gcells) != len(elements) - len(gmshskips):
        bad.append(f"elements: meshio {len(mcells)}, gmsh {len(gcells)}, the mesh {len(elements)}")
    # gmsh numbers its elements anew, a type after another: its cells are
    # found by their node sets.
    gbyset = {frozenset(conn): (typ, conn) for typ, conn in gcells.values()}
    for k, (want, shapes) in enumerate(elements):
        e = k + 1
        distinct = list(dict.fromkeys(want))
        shape = shapes.get(len(distinct))
        readers = [("meshio", mcells[k] if k < len(mcells) else ("-", []))]
        if k not in gmshskips:
            readers.append(("gmsh", gbyset.get(frozenset(distinct), ("-", []))))
        for name, (typ, conn) in readers:
            if typ != shape or sorted(conn) != sorted(distinct):
                bad.append(f"{name}: element {e} is {typ} {conn}, the mesh has {shape} {distinct}")
            elif shape in ("hexahedron", "quad", "line") and conn != want:
                bad.append(f"{name}: element {e} has {conn}, the mesh has {want}")
            elif shapes is SHAPES and orientation(pts, conn) <= 0:
                bad.append(f"{name}: element {e} {typ} {conn} is inside out")
    for b in bad[:20]:
        print(f"{deck}: {b}")
    return not bad


if __name__ == "__main__":
    args = sys.argv[1:]
    nopyramids = "--no-pyramids" in args
    decks = [a for a in args if a != "--no-pyramids"]
    ok = all([check(d, nopyramids) for d in decks]) and len(decks) > 0
    sys.exit(0 if ok else 1)
