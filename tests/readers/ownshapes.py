#!/usr/bin/python3
"""hx's own files read back by "readmesh": every shape of solid, in both
hands, and shells and beams, written by each writer whose format hx reads
(NASTRAN, the LS-DYNA keyword deck, DYNA3D, dynain, PATRAN neutral, the
SAP2000 IGES file of finite elements), read back, merged and written again
as NASTRAN and keyword decks, and compared element by element with those
decks of the model as it was made.

  ownshapes.py HX [FORMAT...]

The model: one part per shape, each of its own material, side by side: a
brick; the twelve wedges of a brick (a face taken to one of its edges);
the six pyramids (a face taken to its centre); eighteen tetrahedra (a face
taken to its centre and a corner of the face across taken to a
neighbour, or two faces across taken to edges across each other); each of
them right-handed (the coordinates running up) and left-handed (z running
down); a cylinder taken to its axis (wedges round it), a cone (a cylinder
whose top is taken to a point of the axis: tetrahedra and pyramids), a
flat block of shells with a triangle, and beams along a block's edges
(in the linear model). For the formats that take them the 20-node
("quadrati") and 27-node ("triquadr") forms of the same model, read back
in the same mode.

The NASTRAN decks are read here, by their GRID and element cards (small
and large fields, continuations). An element of the first deck and of the
second are the same when they have the same centre (the mean of their
distinct corners); each must have the same card (kind and node count),
the same signed volume (shells: the same area vector), the same set of
node positions, and each further node of a quadratic card amid the same
corners (its edge, face or body); the materials of the two decks must map
one to one, where the format carries them. No element may be missing or
added, and no node of the second deck may be held by no element. The
beams are compared in the keyword decks (the NASTRAN deck writes none of a
material without a section, as those read are): the same ends in the
same order. meshio (Debian's python3-meshio) reads each NASTRAN deck too,
where it takes the deck's element kinds, and must count its elements the
same (exit status 77, a skip, when it is not installed).

Prints one line per format and order with its outcome and a line per
difference (the first ten); exits 1 on a difference.
"""
import os
import subprocess
import sys
import tempfile

from nasfield import nasreal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

try:
    import meshio
except ImportError:
    print("meshio is not installed")
    sys.exit(77)

HX = os.path.abspath(sys.argv[1])
ONLY = sys.argv[2:]

# The formats: the code word that writes it, the file, the readmesh word,
# the element orders (1 linear, 2 "quadrati", 3 "triquadr") it is read back
# in, those it holds shells in (the keyword deck has no card for 8- and
# 9-node shells, and says so), its beams: read back ("read"), left out by
# the reader with a warning that counts them ("left"), or not written
# (None: the dynain deck holds nodes, solids and shells alone), and
# whether it carries the elements' materials (the SAP2000 IGES file names
# none: its part takes the reader's options).
FORMATS = [
    dict(name="nastran", code="nastran", file="f.bdf", reader="nastran", orders=(1, 2, 3), shells=(1, 2, 3),
         beams="read", mats=True),
    dict(name="keyword", code="lsdyna keyword", file="f.k", reader="lsdyna", orders=(1, 2, 3), shells=(1,),
         beams="read", mats=True),
    dict(name="dyna3d", code="dyna3d", file="f.d3", reader="dyna3d", orders=(1,), shells=(1,), beams="read", mats=True),
    dict(name="dynain", code="dynain", file="f.dyn", reader="dynain", orders=(1,), shells=(1,), beams=None, mats=True),
    dict(name="neutral", code="neutral", file="f.neu", reader="neutral", orders=(1, 2, 3), shells=(1, 2, 3),
         beams="left", mats=True),
    dict(name="iges", code="sap2000", file="sapmesh.igs", reader="iges", orders=(1,), shells=(1,), beams="read",
         mats=False),
]
ORDERS = {1: "", 2: "quadrati\n", 3: "triquadr\n"}
# The decks the model and what is read back are compared in: NASTRAN for
# the solids and shells, the keyword deck for the beams (the NASTRAN deck
# writes no beam of a material without a section, as those read are).
DECKS = "nastran\nmof @.bdf\nwrite\nlsdyna keyword\nmof @.k\nwrite\n"


