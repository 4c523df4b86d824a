#!/usr/bin/python3
"""Reads the solids of a deck that hx wrote, each in the shape its card
gives, and measures them: no solid inside out, whatever its shape.

  solidcheck.py FORMAT DECK [--solids N] [--volume V] [--nodes N]
                [--solids-only] [--ccx] [--list]

FORMAT and the cards read (each format's own node order, put in ABAQUS's):
  abaqus    *NODE, *ELEMENT of the C3D8, C3D20, C3D27 bricks and the C3D6,
            C3D15 wedges, C3D5, C3D13 pyramids and C3D4, C3D10 tetrahedra
  nastran   GRID, GRID*, CHEXA of 8 and 20 nodes, CHEXA27, CPENTA of 6 and
            15, CPYRAM of 5 and 13, CTETRA of 4 and 10 (small fields)
  exodus    the element blocks of an EXODUS II file, through meshio
  lsdyna    a keyword or dynain deck: *NODE, *ELEMENT_SOLID of 8 nodes or
            of 10 (a tetrahedron, its card of nodes after its card of ids;
            its mid-sides taken in any order, each the middle of one of its
            edges), *ELEMENT_SOLID_H20, *ELEMENT_SOLID_H27 (and hx's own
            *ELEMENT_SOLID_27 of old)
  fixed     a fixed-column deck of the DYNA3D and LS-DYNA families: the
            node cards (a number, a flag, three coordinates) from number 1
            on, then the solid cards after them (a number from 1 on, the
            material, 8 nodes), read by their blank-separated fields
  nike3d, onike3d, enike3d, lsnike3d, topaz3d, es3d, otopaz3d, topaz3d2
            the NIKE-family and TOPAZ-family decks, by the tests' reader of
            them (nkdeckcheck.py)
  ansys     N and EN (with EMORE) cards, by the tests' ANSYS reader
  marc      COORDINATES and CONNECTIVITY, by the tests' MARC reader (types
            7 and 21 bricks, 134 and 127 tetrahedra)
  neutral   the PATRAN neutral file's node (01) and element (02) packets:
            shapes 8 (hexahedron), 7 (wedge), 6 (pyramid) and 5
            (tetrahedron) of their corner counts and quadratic ones
  mpact     the node and hexa8, hexa27, tetra4 and tetra10 records of an
            MPACT, MPACTA or COSIM ".fe" file (their lattices' orders)
  icfep     the node and element lines of an ICFEP deck
  fidap     a FIDAP neutral file (a brick's corners in its lattice's order)
  universal, kiva4, ale3d, starcd, sami, gila
            the flow and ALE files of 8-node bricks, by the tests' readers
            of them (meshcompare.py)

A solid of a brick's card, its corners repeated where its shape collapses
(an 8-, 20- or 27-node card), must have a Jacobian above 0 at the 27 Gauss
points of its trilinear, serendipity or Lagrange map; a solid of its own
shape's card must have its corners enclose a positive volume (a wedge, a
pyramid, a tetrahedron: the brick of its corners collapsed as its card
gives them), and each of its mid-side nodes must lie at the middle of its
edge (the models these tests write have straight edges). Checked besides:
the count of solids (--solids), their volume (--volume, to 1e-9 of it) and
the count of nodes (--nodes), and that every node of the deck is held by
one of its elements of any kind the reader reads (a node that none holds is
a fault; with --solids-only, the deck's elements are its solids alone).
With --ccx CalculiX runs an ABAQUS deck and must end with status 0 and no
error (it measures every solid at its integration points; a deck of no
step is given one that holds every node, and an elastic material of each
name its sections give that it does not define). --list prints each solid.
Prints what it checked; exits 1 on a difference.
"""
import argparse
import os
import re
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "..", "transition"))

from quadcheck import CARD27, HEX20, HEX27, LATTICE, shape  # noqa: E402

