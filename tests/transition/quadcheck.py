#!/usr/bin/python3
"""Reads the quadratic bricks (C3D20, C3D27) of an ABAQUS deck that hx wrote.

  quadcheck.py DECK [--nodes N] [--bricks N] [--faces N] [--volume V] [--area A]
               [--within R] [--rings R1 R2 ...] [--format F] [--unsound FOLDED OVERHELD]
  quadcheck.py DECK --shells N [--nodes N] [--edges N] [--area A]

The deck's own *NODE and *ELEMENT lines are read (meshio reads no C3D27).
--format reads the bricks of another deck instead, each put in ABAQUS's
node order: lsdyna (an LS-DYNA keyword deck's *NODE and
*ELEMENT_SOLID_H20 or *ELEMENT_SOLID_H27 cards, or hx's own
*ELEMENT_SOLID_27 ones, its *ELEMENT_SOLID ones held), nastran (a
NASTRAN deck:
its GRID and CHEXA cards of 20 nodes through meshio, a deck of CHEXA27
cards or of the cards of collapsed bricks by the fields of all its
element cards), exodus (an EXODUS II
file's HEX20 and HEX27 blocks through meshio, and its TRI6 ones) or
mpact (the HEXA27 and SHELL9 records of an MPACT or COSIM ".fe" file,
the others held), ansys (the N
cards and EN/EMORE bricks of an ANSYS deck) or marc (the COORDINATES and
CONNECTIVITY of a MARC deck), both by the tests' readers of those decks,
output/ansdeckcheck.py and output/marcdeckcheck.py, or icfep (the node
and element lines of an ICFEP deck). The 27-node
cards of the LS-DYNA and NASTRAN decks and the MPACT records hold a
brick's corners, the mid-sides of its edges 1-2, 2-3, 3-4, 4-1, 5-6,
6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8, then the centres of its faces 1-4-8-5,
2-3-7-6, 1-2-6-5, 3-4-8-7, 1-2-3-4 and 5-6-7-8 and of its body, the
MPACT record in the order of its lattice (RECORDS below); each deck's
nodes are those its bricks hold.
Every brick's Jacobian, from its 20-node serendipity or 27-node Lagrange
shape functions in ABAQUS's node order, must be above 0 at the 27 Gauss
points; VTK's scaled Jacobian (vtkMeshQuality) of its corner hexahedron
must be above 0 too. The bricks' volumes (by those Gauss points) add up
to --volume; the faces held by one brick only (a face is its eight
corner and mid-side nodes, and its centre node on a 27-node brick)
number --faces and have the area --area, so that no face between coarse
and fine bricks is left unmatched; a face held by more than two bricks,
or two nodes of the bricks within 1e-6 of the model's size, is a fault.
With --shells the deck's 8-node shells (S8R; another deck's 8- and 9-node
ones) are read
instead: each has a positive area, its normal on the side of the first
shell's, their areas add up to --area and exactly --edges edges (two
corners and the mid-side node between them) belong to one shell only, the
model's border. Either way every node of the deck must be a node of one
of its elements (of any type): a node that no element holds is a
fault. The
centre node of a 27-node brick whose other nodes are an
affine image of the cube's (a parallelepiped) must lie at its corners'
centroid.
--within widens the volume's and the area's relative tolerance (1e-9) for
a deck of curved faces, worked from the faceting's chord error and the
deck's digits; --rings names the radii of the model's cylindrical faces
about the z axis: the eight nodes (and a 27-node brick's face centre) of
every outer face that faces away from the axis or towards it, its centre
within 5 % of a ring's radius, must lie on that ring (within 1e-6 of the
model's size).
--middles TOL: the mid-side node of every brick edge whose three nodes lie
on one line (within 1e-6 of the model's size) must lie at the middle of
its corners, within TOL of the model's size (1e-9 in a deck of enough
figures; the ABAQUS deck's seven ask for 1e-7), whatever shaped the edge.
--unsound judges a deck that its run said is not sound: the bricks with a
Jacobian not above 0 at a Gauss point must number FOLDED and the faces
held by more than two bricks OVERHELD, each counted rather than a fault
(and no corner hexahedron's scaled Jacobian is asked to be above 0).
Prints what it checked; exits 1 on a difference.
"""
import argparse
import itertools
import os
import re
import sys

