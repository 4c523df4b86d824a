#!/usr/bin/python3
"""Reads a NIKE-family or TOPAZ-family deck back with a fixed-column reader
of its own and checks it against the NE/NASTRAN deck of the same model,
which meshio (Debian's python3-meshio) reads.

  nkdeckcheck.py KIND DECK REF.bdf

KIND is the deck's code word: nike3d, onike3d, enike3d, lsnike3d, topaz3d,
es3d, otopaz3d or topaz3d2. Lines that begin with "*" are comments. The
reader takes the counts of nodes, solids and shells from the deck's
control card, finds the node cards by their layout (number 1 first, the
coordinates in E20.13 fields) and reads the nodes, the solids and the
shells that follow them in their columns. Checked: the counts of the
control card are the cards read; node k has the coordinates of the
reference's point k (the orientation nodes and bulk nodes after them are
left out of the comparison, and the nodes that only the deck's pyramids
hold, which the NE/NASTRAN deck leaves out with them, the nodes after
them counted on without them); solid k and shell k have the distinct nodes
of the reference's k-th solid and k-th shell, whatever their order (the
pyramids, which the NE/NASTRAN deck leaves out, left out of the count),
and shell k faces the way of the reference's.
gmsh reads the reference as well: its nodes and cells are meshio's (of a
20-node CHEXA, gmsh's, the corners alone). No brick card, a degenerate one
included, may be inside out; a NIKE3D card of a 20-node brick holds its 20
nodes, its corners first.
"""
import os
import re
import subprocess
import sys
import tempfile

import meshio

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

SOLIDS = ("hexahedron", "wedge", "tetra", "pyramid", "hexahedron20")
SHELLS = ("quad", "triangle")


def cols(line, widths):
    """The fields of a line cut at the given widths (a width below 0 skips
    that many columns)."""
    out, at = [], 0
    for w in widths:
        if w < 0:
            at -= w
            continue
        out.append(line[at:at + w])
        at += w
    return out


def ints(fields):
    return [int(f) for f in fields if f.strip()]


# By kind: the control card's line index among the data lines and the
# columns of its node, solid and shell counts; the node card, the solid
# card and the shell card (its line count), and the number of lines of
# control cards after the title.
LAYOUTS = {
    "nike3d": dict(counts=(None, [2, 3, 10, 10, 10, 10], (2, 3, 5)),
                   node=[8, 5, 20, 20, 20, 5], solid=[8, 5] + [8] * 8, shell=([8, 5] + [8] * 4, 2)),
    "onike3d": dict(counts=(None, [2, 3, 5, 5, 5, 5], (2, 3, 5)),
                    node=[5, 5, 20, 20, 20, -5, 5], solid=[8, 5] + [8] * 8, shell=([8, 5] + [8] * 4, 2)),
    "enike3d": dict(counts=(None, [2, 3, 5, 5, 5, 5], (2, 3, 5)),
                    node=[5, 5, 20, 20, 20, -5, 5], solid=[5, 5, -5] + [5] * 8, shell=([5, 5, -5] + [5] * 4, 1)),
    "lsnike3d": dict(counts=(None, [2, 3, 5, 5, 5, 5], (2, 3, 5)),
                     node=[5, 5, 20, 20, 20, -5, 5], solid=[5, 5, -5] + [5] * 8, shell=([5, 5, -5] + [5] * 4, 1)),
    "topaz3d": dict(counts=(None, [5, 5, 5, 5], (1, 2, 3)),
                    node=[5, -5, 20, 20, 20, 10], solid=[5, 5, -5] + [5] * 8, shell=([5, 5, -5] + [5] * 4, 1)),
    "es3d": dict(counts=(None, [5, 5, 5], (1, 2, None)),
                 node=[5, -5, 20, 20, 20, 10], solid=[5, 5, -5] + [5] * 8, shell=([5, 5, -5] + [5] * 4, 1)),
    "otopaz3d": dict(counts=(None, [5, 5, 5, 5, -5] + [5] * 9, (1, 2, 12)),
                     node=[5, -5, 20, 20, 20, 10], solid=[5, 5, -5] + [5] * 8, shell=([5, 5, -5] + [5] * 4, 1)),
    "topaz3d2": dict(counts=(None, [10, 10, 10, 10], (1, 2, 3)),
                     node=[8, -5, 20, 20, 20, 10], solid=[8, 5] + [8] * 8, shell=([8, 5] + [8] * 4, 2)),
}
NODECARD = re.compile(r"^\s*1\s.*\d\.\d{13}E[+-]\d\d")


