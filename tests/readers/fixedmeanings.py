"""What the cards of the fixed-column decks of the DYNA3D, LS-DYNA
(fixed format), NIKE3D and TOPAZ3D families mean, read by the families'
rules for the table of meanings (meaningtable.py, through crossmeaning.py),
apart from hx's readers and writers.

  fixedmeaning(CODE, PATH)   the Meaning of the deck (deckmeanings.py's
                             categories), CODE the code's word

The decks are read by their cards' layouts in the families' order of
sections, each card's numbers by their fields ("*" and "$" begin a
comment; two reals may touch, as E10 fields do):
  - the material cards before the nodes: a material's first card its
    number and type (0 a material of no definition, none), its density
    third; an elastic material's (type 1) modulus the first value of its
    third card, its Poisson's ratio the first of its fourth;
  - the node cards: number, displacement boundary code, x, y, z, and the
    rotational code (a TOPAZ node's temperature in its place, no code),
    the nodes numbered from 1; a code 1 holds x, 2 y, 3 z, 4 x and y, 5 y
    and z, 6 z and x, 7 all three;
  - the element cards after them: a solid's number, material and eight
    nodes; a beam's number, material, its two nodes and the node of its
    orientation (the local s axis normal to the beam in the plane of the
    three), then reals (in the DYNA3D and fixed-format LS-DYNA decks by
    their columns, I8, I5, 3I8, then 8 columns each: the section of a
    beam whose material's first card gives the beam class 1, in columns
    66-70, and the formulation, in columns 76-80 of DYNA3D's and 77-80 of
    LS-DYNA's: 2 the resultant beam, its cross-sectional area, shear area,
    Iss, Itt and Irr in DYNA3D's order, the area, Iss, Itt, Irr and shear
    area in LS-DYNA's, Iss about the s axis, Itt about t, the axis times s,
    Irr the torsion constant; 3 the truss, its area first); a shell's number, material and four nodes, its
    thicknesses at them on the card (ENIKE3D, LS-NIKE3D, TOPAZ3D, ES3D,
    OTOPAZ3D) or on the card after it;
  - the nodal single point constraints after the shells (DYNA3D and
    fixed-format LS-DYNA), as many as the control card counts: each
    node's freedoms held along the axes of its local coordinate system,
    the systems' cards after the constraints' (spcs);
  - the loads after the load curves, as many as the control cards count
    (DYNA3D's card 5, the fixed-format LS-DYNA deck's card 3, the NIKE3D
    family's fourth card): a concentrated load's node, its
    direction (1 to 3 a force along x, y, z; moments about x, y, z 5 to 7
    in the DYNA3D and LS-DYNA decks, 4 to 6 in the NIKE3D family's), its
    load curve and its value; a pressure card's load curve and the four
    nodes of its face (the first the card's number in ENIKE3D's and
    LS-NIKE3D's), then the pressures at them, a positive pressure against
    the normal of the nodes by the right-hand rule.
"""
import re

import deckmeanings as dm

NUMBER = re.compile(r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[EeDd][-+]?\d+)?")