# ---------------------------------------------------------------- the model
def shapes():
    """(name, collapses) of every solid part: a collapse moves the nodes of
    an index region (ranges per axis, 1..2) to the coordinates of the
    given indices (axis: index, or 'c' for the middle)."""
    out = [("brick", [])]
    for a in range(3):
        for s in (1, 2):
            b, c = [x for x in range(3) if x != a]
            for m, n in ((b, c), (c, b)):
                # The face a = s taken to its edge m = 1.
                reg = {a: (s, s), m: (2, 2), n: (1, 2)}
                out.append(("wedge-%s%d-%s" % ("xyz"[a], s, "xyz"[m]), [(reg, {m: 1})]))
            out.append(("pyramid-%s%d" % ("xyz"[a], s), [({a: (s, s), b: (1, 2), c: (1, 2)}, {b: "c", c: "c"})]))
            for m, n in ((b, c), (c, b)):
                # The pyramid's base with its corner (2, 2) on its neighbour
                # along m.
                apex = ({a: (s, s), b: (1, 2), c: (1, 2)}, {b: "c", c: "c"})
                corner = ({a: (3 - s, 3 - s), m: (2, 2), n: (2, 2)}, {m: 1})
                out.append(("tetra-%s%d-%s" % ("xyz"[a], s, "xyz"[m]), [apex, corner]))
        b, c = [x for x in range(3) if x != a]
        for m, n in ((b, c), (c, b)):
            # Face a = 1 taken to its edge m = 1, face a = 2 to its edge n = 1.
            one = ({a: (1, 1), m: (2, 2), n: (1, 2)}, {m: 1})
            two = ({a: (2, 2), n: (2, 2), m: (1, 2)}, {n: 1})
            out.append(("tetra-%s-%s%s" % ("xyz"[a], "xyz"[m], "xyz"[n]), [one, two]))
    return out


def blockpart(x0, hand, collapses, mat):
    """A block of one brick at x0, its z list running down when hand is
    'left', with its collapses, of material mat."""
    lists = [(x0, x0 + 1.0), (0.0, 1.0), (0.0, 1.0) if hand == "right" else (1.0, 0.0)]
    text = "block 1 2;1 2;1 2;%g %g;%g %g;%g %g;\n" % (lists[0] + lists[1] + lists[2])
    for reg, to in collapses:
        lo = [reg.get(k, (1, 2))[0] for k in range(3)]
        hi = [reg.get(k, (1, 2))[1] for k in range(3)]
        axes, vals = "", []
        for k in range(3):
            if k in to:
                axes += "xyz"[k]
                v = to[k]
                vals.append(0.5 * (lists[k][0] + lists[k][1]) if v == "c" else lists[k][v - 1])
        text += "pb %d %d %d %d %d %d %s %s\n" % tuple(lo + hi + [axes, " ".join("%g" % v for v in vals)])
    return text + "mate %d\nendpart\n" % mat


def material(mat, kind=""):
    """An elastic material of the solids, the shells ("shel") or the beams
    ("beam elfom truss")."""
    return "lsdymats %d 1 struct %s e 2.1e11 pr 0.3 rho 7800 ;\n" % (mat, kind)


