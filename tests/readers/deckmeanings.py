"""What the cards of a deck mean, read by each format's own rules for the
table of meanings (meaningtable.py), apart from hx's readers and writers:
NASTRAN bulk data, LS-DYNA keyword decks (dynain files are such decks),
PATRAN neutral files and ABAQUS decks. Each reader gives a Meaning, a
dict of categories, each a dict of keys to values, every key made of
places (coordinates rounded, never the numbers of nodes or elements, which
a read and a write renumber):

  element   (kind, corners): count      the elements of each kind
  pressure  face: load per area         the surface loads, as the vector
                                        they push the face with (the
                                        traction), summed by face
  corners   (face, corner): load        a face's pressures at its corners
                                        (where they differ), each along
                                        the face's normal
  force     (load set, node): vector    the forces, summed by node
  moment    (load set, node): vector    the moments
  fixed     node: directions            the freedoms held, each a unit
                                        vector (translations then "r")
  spring    ends, constants: count      the springs (an end a node and a
                                        freedom, or the ground)
  shell     element: properties         thicknesses, material angle or
                                        system, offset
  material  element: constants          the constants of the material of
                                        each element (a PSHELL's of its
                                        membrane, bending, transverse
                                        shear and coupling, a lay-up's of
                                        each ply)
  solidaxes element: axes               the material axes of a solid
  beam      element: properties         a beam's section values
  nodeset   members: count              the sets, by their members
  segment   members: count              segment sets, each segment by
                                        its corners in the order given
                                        (turned to start at its least)

Values are rounded to 7 significant figures, so that a deck that keeps
every figure its field can hold compares equal; a value read from a field
of a fixed width (a NASTRAN small or large field: a Fielded) is the same
as another that the best form of that width holds as it
(deckfields.besterror), to 1e-4 (sameheld: to any figures).
"""
import math
import os
import re
import sys

from nasfield import Entry, Fielded, nasentries, nasnumber  # noqa: F401

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "output"))
import deckfields  # noqa: E402


def sig(v, n=7):
    """v rounded to n significant figures (0.0 for a value below 1e-30)."""
    if v is None:
        return None
    if isinstance(v, str):
        return v
    if abs(v) < 1e-30:
        return 0.0
    r = float("%.*g" % (n, v)) + 0.0
    return Fielded(r, v.width) if isinstance(v, Fielded) else r


def place(p):
    """A place as a key: each coordinate to 6 decimals (-0.0 made 0.0)."""
    return tuple(round(float(c), 6) + 0.0 for c in p)