import numpy as np
import vtk

# ABAQUS's node order: the lattice position (-1, 0, 1 each) of nodes 1-27.
LATTICE = [(-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1), (-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1),
           (0, -1, -1), (1, 0, -1), (0, 1, -1), (-1, 0, -1), (0, -1, 1), (1, 0, 1), (0, 1, 1), (-1, 0, 1),
           (-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0),
           (0, 0, 0), (0, 0, -1), (0, 0, 1), (0, -1, 0), (1, 0, 0), (0, 1, 0), (-1, 0, 0)]
# The faces of a brick by the node numbers (corners, then mid-sides).
FACES = [(1, 2, 3, 4, 9, 10, 11, 12), (5, 8, 7, 6, 16, 15, 14, 13), (1, 5, 6, 2, 17, 13, 18, 9),
         (2, 6, 7, 3, 18, 14, 19, 10), (3, 7, 8, 4, 19, 15, 20, 11), (4, 8, 5, 1, 20, 16, 17, 12)]
# The edges of a brick: its corners and its mid-side node.
EDGES = [(1, 2, 9), (2, 3, 10), (3, 4, 11), (4, 1, 12), (5, 6, 13), (6, 7, 14), (7, 8, 15), (8, 5, 16),
         (1, 5, 17), (2, 6, 18), (3, 7, 19), (4, 8, 20)]
# The centre node of each of those faces on a 27-node brick.
CENTRES = [22, 23, 24, 25, 26, 27]
GAUSS = [(-0.7745966692414834, 5 / 9), (0.0, 8 / 9), (0.7745966692414834, 5 / 9)]


def fail(msg):
    print("quadcheck: " + msg)
    sys.exit(1)


def read(path, counts=None):
    """The nodes, the quadratic elements and the nodes that the deck's
    elements of every type hold (an element's line that ends in a comma goes
    on in the next). counts: the elements to read instead, by their types'
    node counts (a type is also each of its names with letters after it,
    C3D8R of C3D8), each given with its type, (type, nodes)."""
    nodes, bricks, held, section, kind, cur, first = {}, [], set(), None, None, [], True
    with open(path) as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("**"):
                continue
            if line.startswith("*"):
                key = line.upper().replace(" ", "")
                section = key.split(",")[0]
                kind = None
                first = True
                if section == "*ELEMENT":
                    kind = next((p.split("=")[1] for p in key.split(",") if p.startswith("TYPE=")), None)
                    if counts is not None:
                        kind = next((k for k in sorted(counts, key=len, reverse=True)
                                     if kind is not None and re.match(k + r"[A-Z]*$", kind)), None)
                continue
            w = [t.strip() for t in line.split(",") if t.strip()]
            if section == "*NODE":
                nodes[int(w[0])] = tuple(float(v) for v in w[1:4])
            elif section == "*ELEMENT":
                held.update(int(v) for v in (w[1:] if first else w))
                first = not line.endswith(",")
                need = counts or {"C3D20": 20, "C3D27": 27, "S8R": 8}
                if kind in need:
                    cur += [int(v) for v in w]
                    if len(cur) >= need[kind] + 1:
                        bricks.append((kind, cur[1:need[kind] + 1]) if counts else cur[1:need[kind] + 1])
                        cur = []
    return nodes, bricks, held