def readdeck(kind, path):
    lay = LAYOUTS[kind]
    lines = [l.rstrip("\n") for l in open(path)]
    data = [l for l in lines if not l.startswith("*")]
    problems = []
    # The control card with the counts: the first data line after the
    # title (the NIKE decks' card 2 or LS-NIKE3D's card 1, the TOPAZ decks'
    # card 1).
    card = data[1]
    if kind == "lsnike3d" and card.startswith("NL"):
        widths = [2, 6, 8, 8, 8, 8]
        lay = dict(lay, node=[8, 5, 20, 20, 20, 5], solid=[8, 5] + [8] * 8, shell=([8, 5] + [8] * 4, 2))
    else:
        widths = lay["counts"][1]
    f = cols(card, widths)
    picks = lay["counts"][2]
    count = [int(f[p]) if p is not None else None for p in picks]
    nnodes, nsolids, nshells = count
    start = next((k for k, l in enumerate(data) if NODECARD.match(l)), None)
    if start is None:
        return None, ["no node card found"]
    nodes = {}
    at = start
    for k in range(nnodes):
        f = cols(data[at], lay["node"])
        n = int(f[0])
        if n != k + 1:
            problems.append(f"node card {k + 1} has number {n}")
        nodes[n] = tuple(float(v) for v in coords(f))
        at += 1
    solids = []
    for k in range(nsolids):
        # A 20-node brick's card holds twelve more node fields.
        quadratic = len(data[at].rstrip()) > 80 and kind in ("nike3d", "onike3d")
        f = cols(data[at], lay["solid"] + ([8] * 12 if quadratic else []))
        v = ints(f)
        if v[0] != k + 1:
            problems.append(f"solid card {k + 1} has number {v[0]}")
        solids.append(v[2:])
        at += 1
    shells = []
    widths, nlines = lay["shell"]
    # The beams stand between the solids and the shells in the NIKE decks:
    # a shell card is found by its number running on from 1.
    while nshells is None or len(shells) < nshells:
        if at >= len(data):
            break
        f = cols(data[at], widths)
        try:
            v = ints(f)
        except ValueError:
            if nshells is None:
                break
            at += 1
            continue
        if len(v) == len(widths) - widths.count(-5) and v[0] == len(shells) + 1 and len(set(v[2:])) >= 3:
            shells.append(v[2:])
            at += nlines
        elif nshells is None:
            break
        else:
            at += 1
    if nshells is not None and len(shells) != nshells:
        problems.append(f"control card: {nshells} shells, {len(shells)} read")
    return (nodes, solids, shells), problems


# The faces of a brick's eight corners, outward by the right-hand rule.
HEXFACES = ((0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7))


def hexvolume(p):
    """The volume the faces of the eight points p bound (each face two
    triangles from its first corner; a face of repeated corners adds
    nothing): negative for a brick inside out."""
    def triple(a, b, c):
        return (a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                a[2] * (b[0] * c[1] - b[1] * c[0]))
    v = 0.0
    for f in HEXFACES:
        a, b, c, d = (p[i] for i in f)
        v += triple(a, b, c) + triple(a, c, d)
    return v / 6.0


def coords(f):
    # The three 20-column fields of a node card.
    wide = [x for x in f if len(x) == 20]
    return wide[:3]


def meshiocopy(deck):
    """The reference as meshio 5.0 takes it: its reader takes every field of
    a shell card after the property for a node, so the fields after the
    corners are cut off in its copy."""
    out, cut = [], False
    for line in open(deck):
        if cut and line.startswith("+"):
            continue
        cut = line.startswith(("CQUAD4", "CTRIA3"))
        if cut:
            line = line[:8 * (3 + (4 if line.startswith("CQUAD4") else 3))].rstrip() + "\n"
        out.append(line)
    fd, copy = tempfile.mkstemp(suffix=".bdf")
    with os.fdopen(fd, "w") as f:
        f.write("".join(out))
    return copy