def vec(p):
    """A vector to 6 figures, a component below 1e-8 of its largest 0."""
    big = max((abs(c) for c in p), default=0.0)
    return tuple(sig(c, 6) if abs(c) > 1e-8 * big else 0.0 for c in p)


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(s, a):
    return tuple(s * x for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    return math.sqrt(dot(a, a))


def unit(a):
    n = norm(a)
    return scale(1.0 / n, a) if n > 0 else a


def putelement(m, kind, corners, nodes):
    """An element of its kind at its corners (distinct places, in no
    order), its nodes held by an element: its key."""
    key = (kind, tuple(sorted(set(place(p) for p in corners))))
    m.put("element", key)
    for p in nodes:
        m.put("nodes", place(p), 1)
        if kind in ("shell", "beam"):
            # A node of a shell or a beam, whose rotations mean something.
            m.put("rotnodes", place(p), 1)
    return key


def facekey(corners):
    """A face by its distinct corners' places, in no order."""
    return tuple(sorted(set(place(c) for c in corners)))


def normal(corners):
    """The normal of a face by the right-hand rule on its corners (a
    triangle's third corner may be repeated), of the length of the face's
    area times 2."""
    c = list(corners)
    if len(c) == 3:
        c.append(c[2])
    return cross(sub(c[2], c[0]), sub(c[3], c[1]))


def area(corners):
    """The area of a plane face of 3 or 4 corners."""
    return 0.5 * norm(normal(corners))


def intosolid(solid, face):
    """The unit normal of a solid's face (its corners' places) into the
    solid (the places of its corners)."""
    mid = scale(1.0 / len(solid), tuple(map(sum, zip(*solid))))
    fm = scale(1.0 / len(face), tuple(map(sum, zip(*face))))
    nrm = unit(normal(face))
    return nrm if dot(nrm, sub(mid, fm)) > 0 else scale(-1.0, nrm)


def putfaceload(m, face, given, d):
    """A face's pressures at its corners (given, in its corners' order)
    along d: the face's their mean, the corners' where they differ."""
    key = facekey(face)
    m.put("pressure", key, scale(sum(given) / len(given), d), adding=True)
    m.put("areas", key, area(face))
    if len(set(given)) > 1:
        for cp, v in zip(face, given):
            m.put("corners", (key, place(cp)), scale(v, d), adding=True)


def signed(v):
    """A direction as a line: its unit vector whose first component off
    zero is positive (vec's figures)."""
    u = unit(v)
    for c in u:
        if abs(c) > 1e-9:
            return vec(scale(1.0 if c > 0 else -1.0, u))
    return vec(u)


def freedom(d, rotation=False):
    """A freedom by its direction d, as a line: a translation's, or "r"
    and the line of a rotation's axis."""
    return "r" + str(signed(d)) if rotation else signed(d)


def rotate(v, axis, degrees):
    """v turned about the unit axis by the angle (right-handed)."""
    t = math.radians(degrees)
    a = unit(axis)
    return add(add(scale(math.cos(t), v), scale(math.sin(t), cross(a, v))),
               scale(dot(a, v) * (1.0 - math.cos(t)), a))


def inplane(v, corners):
    """The part of v in the plane of a shell's corners, a unit vector (None
    where v is normal to it)."""
    n = unit(normal(corners))
    p = sub(v, scale(dot(v, n), n))
    return unit(p) if norm(p) > 1e-9 * max(norm(v), 1e-30) else None


def putshell(m, key, corners, thick=None, direction=None, offset=None):
    """A shell's properties (corners in their order): its corner
    thicknesses in the order of the corners' places, its material
    direction (a vector in its plane: "angle"), its offset (the distance
    of its reference plane along the normal of its corners: "offset", as
    a vector)."""
    if thick is not None and any(thick):
        m.put("thickness", key, tuple(sig(t) if t is not None else None for _, t in
                                      sorted(zip((place(c) for c in corners), thick))))
    if direction is not None:
        d = inplane(direction, corners)
        if d is not None:
            m.put("angle", key, ("direction", signed(d)))
    if offset:
        m.put("offset", key, vec(scale(offset, unit(normal(corners)))))


# The kinds of meaning of an element, by the element's place: two elements
# at one place (a shell and its twin turned over) hold both, in no order.
ELEMENTWISE = ("thickness", "angle", "offset", "material", "solidaxes", "beam", "orient", "section", "beamoffset",
               "release")


class Meaning(dict):
    def put(self, cat, key, value=None, adding=False):
        d = self.setdefault(cat, {})
        if value is None:
            d[key] = d.get(key, 0) + 1
        elif adding and key in d:
            d[key] = add(d[key], value)
        elif cat in ELEMENTWISE:
            d.setdefault(key, []).append(value)
        else:
            d[key] = value

    def rounded(self):
        """The meaning with every vector rounded, and loads that sum to
        nothing dropped."""
        out = Meaning()
        for cat, d in self.items():
            for k, v in d.items():
                if cat in ("areas", "loadsets", "held", "facecorners", "nodes", "rotnodes"):
                    pass
                elif isinstance(v, list):
                    # One element's value alone, several elements' in no order.
                    v = v[0] if len(v) == 1 else tuple(sorted(v, key=repr))
                elif cat in ("pressure", "force", "moment", "corners"):
                    v = vec(v) if isinstance(v, tuple) else sig(v, 6)
                    if (isinstance(v, tuple) and all(x == 0.0 for x in v)) or v == 0.0:
                        continue
                out.setdefault(cat, {})[k] = v
        return out


def compare(want, have, cats=None):
    """The differences of two meanings: (category, key, wanted, had)."""
    out = []
    for cat in sorted(set(want) | set(have)):
        if cats is not None and cat not in cats:
            continue
        a, b = want.get(cat, {}), have.get(cat, {})
        for k in sorted(set(a) | set(b), key=repr):
            va, vb = a.get(k), b.get(k)
            if not same(va, vb):
                out.append((cat, k, va, vb))
    return out


def same(a, b, cap=1e-4):
    if isinstance(a, (tuple, list)) and isinstance(b, (tuple, list)):
        if len(a) == len(b) == 3 and all(isinstance(x, float) for x in a + b):
            # A vector: within 2e-6 of the longer.
            return norm(sub(a, b)) <= 2e-6 * max(norm(a), norm(b), 1e-12)
        return len(a) == len(b) and all(same(x, y, cap) for x, y in zip(a, b))
    if isinstance(a, float) and isinstance(b, float):
        return abs(a - b) <= held(a, b, cap) * max(abs(a), abs(b), 1e-12)
    return a == b


def held(a, b, cap):
    """The relative difference two values may have: 2e-6 (seven figures),
    or where one was read from a field of a fixed width the error of the
    best form that width holds of the other, up to cap (None: any)."""
    tol = 2e-6
    for x, y in ((a, b), (b, a)):
        if isinstance(y, Fielded) and x != 0.0:
            best = deckfields.besterror(x, y.width, noletter=True) * 1.0000001
            if cap is None or best <= cap:
                tol = max(tol, best)
    return tol


def sameheld(a, b):
    """Whether two meanings are the same by the best form of each field of
    a fixed width, however few figures it holds."""
    return same(a, b, None)


# ---------------------------------------------------------------- NASTRAN


class System:
    """A coordinate system: kind "R", "C" or "S", origin and axes (the
    columns ex, ey, ez) in the basic system."""

    def __init__(self, kind, o, ex, ey, ez):
        self.kind, self.o, self.ax = kind, o, (ex, ey, ez)

    def local(self, p):
        """A point's coordinates of this system (curvilinear ones in
        degrees) as rectangular coordinates along its axes."""
        if self.kind == "C":
            t = math.radians(p[1])
            return (p[0] * math.cos(t), p[0] * math.sin(t), p[2])
        if self.kind == "S":
            t, f = math.radians(p[1]), math.radians(p[2])
            return (p[0] * math.sin(t) * math.cos(f), p[0] * math.sin(t) * math.sin(f), p[0] * math.cos(t))
        return tuple(p)

    def along(self, v):
        return add(add(scale(v[0], self.ax[0]), scale(v[1], self.ax[1])), scale(v[2], self.ax[2]))

    def point(self, p):
        return add(self.o, self.along(self.local(p)))

    def directions(self, at):
        """The system's three directions at a basic point: its axes, or
        (radial, tangential, axial) or (R, theta, phi)."""
        if self.kind == "R":
            return self.ax
        d = sub(at, self.o)
        l = [dot(d, a) for a in self.ax]
        if self.kind == "C":
            r = math.hypot(l[0], l[1])
            c, s = (l[0] / r, l[1] / r) if r > 0 else (1.0, 0.0)
            return (self.along((c, s, 0)), self.along((-s, c, 0)), self.ax[2])
        R = norm(l)
        t = math.acos(max(-1.0, min(1.0, l[2] / R))) if R > 0 else 0.0
        f = math.atan2(l[1], l[0])
        return (self.along((math.sin(t) * math.cos(f), math.sin(t) * math.sin(f), math.cos(t))),
                self.along((math.cos(t) * math.cos(f), math.cos(t) * math.sin(f), -math.sin(t))),
                self.along((-math.sin(f), math.cos(f), 0.0)))

    def vector(self, v, at):
        d = self.directions(at)
        return add(add(scale(v[0], d[0]), scale(v[1], d[1])), scale(v[2], d[2]))


BASIC = System("R", (0.0, 0.0, 0.0), (1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))


def threepoints(kind, a, b, c):
    ez = unit(sub(b, a))
    ex = unit(sub(sub(c, a), scale(dot(sub(c, a), ez), ez)))
    return System(kind, a, ex, cross(ez, ex), ez)


# The solids of NASTRAN by name: their corners among their grids, their
# faces by corners (indices into the corners).
SOLIDS = {"CHEXA": (8, [(0, 1, 2, 3), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]),
          "CPENTA": (6, [(0, 1, 2), (3, 4, 5), (0, 1, 4, 3), (1, 2, 5, 4), (2, 0, 3, 5)]),
          "CTETRA": (4, [(0, 1, 2), (0, 1, 3), (1, 2, 3), (2, 0, 3)]),
          "CPYRAM": (5, [(0, 1, 2, 3), (0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)])}
SHELLS = {"CQUAD4": 4, "CQUADR": 4, "CQUAD8": 4, "CTRIA3": 3, "CTRIAR": 3, "CTRIA6": 3, "CSHEAR": 4}
BEAMS = ("CBAR", "CBEAM", "CROD", "CTUBE", "CBEND")
MATS = {"MAT1": 7, "MAT2": 7, "MAT8": 7, "MAT9": 7, "MAT4": 2, "MAT5": 7, "MAT10": 3}


def matconstants(e):
    """The constants of a material entry, as given (None blank): line 1's
    fields 3 to 9 (those of its kind), MAT9's whole matrix."""
    if e.name == "MAT9":
        vals = [e.real(k) for k in range(3, 10)] + [e.real(k, 1) for k in range(2, 10)] + \
               [e.real(k, 2) for k in range(2, 10)] + [e.real(k, 3) for k in range(2, 9)]
    else:
        vals = [e.real(k) for k in range(3, 3 + MATS[e.name])]
    return (e.name,) + tuple(sig(v) if v is not None else None for v in vals)


def nassets(path):
    """The sets of a deck's case control: {id: [numbers]} of each "SET n =
    list" (numbers and "n1 THRU n2" ranges, a line that ends in a comma
    going on)."""
    sets, text, cur = {}, "", None
    for raw in open(path, errors="replace"):
        line = raw.split("$")[0].strip()
        if line.upper().startswith("BEGIN BULK"):
            break
        if cur is not None:
            text += " " + line
        else:
            mm = re.match(r"SET\s+(\d+)\s*=(.*)", line, re.I)
            if not mm:
                continue
            cur, text = int(mm.group(1)), mm.group(2)
        if not text.rstrip().endswith(","):
            words = text.replace(",", " ").upper().split()
            ids = []
            for k, w in enumerate(words):
                if w == "THRU" and ids and k + 1 < len(words) and words[k + 1].isdigit():
                    ids += list(range(ids[-1] + 1, int(words[k + 1])))
                elif w.isdigit():
                    ids.append(int(w))
            sets[cur], cur = ids, None
    return sets


def nasmeaning(path):
    entries = nasentries(path)
    m = Meaning()
    systems, pending = {0: BASIC}, {}
    grids = {}
    for e in entries:
        if e.name == "GRID":
            grids[e.int(2)] = (e.int(3), (e.real(4, 0, 0.0), e.real(5, 0, 0.0), e.real(6, 0, 0.0)), e.int(7), e.int(8))
    for e in entries:
        if e.name in ("CORD2R", "CORD2C", "CORD2S"):
            pending[e.int(2)] = (e.name[-1], e.int(3), [e.real(k, 0, 0.0) for k in range(4, 10)] +
                                 [e.real(k, 1, 0.0) for k in range(2, 5)], None)
        elif e.name in ("CORD1R", "CORD1C", "CORD1S"):
            # Two systems an entry, each of three grids: its origin, a point
            # on its z axis and one in its x-z plane.
            for k in (2, 6):
                if e.int(k):
                    pending[e.int(k)] = (e.name[-1], None, None, [e.int(k + j) for j in (1, 2, 3)])
    # A system given in another, or by grids given in other systems: each
    # once those it names are known.
    at = {}
    while True:
        for g, (cp, x, _, _) in grids.items():
            if g not in at and cp in systems:
                at[g] = systems[cp].point(x)
        done = [c for c, (_, rid, _, gs) in pending.items() if (rid in systems if gs is None else
                                                                 all(x in at for x in gs))]
        if not done:
            break
        for c in done:
            kind, rid, w, gs = pending.pop(c)
            if gs is None:
                r = systems[rid]
                systems[c] = threepoints(kind, r.point(w[0:3]), r.point(w[3:6]), r.point(w[6:9]))
            else:
                systems[c] = threepoints(kind, at[gs[0]], at[gs[1]], at[gs[2]])
    node = {g: place(p) for g, p in at.items()}

    def freedoms(g, digits):
        """The directions of the freedoms a field of digits names at a grid,
        in its displacement system CD."""
        cd = grids[g][2]
        if cd not in systems:
            return [("system", cd, c) for c in str(digits)]
        d = systems[cd].directions(at[g])
        return [freedom(d[int(c) - 1]) for c in str(digits) if c in "123"] + \
            [freedom(d[int(c) - 4], True) for c in str(digits) if c in "456"]
    fixed = {}
    for g, (_, _, cd, ps) in grids.items():
        if ps and g in at:
            fixed.setdefault(g, set()).update(freedoms(g, ps))
    for e in entries:
        # SPC SID G1 C1 D1 G2 C2 D2 (a value of 0 holds the freedoms), SPC1
        # SID C G1 ... (or G1 THRU G2).
        if e.name == "SPC":
            for k in (3, 6):
                g, c, dv = e.int(k), e.int(k + 1), e.real(k + 2, 0, 0.0)
                if g in at and c and dv == 0.0:
                    fixed.setdefault(g, set()).update(freedoms(g, c))
        elif e.name == "SPC1":
            c = e.int(3)
            if e.text(5) == "THRU":
                gs = range(e.int(4), e.int(6) + 1)
            else:
                gs = [e.int(k, line) for line in range(e.lines()) for k in (range(4, 10) if line == 0 else range(2, 10))]
            for g in gs:
                if g in at and c:
                    fixed.setdefault(g, set()).update(freedoms(g, c))
    # (A freedom an SPCD gives a value is moved, not held.)
    for e in entries:
        if e.name == "SPCD":
            for k in (3, 6):
                g, c = e.int(k), e.int(k + 1)
                if g in fixed and c:
                    fixed[g] -= set(freedoms(g, c))
    for g, held in fixed.items():
        if held:
            m.put("fixed", node[g], tuple(sorted(held, key=repr)))
    for e in entries:
        if e.name == "CONM2" and e.int(3) in at:
            m.put("mass", node[e.int(3)], sig(e.real(5, 0, 0.0)), adding=True)
    # (The loads' entries PLOAD, PLOAD2, PLOAD4 ... and PARAM are no
    # properties: their field 2 is a set's id.)
    props = {e.int(2): e for e in entries if e.name.startswith("P") and not e.name.startswith(("PLOAD", "PARAM"))}
    mats = {e.int(2): e for e in entries if e.name in MATS}

    def mat(mid):
        return matconstants(mats[mid]) if mid in mats else ("none", mid)

    elems = {}
    for e in entries:
        n = e.name
        grid = [e.int(k, line) for line in range(e.lines()) for k in range(2, 10)]
        eid, pid = e.int(2), e.int(3) or e.int(2)
        if n in SOLIDS:
            nc, faces = SOLIDS[n]
            g = grid[2:2 + nc]
            if len(g) < nc or not all(x in at for x in g):
                continue
            c = [at[x] for x in g]
            key = putelement(m, "solid", c, [at[x] for x in grid[2:] if x in at])
            elems[eid] = ("solid", g, c, [tuple(c[i] for i in f) for f in faces], key)
            p = props.get(pid)
            if p is not None and p.name == "PSOLID":
                m.put("material", key, mat(p.int(3)))
                cordm = p.int(4)
                if cordm in systems and cordm != 0 and systems[cordm].kind == "R":
                    m.put("solidaxes", key, (vec(systems[cordm].ax[0]), vec(systems[cordm].ax[2])))
        elif n in SHELLS:
            nc = SHELLS[n]
            g = grid[2:2 + nc]
            if not all(x in at for x in g):
                continue
            c = [at[x] for x in g]
            key = putelement(m, "shell", c, c)
            elems[eid] = ("shell", g, c, None, key)
            quadratic = n in ("CQUAD8", "CTRIA6")
            if n == "CSHEAR":
                continue
            if quadratic:
                theta, zoffs = (e.raw(8, 1), e.real(9, 1)) if n == "CQUAD8" else (e.raw(2, 1), e.real(3, 1))
                corner = [e.real(k, 1) for k in ((4, 5, 6, 7) if n == "CQUAD8" else (4, 5, 6))]
            else:
                theta, zoffs = e.raw(nc + 4), e.real(nc + 5)
                corner = [e.real(k, 1) for k in range(4, 4 + nc)] if e.lines() > 1 else [None] * nc
                if e.lines() > 1 and e.int(3, 1) == 1:
                    corner = [None if v is None else ("fraction", v) for v in corner]
            p = props.get(pid)
            t = None
            if p is not None and p.name == "PSHELL":
                t = p.real(4)
                # The membrane material, then those of the bending, the
                # transverse shear and their coupling (MID2, MID3, MID4;
                # blank: none), each by its constants.
                mids = (p.int(3), p.int(5), p.int(7), p.int(4, 1))
                m.put("material", key, ("PSHELL",) + tuple(mat(x) if x else None for x in mids))
            elif p is not None and p.name == "PCOMP":
                plies, last, lastmid = [], None, None
                for line in range(1, p.lines()):
                    for b in (2, 6):
                        if not any(p.raw(b + j, line).strip() for j in range(4)):
                            continue
                        lastmid = p.int(b, line) or lastmid
                        last = p.real(b + 1, line, last)
                        plies.append((mat(lastmid), sig(last), sig(p.real(b + 2, line, 0.0)),
                                      p.text(b + 3, line) == "YES"))
                sym = p.text(9) == "SYM"
                t = sum(x[1] for x in plies) * (2 if sym else 1)
                m.put("material", key, ("PCOMP", tuple(plies), sym, sig(p.real(3)), p.text(6) or None))
            thick = []
            for v in corner:
                if isinstance(v, tuple):
                    thick.append(sig(v[1] * t) if t is not None else None)
                else:
                    thick.append(sig(v) if v is not None else sig(t))
            # The material direction: THETA degrees from the line G1 to G2
            # about the normal, or the x axis of the system MCID (its first
            # direction at the shell's centre) in the shell's plane.
            num = nasnumber(theta)
            direction = None
            if isinstance(num, int) and num in systems:
                direction = systems[num].directions(scale(1.0 / len(c), tuple(map(sum, zip(*c)))))[0]
            elif isinstance(num, int):
                m.put("angle", key, ("system", num))
            elif isinstance(num, float) and num != 0.0:
                direction = rotate(unit(sub(c[1], c[0])), normal(c), num)
            putshell(m, key, c, thick if any(x is not None for x in thick) else None, direction, zoffs)
        elif n in BEAMS:
            g = grid[2:4]
            if not all(x in at for x in g):
                continue
            a, b = at[g[0]], at[g[1]]
            key = putelement(m, "beam", [a, b], [a, b])
            elems[eid] = ("beam", g, [a, b], None, key)
            p = props.get(pid)
            if p is not None:
                vals = (p.name,) + tuple(sig(p.real(k)) for k in range(4, 10))
                m.put("beam", key, vals)
                m.put("material", key, mat(p.int(3)))
            if n not in ("CBAR", "CBEAM"):
                if p is not None and p.name == "PROD":
                    m.put("section", key, (sig(p.real(4)), sig(p.real(5)), ()))
                continue
            # The orientation vector v: X1-X3 in the displacement system of
            # GA (or the basic system, by OFFT's first letter B), or from GA
            # to the grid G0; the element's y axis v's part normal to its
            # axis, z the axis times y; I1 the moment of plane 1 (x-y),
            # about z, I2 about y.
            offt = e.text(9) if not e.text(9)[:1].isdigit() else ""
            offt = offt or "GGG"
            g0 = e.num(6)
            if isinstance(g0, int) and g0 in at:
                v = sub(at[g0], a)
            else:
                v = tuple(e.real(k, 0, 0.0) for k in (6, 7, 8))
                cd = grids[g[0]][2]
                if offt[0] == "G" and cd in systems and cd != 0:
                    v = systems[cd].vector(v, a)
            wa = tuple(e.real(k, 1, 0.0) for k in (4, 5, 6))
            wb = tuple(e.real(k, 1, 0.0) for k in (7, 8, 9))
            axis = unit(sub(b, a))
            if norm(v) == 0 or norm(cross(axis, v)) < 1e-12:
                continue
            y = unit(sub(v, scale(dot(v, axis), axis)))
            z = cross(axis, y)
            frame = (axis, y, z)
            for k, (w, gx, letter) in enumerate(((wa, g[0], offt[1:2]), (wb, g[1], offt[2:3]))):
                if norm(w) == 0:
                    continue
                cd = grids[gx][2]
                if letter == "O":
                    w = add(add(scale(w[0], axis), scale(w[1], y)), scale(w[2], z))
                elif letter == "G" and cd in systems:
                    w = systems[cd].vector(w, at[gx])
                m.put("beamoffset", key + (place(at[gx]),), vec(w))
            m.put("orient", key, tuple(sorted((signed(y), signed(z)))))
            if p is not None and p.name in ("PBAR", "PBEAM"):
                j = p.real(8) if p.name == "PBEAM" else p.real(7)
                m.put("section", key, (sig(p.real(4)), sig(j), tuple(sorted(((signed(z), sig(p.real(5))),
                                                                             (signed(y), sig(p.real(6))))))))
            for pins, gx in ((e.int(2, 1), g[0]), (e.int(3, 1), g[1])):
                if pins:
                    m.put("release", key + (place(at[gx]),), tuple(sorted(
                        [freedom(frame[int(c) - 1]) for c in str(pins) if c in "123"] +
                        [freedom(frame[int(c) - 4], True) for c in str(pins) if c in "456"], key=repr)))
        elif n in ("CELAS1", "CELAS2"):
            ends = []
            for k in (4, 6):
                gk, ck = e.int(k), e.int(k + 1)
                if gk and gk in at:
                    ends.append((node[gk], freedoms(gk, ck)[0] if ck else None))
                elif gk:
                    ends.append((("grid", gk), ck))
                else:
                    ends.append(("ground",))
            if n == "CELAS1":
                p = props.get(pid)
                k, ge, s = (p.real(3), p.real(4), p.real(5)) if p is not None else (None, None, None)
            else:
                k, ge, s = e.real(3), e.real(8), e.real(9)
            m.put("spring", (tuple(sorted(ends, key=repr)), sig(k), sig(ge), sig(s)))
    # The case control's sets, each of grids or of elements: a set of
    # numbers of grids a set of nodes, of numbers of elements a set of
    # elements (of both, both).
    for ids in nassets(path).values():
        if ids and all(g in node for g in ids):
            m.put("nodeset", tuple(sorted(set(node[g] for g in ids))))
        if ids and all(x in elems for x in ids):
            m.put("elemset", tuple(sorted(set(elems[x][4] for x in ids))))
    for e in entries:
        if e.name in ("PLOAD4", "PLOAD", "FORCE", "FORCE1", "FORCE2"):
            m.put("loadsets", (e.int(2), "pressure" if e.name.startswith("PLOAD") else "force"), 1)
        if e.name == "PLOAD4":
            naspload4(e, m, elems, at, systems)
        elif e.name == "PLOAD":
            # PLOAD SID P G1 G2 G3 G4: P on the face of its grids, along
            # their normal by the right-hand rule (G4 blank: a triangle).
            g = [e.int(k) for k in range(4, 8) if e.int(k) != 0]
            if len(g) >= 3 and all(x in at for x in g):
                c = [at[x] for x in g]
                m.put("pressure", facekey(c), scale(e.real(3, 0, 0.0), unit(normal(c))), adding=True)
                m.put("areas", facekey(c), area(c))
        elif e.name in ("FORCE", "MOMENT") and e.int(3) in at:
            g = e.int(3)
            cid = e.int(4)
            n = (e.real(6, 0, 0.0), e.real(7, 0, 0.0), e.real(8, 0, 0.0))
            if cid in systems:
                n = systems[cid].vector(n, at[g])
            m.put(e.name.lower(), (e.int(2), node[g]), scale(e.real(5, 0, 1.0), n), adding=True)
        elif e.name in ("FORCE1", "MOMENT1", "FORCE2", "MOMENT2") and e.int(3) in at:
            g = [e.int(k) for k in range(5, 9 if e.name.endswith("2") else 7)]
            if not all(x in at for x in g):
                continue
            d = unit(sub(at[g[1]], at[g[0]]))
            if e.name.endswith("2"):
                d = unit(cross(d, unit(sub(at[g[3]], at[g[2]]))))
            m.put(e.name[:-1].lower(), (e.int(2), node[e.int(3)]), scale(e.real(4, 0, 1.0), d), adding=True)
    return m.rounded(), entries


def naspload4(e, m, elems, at, systems):
    """A PLOAD4 on its elements (EID, or EID THRU EID2): on a shell along
    its normal (the right-hand rule on its grids), on a solid's face (G1
    and G34) into the solid, or along N in CID where N is given."""
    first = e.int(3)
    last = e.int(9) if e.text(8) == "THRU" else first
    p = [e.real(k) for k in range(4, 8)]
    n = (e.real(3, 1, 0.0), e.real(4, 1, 0.0), e.real(5, 1, 0.0)) if e.lines() > 1 else (0.0, 0.0, 0.0)
    cid = e.int(2, 1) if e.lines() > 1 else 0
    edge = e.lines() > 1 and e.text(6, 1) == "LINE"
    for eid in range(first, last + 1):
        if eid not in elems or edge:
            continue
        kind, g, c, faces, _ = elems[eid]
        if kind == "shell":
            corners = c
            into = unit(normal(c))
        else:
            if e.text(8) == "THRU":
                continue
            g1, g34 = e.int(8), e.int(9)
            face = None
            for f in faces:
                fg = [g[c.index(x)] for x in f]
                if g1 in fg and ((len(f) == 4 and g34 in fg and fg.index(g34) == (fg.index(g1) + 2) % 4)
                                 or (len(f) == 3 and (g34 == 0 or g34 in fg or len(c) == 4 and g34 not in fg))):
                    if len(c) == 4 and g34 in fg:
                        continue
                    face = f
                    break
            if face is None:
                continue
            # P1 is the pressure at G1: the face's corners from G1 on.
            g1at = [g[c.index(x)] for x in face].index(g1)
            corners = face[g1at:] + face[:g1at]
            into = intosolid(c, face)
        nc = len(set(place(x) for x in corners))
        given = [v if v is not None else p[0] for v in p[:nc]]
        if norm(n) > 0:
            d = unit(systems[cid].vector(n, scale(1.0 / len(corners), tuple(map(sum, zip(*corners))))) if cid in systems else n)
        else:
            d = into
        putfaceload(m, corners, given, d)


# ---------------------------------------------------------------- LS-DYNA


class Kwcard(tuple):
    """A (keyword, card) pair; first: the first data card after its keyword
    card, where a block of the keyword begins (two blocks of one keyword
    one after another are two)."""
    first = False


# The functions of a *PARAMETER_EXPRESSION (Fortran's intrinsics, angles in
# radians).
KWFUNCTIONS = {"sqrt": math.sqrt, "sin": math.sin, "cos": math.cos, "tan": math.tan, "asin": math.asin,
               "acos": math.acos, "atan": math.atan, "atan2": math.atan2, "exp": math.exp, "log": math.log,
               "log10": math.log10, "abs": abs, "min": min, "max": max, "sinh": math.sinh, "cosh": math.cosh,
               "tanh": math.tanh, "int": int, "nint": round, "mod": math.fmod}


def kwparameter(line, values, expression=False):
    """A *PARAMETER card's parameters (type letter, name of its 10
    columns, value of the next 10; free fields alike), or a
    *PARAMETER_EXPRESSION's (its expression the 70 columns after),
    evaluated in the values given before it."""
    if "," in line and expression:
        # (An expression's own commas, max(a,b), are its.)
        pairs = [tuple(line.split(",", 1))]
    elif "," in line:
        v = [x.strip() for x in line.split(",")]
        pairs = list(zip(v[0::2], v[1::2]))
    elif expression:
        pairs = [(line[:10], line[10:80])]
    elif line[10:].strip() and " " not in line[10:].strip():
        # A card of one parameter whose value, printed to its last figure,
        # runs on past its ten columns (1.234567E-3 in columns 11 to 21):
        # the value is the whole run, no second name beginning in it.
        pairs = [(line[:10], line[10:])]
    else:
        pairs = [(line[k:k + 10], line[k + 10:k + 20]) for k in range(0, len(line), 20)]
    for head, val in pairs:
        head, val = head.strip(), val.strip()
        parts = head.split()
        if len(parts) == 2 and parts[0].upper() in ("R", "I", "C"):
            kind, name = parts[0].upper(), parts[1]
        elif parts:
            kind, name = "R", parts[-1]
        else:
            continue
        if kind == "C":
            values[name.lower()] = val
            continue
        if expression:
            # The names of parameters by their values (a letter inside a
            # number, 2.0E3, is none), Fortran's functions by Python's.
            text = re.sub(r"(?<![\w.])[A-Za-z_]\w*", lambda w: repr(values[w.group(0).lower()])
                          if w.group(0).lower() in values else w.group(0).lower(), val).replace("^", "**")
            try:
                x = eval(text, {"__builtins__": {}}, KWFUNCTIONS)
            except Exception:  # noqa: BLE001 - an expression of no value gives none
                continue
        else:
            x = kwnum(val)
        if x is not None:
            values[name.lower()] = int(x) if kind == "I" else float(x)


def kwlines(path):
    """The keyword deck's (keyword, card) pairs (Kwcard), "$" comments
    dropped, the files of *INCLUDE (and *INCLUDE_PATH's folders) read where
    named, the deck ended at its *END (an included file at its own), the
    parameters of *PARAMETER and *PARAMETER_EXPRESSION put in their fields
    ("&name", "-&name"). A keyword of wide fields carries its width:
    "NODE%" (I10: "%" after the keyword, or *KEYWORD I10=Y) and "NODE+"
    (long: "+", or LONG=Y)."""
    out, kw, paths = [], "", [os.path.dirname(path)]
    deckwide = ""
    begun = False
    values = {}

    def put(m):
        v = values.get(m.group(2).lower())
        if v is None:
            return m.group(0)
        t = repr(v) if not isinstance(v, str) else v
        return ("-" + t if m.group(1) else t).replace("--", "")

    def read(p, depth=0):
        nonlocal kw, deckwide, begun
        if depth > 16:
            return
        for raw in open(p, errors="replace"):
            line = raw.rstrip("\n").replace("\r", "")
            if line.startswith("$"):
                continue
            if line.startswith("*"):
                words = line[1:].upper().split()
                kw = words[0] if words else ""
                if kw == "END":
                    return
                rest = " ".join(words[1:])
                if kw == "KEYWORD":
                    deckwide = "%" if "I10=Y" in rest else "+" if re.search(r"LONG=[YS]", rest) else deckwide
                wide = "%" if "%" in line else "+" if "+" in line[1:] else deckwide
                if kw.endswith("%") or kw.endswith("+"):
                    wide, kw = kw[-1], kw[:-1]
                kw = kw + wide if not kw.startswith(("KEYWORD", "INCLUDE", "END", "PARAMETER", "COMMENT",
                                                     "TITLE")) else kw
                begun = True
                continue
            if kw.startswith("COMMENT"):
                continue
            if kw.startswith("PARAMETER"):
                kwparameter(line, values, kw.startswith("PARAMETER_EXPRESSION"))
                continue
            if kw.startswith("INCLUDE_PATH"):
                paths.append(os.path.join(os.path.dirname(path), line.strip()))
                continue
            if kw.startswith("INCLUDE"):
                name = line.strip()
                for d in paths:
                    if os.path.isfile(os.path.join(d, name)):
                        read(os.path.join(d, name), depth + 1)
                        break
                continue
            if "&" in line:
                # A parameter's value in its field (free fields: the value
                # as it is; fixed: right-aligned in the field's columns).
                if "," in line:
                    line = re.sub(r"(-?)&(\w+)", put, line)
                else:
                    line = re.sub(r"\s*(-?)&(\w+)", lambda m: put(m).rjust(len(m.group(0))), line)
            card = Kwcard((kw, line))
            card.first, begun = begun, False
            out.append(card)

    read(path)
    return out


def kwfields(line, widths):
    """A card's fields: free (commas) or fixed (the widths given; "%" in a
    node keyword's name widens its fields), None for a blank."""
    if "," in line:
        vals = [v.strip() for v in line.split(",")]
    else:
        vals, at = [], 0
        for w in widths:
            vals.append(line[at:at + w].strip())
            at += w
    return [v if v else None for v in vals]


def kwnum(v, default=None):
    if v is None:
        return default
    try:
        return int(v)
    except ValueError:
        try:
            return float(v.replace("D", "E").replace("d", "e"))
        except ValueError:
            return default


def kwblocks(cards):
    """The blocks of a deck: [(keyword, its data cards)], a keyword's
    width mark kept apart ("NODE%": ("NODE", "%"))."""
    out = []
    for c in cards:
        if c.first or not out or out[-1][0] != c[0]:
            out.append((c[0], []))
        out[-1][1].append(c[1])
    return [(kw.rstrip("%+"), kw[-1] if kw[-1:] in "%+" else "", lines) for kw, lines in out]


def kwvalues(line, wide, widths=None):
    """A card's fields as numbers (None blank), ten columns each, or the
    widths given (twice as wide for a long keyword)."""
    w = widths or [10] * 8
    if wide == "+":
        w = [20] * len(w)
    return [kwnum(x) for x in kwfields(line, w)]


def kwmeaning(path):
    cards = kwlines(path)
    blocks = kwblocks(cards)
    m = Meaning()
    at, codes = {}, {}
    for kw, wide, lines in blocks:
        if kw == "NODE":
            w = {"%": [10, 16, 16, 16, 10, 10], "+": [20, 20, 20, 20, 20, 20]}.get(wide, [8, 16, 16, 16, 8, 8])
            for line in lines:
                v = (kwfields(line, w) + [None] * 6)[:6]
                if v[0] is not None:
                    at[int(v[0])] = (kwnum(v[1], 0.0), kwnum(v[2], 0.0), kwnum(v[3], 0.0))
                    codes[int(v[0])] = (kwnum(v[4], 0), kwnum(v[5], 0))
    node = {k: place(p) for k, p in at.items()}
    # The coordinate systems: an origin, a point on the x axis and one in
    # the x-y plane; three nodes of the same; a vector of x and one in x-y.
    systems = {0: BASIC}
    for kw, wide, lines in blocks:
        if not kw.startswith("DEFINE_COORDINATE"):
            continue
        lines = lines[1:] if kw.endswith("_TITLE") else lines
        step = 2 if kw.startswith("DEFINE_COORDINATE_SYSTEM") else 1
        for j in range(0, len(lines), step):
            v = kwvalues(lines[j], wide) + [None] * 8
            if kw.startswith("DEFINE_COORDINATE_SYSTEM") and j + 1 < len(lines):
                q = kwvalues(lines[j + 1], wide) + [None] * 3
                o = tuple(x or 0.0 for x in v[1:4])
                ex = sub(tuple(x or 0.0 for x in v[4:7]), o)
                xy = sub(tuple(x or 0.0 for x in q[0:3]), o)
            elif kw.startswith("DEFINE_COORDINATE_NODES") and all(v[k] in at for k in (1, 2, 3)):
                o = at[v[1]]
                ex, xy = sub(at[v[2]], o), sub(at[v[3]], o)
                if (v[5] or 1) == 2:
                    # DIR 2 or 3: that axis along N1 to N2.
                    ex, xy = xy, ex
            elif kw.startswith("DEFINE_COORDINATE_VECTOR"):
                o = (0.0, 0.0, 0.0)
                ex, xy = tuple(x or 0.0 for x in v[1:4]), tuple(x or 0.0 for x in v[4:7])
            else:
                continue
            ez = unit(cross(ex, xy))
            systems[v[0] or 0] = System("R", o, unit(ex), cross(ez, unit(ex)), ez)

    def axes(cid):
        return systems.get(cid or 0, BASIC).ax
    # The node codes TC and RC: 1 x, 2 y, 3 z, 4 x and y, 5 y and z, 6 z
    # and x, 7 all three.
    codeaxes = {1: (0,), 2: (1,), 3: (2,), 4: (0, 1), 5: (1, 2), 6: (2, 0), 7: (0, 1, 2)}
    fixed = {}
    for n, (tc, rc) in codes.items():
        fixed.setdefault(n, set()).update([freedom(BASIC.ax[i]) for i in codeaxes.get(int(tc), ())] +
                                          [freedom(BASIC.ax[i], True) for i in codeaxes.get(int(rc), ())])
    # The parts (section and material of each part id), the sections and
    # the materials.
    parts, shellsecs, beamsecs, discretes, materials, springmats, sdvecs = {}, {}, {}, {}, {}, {}, {}
    for kw, wide, lines in blocks:
        if kw.startswith("PART") and not kw.startswith("PART_"):
            for j in range(0, len(lines) - 1, 2):
                v = kwvalues(lines[j + 1], wide)
                parts[v[0] or 0] = (v[1], v[2])
        elif kw.startswith("PART_") and not kw.startswith("PART_SENSOR"):
            v = kwvalues(lines[1], wide) if len(lines) > 1 else []
            if v:
                parts[v[0] or 0] = (v[1], v[2])
        elif kw.startswith("SECTION_SHELL"):
            lines = lines[1:] if kw.endswith("_TITLE") else lines
            j = 0
            while j + 1 < len(lines):
                v = kwvalues(lines[j], wide) + [None] * 8
                t = kwvalues(lines[j + 1], wide) + [None] * 8
                nip = int(v[3] or 2)
                j += 2
                angles = []
                if v[6] == 1:
                    while len(angles) < nip and j < len(lines):
                        angles += [x for x in kwvalues(lines[j], wide)]
                        j += 1
                shellsecs[v[0] or 0] = (tuple(x or 0.0 for x in t[:4]), tuple(angles[:nip]))
        elif kw.startswith("SECTION_BEAM"):
            lines = lines[1:] if kw.endswith("_TITLE") else lines
            for j in range(0, len(lines) - 1, 2):
                v = kwvalues(lines[j], wide) + [None] * 8
                beamsecs[v[0] or 0] = (v[1], tuple(kwvalues(lines[j + 1], wide)))
        elif kw.startswith("DEFINE_SD_ORIENTATION"):
            # VID, IOP, XT, YT, ZT: a vector of fixed direction (IOP 0 or 1).
            for line in lines:
                v = kwvalues(line, wide) + [None] * 5
                if (v[1] or 0) in (0, 1):
                    sdvecs[v[0] or 0] = tuple(x or 0.0 for x in v[2:5])
        elif kw.startswith("SECTION_DISCRETE"):
            for j in range(0, len(lines) - 1, 2):
                v = kwvalues(lines[j], wide) + [None] * 8
                discretes[v[0] or 0] = v[1] or 0
        elif kw.startswith("MAT_") or kw == "MAT":
            v = kwvalues(lines[0], wide) if lines else []
            if not v:
                continue
            if kw in ("MAT_SPRING_ELASTIC", "MAT_S01"):
                springmats[v[0] or 0] = v[1]
            materials[v[0] or 0] = (kw,) + tuple(sig(x) if isinstance(x, float) or isinstance(x, int) else None
                                                 for x in v[1:])
    elems = {}
    for kw, wide, lines in blocks:
        if kw.startswith("ELEMENT_SHELL"):
            w = {"%": [10] * 10, "+": [20] * 10}.get(wide, [8] * 10)
            opts = kw.split("_")[2:]
            more = (1 if any(o in ("THICKNESS", "BETA", "MCID") for o in opts) else 0) + (1 if "OFFSET" in opts else 0)
            for j in range(0, len(lines), 1 + more):
                v = [kwnum(x, 0) for x in kwfields(lines[j], w)] + [0] * 10
                extra = lines[j + 1:j + 1 + more]
                n = v[2:6]
                if not all(x in at for x in n):
                    continue
                c = [at[x] for x in (n if n[2] != n[3] else n[:3])]
                key = putelement(m, "shell", c, c)
                elems[("shell", v[0])] = ("shell", n, c, key)
                sec, mid = parts.get(v[1], (None, None))
                thick = direction = offset = None
                if sec in shellsecs:
                    t4 = shellsecs[sec][0]
                    thick = list(t4[:len(c)]) if any(t4) else None
                if any(o in ("THICKNESS", "BETA", "MCID") for o in opts) and extra:
                    f = (kwfields(extra[0], [16] * 5) + [None] * 5)[:5]
                    t = [kwnum(x, 0.0) for x in f[:4]]
                    if any(t):
                        # A corner of no thickness given takes the section's.
                        base = thick or [None] * 4
                        thick = [x if x else base[i] for i, x in enumerate(t[:len(c)])]
                    b = kwnum(f[4], 0.0)
                    if "MCID" in opts and b:
                        if int(b) in systems:
                            direction = systems[int(b)].ax[0]
                        else:
                            m.put("angle", key, ("system", int(b)))
                    elif "BETA" in opts and b:
                        direction = rotate(unit(sub(c[1], c[0])), normal(c), b)
                if "OFFSET" in opts and extra:
                    offset = kwnum((kwfields(extra[-1], [16]) + [None])[0], 0.0)
                putshell(m, key, c, thick, direction, offset)
                if mid in materials:
                    m.put("material", key, materials[mid])
        elif kw.startswith("ELEMENT_SOLID"):
            opts = kw.split("_")[2:]
            w = {"%": [10] * 10, "+": [20] * 10}.get(wide, [8] * 10)
            count = {"TET4TOTET10": 4, "P15": 15, "H20": 20, "H27": 27, "T15": 15, "T20": 20, "H8TOH20": 8,
                     "H8TOH27": 8}.get(opts[0] if opts else "", 10)
            k = 0
            while k < len(lines):
                v = [kwnum(x, 0) for x in kwfields(lines[k], w)]
                k += 1
                if len([x for x in v if x]) <= 2:
                    # Two cards or more (EID and PID, then the nodes ten a
                    # card) where the first holds no node.
                    n = []
                    while len(n) < count and k < len(lines):
                        n += [kwnum(x, 0) for x in kwfields(lines[k], w)]
                        k += 1
                else:
                    n = v[2:]
                axes_ = None
                if "ORTHO" in opts and k + 1 < len(lines):
                    a = tuple(x or 0.0 for x in (kwvalues(lines[k], wide, [16] * 3) + [0.0] * 3)[:3])
                    dd = tuple(x or 0.0 for x in (kwvalues(lines[k + 1], wide, [16] * 3) + [0.0] * 3)[:3])
                    k += 2
                    # The material axes: a, and c normal to a and d.
                    cz = unit(cross(a, dd))
                    axes_ = (vec(unit(a)), vec(cz))
                n = [x for x in n if x]
                nc = 4 if (opts[:1] == ["TET4TOTET10"] or (not opts and len(n) > 8)) else \
                    6 if opts[:1] in (["P15"], ["T15"]) else 8
                n = n[:nc]
                if not n or not all(x in at for x in n):
                    continue
                c = [at[x] for x in n]
                key = putelement(m, "solid", c, c)
                elems[("solid", v[0])] = ("solid", n, c, key)
                mid = parts.get(v[1], (None, None))[1]
                if mid in materials:
                    m.put("material", key, materials[mid])
                if axes_:
                    m.put("solidaxes", key, axes_)
        elif kw.startswith("ELEMENT_BEAM"):
            opts = kw.split("_")[2:]
            w = {"%": [10] * 10, "+": [20] * 10}.get(wide, [8] * 10)
            widths = {"SECTION": [10] * 7, "PID": [10, 10], "ORIENTATION": [16] * 3, "OFFSET": [16] * 6,
                      "THICKNESS": [16] * 5, "SCALAR": [16] * 6, "SCALR": [16] * 6}
            more = [o for o in opts if o in widths]
            for j in range(0, len(lines), 1 + len(more)):
                v = [kwnum(x, 0) for x in kwfields(lines[j], w)] + [0] * 10
                n = v[2:4]
                if not all(x in at for x in n):
                    continue
                key = putelement(m, "beam", [at[x] for x in n], [at[x] for x in n])
                elems[("beam", v[0])] = ("beam", n, [at[x] for x in n], key)
                orient, offsets, thick = None, None, None
                for o, line in zip(more, lines[j + 1:]):
                    f = kwfields(line, widths[o])
                    vals = tuple(x.upper() if kwnum(x) is None and x is not None else sig(kwnum(x, 0.0)) for x in f)
                    if o == "ORIENTATION":
                        orient = tuple(kwnum(x, 0.0) for x in (f + [None] * 3)[:3])
                    else:
                        m.put("beam", key + (o,), vals)
                    if o == "OFFSET":
                        offsets = [kwnum(x, 0.0) for x in (f + [None] * 6)[:6]]
                    if o == "THICKNESS":
                        thick = [kwnum(x, 0.0) for x in (f + [None] * 4)[:4]]
                if v[4] and v[4] in at:
                    orient = sub(at[v[4]], at[n[0]])
                axis = unit(sub(at[n[1]], at[n[0]]))
                frame = None
                if orient is not None and norm(cross(axis, orient)) > 1e-12:
                    # The local r axis from N1 to N2, s normal to it in the
                    # plane of the orientation (N3, or the vector given), t
                    # the product of r and s.
                    s_ = unit(sub(orient, scale(dot(orient, axis), axis)))
                    frame = (axis, s_, cross(axis, s_))
                    m.put("orient", key, tuple(sorted((signed(s_), signed(frame[2])))))
                if offsets:
                    for p_, w_ in ((at[n[0]], offsets[:3]), (at[n[1]], offsets[3:])):
                        if any(w_):
                            m.put("beamoffset", key + (place(p_),), vec(tuple(w_)))
                # The releases RT1 RR1 RT2 RR2, of the codes of the node's
                # constraints (1 x, 2 y, 3 z, 4 x and y, 5 y and z, 6 z and
                # x, 7 all), in the local system (LOCAL 2, the default) or
                # the global one (LOCAL 1).
                ax = BASIC.ax if v[9] == 1 else frame
                for p_, rt, rr in ((at[n[0]], v[5], v[6]), (at[n[1]], v[7], v[8])):
                    if (rt or rr) and ax is not None:
                        m.put("release", key + (place(p_),), tuple(sorted(
                            [freedom(ax[i]) for i in codeaxes.get(int(rt), ())] +
                            [freedom(ax[i], True) for i in codeaxes.get(int(rr), ())], key=repr)))
                    elif rt or rr:
                        m.put("release", key + (place(p_),), ("codes", rt, rr))
                sec, mid = parts.get(v[1], (None, None))
                if sec in beamsecs:
                    m.put("beam", key, beamsecs[sec])
                    form, data = beamsecs[sec]
                    data = list(data) + [None] * 6
                    if form in (2, 13) and frame is not None:
                        # A resultant beam's A, ISS (about s), ITT (about
                        # t), J.
                        m.put("section", key, (sig(data[0]), sig(data[3]),
                                               tuple(sorted(((signed(frame[1]), sig(data[1])),
                                                             (signed(frame[2]), sig(data[2])))))))
                    elif form == 3:
                        m.put("section", key, (sig(data[0]), None, ()))
                elif thick and all(x > 0 for x in thick):
                    # A beam of thicknesses and no section of its part: of
                    # LS-DYNA's default section (ELFORM 1, CST 0), a
                    # rectangle TS by TT at each end, its area the product
                    # of their means.
                    m.put("section", key, (sig(0.25 * (thick[0] + thick[1]) * (thick[2] + thick[3])), None, ()))
                if mid in materials:
                    m.put("material", key, materials[mid])
        elif kw.startswith("ELEMENT_DISCRETE"):
            for line in lines:
                v = kwfields(line, [8, 8, 8, 8, 8, 16, 8, 16]) + [None] * 8
                n1, n2 = kwnum(v[2], 0), kwnum(v[3], 0)
                sec, mid = parts.get(kwnum(v[1], 0), (None, None))
                k = springmats.get(mid)
                if n1 not in at or (n2 and n2 not in at):
                    continue
                # A spring acts along its orientation vector VID, or of none
                # along its nodes' line (both ends at one place: along x).
                line_ = unit(sub(at[n2], at[n1])) if n2 and norm(sub(at[n2], at[n1])) > 0 else (1.0, 0.0, 0.0)
                if kwnum(v[4], 0) in sdvecs:
                    line_ = unit(sdvecs[kwnum(v[4], 0)])
                d = freedom(line_) if discretes.get(sec, 0) == 0 else freedom(line_, True)
                ends = [(node[n1], d)] + ([(node[n2], d)] if n2 else [("ground",)])
                m.put("spring", (tuple(sorted(ends, key=repr)), sig(k * kwnum(v[5], 1.0)) if k is not None else None))
        elif kw.startswith("ELEMENT_MASS"):
            for line in lines:
                v = kwfields(line, [8, 8, 16, 8]) + [None] * 4
                if kwnum(v[1], 0) in at:
                    m.put("mass", node[kwnum(v[1], 0)], sig(kwnum(v[2], 0.0)), adding=True)
    # Sets and segments.
    sets, setattrs = {}, {}
    for kw, wide, lines in blocks:
        if not kw.startswith("SET_"):
            continue
        title = "TITLE" in kw
        base = kw.replace("_TITLE", "")
        body = lines[(1 if title else 0):]
        if not body:
            continue
        head = kwvalues(body[0], wide)
        ident = (base.replace("_LIST", "").replace("_GENERATE", ""), head[0] if head else 0)
        members = sets.setdefault(ident, [])
        # The set's attributes DA1 to DA4 (where it has any but 0).
        attrs = tuple(x or 0.0 for x in (head + [None] * 5)[1:5]) if not base.startswith("SET_PART") else ()
        if any(attrs):
            setattrs[ident] = tuple(sig(float(x)) for x in attrs)
        for b in body[1:]:
            vals = [x for x in kwvalues(b, wide)]
            vals = [int(x) if isinstance(x, (int, float)) else 0 for x in vals]
            if base.startswith("SET_SEGMENT"):
                seg = vals[:4]
                if all(x in at for x in seg):
                    members.append(segkey([node[x] for x in seg]))
            elif base.endswith("_GENERATE"):
                for a, z in zip(vals[0::2], vals[1::2]):
                    if a and z:
                        members += list(range(a, z + 1))
            else:
                members += [x for x in vals if x]
    nodesets, elemsets = {}, {}
    for (kw, sid), attrs in setattrs.items():
        members = sets[(kw, sid)]
        group = tuple(sorted(members)) if kw.startswith("SET_SEGMENT") else \
            tuple(sorted(set(node[x] for x in members if x in node))) if kw.startswith("SET_NODE") else \
            tuple(sorted(set(members)))
        m.put("setattrs", (kw.split("_")[1].lower(), group), attrs)
    for (kw, sid), members in sets.items():
        if kw.startswith("SET_SEGMENT"):
            m.put("segment", tuple(sorted(members)))
        elif kw.startswith("SET_NODE"):
            nodesets[sid] = [node[x] for x in members if x in node]
            if nodesets[sid]:
                m.put("nodeset", tuple(sorted(set(nodesets[sid]))))
        elif kw.startswith(("SET_SHELL", "SET_SOLID", "SET_BEAM")):
            # (Each kind of element numbered apart.)
            kind = kw.split("_")[1].lower()
            elemsets[sid] = [(kind, x) for x in members if (kind, x) in elems]
            ks = tuple(sorted(set(elems[x][3] for x in elemsets[sid])))
            if ks:
                m.put("elemset", ks)
    segsets = {sid: members for (kw, sid), members in sets.items() if kw.startswith("SET_SEGMENT")}
    for kw, wide, lines in blocks:
        if kw in ("BOUNDARY_SPC_NODE", "BOUNDARY_SPC_SET"):
            for line in lines:
                v = kwvalues(line, wide) + [None] * 8
                members = [v[0]] if kw == "BOUNDARY_SPC_NODE" else \
                    [k for k, p in node.items() if p in set(nodesets.get(v[0], []))]
                ax = axes(v[1])
                held = [freedom(ax[i]) for i in range(3) if v[2 + i]] + [freedom(ax[i], True) for i in range(3) if v[5 + i]]
                for n in members:
                    if n in node and held:
                        fixed.setdefault(n, set()).update(held)
        elif kw in ("LOAD_NODE_POINT", "LOAD_NODE_SET"):
            for line in lines:
                v = kwvalues(line, wide) + [None] * 8
                dof, sf = int(v[1] or 0), v[3] if v[3] is not None else 1.0
                m.put("loadsets", (v[2] or 0, "force"), 1)
                members = [node.get(v[0])] if kw == "LOAD_NODE_POINT" else nodesets.get(v[0], [])
                if dof not in (1, 2, 3, 5, 6, 7):
                    continue
                ax = axes(v[4])
                for n in members:
                    if n is not None:
                        m.put("force" if dof <= 3 else "moment", (None, n), scale(sf, ax[dof - 1 if dof <= 3 else dof - 5]),
                              adding=True)
        elif kw.startswith("LOAD_SEGMENT") or kw.startswith("LOAD_SHELL"):
            for line in lines:
                v = kwvalues(line, wide) + [None] * 8
                faces = []
                if kw.startswith("LOAD_SEGMENT_SET"):
                    faces = [list(c) for c in segsets.get(v[0], [])]
                    sf = v[2] if v[2] is not None else 1.0
                    lset = v[1]
                elif kw.startswith("LOAD_SEGMENT"):
                    n = [int(x or 0) for x in v[3:7]]
                    if not all(x in at for x in n):
                        continue
                    faces = [[at[x] for x in n]]
                    sf, lset = (v[1] if v[1] is not None else 1.0), v[0]
                else:
                    ids = [("shell", v[0])] if kw == "LOAD_SHELL_ELEMENT" else elemsets.get(v[0], [])
                    faces = [elems[e][2] for e in ids if e in elems and elems[e][0] == "shell"]
                    sf, lset = (v[2] if v[2] is not None else 1.0), v[1]
                m.put("loadsets", (lset or 0, "pressure"), 1)
                for c in faces:
                    # A positive load pushes against the segment's normal.
                    m.put("pressure", facekey(c), scale(-sf, unit(normal(c))), adding=True)
                    m.put("areas", facekey(c), area(c))
    for n, held in fixed.items():
        if held and n in node:
            m.put("fixed", node[n], tuple(sorted(held, key=repr)))
    return m.rounded(), cards


def segkey(corners):
    """A segment by its corners in the order given, turned to begin at the
    least (a triangle's repeated fourth corner dropped)."""
    c = [tuple(x) for x in corners]
    if len(c) == 4 and c[2] == c[3]:
        c = c[:3]
    i = c.index(min(c))
    return tuple(c[i:] + c[:i])


# ---------------------------------------------------------------- NEUTRAL


def neutreals(lines):
    """The reals of a packet's data cards (5E16.9 each, read by their
    columns: two values may touch)."""
    out = []
    for ln in lines:
        for j in range(0, len(ln.rstrip()), 16):
            t = ln[j:j + 16].strip()
            if t:
                try:
                    out.append(float(t.replace("D", "E")))
                except ValueError:
                    pass
    return out


def neutfield(line, at):
    """The real of the 16 columns of a card from at (0 on), None where they
    are blank."""
    t = line[at:at + 16].strip()
    try:
        return float(t.replace("D", "E")) if t else None
    except ValueError:
        return None


def neutints(lines, width=8):
    return [int(ln[j:j + width]) for ln in lines for j in range(0, len(ln.rstrip()), width)
            if ln[j:j + width].strip().lstrip("-").isdigit()]


# The shapes of the element packet by their codes: the kind and the count
# of corners.
NEUTSHAPES = {2: ("beam", 2), 3: ("shell", 3), 4: ("shell", 4), 5: ("solid", 4), 6: ("solid", 5), 7: ("solid", 6),
              8: ("solid", 8)}


def neutmeaning(path):
    """The meanings of a PATRAN neutral file by its packets (each a header
    card IT ID IV KC N1..N5, I2 and 8I8, and KC data cards): the frames of
    packet 5 (type 1, 2, 3 rectangular, cylindrical, spherical; the origin,
    a point on the z axis and one in the x-z plane), the nodes of packet 1
    (the coordinates, then ICF GTYPE NDF CONFIG CID and the permanent
    constraints PSPC, six flags, of the node's frame CID), the elements of
    packet 2 (NODES CONFIG PID CEID and three reals, a bar's orientation
    vector; the nodes ten a card, a bar's pin flags after its two; a bar's
    end offsets in the cards after them), the materials of packet 3 (an
    isotropic one, type 1, of E, NU and RHO first), the element properties
    of packet 4 (N1 the material; a plate's thickness its first value), the
    pressures of packets 6 (the face of an element by the node flags of its
    card, the element's nodes flagged in their order; a value at each
    flagged node in their order, one alone the face's; a solid's positive
    pressure into it, a plate's against the normal of its nodes), the
    forces and moments of packets 7 and the constraints of packets 8 (the
    frame CID, six flags ICOMP, the values of the flagged components one
    after another, or each at its place where the card holds more values
    than flags: a constraint of 0 holds its freedom, another moves it), and the nodes of the named
    components of packet 21 (pairs of entity type and id, 5 a node)."""
    lines = open(path).read().split("\n")
    at, m, k = {}, Meaning(), 0
    elems, loads, props, mats, frames, nodeframe, packets = {}, [], {}, {}, {0: BASIC}, {}, []
    while k < len(lines) and lines[k].strip():
        h = lines[k]
        try:
            it, ident, iv, kc = int(h[0:2]), int(h[2:10]), int(h[10:18]), int(h[18:26])
            n1 = int(h[26:34] or 0) if h[26:34].strip() else 0
        except ValueError:
            break
        body = lines[k + 1:k + 1 + kc]
        packets.append((it, ident, iv, n1, body))
        if it == 99:
            break
        k += 1 + kc
    for it, ident, iv, n1, body in packets:
        if it == 5 and len(body) >= 3:
            a, b, c = (tuple(neutreals([body[j]])[:3]) for j in range(3))
            frames[ident] = threepoints({1: "R", 2: "C", 3: "S"}.get(iv, "R"), a, b, c)
    fixed = {}
    for it, ident, iv, n1, body in packets:
        if it == 1 and body:
            x = neutreals(body[:1])[:3]
            at[ident] = tuple(x)
            card = body[1] if len(body) > 1 else ""
            cid = int(card[18:26]) if card[18:26].strip().isdigit() else 0
            nodeframe[ident] = cid
            pspc = card[28:34]
            d = frames.get(cid, BASIC).directions(tuple(x))
            held = [freedom(d[j]) for j in range(3) if pspc[j:j + 1] == "1"] + \
                [freedom(d[j - 3], True) for j in range(3, 6) if pspc[j:j + 1] == "1"]
            if held:
                fixed.setdefault(ident, set()).update(held)
        elif it == 3:
            mats[ident] = (iv, neutreals(body))
        elif it == 4 and body:
            props[ident] = (n1, neutreals(body[1:]))
    node = {i: place(p) for i, p in at.items()}
    for it, ident, iv, n1, body in packets:
        if it != 2 or not body:
            continue
        head = neutints(body[:1])
        count = head[0] if head else 0
        ids = neutints(body[1:1 + (count + 9) // 10])[:count]
        kind, nc = NEUTSHAPES.get(iv, (str(iv), count))
        if not all(i in at for i in ids[:nc]):
            continue
        c = [at[i] for i in ids[:nc]]
        key = putelement(m, kind, c, [at[i] for i in ids if i in at])
        elems[ident] = (kind, ids, c, key)
        pid = head[2] if len(head) > 2 else 0
        mid, values = props.get(pid, (None, []))
        if mid in mats:
            mtype, mv = mats[mid]
            m.put("material", key, ("iso", sig(mv[0]), sig(mv[1]), sig(mv[2]) if mv[2] else None)
                  if mtype == 1 and len(mv) >= 3 else ("PATRAN", mtype) + tuple(sig(v) for v in mv))
        if kind == "shell" and values:
            putshell(m, key, c, [values[0]] * nc)
        if kind == "beam":
            # A bar: its orientation vector in the reals of its first card,
            # which with its axis spans its local x-y plane; its pin flags
            # after its two nodes (2I8, 2X, 6I1, 2X, 6I1: a 1 releases the
            # freedom of the bar's own axes, x y z, then the rotations);
            # its end offsets in the cards after its nodes (5E16.9, end A's
            # x, y, z, then end B's; a blank field none).
            v = tuple(neutfield(body[0], 32 + 16 * q) or 0.0 for q in range(3))
            axis = unit(sub(c[1], c[0]))
            frame = None
            if norm(cross(axis, v)) > 1e-12 * max(norm(v), 1e-300):
                s_ = unit(sub(v, scale(dot(v, axis), axis)))
                frame = (axis, s_, cross(axis, s_))
                m.put("orient", key, tuple(sorted((signed(s_), signed(frame[2])))))
            pins = body[1].ljust(32) if len(body) > 1 else " " * 32
            for end, flags in ((0, pins[18:24]), (1, pins[26:32])):
                if "1" in flags and frame is not None:
                    m.put("release", key + (place(c[end]),), tuple(sorted(
                        [freedom(frame[j]) for j in range(3) if flags[j] == "1"] +
                        [freedom(frame[j - 3], True) for j in range(3, 6) if flags[j] == "1"], key=repr)))
            adata = body[1 + (count + 9) // 10:]
            w = [neutfield(adata[k // 5] if k // 5 < len(adata) else "", 16 * (k % 5)) for k in range(6)]
            for end, wv in ((0, w[:3]), (1, w[3:])):
                wv = tuple(x or 0.0 for x in wv)
                if norm(wv) != 0:
                    m.put("beamoffset", key + (place(c[end]),), vec(wv))
    for it, ident, iv, n1, body in packets:
        if it == 6 and body:
            card = body[0]
            vals = neutreals(body[1:])
            if ident not in elems or not vals or card[3:4] != "1":
                continue
            kind, ids, c, _ = elems[ident]
            flags = card[9:17]
            face = [at[ids[p]] for p in range(min(8, len(ids))) if flags[p:p + 1] == "1" and ids[p] in at]
            if not face and kind == "shell":
                # A plate's face of no flags: the plate's own.
                face = list(c)
            if len(face) < 3:
                continue
            # The values at the flagged nodes in their order; the face's
            # corners in order round it, each with its value: a
            # quadrilateral of a hexahedron's flagged corners goes 1-2-6-5
            # where the list gives 1-2-5-6.
            given = vals[:len(face)] if len(vals) >= len(face) else [vals[0]] * len(face)
            if len(face) == 4 and norm(normal(face)) < norm(normal([face[0], face[1], face[3], face[2]])):
                face = [face[0], face[1], face[3], face[2]]
                given = [given[0], given[1], given[3], given[2]]
            into = intosolid(c, face) if kind == "solid" else scale(-1.0, unit(normal(face)))
            m.put("loadsets", (iv, "pressure"), 1)
            putfaceload(m, face, given, into)
        elif it in (7, 8) and ident in at and body:
            card = body[0]
            cid = int(card[0:8]) if card[0:8].strip().isdigit() else 0
            flags = card[8:14]
            vals = neutreals(body[1:])
            d = frames.get(cid, BASIC).directions(at[ident])
            # The values of the flagged components one after another (a card
            # of more values than flags: each at its component's place).
            comps = [j for j in range(6) if flags[j:j + 1] == "1"]
            if len(vals) > len(comps) and comps and len(vals) > comps[-1]:
                given = {j: vals[j] for j in comps}
            else:
                given = {j: (vals[k] if k < len(vals) else 0.0) for k, j in enumerate(comps)}
            if it == 8:
                held = [freedom(d[j]) if j < 3 else freedom(d[j - 3], True) for j in comps if given.get(j, 0.0) == 0.0]
                fixed.setdefault(ident, set()).update(held)
                continue
            m.put("loadsets", (iv, "force"), 1)
            for j, v in given.items():
                m.put("force" if j < 3 else "moment", (iv, node[ident]), scale(v, d[j % 3]), adding=True)
        elif it == 21 and len(body) > 1:
            ids = neutints(body[1:])
            members = [node[i] for t, i in zip(ids[0::2], ids[1::2]) if t == 5 and i in node]
            if members:
                m.put("nodeset", tuple(sorted(set(members))))
    for n, held in fixed.items():
        if held and n in node:
            m.put("fixed", node[n], tuple(sorted(held, key=repr)))
    return m.rounded(), lines


# ---------------------------------------------------------------- ABAQUS


# The faces of the ABAQUS solids by their face labels (node indices from
# 0), by the count of corners: the hexahedron's, the wedge's, the
# tetrahedron's and the pyramid's.
ABQFACES = {8: {"S1": (0, 1, 2, 3), "S2": (4, 7, 6, 5), "S3": (0, 4, 5, 1), "S4": (1, 5, 6, 2), "S5": (2, 6, 7, 3),
                "S6": (3, 7, 4, 0)},
            6: {"S1": (0, 1, 2), "S2": (3, 5, 4), "S3": (0, 3, 4, 1), "S4": (1, 4, 5, 2), "S5": (2, 5, 3, 0)},
            4: {"S1": (0, 1, 2), "S2": (0, 3, 1), "S3": (1, 3, 2), "S4": (2, 3, 0)},
            5: {"S1": (0, 1, 2, 3), "S2": (0, 4, 1), "S3": (1, 4, 2), "S4": (2, 4, 3), "S5": (3, 4, 0)}}
# The element types by their corners, and their nodes: the solids, shells,
# beams, springs and masses of ABAQUS.
ABQCORNERS = {"C3D8": 8, "C3D8R": 8, "C3D8I": 8, "C3D20": 8, "C3D20R": 8, "C3D27": 8, "C3D6": 6, "C3D15": 6,
              "C3D4": 4, "C3D10": 4, "C3D5": 5, "C3D13": 5, "S4R": 4, "S4": 4, "S8R": 4, "S8R5": 4, "S9R5": 4,
              "S3R": 3, "S3": 3, "STRI65": 3, "STRI3": 3, "S6": 3, "B31": 2, "B32": 2, "B33": 2, "T3D2": 2,
              "T3D3": 2, "SPRING1": 1, "SPRING2": 2, "SPRINGA": 2, "MASS": 1, "ROTARYI": 1}
ABQNODES = {"C3D8": 8, "C3D8R": 8, "C3D8I": 8, "C3D20": 20, "C3D20R": 20, "C3D27": 27, "C3D6": 6, "C3D15": 15,
            "C3D4": 4, "C3D10": 10, "C3D5": 5, "C3D13": 13, "S4R": 4, "S4": 4, "S8R": 8, "S8R5": 8, "S9R5": 9,
            "S3R": 3, "S3": 3, "STRI65": 6, "STRI3": 3, "S6": 6, "B31": 2, "B32": 3, "B33": 2, "T3D2": 2,
            "T3D3": 3, "SPRING1": 1, "SPRING2": 2, "SPRINGA": 2, "MASS": 1, "ROTARYI": 1}


def abqtype(t):
    """The corners and nodes of an ABAQUS element type, by its family: the
    solids C3D of their count of nodes and any letters after it (C3D8R,
    C3D20RH ...), the shells, beams, springs and masses of ABQCORNERS
    (None for a type of no kind the table reads)."""
    mm = re.match(r"C3D(\d+)", t)
    if mm and int(mm.group(1)) in (4, 5, 6, 8, 10, 13, 15, 20, 27):
        n = int(mm.group(1))
        return {4: 4, 10: 4, 5: 5, 13: 5, 6: 6, 15: 6}.get(n, 8), n
    return (ABQCORNERS[t], ABQNODES[t]) if t in ABQCORNERS else None


def abqcards(path):
    """The keyword lines of an ABAQUS deck with their data lines, comments
    ("**") dropped, a keyword line that ends in a comma joined to the next."""
    out = []
    for raw in open(path, errors="replace"):
        line = raw.rstrip("\n").rstrip("\r")
        if line.startswith("**"):
            continue
        if line.startswith("*"):
            out.append((line.upper(), []))
        elif out and out[-1][0].rstrip().endswith(",") and not out[-1][1]:
            out[-1] = (out[-1][0] + line.upper(), [])
        elif out:
            out[-1][1].append(line)
    return out


def abqparams(key):
    p = {}
    for part in key.split(",")[1:]:
        a, _, b = part.partition("=")
        p[a.strip()] = b.strip()
    return p


def abqvalues(lines, joined=False):
    """The fields of data lines: [[field, ...], ...]; joined (an
    element's), a line that ends in a comma going on on the next."""
    out, cur = [], None
    for l in lines:
        v = [x.strip() for x in l.split(",")]
        if cur is not None:
            cur += v
        else:
            cur = v
        if joined and l.rstrip().endswith(","):
            cur = cur[:-1]
            continue
        out.append(cur)
        cur = None
    if cur is not None:
        out.append(cur)
    return out


def abqreal(t, default=None):
    try:
        return float(t)
    except (TypeError, ValueError):
        return default


class Abaqus:
    """What an ABAQUS deck defines, by the format's rules: nodes ({label:
    place}), elements ({label: (type, nodes)}), node and element sets (set
    names without case; a set of a GENERATE line first, last, step; a set
    of sets), surfaces ({name: [(element, face label)]}), materials ({name:
    [(option, values)]}), orientations ({name: (ex, ey, ez)}), the node
    systems of *TRANSFORM ({node: (type, a, b)}), and its cards."""

    def __init__(self, path):
        self.cards = abqcards(path)
        self.at, self.elem, self.nsets, self.elsets, self.surfs = {}, {}, {}, {}, {}
        self.mats, self.orients, self.transforms = {}, {}, {}
        mat = None
        for key, lines in self.cards:
            word, p = key.split(",")[0].strip(), abqparams(key)
            if word == "*NODE":
                for v in abqvalues(lines):
                    if len(v) >= 2 and v[0].isdigit():
                        self.at[int(v[0])] = tuple(abqreal(x, 0.0) for x in (v[1:4] + ["0", "0"])[:3])
                        if "NSET" in p:
                            self.nsets.setdefault(p["NSET"], []).append(int(v[0]))
            elif word == "*ELEMENT":
                t = p.get("TYPE", "")
                per = abqtype(t)[1] if abqtype(t) else None
                for v in abqvalues(lines, joined=True):
                    ids = [int(x) for x in v if x.isdigit()]
                    if per is None or not ids:
                        continue
                    self.elem[ids[0]] = (t, ids[1:1 + per])
                    if "ELSET" in p:
                        self.elsets.setdefault(p["ELSET"], []).append(ids[0])
            elif word in ("*NSET", "*ELSET"):
                sets = self.nsets if word == "*NSET" else self.elsets
                name = p.get(word[1:], "")
                members = sets.setdefault(name, [])
                for v in abqvalues(lines):
                    ints = [int(x) for x in v if x.isdigit()]
                    if "GENERATE" in p and len(ints) >= 2:
                        members.extend(range(ints[0], ints[1] + 1, ints[2] if len(ints) > 2 and ints[2] else 1))
                    else:
                        for x in v:
                            if x.isdigit():
                                members.append(int(x))
                            elif x:
                                members.extend(sets.get(x.upper(), []))
            elif word == "*SURFACE":
                if p.get("TYPE", "ELEMENT") == "ELEMENT":
                    faces = self.surfs.setdefault(p.get("NAME", ""), [])
                    for v in abqvalues(lines):
                        if len(v) >= 2 and v[0]:
                            faces.append((v[0].upper(), v[1].upper()))
            elif word == "*MATERIAL":
                mat = p.get("NAME", "")
                self.mats[mat] = []
            elif word in ("*ELASTIC", "*DENSITY", "*EXPANSION") and mat is not None:
                vals = [abqreal(x) for v in abqvalues(lines[:1]) for x in v if x]
                self.mats[mat].append((word[1:] + ("," + p["TYPE"] if "TYPE" in p else ""), tuple(vals)))
            elif word == "*ORIENTATION":
                v = abqvalues(lines)
                f = [abqreal(x, 0.0) for x in (v[0] if v else [])] + [0.0] * 9
                a, b, c = tuple(f[0:3]), tuple(f[3:6]), tuple(f[6:9])
                ex = unit(sub(a, c))
                ez = unit(cross(ex, sub(b, c)))
                ax = (ex, cross(ez, ex), ez)
                if len(v) > 1 and len(v[1]) >= 2 and abqreal(v[1][1]):
                    # An additional rotation about a local axis.
                    k = int(abqreal(v[1][0], 1)) - 1
                    ax = tuple(rotate(e, ax[k], abqreal(v[1][1])) for e in ax)
                self.orients[p.get("NAME", "")] = ax
            elif word == "*TRANSFORM":
                v = abqvalues(lines)
                f = [abqreal(x, 0.0) for x in (v[0] if v else [])] + [0.0] * 6
                for n in self.nodes(p.get("NSET", "")):
                    self.transforms[n] = (p.get("TYPE", "R"), tuple(f[0:3]), tuple(f[3:6]))

    def nodes(self, name):
        """The nodes a data line's first field names: a node or a set."""
        return [int(name)] if name.isdigit() else self.nsets.get(name.upper(), [])

    def elements(self, name):
        return [int(name)] if name.isdigit() else self.elsets.get(name.upper(), [])

    def corners(self, eid):
        t, nodes = self.elem[eid]
        return [self.at[n] for n in nodes[:abqtype(t)[0]] if n in self.at]

    def directions(self, n):
        """The directions of a node's freedoms 1 to 3: its *TRANSFORM's
        (rectangular: a on its x axis, b in its x-y plane; cylindrical: a
        and b on its z axis, r, theta and z; spherical: a its centre, b on
        its polar axis, r, theta and phi), else the global axes."""
        if n not in self.transforms:
            return ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))
        t, a, b = self.transforms[n]
        if t == "R":
            ex = unit(a)
            ez = unit(cross(a, b))
            return (ex, cross(ez, ex), ez)
        p = self.at[n]
        if t == "C":
            ez = unit(sub(b, a))
            r = sub(sub(p, a), scale(dot(sub(p, a), ez), ez))
            er = unit(r)
            return (er, cross(ez, er), ez)
        pole = unit(sub(b, a))
        er = unit(sub(p, a))
        ephi = unit(cross(pole, er))
        return (er, cross(ephi, er), ephi)


def abqmaterial(entries):
    """A material's definitions in the terms its options give them: an
    isotropic elastic material ("iso", E, nu, rho) where it is one, else
    its options as given."""
    opts = dict(entries)
    el = opts.get("ELASTIC") or opts.get("ELASTIC,ISOTROPIC")
    if el is not None and len(el) >= 2:
        rho = (opts.get("DENSITY") or (None,))[0]
        return ("iso", sig(el[0]), sig(el[1]), sig(rho) if rho else None)
    return tuple(sorted((k, tuple(sig(x) for x in v)) for k, v in entries))


def abqmeaning(path):
    """The meanings of an ABAQUS deck: its elements, sections (a shell's
    thickness, material, orientation and offset; a solid's material and
    orientation; a beam's section and its first axis), springs, masses,
    sets and surfaces, surface loads (*DLOAD: a positive pressure into a
    solid's face, along a shell's normal of its nodes as CalculiX takes
    it; *DSLOAD on a surface's faces, into each), concentrated loads and
    freedoms held (in each node's *TRANSFORM system), and the freedoms
    held by node as numbers ("held": node, its freedoms)."""
    d = Abaqus(path)
    m = Meaning()
    keys = {}
    for eid, (t, nodes) in d.elem.items():
        if not all(n in d.at for n in nodes[:abqtype(t)[0]]):
            continue
        c = d.corners(eid)
        kind = "solid" if t.startswith("C3D") else "shell" if t.startswith("S") and not t.startswith("SPRING") else \
            "beam" if t[0] in "BT" else None
        if kind:
            keys[eid] = putelement(m, kind, c, [d.at[n] for n in nodes if n in d.at])
    for key, lines in d.cards:
        word, p = key.split(",")[0].strip(), abqparams(key)
        es = d.elements(p.get("ELSET", ""))
        if word in ("*SHELL SECTION", "*SHELL GENERAL SECTION", "*SOLID SECTION", "*BEAM SECTION",
                    "*BEAM GENERAL SECTION"):
            v = abqvalues(lines)
            mat = d.mats.get(p.get("MATERIAL", ""))
            for eid in es:
                if eid not in keys:
                    continue
                k, c = keys[eid], d.corners(eid)
                if mat is not None:
                    m.put("material", k, abqmaterial(mat))
                ax = d.orients.get(p.get("ORIENTATION", ""))
                if "SHELL" in word:
                    t = abqreal(v[0][0]) if v and v[0] and v[0][0] else None
                    off = {"SPOS": 0.5, "SNEG": -0.5, "SMID": 0.0}.get(p.get("OFFSET", ""), abqreal(p.get("OFFSET")))
                    putshell(m, k, c, [t] * len(c) if t is not None else None, ax[0] if ax else None,
                             off * t if off and t else None)
                elif word == "*SOLID SECTION" and ax:
                    m.put("solidaxes", k, (vec(ax[0]), vec(ax[2])))
                elif "BEAM" in word:
                    n1 = tuple(abqreal(x, 0.0) for x in (v[1] + ["0"] * 3)[:3]) if len(v) > 1 else (0.0, 0.0, -1.0)
                    axis = unit(sub(c[1], c[0]))
                    e1 = unit(sub(n1, scale(dot(n1, axis), axis)))
                    e2 = cross(axis, e1)
                    data = tuple(abqreal(x) for x in (v[0] if v else []))
                    m.put("beam", k, (p.get("SECTION", "GENERAL"),) + tuple(sig(x) for x in data))
                    m.put("orient", k, tuple(sorted((signed(e1), signed(e2)))))
                    if word == "*BEAM GENERAL SECTION" and p.get("SECTION", "GENERAL") == "GENERAL" and len(data) >= 5:
                        # A, I11, I12, I22, J: the moments about the first
                        # and second axes.
                        m.put("section", k, (sig(data[0]), sig(data[4]),
                                             tuple(sorted(((signed(e1), sig(data[1])), (signed(e2), sig(data[3])))))))
        elif word == "*NODAL THICKNESS":
            for v in abqvalues(lines):
                pass
        elif word in ("*SPRING", "*MASS"):
            v = abqvalues(lines)
            for eid in es:
                t, nodes = d.elem.get(eid, ("", []))
                if word == "*MASS" and t == "MASS" and v and nodes[0] in d.at:
                    m.put("mass", place(d.at[nodes[0]]), sig(abqreal(v[0][0], 0.0)), adding=True)
                elif word == "*SPRING" and t.startswith("SPRING"):
                    k = abqreal((v[-1] + [""])[0]) if v else None
                    if t == "SPRINGA":
                        # Along the line of its nodes.
                        line = unit(sub(d.at[nodes[1]], d.at[nodes[0]]))
                        ends = [(place(d.at[n]), freedom(line)) for n in nodes[:2]]
                    else:
                        dofs = [int(abqreal(x, 0)) for x in (v[0] if len(v) > 1 else [])]
                        ends = []
                        for n, f in zip(nodes, dofs):
                            if not f:
                                continue
                            dirs = d.directions(n)
                            ends.append((place(d.at[n]), freedom(dirs[f - 1]) if f <= 3 else freedom(dirs[f - 4], True)))
                        if t == "SPRING1":
                            ends.append(("ground",))
                    m.put("spring", (tuple(sorted(ends, key=repr)), sig(k)))
    for name, members in d.nsets.items():
        if members and not name.startswith(("PART", "C0")):
            m.put("nodeset", tuple(sorted(set(place(d.at[n]) for n in members if n in d.at))))
    for name, members in d.elsets.items():
        ks = tuple(sorted(set(keys[e] for e in members if e in keys)))
        if ks:
            m.put("elemset", ks)
    for name, faces in d.surfs.items():
        got = [facekey(f) for f in abqsurface(d, faces)]
        if got:
            m.put("segment", tuple(sorted(got)))
    for key, lines in d.cards:
        word, p = key.split(",")[0].strip(), abqparams(key)
        if word in ("*DLOAD", "*DSLOAD"):
            for v in abqvalues(lines):
                if len(v) < 3:
                    continue
                label, val = v[1].upper(), abqreal(v[2], 0.0)
                if word == "*DSLOAD":
                    if label != "P":
                        continue
                    faces = [(f, intosolid(c, f) if c else scale(-1.0, unit(normal(f))))
                             for f, c in abqsurface(d, d.surfs.get(v[0].upper(), []), solids=True)]
                else:
                    faces = []
                    for eid in d.elements(v[0]):
                        if eid not in d.elem or eid not in keys:
                            continue
                        t, _ = d.elem[eid]
                        c = d.corners(eid)
                        if t.startswith("S") and label == "P":
                            # A shell's P along the normal of its nodes, as
                            # CalculiX takes it.
                            faces.append((c, unit(normal(c))))
                        elif t.startswith("C3D") and re.fullmatch(r"P\d", label):
                            face = ABQFACES[len(c)].get("S" + label[1:])
                            if face is not None:
                                f = [c[i] for i in face]
                                faces.append((f, intosolid(c, f)))
                for f, into in faces:
                    m.put("pressure", facekey(f), scale(val, into), adding=True)
                    m.put("areas", facekey(f), area(f))
                    m.put("facecorners", facekey(f), tuple(place(x) for x in f))
        elif word == "*BOUNDARY":
            for v in abqvalues(lines):
                if len(v) < 2 or not v[1]:
                    continue
                named = {"ENCASTRE": (1, 6), "PINNED": (1, 3), "XSYMM": (1, 1, 5, 6), "YSYMM": (2, 2, 4, 4, 6, 6),
                         "ZSYMM": (3, 3, 4, 5)}.get(v[1].upper())
                if named is None:
                    first = int(abqreal(v[1], 0))
                    last = int(abqreal(v[2], first)) if len(v) > 2 and v[2] and "." not in v[2] else first
                    ranges = (first, last)
                else:
                    ranges = named
                dofs = [f for a, b in zip(ranges[::2], ranges[1::2]) for f in range(a, b + 1)]
                for n in d.nodes(v[0]):
                    if n in d.at:
                        at = place(d.at[n])
                        m.put("held", at, tuple(sorted(set(m.get("held", {}).get(at, ()) + tuple(dofs)))))
                        dirs = d.directions(n)
                        held = set(m.get("fixed", {}).get(at, ()))
                        held |= {freedom(dirs[f - 1]) if f <= 3 else freedom(dirs[f - 4], True) for f in dofs if f <= 6}
                        m.put("fixed", at, tuple(sorted(held, key=repr)))
        elif word == "*CLOAD":
            for v in abqvalues(lines):
                if len(v) < 3:
                    continue
                dof, val = int(abqreal(v[1], 0)), abqreal(v[2], 0.0)
                if not 1 <= dof <= 6:
                    continue
                for n in d.nodes(v[0]):
                    if n in d.at:
                        m.put("force" if dof <= 3 else "moment", (None, place(d.at[n])),
                              scale(val, d.directions(n)[(dof - 1) % 3]), adding=True)
    return m.rounded(), d.cards


def abqsurface(d, faces, solids=False):
    """The faces of an element surface's (element or set, face label)
    pairs: the corners of each face (a solid's by its label, a shell's
    SPOS and SNEG its corners, SNEG's turned over); with solids, (corners,
    the solid's corners or None for a shell's)."""
    out = []
    for el, label in faces:
        for eid in d.elements(el):
            if eid not in d.elem:
                continue
            t, _ = d.elem[eid]
            c = d.corners(eid)
            if t.startswith("C3D"):
                face = ABQFACES.get(len(c), {}).get(label)
                if face is None:
                    continue
                f = [c[i] for i in face]
                out.append((f, c) if solids else f)
            elif label in ("SPOS", "SNEG"):
                f = c if label == "SPOS" else c[::-1]
                out.append((f, None) if solids else f)
    return out