# The positions (from 1) in a 27-node card of hx's record order (the NASTRAN
# deck's CHEXA27, the keyword deck's *ELEMENT_SOLID_27 of old) of ABAQUS's
# nodes 1-27. LS-DYNA's *ELEMENT_SOLID_H27 holds ABAQUS's order itself: the
# centre of the body, then those of the faces 1-2-3-4, 5-6-7-8, 1-2-6-5,
# 2-3-7-6, 3-4-8-7 and 4-1-5-8.
CARD27 = list(range(1, 21)) + [27, 25, 26, 23, 22, 24, 21]
LSDYNA27 = {"*ELEMENT_SOLID_27": CARD27, "*ELEMENT_SOLID_H27": list(range(1, 28))}
# The card positions that an MPACT or COSIM HEXA27 record's 27 nodes hold,
# three a line: its lattice with the face 1-2-3-4 first.
RECORDS = [2, 10, 3, 9, 25, 11, 1, 12, 4, 18, 22, 19, 23, 27, 24, 17, 21, 20, 6, 14, 7, 13, 26, 15, 5, 16, 8]
# EXODUS II's HEX20 lists the vertical edges' mid-sides before the top
# face's (meshio keeps its order): ABAQUS's node k is its node HEX20[k - 1].
HEX20 = list(range(1, 13)) + [17, 18, 19, 20, 13, 14, 15, 16]
# Its HEX27 then holds the centre of the body, of the faces 1-2-3-4 and
# 5-6-7-8, and of the faces of lower and upper x, lower and upper y (the
# Exodus order, which VTK's reader of the format follows).
HEX27 = HEX20 + [21, 22, 23, 26, 25, 27, 24]


def ints(line, width=8, skip=0):
    """The integer fields of a fixed-column line (commas split it instead)."""
    if "," in line:
        return [int(v) for v in line.split(",")[skip:] if v.strip()]
    body = line.rstrip("\n")[skip:]
    return [int(body[k:k + width]) for k in range(0, len(body), width) if body[k:k + width].strip()]


def kwlines(path):
    """The lines of an LS-DYNA keyword deck, blanks and comments passed
    over: (keyword, None) for a keyword line (upper case), (keyword, line)
    for a line of its cards."""
    section = None
    for raw in open(path):
        line = raw.rstrip("\n")
        if not line.strip() or line.startswith("$"):
            continue
        if line.startswith("*"):
            section = line.strip().upper()
            yield section, None
        else:
            yield section, line


def readlsdyna(path):
    nodes, bricks, cur = {}, [], []
    for section, line in kwlines(path):
        if line is None:
            cur = []
            continue
        if section == "*NODE":
            w = line.split(",") if "," in line else [line[0:8], line[8:24], line[24:40], line[40:56]]
            nodes[int(w[0])] = tuple(float(v) for v in w[1:4])
        elif section == "*ELEMENT_SOLID_H20" or section in LSDYNA27:
            cur += ints(line)
            n = 20 if section.endswith("H20") else 27
            if len(cur) == 2 + n:
                v = cur[2:]
                bricks.append(v if n == 20 else [v[p - 1] for p in LSDYNA27[section]])
                cur = []
        elif section == "*ELEMENT_SOLID":
            # An 8-node brick on one card of its id, part and nodes, or on
            # a card of its id and part and a card of its nodes, as a
            # 10-node tetrahedron (a collapsed 27-node brick) is; held, not
            # checked.
            v = ints(line)
            if not cur and len(v) == 10:
                bricks.append(v[2:])
            elif not cur:
                cur = [v]
            else:
                bricks.append(v)
                cur = []
    return nodes, bricks


# The node fields of a NASTRAN deck's element cards: on the first line
# (after the id and the property) and on each continuation line, as many
# as the card has nodes there (a shell's thickness fields after them).
CARDNODES = {"CHEXA27": (6, 8), "CHEXA": (6, 8), "CPENTA": (6, 8), "CPYRAM": (6, 8), "CTETRA": (6, 8),
             "CQUAD8": (6, 2), "CTRIA6": (6, 0), "CQUAD4": (4, 0), "CTRIA3": (3, 0)}