# The layout of each code's deck: its moments' directions, where a
# shell's thicknesses are, whether a pressure card begins with its number,
# and whether it is a thermal deck (no loads, no boundary codes).
# The counts of the load curves, the concentrated loads and the pressure
# cards: the card of them (the title card 0) and their fields (I5 each, from
# 0): DYNA3D's control card 5, the fixed-format LS-DYNA deck's card 3, the
# NIKE3D family's fourth card.
DYNACOUNTS = (4, (0, 1, 2))
NIKECOUNTS = (3, (0, 2, 3))
# The DYNA3D and fixed-format LS-DYNA decks' beams by their columns: the
# columns of the beam formulation on a material's first card, and the order
# of a resultant beam's values on its card (indices of area, shear area,
# Iss, Itt, Irr).
FAMILY = {"dyna3d": {"moments": (5, 6, 7), "thick": "next", "counts": DYNACOUNTS, "spc": (7, "dyna3d"),
                     "beams": ((75, 80), (0, 1, 2, 3, 4))},
          "lsdyna fixed": {"moments": (5, 6, 7), "thick": "next", "counts": (3, (0, 1, 2)), "spc": (2, "lsdyna"),
                           "beams": ((76, 80), (0, 4, 1, 2, 3))},
          "nike3d": {"moments": (4, 5, 6), "thick": "next", "counts": NIKECOUNTS},
          "onike3d": {"moments": (4, 5, 6), "thick": "next", "counts": NIKECOUNTS},
          "lsnike3d": {"moments": (4, 5, 6), "thick": "same", "numbered": True, "counts": NIKECOUNTS},
          "enike3d": {"moments": (4, 5, 6), "thick": "same", "numbered": True, "counts": NIKECOUNTS},
          "topaz3d": {"thick": "same", "thermal": True},
          "es3d": {"thick": "same", "thermal": True},
          "otopaz3d": {"thick": "same", "thermal": True},
          "topaz3d2": {"thick": "next", "thermal": True}}
CODES = {0: (), 1: (0,), 2: (1,), 3: (2,), 4: (0, 1), 5: (1, 2), 6: (2, 0), 7: (0, 1, 2)}


def tokens(line):
    """The numbers of a card, each with whether it is an integer."""
    return [(t, not re.search(r"[.EeDd]", t)) for t in NUMBER.findall(line)]


def ints(toks):
    return [int(t) for t, i in toks if i]


def reals(toks):
    return [float(t.replace("D", "E").replace("d", "e")) for t, i in toks]


def shape(toks):
    """The card's pattern: "i" an integer, "r" a real, in order."""
    return "".join("i" if i else "r" for _, i in toks)


def spcs(spc, lines, k, at, held):
    """The nodal single point constraints and their local coordinate
    systems, the cards at k, as many as the control card counts (DYNA3D's
    card 8, the fixed-format LS-DYNA deck's card 2: constraint nodes and
    systems, I5 each): a constraint's node (I8), system (I5) and, after
    four columns, its six flags (I1 each: x, y, z and the rotations about
    them along the system's axes), each freedom held added to the node's;
    a system's number (DYNA3D: I5; LS-DYNA: I4 after its kind, I1) and
    its definition (E10 each): DYNA3D's and an LS-DYNA system of kind 0,
    its x axis and a vector in its x-y plane; an LS-DYNA system of kind 2,
    its origin, a point on its x axis and, on the card after it, a point
    in its x-y plane. The index of the card after them."""
    card, form = spc
    control = lines[card] if card < len(lines) else ""
    nspc, nsys = [int(control[5 * f:5 * f + 5]) if control[5 * f:5 * f + 5].strip().isdigit() else 0
                  for f in (0, 1)]
    cons = []
    for ln in lines[k:k + nspc]:
        flags = ln[17:23]
        if not ln[0:8].strip().isdigit() or not ln[8:13].strip().isdigit() or not re.fullmatch(r"[01]{6}", flags):
            raise ValueError("a single point constraint card of no node, system or flags: %s" % ln.strip())
        cons.append((int(ln[0:8]), int(ln[8:13]), flags))
    k += nspc
    systems = {}
    for _ in range(nsys):
        ln = lines[k] if k < len(lines) else ""
        kind, head = (0, ln[0:5]) if form == "dyna3d" else (int(ln[0]) if ln[:1].isdigit() else 0, ln[1:5])
        v = [dm.nasnumber(ln[5 + 10 * j:15 + 10 * j]) for j in range(6)]
        if not head.strip().isdigit() or any(x is None for x in v) or kind not in (0, 2):
            raise ValueError("a local coordinate system card of no number, kind or values: %s" % ln.strip())
        v = [float(x) for x in v]
        k += 1
        if kind == 2:
            q = lines[k] if k < len(lines) else ""
            p = [dm.nasnumber(q[10 * j:10 * j + 10]) for j in range(3)]
            if any(x is None for x in p):
                raise ValueError("a local coordinate system of no point in its x-y plane: %s" % q.strip())
            k += 1
            ex, xy = dm.sub(tuple(v[3:6]), tuple(v[0:3])), dm.sub(tuple(float(x) for x in p), tuple(v[0:3]))
        else:
            ex, xy = tuple(v[0:3]), tuple(v[3:6])
        ez = dm.cross(ex, xy)
        if dm.norm(ez) <= 1e-12:
            raise ValueError("a local coordinate system of no plane: %s" % ln.strip())
        ex, ez = dm.unit(ex), dm.unit(ez)
        systems[int(head)] = (ex, dm.cross(ez, ex), ez)
    for n, s, flags in cons:
        if n not in at or s not in systems:
            raise ValueError("a single point constraint of node %d in system %d, neither defined" % (n, s))
        held.setdefault(n, []).extend(dm.freedom(systems[s][j % 3], j >= 3) for j in range(6) if flags[j] == "1")
    return k