# The nodes of a solid in ABAQUS's order: corners, then the mid-sides of
# the edges of each shape in turn (a wedge: 1-2, 2-3, 3-1, 4-5, 5-6, 6-4,
# 1-4, 2-5, 3-6; a pyramid: 1-2, 2-3, 3-4, 4-1, 1-5, 2-5, 3-5, 4-5; a
# tetrahedron: 1-2, 2-3, 3-1, 1-4, 2-4, 3-4).
EDGES = {
    "wedge": [(1, 2), (2, 3), (3, 1), (4, 5), (5, 6), (6, 4), (1, 4), (2, 5), (3, 6)],
    "pyramid": [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 5), (3, 5), (4, 5)],
    "tetra": [(1, 2), (2, 3), (3, 1), (1, 4), (2, 4), (3, 4)],
}
CORNERS = {"wedge": 6, "pyramid": 5, "tetra": 4}
# Each shape's corners as the brick they collapse to.
ASBRICK = {"wedge": [1, 2, 3, 3, 4, 5, 6, 6], "pyramid": [1, 2, 3, 4, 5, 5, 5, 5],
           "tetra": [1, 2, 3, 3, 4, 4, 4, 4]}
# The mid-sides of a wedge whose order is the first triangle's edges, the
# joining edges, the second triangle's (NASTRAN, EXODUS II): ABAQUS's
# node k is its node WEDGE15[k - 1].
WEDGE15 = list(range(1, 10)) + [13, 14, 15, 10, 11, 12]


def fail(msg):
    print("solidcheck: " + msg)
    sys.exit(1)


# Each reader gives the nodes by number and the solids as (shape, nodes in
# ABAQUS's order), shape "brick" for a brick's card of 8, 20 or 27 nodes,
# and the nodes that the deck's elements of every kind hold.

def readabaqus(path):
    """The quadratic checker's reader of the deck's lines, taking the
    solids of every shape."""
    from quadcheck import read
    kinds = {"C3D8": "brick", "C3D20": "brick", "C3D27": "brick", "C3D6": "wedge", "C3D15": "wedge",
             "C3D5": "pyramid", "C3D13": "pyramid", "C3D4": "tetra", "C3D10": "tetra"}
    counts = {"C3D8": 8, "C3D20": 20, "C3D27": 27, "C3D6": 6, "C3D15": 15, "C3D5": 5, "C3D13": 13, "C3D4": 4,
              "C3D10": 10}
    nodes, elems, held = read(path, counts)
    return nodes, [(kinds[k], v) for k, v in elems], held


# The nodes of each NASTRAN element card on its first line (after the id
# and the property) and on each continuation line.
NASCARDS = {"CHEXA27": (6, 8), "CHEXA": (6, 8), "CPENTA": (6, 8), "CPYRAM": (6, 8), "CTETRA": (6, 8),
            "CQUAD8": (6, 2), "CTRIA6": (6, 0), "CQUAD4": (4, 0), "CTRIA3": (3, 0), "CBAR": (2, 0),
            "CBEAM": (2, 0), "CONM2": (1, 0), "CROD": (2, 0), "CELAS1": (1, 0), "CQUADR": (4, 0),
            "CTRIAR": (3, 0), "CSHEAR": (4, 0), "CTUBE": (2, 0)}


def readnastran(path):
    lines = open(path).read().split("\n")
    nodes, elems, cur, more, orient = {}, [], None, 0, set()
    for k, line in enumerate(lines):
        name = line[:8].strip()
        if line.startswith("GRID*"):
            nodes[int(line[8:24])] = (float(line[40:56]), float(line[56:72]), float(lines[k + 1][8:24]))
        elif line.startswith("GRID"):
            nodes[int(line[8:16])] = tuple(float(line[a:a + 8]) for a in (24, 32, 40))
        elif name in NASCARDS:
            first, more = NASCARDS[name]
            at = 16 if name in ("CONM2",) else 24
            cur = [name] + [int(line[a:a + 8]) for a in range(at, at + 8 * first, 8) if line[a:a + 8].strip()]
            elems.append(cur)
            # A beam's orientation node G0 (a vector has a point in it).
            if name in ("CBAR", "CBEAM", "CBEND") and line[40:48].strip().isdigit():
                orient.add(int(line[40:48]))
        elif line.startswith("+") and cur is not None and more:
            cur += [int(line[a:a + 8]) for a in range(8, 8 + 8 * more, 8) if line[a:a + 8].strip()]
        else:
            cur = None
    solids, held = [], set(orient)
    for e in elems:
        name, v = e[0], e[1:]
        held.update(v)
        if name == "CHEXA27":
            solids.append(("brick", [v[p - 1] for p in CARD27]))
        elif name == "CHEXA":
            solids.append(("brick", [v[p - 1] for p in HEX20] if len(v) == 20 else v))
        elif name == "CPENTA":
            solids.append(("wedge", [v[p - 1] for p in WEDGE15] if len(v) == 15 else v))
        elif name == "CPYRAM":
            solids.append(("pyramid", v))
        elif name == "CTETRA":
            solids.append(("tetra", v))
    return nodes, solids, held