def readnastran(path):
    lines = open(path).read().split("\n")
    # meshio reads no CHEXA27, nor the 15- and 13-node CPENTA and CPYRAM
    # of collapsed bricks: a deck that has such cards is read by its fields.
    if not any(l.startswith(("CHEXA27", "CPENTA", "CPYRAM", "CTETRA")) for l in lines):
        import meshio
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cases"))
        from nasread import meshiocopy
        m = meshio.read(meshiocopy(path), file_format="nastran")
        nodes = {k + 1: tuple(float(c) for c in p) for k, p in enumerate(m.points)}
        # meshio gives a CHEXA's nodes in ABAQUS's order, and a CQUAD8's; a
        # CTRIA6 (a collapsed shell) as it stands: its nodes held.
        return nodes, [[int(v) + 1 for v in row] for c in m.cells if c.type in ("hexahedron20", "quad8", "triangle6")
                       for row in c.data]
    # By its fields: every element card, the 27-node and 20-node bricks put
    # in ABAQUS's order, the others (the shapes a collapsed brick is written
    # as) as they stand.
    nodes, elems, cur, more = {}, [], None, 0
    for k, line in enumerate(lines):
        name = line[:8].strip()
        if line.startswith("GRID*"):
            z = lines[k + 1][8:24]
            nodes[int(line[8:24])] = (float(line[40:56]), float(line[56:72]), float(z))
        elif line.startswith("GRID"):
            nodes[int(line[8:16])] = tuple(float(line[a:a + 8]) for a in (24, 32, 40))
        elif name in CARDNODES:
            first, more = CARDNODES[name]
            cur = [name] + [int(line[a:a + 8]) for a in range(24, 24 + 8 * first, 8) if line[a:a + 8].strip()]
            elems.append(cur)
        elif line.startswith("+") and cur is not None and more:
            cur += [int(line[a:a + 8]) for a in range(8, 8 + 8 * more, 8) if line[a:a + 8].strip()]
        else:
            cur = None
    # A CHEXA of 20 nodes lists the vertical edges' mid-sides before the top
    # face's, as HEX20 puts them.
    return nodes, [[e[p] for p in CARD27] if e[0] == "CHEXA27" else [e[p] for p in HEX20]
                   if e[0] == "CHEXA" and len(e) == 21 else e[1:] for e in elems]


def readexodus(path):
    import meshio
    m = meshio.read(path, file_format="exodus")
    nodes = {k + 1: tuple(float(c) for c in p) for k, p in enumerate(m.points)}
    # A SHELL8 and a SHELL9 list their corners and mid-sides in ABAQUS's
    # order, a SHELL9 its centre after them.
    # A TRI6 (a collapsed shell) as it stands: its nodes held, no shell of
    # the checks.
    order = {"hexahedron20": HEX20, "hexahedron27": HEX27, "quad8": list(range(1, 9)), "quad9": list(range(1, 10)),
             "triangle6": list(range(1, 7))}
    if any(c.type not in order for c in m.cells):
        fail("a block of %s" % next(c.type for c in m.cells if c.type not in order))
    return nodes, [[int(row[p - 1]) + 1 for p in order[c.type]] for c in m.cells for row in c.data]


def readansys(path):
    """The N cards and the 20-node bricks (EN with EMORE) of an ANSYS deck,
    read by the tests' ANSYS reader: ANSYS lists a brick's nodes in
    ABAQUS's order."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "output"))
    from ansdeckcheck import readdeck
    nodes, elements, _, _, problems = readdeck(path)
    if problems:
        fail(problems[0])
    return nodes, [conn for _, _, conn in elements]


def readmarc(path):
    """The COORDINATES and the CONNECTIVITY of a MARC deck, read by the
    tests' MARC reader: an element of type 21 lists its nodes in ABAQUS's
    order."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "output"))
    from marcdeckcheck import readdeck
    nodes, elements, _, problems = readdeck(path)
    if problems:
        fail(problems[0])
    return nodes, [conn for _, _, conn in elements]