def gmshcheck(ref, points, cells):
    """gmsh (4.8) reads the reference too: the points of its nodes and of
    each of its cells are those of meshio's, as multisets (coincident nodes
    of the two sides of an interface have one point; gmsh keeps the nodes
    its elements use alone)."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "ref.msh")
        cpubound.run(["gmsh", "-0", ref, "-o", out, "-format", "msh2"], check=True,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        lines = open(out).read().split("\n")
    key = lambda p: tuple(round(c, 6) for c in p)
    i = lines.index("$Nodes")
    gpoints = {}
    for k in range(int(lines[i + 1])):
        f = lines[i + 2 + k].split()
        gpoints[int(f[0])] = key(float(v) for v in f[1:4])
    i = lines.index("$Elements")
    gcells = []
    for k in range(int(lines[i + 1])):
        f = [int(v) for v in lines[i + 2 + k].split()]
        gcells.append(tuple(sorted(gpoints[v] for v in set(f[3 + f[2]:]))))
    mcells = [tuple(sorted(key(points[v - 1]) for v in set(c))) for c in cells]
    used = sorted(key(points[v - 1]) for v in {n for c in cells for n in c})
    problems = []
    if sorted(gpoints.values()) != used:
        problems.append(f"gmsh: {len(gpoints)} nodes, not the {len(used)} of meshio's cells")
    if sorted(gcells) != sorted(mcells):
        problems.append(f"gmsh: {len(gcells)} cells, not meshio's {len(mcells)}")
    return problems


def normal(nodes, corners):
    """Twice the area vector of a shell (Newell's sum over its corners in
    their order, a repeated corner adding nothing)."""
    n = [0.0, 0.0, 0.0]
    for i, c in enumerate(corners):
        p, q = nodes[c], nodes[corners[(i + 1) % len(corners)]]
        for a in range(3):
            b, d = (a + 1) % 3, (a + 2) % 3
            n[a] += (p[b] - q[b]) * (p[d] + q[d])
    return n


def main():
    kind, deck, ref = sys.argv[1:4]
    read, problems = readdeck(kind, deck)
    if read is not None:
        nodes, solids, shells = read
        copy = meshiocopy(ref)
        try:
            m = meshio.read(copy, file_format="nastran")
        finally:
            os.remove(copy)
        points = [tuple(p) for p in m.points]
        rsolids, rshells = [], []
        for block in m.cells:
            rows = [[int(v) + 1 for v in row] for row in block.data]
            if block.type in SOLIDS:
                rsolids += rows
            elif block.type in SHELLS:
                rshells += rows
        # gmsh takes a 20-node CHEXA's corners alone.
        problems += gmshcheck(ref, points, [[int(v) + 1 for v in (row[:8] if block.type == "hexahedron20" else row)]
                                            for block in m.cells for row in block.data])
        # The NE/NASTRAN deck leaves out with its pyramids the nodes that no
        # other solid or shell holds: the others are compared in their order.
        pyramids = [s for s in solids if len(set(s)) == 5]
        gone = {n for s in pyramids for n in s} - {n for s in solids if len(set(s)) != 5 for n in s}
        gone -= {n for s in shells for n in s}
        kept = [n for n in sorted(nodes) if n not in gone]
        number = {n: k + 1 for k, n in enumerate(kept)}
        if len(nodes) - len(gone) < len(points):
            problems.append(f"{len(nodes) - len(gone)} nodes, the reference has {len(points)}")
        for k, p in enumerate(points):
            q = nodes.get(kept[k]) if k < len(kept) else None
            if q is None or max(abs(p[a] - q[a]) for a in range(3)) > 1e-9 * max(1.0, max(map(abs, p))):
                problems.append(f"node {k + 1} at {q}, the reference has {p}")
                break
        # No solid card is inside out, a degenerate one (a wedge, a pyramid,
        # a tetrahedron in its brick's eight places) included: the volume
        # its six faces bound, outward by the right-hand rule, is positive.
        for k, s in enumerate(solids):
            if len(set(s)) >= 4 and all(n in nodes for n in s):
                if hexvolume([nodes[n] for n in s[:8]]) <= 0:
                    problems.append(f"solid {k + 1} {s} is inside out")
                    break
        # The NE/NASTRAN deck leaves the pyramids out (five distinct
        # corners); the reference's solids are the others.
        solids = [[number.get(n, 0) for n in s] for s in solids if len(set(s)) != 5]
        # The reference's points by number (a solid's and a shell's nodes
        # are compared in its numbers).
        refnodes = {k + 1: p for k, p in enumerate(points)}
        for name, mine, theirs in (("solid", solids, rsolids),
                                   ("shell", [[number.get(n, 0) for n in s] for s in shells], rshells)):
            if len(mine) != len(theirs):
                problems.append(f"{len(mine)} {name}s, the reference has {len(theirs)}")
            for k, (a, b) in enumerate(zip(mine, theirs)):
                if set(a) != set(b):
                    problems.append(f"{name} {k + 1} has nodes {a}, the reference {b}")
                    break
                if name == "shell" and all(n in refnodes for n in a) and all(n in refnodes for n in b) and \
                        sum(x * y for x, y in zip(normal(refnodes, a), normal(refnodes, b))) < 0:
                    problems.append(f"shell {k + 1} {a} faces the other way from the reference's {b}")
                    break
    for p in problems[:20]:
        print(f"{deck}: {p}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