def readexodus(path):
    import meshio
    m = meshio.read(path, file_format="exodus")
    nodes = {k + 1: tuple(float(c) for c in p) for k, p in enumerate(m.points)}
    # (meshio names a block by its type's name alone: a WEDGE block of 15
    # nodes is a "wedge", its order EXODUS II's.)
    kinds = {"hexahedron": "brick", "wedge": "wedge", "pyramid": "pyramid", "tetra": "tetra"}
    orders = {("brick", 20): HEX20, ("brick", 27): HEX27, ("wedge", 15): WEDGE15}
    solids, held = [], set()
    for c in m.cells:
        kind = kinds.get(re.sub(r"\d+$", "", c.type))
        for row in c.data:
            v = [int(n) + 1 for n in row]
            held.update(v)
            if kind is not None:
                perm = orders.get((kind, len(v)))
                solids.append((kind, [v[p - 1] for p in perm] if perm else v))
    return nodes, solids, held


def ints(line):
    return [int(v) for v in re.split(r"[,\s]+", line.strip()) if v]


def someints(line):
    """The integer fields of a card, its reals passed over."""
    return [int(v) for v in re.split(r"[,\s]+", line.strip()) if re.fullmatch(r"[-+]?\d+", v)]


def readlsdyna(path):
    """The quadratic checker's reader of the deck's nodes and solids (a
    card of 8, 20 or 27 nodes a brick, of 10 a tetrahedron), and the nodes
    its other element cards hold."""
    from quadcheck import kwlines, readlsdyna as solidcards
    nodes, bricks = solidcards(path)
    solids = [("tetra-any" if len(v) == 10 else "brick", v) for v in bricks]
    held = {n for v in bricks for n in v}
    for section, line in kwlines(path):
        if line is not None and section and section.startswith("*ELEMENT") and not section.startswith("*ELEMENT_SOLID"):
            # (Its id and part, then its nodes, the reals of a mass or a
            # discrete element passed over; a mass or an inertia names its
            # node after its id, an SPH particle is its node: NID, PID, MASS.)
            v = someints(line)
            point = section.startswith(("*ELEMENT_MASS", "*ELEMENT_INERTIA"))
            held.update(v[0:1] if section.startswith("*ELEMENT_SPH") else v[1:2] if point else v[2:])
    return nodes, solids, held


# A node card: its number, a constraint flag, three coordinates (each with
# its point), perhaps a rotation flag. The coordinates are fields of fixed
# columns: a negative one fills its field and abuts the one before it
# ("0.0000000000000E+00-1.0000000000000E+00").
REAL = r"([-+]?\d*\.\d*(?:E[-+]?\d+)?)"
NODECARD = re.compile(r"^\s*(\d+)\s+[-\d.]+\s+" + REAL + r"\s*" + REAL + r"\s*" + REAL + r"(?:\s+\d+)?\s*$", re.I)


def readfixed(path):
    lines = [l for l in open(path).read().split("\n") if not l.startswith(("*", "$"))]
    start = next((k for k, l in enumerate(lines) if (m := NODECARD.match(l)) and m.group(1) == "1"), None)
    if start is None:
        fail("no node card 1")
    nodes, at = {}, start
    while at < len(lines) and (m := NODECARD.match(lines[at])) and int(m.group(1)) == len(nodes) + 1:
        nodes[len(nodes) + 1] = tuple(float(m.group(g)) for g in (2, 3, 4))
        at += 1
    solids = []
    while at < len(lines):
        try:
            v = ints(lines[at])
        except ValueError:
            break
        if len(v) not in (10, 22) or v[0] != len(solids) + 1:
            break
        solids.append(("brick", v[2:]))
        at += 1
    held = {n for _, v in solids for n in v}
    return nodes, solids, held


