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
                                        each element (and a lay-up's)
  solidaxes element: axes               the material axes of a solid
  beam      element: properties         a beam's section values
  nodeset   members: count              the sets, by their members
  segment   members: count              segment sets, each segment by
                                        its corners in the order given
                                        (turned to start at its least)

Values are rounded to 7 significant figures, so that a deck that keeps
every figure its field can hold compares equal.
"""
import math
import os
import re

from nasfield import Entry, nasentries, nasnumber  # noqa: F401


def sig(v, n=7):
    """v rounded to n significant figures (0.0 for a value below 1e-30)."""
    if v is None:
        return None
    if isinstance(v, str):
        return v
    if abs(v) < 1e-30:
        return 0.0
    return float("%.*g" % (n, v)) + 0.0


def place(p):
    """A place as a key: each coordinate to 6 decimals (-0.0 made 0.0)."""
    return tuple(round(float(c), 6) + 0.0 for c in p)


def vec(p):
    return tuple(sig(c, 6) for c in p)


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


# The kinds of meaning of an element, by the element's place: two elements
# at one place (a shell and its twin turned over) hold both, in no order.
ELEMENTWISE = ("shell", "material", "solidaxes", "beam")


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
                if cat in ("areas", "loadsets", "held", "facecorners", "nodes"):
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


def same(a, b):
    if isinstance(a, (tuple, list)) and isinstance(b, (tuple, list)):
        if len(a) == len(b) == 3 and all(isinstance(x, float) for x in a + b):
            # A vector: within 2e-6 of the longer.
            return norm(sub(a, b)) <= 2e-6 * max(norm(a), norm(b), 1e-12)
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, float) and isinstance(b, float):
        return abs(a - b) <= 2e-6 * max(abs(a), abs(b), 1e-12)
    return a == b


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


def nasmeaning(path):
    entries = nasentries(path)
    m = Meaning()
    systems, pending = {0: BASIC}, {}
    grids = {}
    for e in entries:
        if e.name in ("CORD2R", "CORD2C", "CORD2S"):
            pending[e.int(2)] = (e.name[-1], e.int(3), [e.real(k, 0, 0.0) for k in range(4, 10)] +
                                 [e.real(k, 1, 0.0) for k in range(2, 5)])
        elif e.name == "GRID":
            grids[e.int(2)] = (e.int(3), (e.real(4, 0, 0.0), e.real(5, 0, 0.0), e.real(6, 0, 0.0)), e.int(7), e.int(8))
    while pending:
        done = [c for c, (_, rid, _) in pending.items() if rid in systems]
        if not done:
            break
        for c in done:
            kind, rid, w = pending.pop(c)
            r = systems[rid]
            systems[c] = threepoints(kind, r.point(w[0:3]), r.point(w[3:6]), r.point(w[6:9]))
    node = {g: place(systems[cp].point(x)) for g, (cp, x, _, _) in grids.items() if cp in systems}
    at = {g: systems[cp].point(x) for g, (cp, x, _, _) in grids.items() if cp in systems}
    for g, (_, _, cd, ps) in grids.items():
        if ps and g in at and cd in systems:
            d = systems[cd].directions(at[g])
            held = [vec(d[int(c) - 1]) for c in str(ps) if c in "123"] + \
                   ["r" + str(vec(d[int(c) - 4])) for c in str(ps) if c in "456"]
            m.put("fixed", node[g], tuple(sorted(held, key=repr)))
    props = {e.int(2): e for e in entries if e.name.startswith("P") and e.name not in ("PLOAD4",)}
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
            elems[eid] = ("solid", g, c, [tuple(c[i] for i in f) for f in faces])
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
            elems[eid] = ("shell", g, c, None)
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
                m.put("material", key, mat(p.int(3)))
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
            thick = tuple(x for _, x in sorted(zip((place(p) for p in c), thick)))
            angle = None
            num = nasnumber(theta)
            if isinstance(num, int) and num in systems:
                angle = ("system", vec(systems[num].ax[0]), vec(systems[num].ax[2]))
            elif isinstance(num, int):
                angle = ("system", num)
            elif isinstance(num, float) and num != 0.0:
                angle = ("theta", sig(num))
            m.put("shell", key, (thick, angle, sig(zoffs) if zoffs else None))
        elif n in BEAMS:
            g = grid[2:4]
            if not all(x in at for x in g):
                continue
            key = putelement(m, "beam", [at[x] for x in g], [at[x] for x in g])
            p = props.get(pid)
            if p is not None:
                vals = (p.name,) + tuple(sig(p.real(k)) for k in range(4, 10))
                m.put("beam", key, vals)
                m.put("material", key, mat(p.int(3)))
        elif n in ("CELAS1", "CELAS2"):
            ends = []
            for k in (4, 6):
                gk, ck = e.int(k), e.int(k + 1)
                ends.append((node.get(gk, ("grid", gk)), ck) if gk else ("ground",))
            if n == "CELAS1":
                p = props.get(pid)
                k, ge, s = (p.real(3), p.real(4), p.real(5)) if p is not None else (None, None, None)
            else:
                k, ge, s = e.real(3), e.real(8), e.real(9)
            m.put("spring", (tuple(sorted(ends, key=repr)), sig(k), sig(ge), sig(s)))
    for e in entries:
        if e.name in ("PLOAD4", "FORCE", "FORCE1", "FORCE2"):
            m.put("loadsets", (e.int(2), "pressure" if e.name == "PLOAD4" else "force"), 1)
        if e.name == "PLOAD4":
            naspload4(e, m, elems, at, systems)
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
        kind, g, c, faces = elems[eid]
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
            corners = face
            mid = scale(1.0 / len(c), tuple(map(sum, zip(*c))))
            fm = scale(1.0 / len(face), tuple(map(sum, zip(*face))))
            nrm = unit(normal(face))
            into = nrm if dot(nrm, sub(mid, fm)) > 0 else scale(-1.0, nrm)
        nc = len(set(place(x) for x in corners))
        given = [v if v is not None else p[0] for v in p[:nc]]
        mean = sum(given) / nc
        if norm(n) > 0:
            d = unit(systems[cid].vector(n, scale(1.0 / len(corners), tuple(map(sum, zip(*corners))))) if cid in systems else n)
        else:
            d = into
        key = facekey(corners)
        m.put("pressure", key, scale(mean, d), adding=True)
        m.put("areas", key, area(corners))
        if len(set(given)) > 1:
            for cp, v in zip(corners, given):
                m.put("corners", (key, place(cp)), scale(v, d), adding=True)


# ---------------------------------------------------------------- LS-DYNA


def kwlines(path):
    """The keyword deck's (keyword, card) pairs, "$" comments dropped, the
    files of *INCLUDE (and *INCLUDE_PATH's folders) read where named. A
    keyword of wide fields carries its width: "NODE%" (I10: "%" after the
    keyword, or *KEYWORD I10=Y) and "NODE+" (long: "+", or LONG=Y)."""
    out, kw, paths = [], "", [os.path.dirname(path)]
    deckwide = ""

    def read(p, depth=0):
        nonlocal kw, deckwide
        if depth > 16:
            return
        for raw in open(p, errors="replace"):
            line = raw.rstrip("\n").replace("\r", "")
            if line.startswith("$"):
                continue
            if line.startswith("*"):
                words = line[1:].upper().split()
                kw = words[0] if words else ""
                rest = " ".join(words[1:])
                if kw == "KEYWORD":
                    deckwide = "%" if "I10=Y" in rest else "+" if re.search(r"LONG=[YS]", rest) else deckwide
                wide = "%" if "%" in line else "+" if "+" in line[1:] else deckwide
                if kw.endswith("%") or kw.endswith("+"):
                    wide, kw = kw[-1], kw[:-1]
                kw = kw + wide if not kw.startswith(("KEYWORD", "INCLUDE", "END")) else kw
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
            out.append((kw, line))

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
            return float(v)
        except ValueError:
            return default


def kwmeaning(path):
    cards = kwlines(path)
    m = Meaning()
    at, codes = {}, {}
    for kw, line in cards:
        if kw.startswith("NODE"):
            w = {"%": [10, 16, 16, 16, 10, 10], "+": [20, 20, 20, 20, 20, 20]}.get(kw[-1], [8, 16, 16, 16, 8, 8])
            v = kwfields(line, w)
            if v[0] is not None:
                at[int(v[0])] = (kwnum(v[1], 0.0), kwnum(v[2], 0.0), kwnum(v[3], 0.0))
                codes[int(v[0])] = (kwnum((v + [None] * 6)[4], 0), kwnum((v + [None] * 6)[5], 0))
    node = {k: place(p) for k, p in at.items()}
    # The node codes TC and RC: 1 x, 2 y, 3 z, 4 x and y, 5 y and z, 6 z
    # and x, 7 all three.
    axes = {1: (0,), 2: (1,), 3: (2,), 4: (0, 1), 5: (1, 2), 6: (2, 0), 7: (0, 1, 2)}
    unitax = [(1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0)]
    for n, (tc, rc) in codes.items():
        held = [vec(unitax[i]) for i in axes.get(int(tc), ())] + ["r" + str(vec(unitax[i])) for i in axes.get(int(rc), ())]
        if held:
            m.put("fixed", node[n], tuple(sorted(held, key=repr)))
    # The parts (section and material of each part id), the sections'
    # thicknesses and the materials' constants.
    parts, sections, materials = {}, {}, {}
    j = 0
    while j < len(cards):
        kw, line = cards[j]
        kw = kw.rstrip("%+")
        if kw.startswith("PART") and j + 1 < len(cards):
            v = kwfields(cards[j + 1][1], [10] * 8)
            parts[kwnum(v[0], 0)] = (kwnum(v[1], 0), kwnum(v[2], 0))
            j += 2
            continue
        if kw.startswith("SECTION_SHELL") and j + 1 < len(cards):
            v = kwfields(line, [10] * 8)
            t = kwfields(cards[j + 1][1], [10] * 8)
            sections[kwnum(v[0], 0)] = tuple(sig(kwnum(x, 0.0)) for x in (t + [None] * 4)[:4])
            j += 2
            continue
        if kw.startswith("MAT_"):
            v = kwfields(line, [10] * 8)
            materials[kwnum(v[0], 0)] = (kw,) + tuple(sig(kwnum(x)) if kwnum(x) is not None else None for x in v[1:])
        j += 1
    k = 0
    elems = {}
    while k < len(cards):
        kw, line = cards[k]
        k += 1
        # A free-form card that ends with a comma goes on on the next line.
        while line.rstrip().endswith(",") and k < len(cards) and cards[k][0] == kw and "," not in cards[k][1]:
            line = line.rstrip() + cards[k][1].strip()
            k += 1
        if kw.startswith("ELEMENT_SHELL") or kw.startswith("ELEMENT_SOLID") or kw.startswith("ELEMENT_BEAM"):
            w = {"%": [10] * 10, "+": [20] * 10}.get(kw[-1], [8] * 10)
            kw = kw.rstrip("%+")
            v = [kwnum(x, 0) for x in kwfields(line, w)]
            opts = kw.split("_")[2:]
            nlines = 1
            extra = []
            if kw.startswith("ELEMENT_SHELL"):
                if any(o in ("THICKNESS", "BETA", "MCID") for o in opts):
                    extra.append(kwfields(cards[k][1], [16] * 5))
                    k += 1
                if "OFFSET" in opts:
                    extra.append(kwfields(cards[k][1], [16]))
                    k += 1
                n = [x for x in v[2:6]]
                if not all(x in at for x in n):
                    continue
                c = [at[x] for x in (n if n[2] != n[3] else n[:3])]
                key = putelement(m, "shell", c, c)
                elems[v[0]] = ("shell", n, c)
                thick, angle, offset = None, None, None
                for o, x in zip([o for o in opts if o in ("THICKNESS", "BETA", "MCID")][:1] + ["OFFSET"], extra):
                    pass
                if extra and any(o in ("THICKNESS", "BETA", "MCID") for o in opts):
                    f = extra[0]
                    t = [kwnum(x, 0.0) for x in (f + [None] * 5)[:4]]
                    thick = tuple(x for _, x in sorted(zip((place(at[i]) for i in n), [sig(y) for y in t])))
                    # No thickness given is the section's.
                    if not any(thick):
                        thick = None
                    b = kwnum((f + [None] * 5)[4], 0.0)
                    if "MCID" in opts and b:
                        angle = ("system", int(b))
                    elif "BETA" in opts and b:
                        angle = ("theta", sig(b))
                if "OFFSET" in opts:
                    offset = sig(kwnum(extra[-1][0], 0.0)) or None
                sec, mid = parts.get(v[1], (None, None))
                if (thick is None or not any(thick)) and sec in sections:
                    thick = tuple(x if x else sections[sec][0] for x in sections[sec])
                m.put("shell", key, (thick, angle, offset))
                if mid in materials:
                    m.put("material", key, materials[mid])
            elif kw.startswith("ELEMENT_SOLID"):
                # Two cards or more (EID and PID, then the nodes ten a card)
                # where the first holds no node; the corners: a 10-node
                # tetrahedron's first four, a 15-node wedge's first six, of
                # the others the first eight.
                count = {"TET4TOTET10": 4, "P15": 15, "H20": 20, "H27": 27, "T15": 15, "T20": 20}.get(
                    opts[0] if opts else "", 10)
                if len([x for x in v if x]) <= 2:
                    n = []
                    while len(n) < count and k < len(cards) and cards[k][0].rstrip("%+") == kw:
                        n += [kwnum(x, 0) for x in kwfields(cards[k][1], w)]
                        k += 1
                else:
                    n = v[2:]
                if "ORTHO" in opts:
                    k += 2
                n = [x for x in n if x]
                nc = 4 if (opts[:1] == ["TET4TOTET10"] or (not opts and len(n) > 8)) else 6 if opts[:1] in (["P15"], ["T15"]) else 8
                n = n[:nc]
                if not all(x in at for x in n):
                    continue
                c = [at[x] for x in n]
                key = putelement(m, "solid", c, c)
                mid = parts.get(v[1], (None, None))[1]
                if mid in materials:
                    m.put("material", key, materials[mid])
            else:
                n = v[2:4]
                if not all(x in at for x in n):
                    continue
                key = putelement(m, "beam", [at[x] for x in n], [at[x] for x in n])
                widths = {"SECTION": [10] * 7, "PID": [10, 10], "ORIENTATION": [16] * 3, "OFFSET": [16] * 6,
                          "THICKNESS": [16] * 5, "SCALAR": [16] * 6, "SCALR": [16] * 6}
                for o in opts:
                    if o in widths:
                        f = kwfields(cards[k][1], widths[o])
                        k += 1
                        vals = tuple(x.upper() if kwnum(x) is None and x is not None else sig(kwnum(x, 0.0)) for x in f)
                        if o == "ORIENTATION":
                            # The orientation: the vector given, as a node's from end 1 gives it.
                            m.put("beam", key + ("orientation",), vec(unit(tuple(kwnum(x, 0.0) for x in f))))
                        else:
                            m.put("beam", key + (o,), vals)
                if (v[4] if len(v) > 4 else 0) and v[4] in at:
                    m.put("beam", key + ("orientation",), vec(unit(sub(at[v[4]], at[n[0]]))))
                if len(v) > 6 and (v[5] or v[6]):
                    m.put("beam", key + ("releases",), (v[5], v[6]))
    # Sets and segments.
    sets, k = {}, 0
    while k < len(cards):
        kw, line = cards[k]
        if kw.startswith("SET_"):
            kw = kw.rstrip("%+")
            body = []
            title = "TITLE" in kw
            j = k + (1 if title else 0)
            head = kwfields(cards[j][1], [10] * 8)
            j += 1
            while j < len(cards) and cards[j][0].rstrip("%+") == kw:
                body.append(cards[j][1])
                j += 1
            ident = (kw.replace("_TITLE", "").replace("_LIST", ""), kwnum(head[0], 0))
            members = sets.setdefault(ident, [])
            for b in body:
                vals = [kwnum(x, 0) for x in kwfields(b, [10] * 8)]
                if kw.startswith("SET_SEGMENT"):
                    seg = vals[:4]
                    if all(x in at for x in seg):
                        members.append(segkey([node[x] for x in seg]))
                elif kw.startswith("SET_NODE"):
                    members += [node[x] for x in vals if x in node]
                else:
                    members += [x for x in vals if x]
            k = j
            continue
        k += 1
    for (kw, _), members in sets.items():
        if kw.startswith("SET_SEGMENT"):
            m.put("segment", tuple(sorted(members)))
        elif kw.startswith("SET_NODE"):
            m.put("nodeset", tuple(sorted(set(members))))
    nodesets = {ident[1]: members for ident, members in sets.items() if ident[0].startswith("SET_NODE")}
    for kw, line in cards:
        kw = kw.rstrip("%+")
        if kw in ("LOAD_NODE_POINT", "LOAD_NODE_SET"):
            v = kwfields(line, [10] * 8)
            dof, sf = kwnum(v[1], 0), kwnum(v[3], 1.0)
            m.put("loadsets", (kwnum(v[2], 0), "force"), 1)
            members = [node.get(kwnum(v[0], 0))] if kw == "LOAD_NODE_POINT" else nodesets.get(kwnum(v[0], 0), [])
            for n in members:
                if n is None or not 1 <= dof <= 3:
                    continue
                e = [0.0, 0.0, 0.0]
                e[dof - 1] = sf
                m.put("force", (None, n), tuple(e), adding=True)
        elif kw in ("BOUNDARY_SPC_NODE", "BOUNDARY_SPC_SET"):
            v = [kwnum(x, 0) for x in kwfields(line, [10] * 8)]
            members = [node.get(v[0])] if kw == "BOUNDARY_SPC_NODE" else nodesets.get(v[0], [])
            axes = [(1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0)]
            held = tuple(sorted([vec(axes[i]) for i in range(3) if (v + [0] * 8)[2 + i]] +
                                ["r" + str(vec(axes[i])) for i in range(3) if (v + [0] * 8)[5 + i]], key=repr))
            for n in members:
                if n is not None and held:
                    m.put("fixed", n, held)
    for kw, line in cards:
        kw = kw.rstrip("%+")
        if kw == "LOAD_SEGMENT":
            v = kwfields(line, [10] * 8)
            n = [kwnum(x, 0) for x in v[3:7]]
            if not all(x in at for x in n):
                continue
            c = [at[x] for x in n]
            m.put("loadsets", (kwnum(v[0], 0), "pressure"), 1)
            # A positive load pushes against the segment's normal.
            m.put("pressure", facekey(c), scale(-kwnum(v[1], 1.0), unit(normal(c))), adding=True)
            m.put("areas", facekey(c), area(c))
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


def neutmeaning(path):
    """The nodes, elements and element property ids of packets 1 and 2."""
    lines = open(path).read().split("\n")
    at, m, k = {}, Meaning(), 0
    kinds = {8: "solid", 7: "solid", 5: "solid", 4: "shell", 3: "shell", 2: "beam"}
    while k < len(lines) and lines[k].strip():
        h = lines[k]
        it, ident, iv, kc = int(h[0:2]), int(h[2:10]), int(h[10:18]), int(h[18:26])
        if it == 1:
            at[ident] = place(float(lines[k + 1][16 * j:16 * j + 16]) for j in range(3))
        elif it == 2:
            count = int(lines[k + 1][0:8])
            ids = [int(lines[k + 2 + j // 10][8 * (j % 10):8 * (j % 10) + 8]) for j in range(count)]
            m.put("element", (kinds.get(iv, str(iv)), tuple(sorted(set(at[i] for i in ids if i in at)))))
        elif it == 99:
            break
        k += 1 + kc
    return m.rounded(), lines


# ---------------------------------------------------------------- ABAQUS


# The faces of the ABAQUS solids by their face labels (node indices from 0)
# and a shell's faces.
ABQFACES = {8: {"S1": (0, 1, 2, 3), "S2": (4, 7, 6, 5), "S3": (0, 4, 5, 1), "S4": (1, 5, 6, 2), "S5": (2, 6, 7, 3),
                "S6": (3, 7, 4, 0)},
            6: {"S1": (0, 1, 2), "S2": (3, 5, 4), "S3": (0, 3, 4, 1), "S4": (1, 4, 5, 2), "S5": (2, 5, 3, 0)},
            4: {"S1": (0, 1, 2), "S2": (0, 3, 1), "S3": (1, 3, 2), "S4": (2, 3, 0)}}
ABQCORNERS = {"C3D8": 8, "C3D8R": 8, "C3D20": 8, "C3D20R": 8, "C3D27": 8, "C3D6": 6, "C3D15": 6, "C3D4": 4,
              "C3D10": 4, "S4R": 4, "S4": 4, "S8R": 4, "S3R": 3, "S3": 3, "STRI65": 3, "B31": 2, "B32": 2}


def abqcards(path):
    out = []
    for raw in open(path):
        line = raw.rstrip("\n")
        if line.startswith("**"):
            continue
        if line.startswith("*"):
            out.append((line.upper(), []))
        elif out:
            out[-1][1].append(line)
    return out


def abqparams(key):
    p = {}
    for part in key.split(",")[1:]:
        if "=" in part:
            a, b = part.split("=", 1)
            p[a.strip()] = b.strip()
    return p


def abqmeaning(path):
    """The elements, sections (thickness, material constants), surface
    loads (*DLOAD: a positive pressure into a solid's face, along a shell's
    normal of its nodes as CalculiX takes it) and concentrated loads of an
    ABAQUS deck, and its held freedoms by node ("held": node, its freedoms)."""
    cards = abqcards(path)
    m = Meaning()
    at, elem, elsets, nsets, mats, curmat = {}, {}, {}, {}, {}, None
    for key, lines in cards:
        if key.startswith("*NODE") and not key.startswith("*NODE PRINT") and not key.startswith("*NODE FILE"):
            for l in lines:
                v = [x.strip() for x in l.split(",") if x.strip()]
                if len(v) >= 3:
                    at[int(v[0])] = tuple(float(x) for x in (v[1:4] + ["0"])[:3])
        elif key.startswith("*ELEMENT"):
            p = abqparams(key)
            t = p.get("TYPE", "")
            vals = [int(x) for l in lines for x in l.split(",") if x.strip()]
            per = {"C3D8": 9, "C3D8R": 9, "C3D20": 21, "C3D20R": 21, "C3D6": 7, "C3D15": 16, "C3D4": 5,
                   "C3D10": 11, "S4R": 5, "S4": 5, "S8R": 9, "S3R": 4, "S3": 4, "STRI65": 7, "B31": 3,
                   "B32": 4}.get(t)
            if per is None:
                continue
            for j in range(0, len(vals) - per + 1, per):
                eid, nodes = vals[j], vals[j + 1:j + per]
                elem[eid] = (t, nodes)
                elsets.setdefault(p.get("ELSET", "").upper(), []).append(eid)
        elif key.startswith("*NSET"):
            name = abqparams(key).get("NSET", "").upper()
            nsets.setdefault(name, []).extend(int(x) for l in lines for x in l.split(",") if x.strip().isdigit())
        elif key.startswith("*ELSET"):
            name = abqparams(key).get("ELSET", "").upper()
            elsets.setdefault(name, []).extend(int(x) for l in lines for x in l.split(",") if x.strip().isdigit())
        elif key.startswith("*MATERIAL"):
            curmat = abqparams(key).get("NAME", "").upper()
            mats[curmat] = []
        elif key.startswith("*ELASTIC") and curmat is not None:
            mats[curmat].append(tuple(sig(float(x)) for l in lines[:1] for x in l.split(",") if x.strip()))
        elif key.startswith("*DENSITY") and curmat is not None:
            mats[curmat].append(("rho", sig(float(lines[0].split(",")[0]))))
    for eid, (t, nodes) in elem.items():
        nc = ABQCORNERS[t]
        c = [at[n] for n in nodes[:nc]]
        kind = "solid" if t.startswith("C3D") else "shell" if t.startswith("S") else "beam"
        m.put("element", (kind, tuple(sorted(set(place(p) for p in c)))))
    for key, lines in cards:
        if key.startswith("*SHELL SECTION") or key.startswith("*SHELL GENERAL SECTION") or \
                key.startswith("*SOLID SECTION"):
            p = abqparams(key)
            es = elsets.get(p.get("ELSET", "").upper(), [])
            thick = sig(float(lines[0].split(",")[0])) if lines and "SHELL" in key and lines[0].strip() else None
            for eid in es:
                t, nodes = elem[eid]
                c = [at[n] for n in nodes[:ABQCORNERS[t]]]
                k = ("shell" if "SHELL" in key else "solid", tuple(sorted(set(place(x) for x in c))))
                mt = p.get("MATERIAL", "").upper()
                if mt in mats:
                    m.put("abqmaterial", k, tuple(mats[mt]))
                if thick is not None:
                    m.put("thickness", k, thick)
                if "ORIENTATION" in p:
                    m.put("orientation", k, p["ORIENTATION"])
    for key, lines in cards:
        if key.startswith("*DLOAD"):
            for l in lines:
                v = [x.strip() for x in l.split(",")]
                if len(v) < 3:
                    continue
                ids = [int(v[0])] if v[0].isdigit() else elsets.get(v[0].upper(), [])
                for eid in ids:
                    if eid not in elem:
                        continue
                    t, nodes = elem[eid]
                    nc = ABQCORNERS[t]
                    c = [at[n] for n in nodes[:nc]]
                    label, val = v[1].upper(), float(v[2])
                    if t.startswith("S"):
                        # A shell's P along the normal of its nodes, as
                        # CalculiX takes it.
                        if label != "P":
                            continue
                        f = c
                        d = unit(normal(c))
                    else:
                        face = ABQFACES[nc].get("S" + label[1:]) if label.startswith("P") else None
                        if face is None:
                            continue
                        f = [c[i] for i in face]
                        mid = scale(1.0 / nc, tuple(map(sum, zip(*c))))
                        fm = scale(1.0 / len(f), tuple(map(sum, zip(*f))))
                        nrm = unit(normal(f))
                        d = nrm if dot(nrm, sub(mid, fm)) > 0 else scale(-1.0, nrm)
                    m.put("pressure", facekey(f), scale(val, d), adding=True)
                    m.put("areas", facekey(f), area(f))
                    m.put("facecorners", facekey(f), tuple(place(x) for x in f))
        elif key.startswith("*BOUNDARY"):
            for l in lines:
                v = [x.strip() for x in l.split(",") if x.strip()]
                if len(v) < 2:
                    continue
                ids = [int(v[0])] if v[0].isdigit() else nsets.get(v[0].upper(), [])
                first = int(v[1])
                last = int(v[2]) if len(v) > 2 and "." not in v[2] else first
                for n in ids:
                    if n in at:
                        m.put("held", place(at[n]), tuple(sorted(set(m.get("held", {}).get(place(at[n]), ()) +
                                                                 tuple(range(first, last + 1))))))
        elif key.startswith("*CLOAD"):
            for l in lines:
                v = [x.strip() for x in l.split(",")]
                if len(v) < 3:
                    continue
                ids = [int(v[0])] if v[0].isdigit() else nsets.get(v[0].upper(), [])
                dof, val = int(v[1]), float(v[2])
                kind = "force" if dof <= 3 else "moment"
                e = [0.0, 0.0, 0.0]
                e[(dof - 1) % 3] = val
                for n in ids:
                    if n in at:
                        m.put(kind, (None, place(at[n])), tuple(e), adding=True)
    return m.rounded(), cards