def readicfep(path):
    """An ICFEP deck: its title, the dimension, the counts of nodes and
    elements, a line of each node (its number, x, y, z) and of each element
    (its number, type, node count, material, nodes), all comma-separated;
    a 20-node brick lists its corners, then the mid-sides of the bottom,
    vertical and top edges, EXODUS's order."""
    lines = open(path).read().split("\n")
    nn, ne = int(lines[2]), int(lines[3])
    nodes, bricks = {}, []
    for ln in lines[4:4 + nn]:
        w = ln.split(",")
        nodes[int(w[0])] = tuple(float(v) for v in w[1:4])
    for ln in lines[4 + nn:4 + nn + ne]:
        w = [int(v) for v in ln.split(",")]
        conn = w[4:4 + w[2]]
        bricks.append([conn[p - 1] for p in HEX20] if w[2] == 20 else conn)
    return nodes, bricks


# The nodes of an MPACT or COSIM record by its key; a SHELL9 lists its
# nine nodes in the order of its lattice (ABAQUS's node SHELL9[k] first).
MPRECORDS = {"hexa27": 27, "tetra10": 10, "tetra4": 4, "hexa8": 8, "shell9": 9, "shell6": 6, "shell4": 4,
             "shell3": 3, "beam": 2, "beam3": 3}
SHELL9 = [1, 5, 2, 8, 9, 6, 4, 7, 3]


def readmpact(path, keyed=False):
    """The HEXA27 records put in ABAQUS's order and the SHELL9 ones, the
    others (a collapsed brick's or shell's, a beam's) held as they stand;
    keyed: each with its record's key, (key, nodes)."""
    nodes, elems, cur, key = {}, [], None, None
    for line in open(path):
        w = line.split()
        if not w:
            continue
        if w[0] == "node":
            nodes[int(w[1])] = tuple(float(v) for v in w[2:5])
            continue
        if w[0].lower() in MPRECORDS:
            key, cur = w[0].lower(), [int(v) for v in w[3:]]
        elif cur is not None and all(t.isdigit() for t in w):
            cur += [int(v) for v in w]
        else:
            cur = None
            continue
        if len(cur) == MPRECORDS[key]:
            if key == "hexa27":
                card = [0] * 27
                for at, p in enumerate(RECORDS):
                    card[p - 1] = cur[at]
                cur = [card[p - 1] for p in CARD27]
            elif key == "shell9":
                cur = [cur[SHELL9.index(k)] for k in range(1, 10)]
            elems.append((key, cur) if keyed else cur)
            cur = None
    return nodes, elems


def shape(n, x):
    """Values and derivatives of the n-node shape functions at x."""
    N, dN = np.zeros(n), np.zeros((n, 3))
    for q in range(n):
        p = LATTICE[q]
        if n == 27:
            f, df = [], []
            for d in range(3):
                t = x[d]
                if p[d] == 0:
                    f.append(1 - t * t), df.append(-2 * t)
                else:
                    f.append(0.5 * t * (t + p[d])), df.append(t + 0.5 * p[d])
            N[q] = f[0] * f[1] * f[2]
            dN[q] = [df[0] * f[1] * f[2], f[0] * df[1] * f[2], f[0] * f[1] * df[2]]
            continue
        f = [1 - x[d] ** 2 if p[d] == 0 else 1 + p[d] * x[d] for d in range(3)]
        df = [-2 * x[d] if p[d] == 0 else p[d] for d in range(3)]
        if 0 not in p:
            s = p[0] * x[0] + p[1] * x[1] + p[2] * x[2] - 2
            N[q] = 0.125 * f[0] * f[1] * f[2] * s
            for d in range(3):
                o = f[(d + 1) % 3] * f[(d + 2) % 3]
                dN[q, d] = 0.125 * o * (df[d] * s + f[d] * p[d])
        else:
            N[q] = 0.25 * f[0] * f[1] * f[2]
            for d in range(3):
                dN[q, d] = 0.25 * df[d] * f[(d + 1) % 3] * f[(d + 2) % 3]
    return N, dN