# The ANSYS element types of shells (of 4 and 8 nodes): their elements are
# no solids.
ANSYSSHELLS = {28, 41, 43, 57, 63, 91, 93, 99, 131, 132, 143, 150, 163, 181, 208, 209, 281}


def readansys(path):
    from ansdeckcheck import fields, readdeck
    nodes, elements, _, _, problems = readdeck(path)
    if problems:
        fail(problems[0])
    # Each element's type: the TYPE in force, its ET's type (a TYPE of no
    # ET names the type itself).
    ets, typ, kinds = {}, None, {}
    for line in open(path):
        v = fields(line) if line.strip() else [""]
        cmd = v[0].upper()
        if cmd == "ET" and len(v) > 2:
            ets[int(v[1])] = int(v[2])
        elif cmd == "TYPE" and len(v) > 1:
            typ = int(v[1])
        elif cmd == "EN" and len(v) > 1 and typ is not None:
            kinds[int(v[1])] = ets.get(typ, typ)
    solids = [("brick", conn) for num, _, conn in elements
              if len(conn) in (8, 20) and kinds.get(num) not in ANSYSSHELLS]
    return nodes, solids, {n for _, _, conn in elements for n in conn}


def readmarc(path):
    from marcdeckcheck import readdeck
    nodes, elements, _, problems = readdeck(path)
    if problems:
        fail(problems[0])
    # (Types 7 and 21: bricks of 8 and 20 nodes; 134 and 127: tetrahedra of
    # 4 and 10.)
    solids = [("brick" if t in (7, 21) else "tetra", conn) for _, t, conn in elements if t in (7, 21, 134, 127)]
    return nodes, solids, {n for _, _, conn in elements for n in conn}


def readneutral(path):
    sys.path.insert(0, os.path.join(HERE, "..", "cases"))
    from feread import readneu
    nodes, elems = readneu(path)
    kinds = {8: "brick", 7: "wedge", 6: "pyramid", 5: "tetra"}
    solids = []
    for s, ids in elems:
        if s in kinds:
            v = list(ids)
            if s == 8 and len(v) == 20:
                v = [v[p - 1] for p in HEX20]
            elif s == 7 and len(v) == 15:
                v = [v[p - 1] for p in WEDGE15]
            solids.append((kinds[s], v))
    return nodes, solids, {n for _, ids in elems for n in ids}


# A tetra10 record lists a tetrahedron's nodes row by row of its lattice:
# corner 1, the middle of 1-2, corner 2, the middles of 3-1 and 2-3, corner
# 3, the middles of 1-4, 2-4 and 3-4, corner 4. ABAQUS's node k is its node
# MPTETRA10[k - 1].
MPTETRA10 = [1, 3, 6, 10, 2, 5, 4, 7, 8, 9]
# A hexa8 record lists the corners of its lattice in the same way: 2, 3,
# 1, 4 of the face 1-2-3-4, then 6, 7, 5, 8.
MPHEXA8 = [3, 1, 2, 4, 7, 5, 6, 8]


def readmpact(path):
    """The records of an MPACT, MPACTA or COSIM ".fe" file by the quadratic
    checker's reader, each by its key."""
    from quadcheck import readmpact as records
    nodes, elems = records(path, keyed=True)
    solids = []
    for key, v in elems:
        if key == "hexa27":
            solids.append(("brick", v))
        elif key == "hexa8":
            solids.append(("brick", [v[p - 1] for p in MPHEXA8]))
        elif key == "tetra10":
            solids.append(("tetra", [v[p - 1] for p in MPTETRA10]))
        elif key == "tetra4":
            solids.append(("tetra", v))
    return nodes, solids, {n for _, v in elems for n in v}


def readicfep(path):
    """The quadratic checker's reader of an ICFEP deck: its 20-node bricks
    its solids (an element of 8 nodes is a shell or a plane solid)."""
    from quadcheck import readicfep as lines
    nodes, elems = lines(path)
    return nodes, [("brick", v) for v in elems if len(v) == 20], {n for v in elems for n in v}