def model(order, fmt):
    """The command file of the model, written as the NASTRAN deck ref.bdf
    and by the format's writer."""
    code, name, beams = fmt["code"], fmt["file"], fmt["beams"]
    shells = order in fmt["shells"]
    # Beams in the linear model alone (its 3-node beams are the decks' own
    # matter in the quadratic ones).
    beams = 1 if beams and order == 1 else 0
    text = ORDERS[order]
    mat = 0
    x0 = 0.0
    for hand in ("right", "left"):
        for _, col in shapes():
            mat += 1
            text += blockpart(x0, hand, col, mat)
            x0 += 2.0
    # A cylinder to its axis (wedges about it) and a cone (its top taken to
    # a point of the axis).
    mat += 1
    text += "cylinder 1 2 3;1 4;1 2;0 0.5 1;0 90;0 1;\nmate %d\nendpart\n" % mat
    mat += 1
    text += "cylinder 1 2 3;1 3;1 2;0 0.5 1;0 120;2 3;\npb 1 1 2 3 2 2 x 0\nmate %d\nendpart\n" % mat
    if shells:
        # A flat block of shells, one corner taken onto its neighbour.
        mat += 1
        text += "block 1 2 3;1 2 3;1;0 1 2;0 1 2;5;\npb 3 3 1 3 3 1 x 1\nmate %d\nendpart\n" % mat
    if beams:
        mat += 1
        # Beams along two edges of a block of bricks of another material.
        mat += 1
        text += "bsd 1 bna6 area 1 ixx 2 ; ;\nblock 1 3;1 2;1 2;0 2;7 8;0 1;\n"
        text += "ibm 1 1 1 2 1 1 1 1 %d none csarea 0.01 1\nibm 1 2 2 2 2 2 1 1 %d none csarea 0.01 1\nmate %d\nendpart\n" % (
            mat, mat, mat - 1)
    text += "".join(material(m, "shel" if shells and m == mat - 2 * beams else "") for m in range(1, mat + 1 - beams))
    if beams:
        text += material(mat, "beam elfom truss")
    text += "merge\nstp 0.0001\n%s%s\nmof %s\nwrite\nend\n" % (DECKS.replace("@", "ref"), code, name)
    return text


# ------------------------------------------------------- the NASTRAN decks
def nascards(path):
    """The bulk data cards of a deck: lists of fields, continuations joined."""
    cards = []
    bulk = False
    for line in open(path, errors="replace"):
        line = line.rstrip("\n")
        if not bulk:
            bulk = line.startswith("BEGIN BULK")
            continue
        if not line.strip() or line.startswith("$"):
            continue
        if line.startswith("ENDDATA"):
            break
        head = line[:8]
        large = "*" in head
        width = 16 if large else 8
        body = line[8:72]
        fields = [body[k:k + width] for k in range(0, len(body), width)]
        if head[0] in "+*" and cards:
            cards[-1][1].extend(fields)
        else:
            cards.append([head.strip().rstrip("*"), fields])
    return cards


ELEMS = {"CHEXA", "CHEXA27", "CPENTA", "CPYRAM", "CTETRA", "CQUAD4", "CTRIA3", "CQUAD8", "CTRIA6", "CBAR", "CBEAM", "CROD"}
SHELLS = {"CQUAD4": 4, "CTRIA3": 3, "CQUAD8": 8, "CTRIA6": 6}
LINES = {"CBAR", "CBEAM", "CROD"}
CORNERS = {"CHEXA": 8, "CHEXA27": 8, "CPENTA": 6, "CPYRAM": 5, "CTETRA": 4}
# The further nodes of each quadratic card: the corners (from 1) of the
# edge, face or body each lies in the middle of.
MIDS = {
    ("CHEXA", 20): [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 6), (3, 7), (4, 8), (5, 6), (6, 7), (7, 8), (8, 5)],
    ("CHEXA27", 27): [(1, 2), (2, 3), (3, 4), (4, 1), (5, 6), (6, 7), (7, 8), (8, 5), (1, 5), (2, 6), (3, 7), (4, 8),
                      (1, 4, 8, 5), (2, 3, 7, 6), (1, 2, 6, 5), (3, 4, 8, 7), (1, 2, 3, 4), (5, 6, 7, 8),
                      (1, 2, 3, 4, 5, 6, 7, 8)],
    ("CPENTA", 15): [(1, 2), (2, 3), (3, 1), (1, 4), (2, 5), (3, 6), (4, 5), (5, 6), (6, 4)],
    ("CPYRAM", 13): [(1, 2), (2, 3), (3, 4), (4, 1), (1, 5), (2, 5), (3, 5), (4, 5)],
    ("CTETRA", 10): [(1, 2), (2, 3), (3, 1), (1, 4), (2, 4), (3, 4)],
    ("CQUAD8", 8): [(1, 2), (2, 3), (3, 4), (4, 1)],
    ("CTRIA6", 6): [(1, 2), (2, 3), (3, 1)],
}