def shells(a, nodes, elems):
    """The checks of 8-node shells."""
    if len(elems) != a.shells:
        fail("%d 8-node shells, not %d" % (len(elems), a.shells))
    # The 8-node serendipity functions' derivatives on the unit square.
    corner = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    area, first, edges = 0.0, None, {}
    for e, b in enumerate(elems):
        X = np.array([nodes[v] for v in b])
        normal = np.cross(X[2] - X[0], X[3] - X[1])
        if first is None:
            first = normal
        if np.dot(normal, first) <= 0:
            fail("shell %d (nodes %s) turns against the first" % (e + 1, b))
        for (s_, ws), (t, wt) in itertools.product(GAUSS, repeat=2):
            dN = np.zeros((8, 2))
            for q, (p, r) in enumerate(corner):
                dN[q] = [0.25 * p * (1 + r * t) * (2 * p * s_ + r * t), 0.25 * r * (1 + p * s_) * (p * s_ + 2 * r * t)]
            for q, (p, r) in enumerate([(0, -1), (1, 0), (0, 1), (-1, 0)]):
                if p == 0:
                    dN[4 + q] = [-s_ * (1 + r * t), 0.5 * r * (1 - s_ * s_)]
                else:
                    dN[4 + q] = [0.5 * p * (1 - t * t), -t * (1 + p * s_)]
            J = X.T @ dN
            da = np.linalg.norm(np.cross(J[:, 0], J[:, 1]))
            if da <= 0:
                fail("shell %d has no area at a Gauss point" % (e + 1))
            area += da * ws * wt
        for k in range(4):
            key = frozenset((b[k], b[(k + 1) % 4], b[4 + k]))
            edges[key] = edges.get(key, 0) + 1
    border = sum(1 for n in edges.values() if n == 1)
    if any(n > 2 for n in edges.values()):
        fail("an edge is held by more than two shells")
    if a.edges is not None and border != a.edges:
        fail("%d edges of one shell only, not %d" % (border, a.edges))
    if a.area is not None and abs(area - a.area) > a.within * abs(a.area):
        fail("the shells' area is %.12g, not %g" % (area, a.area))
    print("quadcheck: %d nodes, %d shells, area %.12g, %d border edges" % (len(nodes), len(elems), area, border))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--nodes", type=int)
    ap.add_argument("--bricks", type=int)
    ap.add_argument("--faces", type=int)
    ap.add_argument("--volume", type=float)
    ap.add_argument("--area", type=float)
    ap.add_argument("--shells", type=int)
    ap.add_argument("--edges", type=int)
    ap.add_argument("--within", type=float, default=1e-9)
    ap.add_argument("--rings", type=float, nargs="+")
    ap.add_argument("--middles", type=float)
    ap.add_argument("--format", choices=("abaqus", "lsdyna", "nastran", "exodus", "mpact", "ansys", "marc", "icfep"),
                    default="abaqus")
    ap.add_argument("--unsound", type=int, nargs=2, metavar=("FOLDED", "OVERHELD"))
    a = ap.parse_args()
    if a.format == "abaqus":
        nodes, elems, held = read(a.deck)
    else:
        nodes, elems = {"lsdyna": readlsdyna, "nastran": readnastran, "exodus": readexodus,
                        "mpact": readmpact, "ansys": readansys, "marc": readmarc,
                        "icfep": readicfep}[a.format](a.deck)
        held = {v for b in elems for v in b}
    if a.nodes is not None and len(nodes) != a.nodes:
        fail("%d nodes, not %d" % (len(nodes), a.nodes))
    free = sorted(n for n in nodes if n not in held)
    if a.shells is not None:
        # No node that none of its elements holds (a 9-node shell's centre
        # its own, or left out with it where the deck writes it without).
        if free:
            fail("%d nodes are held by no element (node %d at %s first)" % (len(free), free[0], nodes[free[0]]))
        shells(a, nodes, [b[:8] for b in elems if len(b) in (8, 9)])
        return
    if free:
        fail("%d nodes are held by no element (node %d at %s first)" % (len(free), free[0], nodes[free[0]]))
    bricks = [b for b in elems if len(b) >= 20]
    if a.bricks is not None and len(bricks) != a.bricks:
        fail("%d quadratic bricks, not %d" % (len(bricks), a.bricks))
    if not bricks:
        fail("no quadratic bricks")
    xyz = np.array(list(nodes.values()))
    size = float(np.max(np.ptp(xyz, axis=0)))
    rounded = {}
    used = {v for b in bricks for v in b}
    for n, p in nodes.items():
        if n not in used:
            continue
        k = tuple(int(round(v / (1e-6 * size))) for v in p)
        for nb in itertools.product((-1, 0, 1), repeat=3):
            m = rounded.get(tuple(k[i] + nb[i] for i in range(3)))
            if m is not None and m in used and np.linalg.norm(np.subtract(nodes[m], p)) < 1e-6 * size:
                fail("nodes %d and %d lie at one place" % (m, n))
        rounded[k] = n
    straight, offmiddle = 0, []
    for b in bricks if a.middles is not None else []:
        for c1, c2, m in EDGES:
            P, Q, M = (np.array(nodes[b[i - 1]]) for i in (c1, c2, m))
            u = Q - P
            L = np.linalg.norm(u)
            if L == 0 or np.linalg.norm(np.cross(M - P, u)) / L > 1e-6 * size:
                continue
            straight += 1
            if np.linalg.norm(M - 0.5 * (P + Q)) > a.middles * size:
                offmiddle.append((b[m - 1], np.linalg.norm(M - 0.5 * (P + Q))))
    if offmiddle:
        fail("%d mid-side nodes of straight edges lie off their middles (node %d by %.3g first)"
             % (len(offmiddle), offmiddle[0][0], offmiddle[0][1]))
    table = {n: [shape(n, (u, v, w)) for (u, _), (v, _), (w, _) in itertools.product(GAUSS, repeat=3)]
             for n in (20, 27)}
    weights = [wu * wv * ww for (_, wu), (_, wv), (_, ww) in itertools.product(GAUSS, repeat=3)]
    volume, faces, affine, folded = 0.0, {}, 0, set()
    cube = np.array([[1.0] + [float(c) for c in LATTICE[k]] for k in range(8)])
    lattice = np.array([[1.0] + [float(c) for c in LATTICE[k]] for k in range(27)])
    grid = vtk.vtkUnstructuredGrid()
    pts = vtk.vtkPoints()
    index = {}
    for n, p in nodes.items():
        index[n] = pts.InsertNextPoint(p)
    grid.SetPoints(pts)
    for e, b in enumerate(bricks):
        X = np.array([nodes[v] for v in b])
        for (N, dN), wt in zip(table[len(b)], weights):
            det = np.linalg.det(X.T @ dN)
            if det <= 0 and a.unsound:
                folded.add(e)
            elif det <= 0:
                fail("brick %d (nodes %s) has a Jacobian of %g" % (e + 1, b, det))
            volume += det * wt
        if len(b) == 27:
            # The corners' best affine map from the cube; exact: the centre
            # is its image of the cube's centre, the corners' centroid.
            fit, _, _, _ = np.linalg.lstsq(cube, X[:8], rcond=None)
            # Its other nodes but the centre at their places in that map
            # too: a brick with a side bowed onto a curved surface has its
            # centre off the corners' centroid of its own right.
            rest = [k for k in range(27) if k != 20]
            if np.max(np.abs(lattice[rest] @ fit - X[rest])) < 1e-6 * size:
                affine += 1
                if np.linalg.norm(X[20] - X[:8].mean(axis=0)) > 1e-6 * size:
                    fail("brick %d (nodes %s): its centre node is not at the centroid of its affine cell" % (e + 1, b))
        for which, f in enumerate(FACES):
            key = frozenset(b[i - 1] for i in f + ((CENTRES[which],) if len(b) == 27 else ()))
            faces.setdefault(key, []).append((e, f))
        ids = vtk.vtkIdList()
        for v in b[:8]:
            ids.InsertNextId(index[v])
        grid.InsertNextCell(vtk.VTK_HEXAHEDRON, ids)
    q = vtk.vtkMeshQuality()
    q.SetInputData(grid)
    q.SetHexQualityMeasureToScaledJacobian()
    q.Update()
    quality = q.GetOutput().GetCellData().GetArray("Quality")
    worst = min(quality.GetValue(i) for i in range(quality.GetNumberOfTuples()))
    if worst <= 0 and not a.unsound:
        fail("a corner hexahedron's scaled Jacobian is %g" % worst)
    if a.volume is not None and abs(volume - a.volume) > a.within * abs(a.volume):
        fail("the bricks' volume is %.12g, not %g" % (volume, a.volume))
    outer, area, off, overheld = 0, 0.0, 0, 0
    for key, users in faces.items():
        if len(users) > 2 and a.unsound:
            overheld += 1
            continue
        if len(users) > 2:
            fail("a face is held by %d bricks" % len(users))
        if len(users) == 2:
            continue
        outer += 1
        e, f = users[0]
        b = bricks[e]
        X = np.array([nodes[v] for v in b])
        # The face's area through the brick's own map on its face.
        which = FACES.index(f)
        axis, side = [(2, -1), (2, 1), (1, -1), (0, 1), (1, 1), (0, -1)][which]
        for (s, ws), (t, wt) in itertools.product(GAUSS, repeat=2):
            x = [0.0, 0.0, 0.0]
            free = [d for d in range(3) if d != axis]
            x[axis], x[free[0]], x[free[1]] = side, s, t
            _, dN = shape(len(b), x)
            J = X.T @ dN
            area += np.linalg.norm(np.cross(J[:, free[0]], J[:, free[1]])) * ws * wt
        if a.rings:
            # A 27-node brick's face centre is node 22 + the face's place in FACES.
            P = np.array([nodes[b[i - 1]] for i in f] + ([nodes[b[21 + which]]] if len(b) == 27 else []))
            n = np.cross(P[2] - P[0], P[3] - P[1])
            c = P[:4].mean(axis=0)
            r = np.hypot(c[0], c[1])
            ring = min(a.rings, key=lambda R: abs(r - R))
            if r > 0 and abs(n[0] * c[0] + n[1] * c[1]) >= 0.9 * np.linalg.norm(n) * r and abs(r - ring) <= 0.05 * ring:
                for q in P:
                    if abs(np.hypot(q[0], q[1]) - ring) > 1e-6 * size:
                        off += 1
    if off:
        fail("%d nodes of curved outer faces lie off the rings %s" % (off, a.rings))
    if a.faces is not None and outer != a.faces:
        fail("%d faces held by one brick, not %d" % (outer, a.faces))
    if a.area is not None and abs(area - a.area) > a.within * abs(a.area):
        fail("the outer faces' area is %.12g, not %g" % (area, a.area))
    if a.unsound and [len(folded), overheld] != a.unsound:
        fail("%d bricks with a Jacobian not above 0 and %d faces held by more than two bricks, not %d and %d"
             % (len(folded), overheld, a.unsound[0], a.unsound[1]))
    print("quadcheck: %d nodes, %d bricks, least scaled Jacobian %.4g, volume %.12g, %d outer faces of area %.12g"
          % (len(nodes), len(bricks), worst, volume, outer, area)
          + (", %d affine cells with their centres at the centroid" % affine if affine else "")
          + (", the mid-side nodes of %d straight edges at their middles" % straight if a.middles is not None else "")
          + (", %d bricks folded and %d faces held more than twice" % (len(folded), overheld) if a.unsound else ""))


if __name__ == "__main__":
    main()