def readnike(kind):
    """A NIKE-family or TOPAZ-family deck of the code word kind, by the
    tests' reader of those decks."""
    def read(path):
        from nkdeckcheck import readdeck
        got, problems = readdeck(kind, path)
        if got is None or problems:
            fail((problems or ["not read"])[0])
        nodes, solids, shells = got
        return nodes, [("brick", v) for v in solids], {n for e in solids + shells for n in e}
    return read


def readflow(fmt):
    """A file of a flow code whose elements are 8-node bricks, by the tests'
    reader of that format (meshcompare.py)."""
    def read(path):
        import meshcompare
        nodes, elems = getattr(meshcompare, fmt)(path)
        return nodes, [("brick", v) for v in elems], {n for e in elems for n in e}
    return read


def readfidap(path):
    """A FIDAP neutral file by the tests' reader (meshcompare.py): a brick's
    corners in the order of its lattice (1, 2, 4, 3, 5, 6, 8, 7 of ABAQUS's),
    a wedge's six and a tetrahedron's four in ABAQUS's order."""
    import meshcompare
    nodes, elems = meshcompare.fidap(path)
    kinds = {8: "brick", 6: "wedge", 4: "tetra"}
    solids = [(kinds[len(v)], [v[p - 1] for p in (1, 2, 4, 3, 5, 6, 8, 7)] if len(v) == 8 else v)
              for v in elems if len(v) in kinds]
    return nodes, solids, {n for e in elems for n in e}


def readfluent(path):
    """A FLUENT mesh file: its points by meshio's reader, the nodes its cells
    hold by the faces of its face sections (the FLUENT check's reader of
    them: each cell is its faces); it gives no solid of its own."""
    import logging
    import meshio
    from fluentcheck import faces
    import contextlib
    import io
    logging.disable(logging.WARNING)
    with contextlib.redirect_stdout(io.StringIO()):
        m = meshio.read(path, file_format="ansys")
    nodes = {k + 1: tuple(float(c) for c in p) for k, p in enumerate(m.points)}
    return nodes, [], {n for corners, _, _ in faces(path)[1] for n in corners}


def readcfx5(path):
    """A CFX-5 file, text or binary: the counts of the nodes and of the
    tetrahedra, wedges, hexahedra and pyramids, the nodes' coordinates and
    each element's nodes (a hexahedron's corners in its lattice's order: 1,
    2, 4, 3, 5, 6, 8, 7 of ABAQUS's; a pyramid's base so in the binary file,
    round in the formatted one), its regions after them not read."""
    import struct
    data = open(path, "rb").read()
    order = {4: list(range(4)), 6: list(range(6)), 8: [0, 1, 3, 2, 4, 5, 7, 6], 5: [0, 1, 3, 2, 4]}
    shapes = (4, 6, 8, 5)
    if data[:8] == struct.pack("<q", 1128683573):
        at = data.index(b"\0", 8) + 1
        head = struct.unpack_from("<7i", data, at)
        at += 28
        nn = head[0]
        xyz = struct.unpack_from("<%df" % (3 * nn), data, at)
        at += 12 * nn
        nodes = {k + 1: tuple(float(v) for v in xyz[3 * k:3 * k + 3]) for k in range(nn)}
        elems = []
        for s, n in zip(shapes, head[1:5]):
            for _ in range(n):
                v = struct.unpack_from("<%di" % s, data, at)
                at += 4 * s
                elems.append((s, list(v)))
    else:
        # The formatted file's pyramid: its base round, as the binary's
        # is not.
        order[5] = list(range(5))
        lines = data.decode("latin-1").split("\n")
        head = [int(v) for v in lines[2].split()]
        nn = head[0]
        nodes = {k + 1: tuple(float(v.replace("D", "E")) for v in lines[3 + k].split()) for k in range(nn)}
        elems, at = [], 3 + nn
        for s, n in zip(shapes, head[1:5]):
            for _ in range(n):
                elems.append((s, [int(v) for v in lines[at].split()]))
                at += 1
    kinds = {4: "tetra", 6: "wedge", 8: "brick", 5: "pyramid"}
    solids = []
    for s, v in elems:
        w = [0] * s
        for q, p in enumerate(order[s]):
            w[p] = v[q]
        solids.append((kinds[s], w))
    return nodes, solids, {n for _, v in elems for n in v}