def nasdeck(path):
    """(nodes by id, elements: (card, property, node ids))."""
    nodes, elems = {}, []
    for name, f in nascards(path):
        if name == "GRID":
            nodes[int(f[0])] = (nasreal(f[2]), nasreal(f[3]), nasreal(f[4]))
        elif name in ELEMS:
            ints = []
            for v in f[2:]:
                v = v.strip()
                if not v.lstrip("-").isdigit():
                    break
                ints.append(int(v))
            if name in LINES:
                ints = ints[:2]
            elif name in SHELLS:
                ints = ints[:SHELLS[name]]
            ints = [n for n in ints if n > 0]
            elems.append((name, int(f[1]), ints))
    return nodes, elems


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def tet(a, b, c, d):
    return dot(sub(d, a), cross(sub(b, a), sub(c, a))) / 6.0


def measure(card, p):
    """The signed volume of a solid's corners p (a hexahedron and a wedge by
    their faces' triangles about the centre, exact for plane faces and for
    the trilinear hexahedron's own), a shell's area vector, a beam's ends."""
    card = "CHEXA" if card == "CHEXA27" else card
    if card in LINES:
        return p[0] + p[1]
    if card in SHELLS:
        n = 3 if card.startswith("CTRIA") else 4
        q = p[:n]
        v = (0.0, 0.0, 0.0)
        for k in range(n):
            c = cross(q[k], q[(k + 1) % n])
            v = (v[0] + c[0] / 2, v[1] + c[1] / 2, v[2] + c[2] / 2)
        return v
    faces = {
        "CTETRA": [(0, 2, 1), (0, 1, 3), (1, 2, 3), (2, 0, 3)],
        "CPYRAM": [(0, 3, 2, 1), (0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)],
        "CPENTA": [(0, 2, 1), (3, 4, 5), (0, 1, 4, 3), (1, 2, 5, 4), (2, 0, 3, 5)],
        "CHEXA": [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)],
    }[card]
    q = p[:CORNERS[card]]
    o = tuple(sum(x[k] for x in q) / len(q) for k in range(3))
    vol = 0.0
    for f in faces:
        if len(f) == 3:
            vol += tet(o, q[f[0]], q[f[2]], q[f[1]])
        else:
            # A bilinear face as the four triangles about its middle.
            m = tuple(sum(q[i][k] for i in f) / 4 for k in range(3))
            for k in range(4):
                vol += tet(o, m, q[f[(k + 1) % 4]], q[f[k]])
    return (-vol,)


def signature(nodes, card, nd):
    p = [nodes[n] for n in nd]
    corners = p[:CORNERS.get(card, SHELLS.get(card, 2) if card in LINES else (3 if card.startswith("CTRIA") else 4))]
    distinct = sorted(set(corners))
    centre = tuple(round(sum(x[k] for x in distinct) / len(distinct), 5) for k in range(3))
    r6 = lambda x: tuple(round(v, 6) for v in x)
    # Each further node with the corners of its edge, face or body, but
    # on an edge collapsed to its corner (which of a triangle's corners a
    # card repeats is the writer's choice).
    mids = sorted(m for m in ((tuple(sorted(set(r6(p[i - 1]) for i in at))), r6(p[len(corners) + k]))
                              for k, at in enumerate(MIDS.get((card, len(nd)), []))) if m[0] != (m[1],))
    return centre, measure(card, p), sorted(set(r6(x) for x in p)), mids