def fixedmeaning(code, path):
    fam = FAMILY[code]
    lines = [ln.rstrip("\n") for ln in open(path, errors="replace") if ln[:1] not in "*$"]
    cards = [tokens(ln) for ln in lines]
    thermal = fam.get("thermal")
    nodecard = "irrrr" if thermal else "iirrri"
    m = dm.Meaning()
    # The node block: the first run of node cards numbered from 1.
    first = next((k for k, c in enumerate(cards) if shape(c) == nodecard and int(c[0][0]) == 1), None)
    if first is None:
        raise ValueError("no node cards")
    at, codes, k = {}, {}, first
    while k < len(cards) and shape(cards[k]) == nodecard and int(cards[k][0][0]) == len(at) + 1:
        c = cards[k]
        at[len(at) + 1] = tuple(reals(c[1:4] if thermal else c[2:5]))
        if not thermal:
            codes[len(at)] = (int(c[1][0]), int(c[5][0]))
        k += 1
    node = {n: dm.place(p) for n, p in at.items()}
    # The materials before the nodes: a card of the number and the type
    # (I5, I5) and the density (E10), a title card, then eight values a
    # card.
    mats, forms = {}, {}
    for j in range(first - 2 if not thermal else 0):
        ln = lines[j]
        head = [ln[0:5].strip(), ln[5:10].strip()]
        if not all(x.isdigit() for x in head) or dm.nasnumber(ln[10:20]) is None or \
                shape(cards[j + 2]) != "r" * 8:
            continue
        mid, mtype, rho = int(head[0]), int(head[1]), float(dm.nasnumber(ln[10:20]))
        if "beams" in fam and ln[65:70].strip() == "1":
            a, b = fam["beams"][0]
            forms[mid] = int(ln[a:b]) if ln[a:b].strip().isdigit() else 0
        vals = reals(cards[j + 2])
        if mtype == 1:
            # An elastic material's modulus first on its third card, its
            # Poisson's ratio first on its fourth.
            nu = reals(cards[j + 3])[0] if j + 3 < first and cards[j + 3] else 0.0
            mats[mid] = ("iso", dm.sig(vals[0]), dm.sig(nu), dm.sig(rho) if rho else None)
        elif mtype:
            mats[mid] = ("material", mtype, dm.sig(rho)) + tuple(dm.sig(v) for v in vals)
    # The elements, as many as the first control card counts (after its
    # format's letters in the NIKE3D family's): the materials, the nodes,
    # the solids, the beams and the shells (a TOPAZ deck's solids and
    # shells).
    sizes = ints(tokens(re.sub(r"^[A-Z]+", "", lines[1])))
    solids, beams, shells = (sizes[2], 0, sizes[3]) if thermal else tuple(sizes[2:5])
    for c in cards[k:k + solids]:
        nums = ints(c)
        n = nums[2:]
        if len(n) not in (8, 20) or not all(x in at for x in n):
            raise ValueError("a solid card of no eight or twenty nodes: %s" % shape(c))
        key = dm.putelement(m, "solid", [at[x] for x in n[:8]], [at[x] for x in n])
        if nums[1] in mats:
            m.put("material", key, mats[nums[1]])
    k += solids
    for c, ln in zip(cards[k:k + beams], lines[k:k + beams]):
        nums, vals = ints(c), []
        if "beams" in fam:
            # By the columns, which a node and a value may touch.
            nums = [int(ln[p:q]) if ln[p:q].strip().isdigit() else 0 for p, q in ((0, 8), (8, 13), (13, 21), (21, 29),
                                                                                (29, 37))]
            vals = [dm.nasnumber(ln[37 + 8 * j:45 + 8 * j]) for j in range(5)]
        if len(nums) < 4 or not all(x in at for x in nums[2:4]):
            raise ValueError("a beam card of no two nodes: %s" % shape(c))
        a, b = at[nums[2]], at[nums[3]]
        key = dm.putelement(m, "beam", [a, b], [a, b])
        frame = None
        if len(nums) > 4 and nums[4] in at:
            axis = dm.unit(dm.sub(b, a))
            v = dm.sub(at[nums[4]], a)
            if dm.norm(dm.cross(axis, v)) > 1e-12:
                y = dm.unit(dm.sub(v, dm.scale(dm.dot(v, axis), axis)))
                frame = (axis, y, dm.cross(axis, y))
                m.put("orient", key, tuple(sorted((dm.signed(y), dm.signed(frame[2])))))
        form = forms.get(nums[1])
        vals = [float(x) if x is not None else 0.0 for x in vals]
        if form == 2 and frame is not None and vals and vals[fam["beams"][1][0]] > 0:
            area, _, iss, itt, irr = (vals[i] for i in fam["beams"][1])
            m.put("section", key, (dm.sig(area), dm.sig(irr), tuple(sorted(((dm.signed(frame[1]), dm.sig(iss)),
                                                                            (dm.signed(frame[2]), dm.sig(itt)))))))
        elif form == 3 and vals and vals[0] > 0:
            m.put("section", key, (dm.sig(vals[0]), None, ()))
        if nums[1] in mats:
            m.put("material", key, mats[nums[1]])
    k += beams
    # (A TOPAZ deck's shells by their cards, which not every such deck
    # counts.)
    if thermal:
        shells, j = 0, k
        while j < len(cards):
            if fam["thick"] == "same" and shape(cards[j]) == "iiiiiirrrr":
                j += 1
            elif fam["thick"] == "next" and shape(cards[j]) == "iiiiii" and j + 1 < len(cards) and \
                    shape(cards[j + 1]) == "rrrr":
                j += 2
            else:
                break
            shells += 1
    for _ in range(shells):
        c = cards[k]
        nums = ints(c)
        n = nums[2:6]
        if fam["thick"] == "same":
            # The nodes and thicknesses on the card by their columns (the
            # number and the material I5, then 5 columns, four nodes I5,
            # four thicknesses E10; two fields may touch).
            ln = lines[k]
            n = [int(ln[15 + 5 * j:20 + 5 * j]) if ln[15 + 5 * j:20 + 5 * j].strip().isdigit() else 0
                 for j in range(4)]
            t = [float(dm.nasnumber(ln[35 + 10 * j:45 + 10 * j]) or 0.0) for j in range(4)]
            k += 1
        elif thermal:
            # The thicknesses on the card after it by their columns (four
            # E10; two fields may touch).
            ln = lines[k + 1] if k + 1 < len(lines) else ""
            t = [float(dm.nasnumber(ln[10 * j:10 * j + 10]) or 0.0) for j in range(4)]
            k += 2
        else:
            t = reals(cards[k + 1])[:4] if k + 1 < len(cards) else []
            k += 2
        if len(n) < 4 or not all(x in at for x in n):
            raise ValueError("a shell card of no four nodes: %s" % shape(c))
        corners = [at[x] for x in (n if n[2] != n[3] else n[:3])]
        key = dm.putelement(m, "shell", corners, corners)
        dm.putshell(m, key, corners, t[:len(corners)] if any(t) else None)
        if nums[1] in mats:
            m.put("material", key, mats[nums[1]])
    held = {n: [dm.freedom(dm.BASIC.ax[i]) for i in CODES.get(tc, ())] +
            [dm.freedom(dm.BASIC.ax[i], True) for i in CODES.get(rc, ())] for n, (tc, rc) in codes.items()}
    if "spc" in fam:
        k = spcs(fam["spc"], lines, k, at, held)
    for n, free in held.items():
        if free:
            m.put("fixed", node[n], tuple(sorted(set(free), key=repr)))
    if thermal:
        return m.rounded(), lines
    # The loads after the load curves (each a card of its number and its
    # count of points, then a card a point): the concentrated loads (a node,
    # a direction, a curve and a value), then the pressure cards, as many as
    # the control card counts.
    card, fields = fam["counts"]
    control = lines[card] if card < len(lines) else ""
    count = [int(control[5 * f:5 * f + 5]) if control[5 * f:5 * f + 5].strip().isdigit() else 0 for f in fields]
    curves, loads, presses = count
    if curves:
        while k < len(lines) and not (lines[k][0:5].strip() == "1" and lines[k][5:10].strip().isdigit()):
            k += 1
        for _ in range(curves):
            npts = int(lines[k][5:10]) if k < len(lines) and lines[k][5:10].strip().isdigit() else 0
            k += 1 + npts
    moments = fam["moments"]
    # A concentrated load by its columns: the node (I8; I5 in LS-NIKE3D's),
    # the direction and the curve (I5 each), the value (E10).
    nw = 5 if code == "lsnike3d" else 8
    for ln in lines[k:k + loads]:
        f = [ln[0:nw], ln[nw:nw + 5], ln[nw + 5:nw + 10]]
        nums = [int(x) if x.strip().isdigit() else 0 for x in f]
        v = dm.nasnumber(ln[nw + 10:nw + 20])
        if nums[0] not in at or v is None or not (1 <= nums[1] <= 3 or nums[1] in moments):
            raise ValueError("a concentrated load card of no node, direction or value: %s" % ln.strip())
        if 1 <= nums[1] <= 3:
            m.put("force", (None, node[nums[0]]), dm.scale(float(v), dm.BASIC.ax[nums[1] - 1]), adding=True)
        else:
            m.put("moment", (None, node[nums[0]]), dm.scale(float(v), dm.BASIC.ax[moments.index(nums[1])]),
                  adding=True)
        m.put("loadsets", (nums[2], "force"), 1)
    k += loads
    # A pressure card by its columns: the curve (I5, after the card's
    # number I5 where it has one), the nodes (I8 each; I5 in the decks of
    # numbered cards), four of a face or eight of a quadratic face, its
    # corners first (a triangle's fourth blank or its third again), then
    # the values at them (E10 each).
    head, width = (10, 5) if fam.get("numbered") else (5, 8)
    for ln in lines[k:k + presses]:
        eight = len(ln) >= head + 8 * width + 8 * 10
        nn = 8 if eight else 4
        n = [ln[head + width * j:head + width * (j + 1)].strip() for j in range(nn)]
        n = [int(x) if x.isdigit() else 0 for x in n]
        vals = [dm.nasnumber(ln[head + width * nn + 10 * j:head + width * nn + 10 * (j + 1)]) for j in range(4)]
        corner = [x for x in n[:4] if x]
        if len(set(corner)) < len(corner):
            corner = corner[:3]
        if len(corner) < 3 or not all(x in at for x in corner):
            raise ValueError("a pressure card of no face: %s" % ln.strip())
        corners = [at[x] for x in corner]
        given = [float(v) if v is not None else 0.0 for v in vals[:len(corners)]]
        # A positive pressure pushes against the normal of the nodes.
        dm.putfaceload(m, corners, given, dm.scale(-1.0, dm.unit(dm.normal(corners))))
        m.put("loadsets", (int(ln[head - 5:head]) if ln[head - 5:head].strip().isdigit() else 0, "pressure"), 1)
    return m.rounded(), lines