def readcf3d(path):
    """A CF3D file: "N nodes" and the node lines, "M elements" and each
    element's number and corners: eight of a brick (in its lattice's
    order), six of a wedge, four of a tetrahedron."""
    lines = open(path).read().split("\n")
    nn = int(lines[0].split()[0])
    nodes = {int(l.split()[0]): tuple(float(v) for v in l.split()[1:4]) for l in lines[1:1 + nn]}
    ne = int(lines[1 + nn].split()[0])
    elems = [ints(l)[1:] for l in lines[2 + nn:2 + nn + ne]]
    lattice = (1, 2, 4, 3, 5, 6, 8, 7)
    kinds = {8: "brick", 6: "wedge", 4: "tetra"}
    solids = [(kinds[len(v)], [v[p - 1] for p in lattice] if len(v) == 8 else v) for v in elems]
    return nodes, solids, {n for v in elems for n in v}


def readgemini(path):
    """A GEMINI deck by its fixed columns of five: the node count, the node
    cards, then the groups of beams (2), shells (7) and bricks (5), each
    after its type and count."""
    lines = open(path).read().split("\n")
    cols = lambda l, n: [int(l[5 * k:5 * k + 5]) for k in range(n)]  # noqa: E731
    nn = cols(lines[1], 1)[0]
    nodes = {}
    for l in lines[2:2 + nn]:
        nodes[int(l[0:5])] = tuple(float(l[35 + 10 * a:45 + 10 * a]) for a in range(3))
    at, held, solids = 2 + nn, set(), []
    for typ, width in ((2, 2), (7, 4), (5, 8)):
        kind, count = cols(lines[at], 2)
        if kind != typ:
            fail("GEMINI group %d where %d is due, line %d" % (kind, typ, at + 1))
        at += 3 if typ == 5 else 1
        while at < len(lines) and len(lines[at]) >= 5 * (width + 1) and all(
                lines[at][5 * k:5 * k + 5].strip().lstrip("-").isdigit() for k in range(width + 1)) and (
                typ != 5 or len(lines[at].split()) >= 11):
            v = cols(lines[at], width + 1)[1:]
            held.update(n for n in v if n > 0)
            if typ == 5:
                solids.append(("brick", v))
            at += 1
    return nodes, solids, held


def readsap2000(path):
    """The SAP2000 IGES file by the tests' reader of it: its node and element
    entities, an element of eight nodes a brick."""
    sys.path.insert(0, os.path.join(HERE, "..", "cases"))
    import contextlib
    import io
    from feread import readigs
    with contextlib.redirect_stdout(io.StringIO()):
        nodes, elems = readigs(path)
    solids = [("brick", list(v)) for _, v in elems if len(v) == 8]
    return nodes, solids, {n for _, v in elems for n in v}


READERS = {"abaqus": readabaqus, "nastran": readnastran, "exodus": readexodus, "lsdyna": readlsdyna,
           "fixed": readfixed, "ansys": readansys, "marc": readmarc, "neutral": readneutral,
           "mpact": readmpact, "icfep": readicfep, "fidap": readfidap, "fluent": readfluent, "cfx5": readcfx5,
           "cf3d": readcf3d, "gemini": readgemini, "sap2000": readsap2000,
           **{k: readnike(k) for k in ("nike3d", "onike3d", "enike3d", "lsnike3d", "topaz3d", "es3d", "otopaz3d",
                                       "topaz3d2")},
           **{k: readflow(k) for k in ("universal", "kiva4", "ale3d", "starcd", "sami", "gila")}}