def elements(path):
    nodes, elems = nasdeck(path)
    out = {}
    held = set()
    for card, pid, nd in elems:
        held.update(nd)
        if card in LINES:
            continue  # the beams are compared in the keyword decks
        centre, meas, pts, mid = signature(nodes, card, nd)
        # Beams along one line share their centre with nothing else.
        out.setdefault(centre, []).append((card, len(nd), pid, meas, pts, mid))
    return nodes, out, sum(len(v) for v in out.values()), set(nodes) - held


def compare(ref, back, mats=True):
    """The differences between the elements of two NASTRAN decks."""
    rnodes, relems, rn, _ = elements(ref)
    bnodes, belems, bn, orphans = elements(back)
    bad = []
    if orphans:
        bad.append("%d nodes held by no element, as %s" % (len(orphans), sorted(bnodes[n] for n in orphans)[:2]))
    if rn != bn:
        bad.append("%d elements read back for %d" % (bn, rn))
    matmap, mats = mats, {}
    extra = sum(len(v) for v in belems.values()) - sum(len(v) for v in relems.values())
    for centre, rs in sorted(relems.items()):
        bs = belems.get(centre, [])
        for r in rs:
            match = [b for b in bs if b[0] == r[0] and b[1] == r[1]]
            if not match:
                bad.append("%s of %d nodes at %s (volume %s) read back as %s" % (
                    r[0], r[1], centre, tuple(round(v, 4) for v in r[3]),
                    [(b[0], b[1], tuple(round(v, 4) for v in b[3])) for b in bs] or "nothing"))
                continue
            b = min(match, key=lambda b: max(abs(x - y) for x, y in zip(b[3], r[3])))
            if max(abs(x - y) for x, y in zip(b[3], r[3])) > 1e-6:
                bad.append("%s at %s: volume %s read back as %s" % (
                    r[0], centre, tuple(round(v, 4) for v in r[3]), tuple(round(v, 4) for v in b[3])))
            if b[4] != r[4]:
                bad.append("%s at %s: its nodes lie elsewhere" % (r[0], centre))
            if b[5] != r[5]:
                bad.append("%s at %s: its mid-side nodes lie on other edges" % (r[0], centre))
            if matmap and mats.setdefault(r[2], b[2]) != b[2]:
                bad.append("%s at %s: property %d read back as %d, another's as %d" % (r[0], centre, r[2], b[2], mats[r[2]]))
            bs.remove(b)
    if len(set(mats.values())) != len(mats):
        bad.append("two properties read back as one: %s" % mats)
    return bad, extra


def kwbeams(path):
    """The beams of a keyword deck: (first end, second end, part id)."""
    nodes, beams, block, skip = {}, [], None, False
    for line in open(path, errors="replace"):
        if line.startswith("$"):
            continue
        if line.startswith("*"):
            block, skip = line.strip().upper(), False
            continue
        f = line.replace(",", " ").split() if "," in line else [line[k:k + w] for k, w in
                                                                 ((0, 8), (8, 16), (24, 16), (40, 16))]
        if block == "*NODE":
            nodes[int(f[0])] = tuple(round(float(v), 6) for v in f[1:4])
        elif block is not None and block.startswith("*ELEMENT_BEAM"):
            # A thickness card follows each element card of the _THICKNESS form.
            if not skip:
                f = line.replace(",", " ").split() if "," in line else [line[8 * k:8 * k + 8] for k in range(4)]
                beams.append((int(f[2]), int(f[3]), int(f[1])))
            skip = "THICKNESS" in block and not skip
    return [(nodes[a], nodes[b], pid) for a, b, pid in beams]