# The reader of the deck of each code of the code table that lists its
# nodes, by its word, and the file it reads of a run that wrote "deck".
DECKS = {"lsnike3d": ("lsnike3d", "deck"), "nike3d": ("nike3d", "deck"), "onike3d": ("onike3d", "deck"),
         "enike3d": ("enike3d", "deck"), "dyna3d": ("fixed", "deck"), "lsdyna fixed": ("fixed", "deck"),
         "lsdyna keyword": ("lsdyna", "deck"), "dynain": ("lsdyna", "deck"), "nastran": ("nastran", "deck"),
         "ne/nastr": ("nastran", "deck"), "topaz3d": ("topaz3d", "deck"), "es3d": ("es3d", "deck"),
         "otopaz3d": ("otopaz3d", "deck"), "topaz3d2": ("topaz3d2", "deck"), "exodusii": ("exodus", "deck"),
         "sami": ("sami", "deck"), "ale3d": ("ale3d", "deck"), "universa": ("universal", "deck"),
         "abaqus": ("abaqus", "deck"), "ansys": ("ansys", "deck"), "neutral": ("neutral", "deck"),
         "marc": ("marc", "deck"), "fluent": ("fluent", "deck"), "gemini": ("gemini", "deck"),
         "starcd": ("starcd", "deck.vrt"), "fidap": ("fidap", "deck"), "gila": ("gila", "deck"),
         "cf3d": ("cf3d", "deck"), "kiva": ("kiva4", "kiva4grid"), "cfx5": ("cfx5", "deck"),
         "cfx5b": ("cfx5", "deck"), "icfep": ("icfep", "deck"), "sap2000": ("sap2000", "sapmesh.igs"),
         "mpacta": ("mpact", "deck.fe"), "mpact": ("mpact", "deck.fe"), "cosim": ("mpact", "deck.fe")}

GAUSS = [(-0.7745966692414834, 5 / 9), (0.0, 8 / 9), (0.7745966692414834, 5 / 9)]


def trilinear(x):
    """The values and derivatives of the 8-node shape functions at x."""
    N, dN = np.zeros(8), np.zeros((8, 3))
    for q in range(8):
        p = LATTICE[q]
        f = [0.5 * (1 + p[d] * x[d]) for d in range(3)]
        N[q] = f[0] * f[1] * f[2]
        for d in range(3):
            dN[q, d] = 0.5 * p[d] * f[(d + 1) % 3] * f[(d + 2) % 3]
    return N, dN


def brickmeasure(p):
    """The least Jacobian at the 27 Gauss points of the brick of the points
    p (8, 20 or 27) and its volume."""
    least, volume = None, 0.0
    for a, wa in GAUSS:
        for b, wb in GAUSS:
            for c, wc in GAUSS:
                _, dN = trilinear((a, b, c)) if len(p) == 8 else shape(len(p), (a, b, c))
                j = np.linalg.det(p.T @ dN)
                least = j if least is None else min(least, j)
                volume += j * wa * wb * wc
    return least, volume


def measure(kind, v, nodes):
    """What is wrong with the solid (None: sound) and its volume."""
    if any(n not in nodes for n in v):
        return "names a node the deck does not define", 0.0
    p = np.array([nodes[n] for n in v])
    size = float(np.max(p.max(axis=0) - p.min(axis=0))) or 1.0
    if kind == "brick":
        if len(p) not in (8, 20, 27):
            return f"a brick of {len(p)} nodes", 0.0
        least, volume = brickmeasure(p)
        if least <= 1e-9 * size ** 3:
            return f"its least Jacobian at a Gauss point is {least:.6g}", volume
        return None, volume
    # (A tetrahedron whose mid-sides may stand in any order: each must be
    # the middle of one of its edges, each edge's once.)
    anyorder = kind == "tetra-any"
    kind = "tetra" if anyorder else kind
    corners = CORNERS[kind]
    if len(p) not in (corners, corners + len(EDGES[kind])):
        return f"a {kind} of {len(p)} nodes", 0.0
    least, volume = brickmeasure(np.array([p[k - 1] for k in ASBRICK[kind]]))
    if least <= 1e-9 * size ** 3:
        return f"its corners' least Jacobian at a Gauss point is {least:.6g}", volume
    if len(p) > corners and anyorder:
        middles = [0.5 * (p[a - 1] + p[b - 1]) for a, b in EDGES[kind]]
        for m in range(corners, len(p)):
            near = [e for e, q in enumerate(middles) if np.linalg.norm(p[m] - q) <= 1e-6 * size]
            if len(near) != 1:
                return f"its mid-side node {m + 1} is the middle of none of its edges", volume
            middles[near[0]] = np.array([np.inf] * 3)
    elif len(p) > corners:
        for m, (a, b) in enumerate(EDGES[kind]):
            if np.linalg.norm(p[corners + m] - 0.5 * (p[a - 1] + p[b - 1])) > 1e-6 * size:
                return f"its mid-side node {corners + m + 1} is not at the middle of its edge {a}-{b}", volume
    return None, volume