def beamdiffs(ref, back, matmap=True):
    bad = []
    got = {(a, b): pid for a, b, pid in kwbeams(back)}
    mats = {}
    want = kwbeams(ref)
    for a, b, pid in want:
        if (a, b) not in got:
            bad.append("the beam from %s to %s read back as %s" % (a, b, "turned" if (b, a) in got else "nothing"))
        elif matmap and mats.setdefault(pid, got[(a, b)]) != got[(a, b)]:
            bad.append("the beam from %s to %s: part %d read back as %d, another's as %d" % (a, b, pid, got[(a, b)], mats[pid]))
    if len(got) != len(want):
        bad.append("%d beams read back for %d" % (len(got), len(want)))
    return bad


def meshiocount(path):
    """The elements meshio reads of a deck, or None where it takes not all
    of the deck's kinds."""
    try:
        m = meshio.read(path, file_format="nastran")
    except Exception:  # a kind meshio 5 cannot take (wedge15, pyramid13, CHEXA of 27 nodes)
        return None
    return sum(len(c.data) for c in m.cells)


def hxrun(work, text):
    with open(os.path.join(work, "c.hx"), "w") as f:
        f.write(text)
    p = cpubound.run([HX, "-nogui", "i=c.hx"], cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                     text=True, cpu=150)
    return p.stdout


def one(fmt, order):
    label = "%s %s" % (fmt["name"], {1: "linear", 2: "quadrati", 3: "triquadr"}[order])
    with tempfile.TemporaryDirectory() as work:
        out = hxrun(work, model(order, fmt))
        if not os.path.exists(os.path.join(work, fmt["file"])) or not os.path.exists(os.path.join(work, "ref.bdf")):
            return label, ["the model's files are not written:\n" + out]
        # The IGES reader takes the entities of a file loaded first.
        load = "igesfile %s\n" % fmt["file"] if fmt["reader"] == "iges" else ""
        back = hxrun(work, "%s%sreadmesh %s %s endpart\nmerge\n%send\n" % (
            ORDERS[order], load, fmt["reader"], fmt["file"], DECKS.replace("@", "back")))
        if "NORMAL TERMINATION" not in back or not os.path.exists(os.path.join(work, "back.bdf")):
            return label, ["not read back:\n" + back]
        bad, extra = compare(os.path.join(work, "ref.bdf"), os.path.join(work, "back.bdf"), fmt["mats"])
        if extra:
            bad.append("%d elements more read back than written" % extra)
        if order > 1:
            pass
        elif fmt["beams"] == "read":
            bad += beamdiffs(os.path.join(work, "ref.k"), os.path.join(work, "back.k"), fmt["mats"])
        elif fmt["beams"] == "left":
            # The reader makes nothing of the file's beams, and says so.
            n = len(kwbeams(os.path.join(work, "ref.k")))
            if kwbeams(os.path.join(work, "back.k")):
                bad.append("beams read back")
            if not any(l.startswith(" warning - ") and (" %d " % n) in l for l in back.splitlines()):
                bad.append("no warning of the %d beams left out" % n)
        for deck in ("ref.bdf", "back.bdf"):
            n, mine = meshiocount(os.path.join(work, deck)), len(nasdeck(os.path.join(work, deck))[1])
            if n is not None and n != mine:
                bad.append("%s: meshio reads %d elements, this reader %d" % (deck, n, mine))
        if not bad:
            label += " (%d solids and shells%s)" % (
                elements(os.path.join(work, "ref.bdf"))[2],
                ", %d beams" % len(kwbeams(os.path.join(work, "ref.k"))) if order == 1 and fmt["beams"] else "")
        return label, bad


def main():
    failed = 0
    for fmt in FORMATS:
        if ONLY and fmt["name"] not in ONLY:
            continue
        for order in fmt["orders"]:
            label, bad = one(fmt, order)
            print("%s: %s" % (label, "same" if not bad else "%d differences" % len(bad)))
            for b in bad[:10]:
                print("  " + b)
            failed += 1 if bad else 0
    sys.exit(1 if failed else 0)


main()