def ccx(path, nodes):
    """What CalculiX says against an ABAQUS deck, run in a directory of its
    own: nothing when it ends with status 0 and prints no error (it takes
    every solid's Jacobian at its integration points). A deck of no step is
    given one that holds every node (and an elastic material of each name
    a section gives that the deck does not define): its solids are measured
    all the same."""
    import shutil
    import tempfile
    text = open(path, errors="replace").read()
    if not re.search(r"^\*STEP", text, re.M | re.I):
        named = set(re.findall(r"MATERIAL=([^,\s]+)", text, re.I))
        defined = set(re.findall(r"^\*MATERIAL,\s*NAME=([^,\s]+)", text, re.I | re.M))
        extra = []
        for m in sorted(named - defined):
            extra += [f"*MATERIAL,NAME={m}", "*ELASTIC", "1000.,0.3"]
        held = sorted(nodes)
        extra += ["*NSET,NSET=SOLIDCHECKALL"] + [",".join(str(n) for n in held[k:k + 8]) for k in range(0, len(held), 8)]
        extra += ["*STEP", "*STATIC", "*BOUNDARY", "SOLIDCHECKALL,1,3", "*END STEP"]
        text = text.rstrip("\n") + "\n" + "\n".join(extra) + "\n"
    work = tempfile.mkdtemp(prefix="solidccx.")
    try:
        with open(os.path.join(work, "deck.inp"), "w") as f:
            f.write(text)
        r = cpubound.run(["ccx", "-i", "deck"], cwd=work, capture_output=True, text=True, cpu=240)
        said = r.stdout + r.stderr
        errors = sorted({l.strip() for l in said.split("\n") if "*ERROR" in l})
        if r.returncode != 0 or errors:
            return [f"CalculiX ends with status {r.returncode}: " + "; ".join(errors[:3])]
        return []
    finally:
        shutil.rmtree(work)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("format", choices=sorted(READERS))
    ap.add_argument("deck")
    ap.add_argument("--solids", type=int)
    ap.add_argument("--volume", type=float)
    ap.add_argument("--nodes", type=int)
    ap.add_argument("--solids-only", action="store_true")
    ap.add_argument("--list", action="store_true", help="print each solid's shape, nodes and volume")
    ap.add_argument("--ccx", action="store_true")
    a = ap.parse_args()
    nodes, solids, held = READERS[a.format](a.deck)
    if a.solids_only:
        held = {n for _, v in solids for n in v}
    if not nodes:
        fail("no nodes read")
    problems, total = [], 0.0
    for k, (kind, v) in enumerate(solids):
        why, volume = measure(kind, v, nodes)
        total += volume
        if a.list:
            print(f"solid {k + 1}: {kind} of {len(v)} nodes {v}: volume {volume:.6g}{': ' + why if why else ''}")
        if why:
            problems.append(f"solid {k + 1} ({kind} of {len(v)} nodes {v}, volume {volume:.6g}): {why}")
    if a.solids is not None and len(solids) != a.solids:
        problems.append(f"{len(solids)} solids read, {a.solids} asked for")
    if a.volume is not None and abs(total - a.volume) > 1e-9 * max(1.0, abs(a.volume)):
        problems.append(f"the solids' volume is {total:.12g}, {a.volume:.12g} asked for")
    if a.nodes is not None and len(nodes) != a.nodes:
        problems.append(f"{len(nodes)} nodes read, {a.nodes} asked for")
    orphans = sorted(set(nodes) - held)
    if orphans:
        problems.append(f"{len(orphans)} of {len(nodes)} nodes are held by no element (node {orphans[0]} first)")
    if a.ccx:
        problems += ccx(a.deck, nodes)
    for p in problems[:20]:
        print("solidcheck: " + p)
    if len(problems) > 20:
        print(f"solidcheck: ... {len(problems) - 20} more")
    print(f"solidcheck: {'FAILED' if problems else 'ok'} {a.format} {a.deck}: {len(nodes)} nodes, "
          f"{len(solids)} solids, volume {total:.12g}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
