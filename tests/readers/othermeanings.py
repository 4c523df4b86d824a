"""What the decks of the other writers of the table of meanings
(meaningtable.py, through crossmeaning.py) mean, each read by its format's
rules apart from hx's writers: ANSYS command decks, MARC decks, EXODUS II
files, ALE3D and GEMINI decks, SAMI files, GILA mesh files, FLUENT mesh
files, the MPACT set of files and the IGES file of the SAP2000 deck. Each
gives deckmeanings.py's categories (a Meaning) of what its format holds.

  ansysmeaning(PATH)    N, EN and E (with EMORE), ET, TYPE, MAT, REAL, R and
                        RMORE, MP (EX, NUXY or PRXY, DENS), D, F, SFE, the
                        selections NSEL and ESEL (S, A, R, U of NODE or ELEM
                        ranges) and CM of a selection
  marcmeaning(PATH)     COORDINATES, CONNECTIVITY, GEOMETRY (a shell's
                        thickness), FIXED DISP, POINT LOAD, DEFINE of node
                        and element sets
  exomeaning(PATH)      the blocks (their attributes: a shell's thickness; a
                        beam's area, I1, I2, J and reference direction), the
                        node sets, and the side sets: one named as a
                        pressure set is the pressures of its sides (a side's
                        distribution factors the pressures at its nodes,
                        positive against the side's outward normal), every
                        other a set of faces
  ale3dmeaning(PATH)    the nodes and their codes, solids, beams, shells and
                        their thicknesses, the concentrated loads and the
                        pressure cards the control card counts
  geminimeaning(PATH)   the nodes and their six fixity flags, the shells and
                        their thickness, the nodal loads (six components)
  samimeaning(PATH)     the nodes, the bricks, the node sets, the freedoms
                        held by the symmetry sets symm_bcx, symm_bcy, symm_bcz
  gilameaning(PATH)     the nodes, the bricks, the node sets and side sets
  fluentmeaning(PATH)   the nodes and the cells
  mpactmeaning(PATH)    the .fe file's nodes and elements, the .dat file's
                        fixed nodes and nodal forces, and its pressures on
                        element faces
  sapmeaning(PATH)      the IGES file's nodes (entity 134) and its nodal
                        constraints (entity 418 of a 406 property's six
                        flags)
"""
import os
import re
import subprocess

import deckmeanings as dm
import fixedmeanings as fm

# The faces of the solids by their numbers in the EXODUS II side
# numbering (GILA's too), by the count of corners, and a shell's two sides.
EXOSIDES = {8: {1: (0, 1, 5, 4), 2: (1, 2, 6, 5), 3: (2, 3, 7, 6), 4: (0, 4, 7, 3), 5: (0, 3, 2, 1), 6: (4, 5, 6, 7)},
            6: {1: (0, 1, 4, 3), 2: (1, 2, 5, 4), 3: (0, 3, 5, 2), 4: (0, 2, 1), 5: (3, 4, 5)},
            4: {1: (0, 1, 3), 2: (1, 2, 3), 3: (0, 3, 2), 4: (0, 2, 1)}}
SHELLSIDES = {1: (0, 1, 2, 3), 2: (0, 3, 2, 1)}


def freedoms(codes):
    """The freedoms of 0-based codes, 0 to 2 translations, 3 to 5
    rotations, along the global axes."""
    return [dm.freedom(dm.BASIC.ax[c % 3], c >= 3) for c in codes]


def putfixed(m, at, fixed):
    for n, held in fixed.items():
        if held and n in at:
            m.put("fixed", dm.place(at[n]), tuple(sorted(set(held), key=repr)))


def putsolid(m, at, nodes, corners=8):
    c = [at[x] for x in nodes[:corners]]
    return dm.putelement(m, "solid", c, [at[x] for x in nodes if x in at])


# ---------------------------------------------------------------- ANSYS

ANSYSDOFS = {"UX": 0, "UY": 1, "UZ": 2, "ROTX": 3, "ROTY": 4, "ROTZ": 5}
ANSYSLOADS = {"FX": 0, "FY": 1, "FZ": 2, "MX": 3, "MY": 4, "MZ": 5}
# The faces of the ANSYS solids by their load keys (node indices from 0):
# the bricks' (8 and 20 nodes) and the tetrahedra's (4 and 10); a shell's
# face 1 its bottom, face 2 its top.
ANSYSFACES = {8: {1: (1, 0, 3, 2), 2: (0, 1, 5, 4), 3: (1, 2, 6, 5), 4: (2, 3, 7, 6), 5: (3, 0, 4, 7),
                  6: (4, 5, 6, 7)},
              4: {1: (1, 0, 2), 2: (0, 1, 3), 3: (1, 2, 3), 4: (2, 0, 3)}}
# The element types by their numbers: the kind, the corners, and where
# THETA is among a shell's real constants (from 0).
ANSYSTYPES = {45: ("solid", 8), 185: ("solid", 8), 95: ("solid", 8), 186: ("solid", 8), 92: ("solid", 4),
              187: ("solid", 4), 285: ("solid", 4), 63: ("shell", 4, 5), 43: ("shell", 4, 5), 181: ("shell", 4, 4),
              93: ("shell", 4, 4), 281: ("shell", 4, 4), 4: ("beam", 2), 188: ("beam", 2), 189: ("beam", 2),
              8: ("beam", 2), 180: ("beam", 2), 14: ("spring", 2), 21: ("mass", 1)}


def ansysmeaning(path):
    m = dm.Meaning()
    at, elems, ets, reals, mats, selected, comps = {}, {}, {}, {}, {}, {"NODE": set(), "ELEM": set()}, {}
    cur = {"TYPE": 1, "MAT": 1, "REAL": 1}
    fixed, pending = {}, []
    lastel, lastreal = None, None
    for raw in open(path, errors="replace"):
        line = raw.split("!")[0].strip()
        if not line or line.startswith("/") or line.upper().startswith(("C***", "/COM")):
            continue
        v = [x.strip() for x in line.split(",")]
        cmd = v[0].upper()

        def num(k, default=None, v=v):
            try:
                return float(v[k]) if k < len(v) and v[k] else default
            except ValueError:
                return default
        if cmd == "N" and len(v) > 1:
            at[int(num(1))] = (num(2, 0.0), num(3, 0.0), num(4, 0.0))
        elif cmd == "ET":
            ets[int(num(1))] = int(num(2, 0)) if v[2].strip().isdigit() else int(re.sub(r"\D", "", v[2]) or 0)
        elif cmd in ("TYPE", "MAT", "REAL"):
            cur[cmd] = int(num(1, 1))
        elif cmd == "R":
            lastreal = int(num(1))
            reals[lastreal] = [num(k) for k in range(2, len(v))]
        elif cmd == "RMORE" and lastreal is not None:
            reals[lastreal] += [num(k) for k in range(1, len(v))]
        elif cmd == "MP":
            mats.setdefault(int(num(2)), {})[v[1].upper()] = num(3)
        elif cmd in ("EN", "E"):
            eid = int(num(1)) if cmd == "EN" else (max(elems) + 1 if elems else 1)
            nodes = [int(num(k)) for k in range(2 if cmd == "EN" else 1, len(v)) if num(k)]
            elems[eid] = [cur["TYPE"], cur["MAT"], cur["REAL"], nodes]
            lastel = eid
        elif cmd == "EMORE" and lastel is not None:
            elems[lastel][3] += [int(num(k)) for k in range(1, len(v)) if num(k)]
        elif cmd in ("NSEL", "ESEL") and len(v) > 1:
            what = "NODE" if cmd == "NSEL" else "ELEM"
            how = v[1].upper()[:1]
            pool = at if what == "NODE" else elems
            lo, hi, inc = num(4), num(5), num(6)
            if how == "A" and v[1].upper() == "ALL":
                got = set(pool)
            elif lo is None:
                got = set()
            else:
                got = set(range(int(lo), int(hi if hi else lo) + 1, int(inc or 1)))
            if v[1].upper() == "ALL":
                selected[what] = set(pool)
            elif how == "S":
                selected[what] = got
            elif how == "A":
                selected[what] |= got
            elif how == "R":
                selected[what] &= got
            elif how == "U":
                selected[what] -= got
        elif cmd == "ALLSEL":
            selected = {"NODE": set(at), "ELEM": set(elems)}
        elif cmd == "CM" and len(v) > 2:
            comps[v[1].upper()] = (v[2].upper(), set(selected.get(v[2].upper()[:4], set())))
        elif cmd == "D" and len(v) > 2:
            labs = list(ANSYSDOFS) if v[2].upper() == "ALL" else [v[2].upper()]
            if (num(3, 0.0) or 0.0) == 0.0:
                for n in ([int(num(1))] if v[1].upper() != "ALL" else sorted(selected["NODE"])):
                    fixed.setdefault(n, []).extend(freedoms([ANSYSDOFS[x] for x in labs if x in ANSYSDOFS]))
        elif cmd == "F" and len(v) > 3 and v[2].upper() in ANSYSLOADS:
            pending.append(("F", int(num(1)), ANSYSLOADS[v[2].upper()], num(3, 0.0)))
        elif cmd == "SFE" and len(v) > 5 and v[3].upper() == "PRES":
            pending.append(("SFE", int(num(1)), int(num(2, 1)), [num(k) for k in range(5, 9)]))
    node = {n: dm.place(p) for n, p in at.items()}
    keys = {}
    for eid, (typ, mat, real, nodes) in elems.items():
        ename = ets.get(typ, typ)
        kind = ANSYSTYPES.get(ename)
        if kind is None:
            # An element of a type no ET defines: by its nodes.
            kind = {8: ("solid", 8), 20: ("solid", 8), 10: ("solid", 4), 4: ("shell", 4, 4), 8.5: None}.get(len(nodes))
            if kind is None:
                continue
        if not all(n in at for n in nodes[:kind[1]]):
            continue
        c = [at[n] for n in nodes[:kind[1]]]
        if kind[0] == "shell" and nodes[2] == nodes[3]:
            c = c[:3]
        if kind[0] in ("spring", "mass"):
            continue
        k = dm.putelement(m, kind[0], c, [at[n] for n in nodes if n in at])
        keys[eid] = (k, kind, c, nodes)
        p = mats.get(mat, {})
        if "EX" in p:
            m.put("material", k, ("iso", dm.sig(p["EX"]), dm.sig(p.get("NUXY", p.get("PRXY", 0.0)) or 0.0),
                                  dm.sig(p["DENS"]) if p.get("DENS") else None))
        r = reals.get(real, [])
        if kind[0] == "shell" and r and r[0]:
            t = [x if x else r[0] for x in (r + [None] * 4)[:4]]
            theta = r[kind[2]] if len(r) > kind[2] and r[kind[2]] else None
            dm.putshell(m, k, c, t[:len(c)],
                        dm.rotate(dm.unit(dm.sub(c[1], c[0])), dm.normal(c), theta) if theta else None)
        elif kind[0] == "beam" and len(nodes) > 2 and nodes[2] in at:
            axis = dm.unit(dm.sub(c[1], c[0]))
            o = dm.sub(at[nodes[2]], c[0])
            if dm.norm(dm.cross(axis, o)) > 1e-12:
                # The orientation node K in the element's x-z plane.
                z = dm.unit(dm.sub(o, dm.scale(dm.dot(o, axis), axis)))
                y = dm.cross(z, axis)
                m.put("orient", k, tuple(sorted((dm.signed(y), dm.signed(z)))))
                if ename == 4 and len(r) >= 3:
                    # BEAM4's AREA, IZZ, IYY (and IXX, its eighth).
                    m.put("section", k, (dm.sig(r[0]), dm.sig(r[7]) if len(r) > 7 else None,
                                         tuple(sorted(((dm.signed(z), dm.sig(r[1])), (dm.signed(y), dm.sig(r[2])))))))
    for what, *rest in pending:
        if what == "F" and rest[0] in node:
            n, comp, val = rest
            m.put("force" if comp < 3 else "moment", (None, node[n]), dm.scale(val, dm.BASIC.ax[comp % 3]),
                  adding=True)
        elif what == "SFE" and rest[0] in keys:
            eid, lkey, vals = rest
            k, kind, c, nodes = keys[eid]
            if kind[0] == "shell":
                if lkey not in (1, 2):
                    continue
                face = c if lkey == 1 else c[::-1]
                # Face 1 the bottom: its pressure along the normal.
                d = dm.unit(dm.normal(c)) if lkey == 1 else dm.scale(-1.0, dm.unit(dm.normal(c)))
                idx = list(range(len(c))) if lkey == 1 else list(range(len(c)))[::-1]
            else:
                f = ANSYSFACES.get(kind[1], {}).get(lkey)
                if f is None:
                    continue
                face = [c[i] for i in f]
                d = dm.intosolid(c, face)
                idx = list(range(len(f)))
            given = [vals[j] if vals[j] is not None else vals[0] for j in range(len(face))]
            if lkey == 2 and kind[0] == "shell":
                given = [given[j] for j in idx]
            # A face of a collapsed brick's card repeats a node: its value
            # is that node's once (a triangle's VAL3 and VAL4 at one node).
            once = {}
            for cp, v in zip(face, given):
                once.setdefault(dm.place(cp), (cp, v))
            face, given = [x[0] for x in once.values()], [x[1] for x in once.values()]
            dm.putfaceload(m, face, given, d)
    putfixed(m, at, fixed)
    for name, (what, members) in comps.items():
        if what.startswith("NODE"):
            got = tuple(sorted(set(node[n] for n in members if n in node)))
            if got:
                m.put("nodeset", got)
        elif what.startswith("ELEM"):
            got = tuple(sorted(set(keys[e][0] for e in members if e in keys)))
            if got:
                m.put("elemset", got)
    return m.rounded(), None


# ---------------------------------------------------------------- MARC

MARCTYPES = {7: ("solid", 8), 21: ("solid", 8), 134: ("solid", 4), 127: ("solid", 4), 157: ("solid", 4),
             75: ("shell", 4), 22: ("shell", 4), 139: ("shell", 4), 138: ("shell", 3), 52: ("beam", 2),
             98: ("beam", 2), 14: ("beam", 2), 13: ("beam", 2), 25: ("beam", 2), 31: ("beam", 2),
             76: ("beam", 2), 79: ("beam", 2)}


def marclist(text):
    """The numbers of a MARC list: numbers, "TO" ranges ("1 TO 9" and "BY"
    steps), commas or blanks between, a line that ends in "c" going on."""
    t = text.upper().replace(",", " ").split()
    out, k = [], 0
    while k < len(t):
        if t[k].isdigit():
            if k + 2 < len(t) and t[k + 1] == "TO" and t[k + 2].isdigit():
                step = int(t[k + 4]) if k + 4 < len(t) and t[k + 3] == "BY" else 1
                out += list(range(int(t[k]), int(t[k + 2]) + 1, step))
                k += 5 if step != 1 or (k + 3 < len(t) and t[k + 3] == "BY") else 3
                continue
            out.append(int(t[k]))
        k += 1
    return out


def marcmeaning(path):
    lines = [ln.rstrip("\n") for ln in open(path, errors="replace")]
    m = dm.Meaning()
    at, elems, sets, fixed = {}, {}, {}, {}
    thick = {}
    k = 0

    def listed(j):
        """The list that begins at line j (its lines that end in "c" going
        on) and the line after it; a set named in a list is its members."""
        text = ""
        while j < len(lines):
            s = lines[j].strip()
            j += 1
            if s.endswith(" c") or s.endswith(" C"):
                text += " " + s[:-1]
                continue
            text += " " + s
            break
        names = [w for w in text.split() if w.upper() in sets]
        return marclist(text) + [x for w in names for x in sets[w.upper()]], j
    while k < len(lines):
        word = lines[k][:20].strip().upper()
        if word.startswith("COORDINATES"):
            head = [int(x) for x in lines[k + 1].split()[:2]]
            for j in range(k + 2, k + 2 + head[1]):
                # The node (I5) and its coordinates (E10 each; two may touch).
                ln = lines[j]
                at[int(ln[0:5])] = tuple(float(dm.nasnumber(ln[5 + 10 * c:15 + 10 * c]) or 0.0) for c in range(3))
            k += 2 + head[1]
        elif word.startswith("CONNECTIVITY"):
            count = int(lines[k + 1].split()[0]) if lines[k + 1].split() else 0
            j = k + 2
            while len(elems) < count and j < len(lines):
                v = [int(x) for x in lines[j].split() if x.lstrip("-").isdigit()]
                j += 1
                if len(v) >= 3:
                    elems[v[0]] = (v[1], v[2:])
            k = j
        elif word.startswith("DEFINE"):
            w = lines[k].split()
            name = w[-1].upper()
            members, k = listed(k + 1)
            sets[name] = members
            sets[(w[1].upper(), name)] = members
        elif word.startswith("GEOMETRY"):
            # The count of sets, then of each its values (E10 each) and
            # its list of elements.
            count = int(lines[k + 1].split()[0]) if lines[k + 1].split() else 1
            j = k + 2
            for _ in range(count):
                vals = [dm.nasnumber(lines[j][10 * c:10 * c + 10]) for c in range(8)]
                members, j = listed(j + 1)
                for e in members:
                    thick[e] = vals
            k = j
        elif word.startswith("FIXED DISP"):
            j = k + 1
            while j + 3 <= len(lines) and not lines[j + 1][:1].isalpha():
                vals = [dm.nasnumber(lines[j + 1][10 * c:10 * c + 10]) for c in range(6)]
                dofs = [int(x) for x in lines[j + 2].split() if x.isdigit()]
                nodes, j2 = listed(j + 3)
                for n in nodes:
                    fixed.setdefault(n, []).extend(freedoms([d - 1 for d, v in zip(dofs, vals) if not v]))
                j = j2 - 1
                if j < len(lines) and lines[j + 1:j + 2] and lines[j + 1][:1].isalpha():
                    break
            k = j + 1
        else:
            k += 1
    for eid, (typ, nodes) in elems.items():
        kind = MARCTYPES.get(typ)
        if kind is None or not all(n in at for n in nodes[:kind[1]]):
            continue
        c = [at[n] for n in nodes[:kind[1]]]
        if kind[0] == "shell" and nodes[2] == nodes[3]:
            c = c[:3]
        key = dm.putelement(m, kind[0], c, [at[n] for n in nodes if n in at])
        if kind[0] == "shell" and eid in thick and thick[eid][0]:
            # EGEOM1 the thickness.
            dm.putshell(m, key, c, [thick[eid][0]] * len(c))
    putfixed(m, at, fixed)
    node = {n: dm.place(p) for n, p in at.items()}
    keys = {}
    for eid, (typ, nodes) in elems.items():
        kind = MARCTYPES.get(typ)
        if kind and all(n in at for n in nodes[:kind[1]]):
            c = [at[n] for n in nodes[:kind[1]]]
            keys[eid] = (kind[0], tuple(sorted(set(dm.place(x) for x in c))))
    for name, members in sets.items():
        # A set of nodes (NODE, or NDSQ: an ordered one) or of elements.
        if isinstance(name, tuple) and name[0] in ("NODE", "NDSQ"):
            got = tuple(sorted(set(node[n] for n in members if n in node)))
            if got:
                m.put("nodeset", got)
        elif isinstance(name, tuple) and name[0] == "ELEMENT":
            got = tuple(sorted(set(keys[e] for e in members if e in keys)))
            if got:
                m.put("elemset", got)
    return m.rounded(), lines


# ---------------------------------------------------------------- EXODUS II


def exomeaning(path):
    import netCDF4
    m = dm.Meaning()
    with netCDF4.Dataset(path) as f:
        f.set_auto_mask(False)
        v = f.variables
        # The coordinates: coordx, coordy, coordz, or one coord of them all.
        xyz = [v[n][:] for n in ("coordx", "coordy", "coordz") if n in v] or list(v["coord"][:])
        at = {k + 1: tuple(float(c[k]) for c in xyz) + (0.0,) * (3 - len(xyz)) for k in range(len(xyz[0]))}
        elems = {}
        eid = 0
        b = 1
        while "connect%d" % b in v:
            conn = v["connect%d" % b]
            typ = conn.getncattr("elem_type").upper()
            attr = v["attrib%d" % b][:] if "attrib%d" % b in v else None
            for r, row in enumerate(conn[:]):
                eid += 1
                nodes = [int(x) for x in row]
                kind, nc = ("solid", 8) if typ.startswith("HEX") else ("solid", 6) if typ.startswith("WEDGE") else \
                    ("solid", 4) if typ.startswith("TET") else ("solid", 5) if typ.startswith("PYR") else \
                    ("shell", 4) if typ.startswith(("SHELL", "QUAD")) and len(nodes) >= 4 else \
                    ("shell", 3) if typ.startswith(("TRI", "SHELL")) else ("beam", 2)
                c = [at[x] for x in nodes[:nc]]
                if kind == "shell" and nc == 4 and nodes[2] == nodes[3]:
                    c = c[:3]
                key = dm.putelement(m, kind, c, [at[x] for x in nodes])
                elems[eid] = (kind, nc, c, key, len(nodes))
                a = [float(x) for x in attr[r]] if attr is not None else []
                if kind == "shell" and a:
                    dm.putshell(m, key, c, [a[0]] * len(c))
                elif kind == "beam" and len(a) >= 7:
                    # A beam's area, I1 (about its local z axis), I2 (about
                    # y), J and reference axis, which with the beam's axis
                    # spans its local x-y plane (y its part normal to the
                    # axis); an attribute of 0 gives no value, as a beam of
                    # no bending stiffness (a rod) has none. Moments of no
                    # reference axis have no direction: no section.
                    axis = dm.unit(dm.sub(c[1], c[0]))
                    ref = tuple(a[4:7])
                    area, i1, i2, j = (x if x != 0.0 else None for x in a[:4])
                    pairs = ()
                    if dm.norm(dm.cross(axis, ref)) > 1e-12:
                        y = dm.unit(dm.sub(ref, dm.scale(dm.dot(ref, axis), axis)))
                        z = dm.cross(axis, y)
                        m.put("orient", key, tuple(sorted((dm.signed(y), dm.signed(z)))))
                        pairs = tuple(sorted((dm.signed(d), dm.sig(i)) for d, i in ((z, i1), (y, i2)) if i is not None))
                    elif i1 is not None or i2 is not None:
                        continue
                    if area is not None or j is not None or pairs:
                        m.put("section", key, (dm.sig(area), dm.sig(j), pairs))
            b += 1
        node = {n: dm.place(p) for n, p in at.items()}
        names = []
        if "ss_names" in v:
            names = ["".join(ch.decode() if isinstance(ch, bytes) else str(ch) for ch in row).strip("\x00 ")
                     for row in v["ss_names"][:]]
        s = 1
        while "elem_ss%d" % s in v:
            els, sides = v["elem_ss%d" % s][:], v["side_ss%d" % s][:]
            df = list(v["dist_fact_ss%d" % s][:]) if "dist_fact_ss%d" % s in v else None
            pressure = s <= len(names) and "PRESSURE" in names[s - 1].upper()
            faces, at_df = [], 0
            for e, side in zip(els, sides):
                kind, nc, c, key, _ = elems.get(int(e), (None, 0, [], None, 0))
                f = SHELLSIDES.get(int(side)) if kind == "shell" else EXOSIDES.get(nc, {}).get(int(side))
                if f is None:
                    continue
                face = [c[i] for i in f if i < len(c)]
                # The distribution factors of a side: a value at each of its
                # nodes, its corners first (a quadratic element's sides hold
                # twice as many nodes, a triquadratic's one more).
                nn = elems[int(e)][4]
                per = len(face) if nn == nc else 2 * len(face) + (1 if nn == 27 else 0)
                if pressure and df is not None:
                    given = [float(x) for x in df[at_df:at_df + len(face)]]
                    at_df += per
                    # A positive pressure pushes against the side's outward
                    # normal.
                    dm.putfaceload(m, face, given, dm.scale(-1.0, dm.unit(dm.normal(face))))
                faces.append(dm.facekey(face))
            if not pressure and faces:
                m.put("segment", tuple(sorted(faces)))
            s += 1
        n = 1
        while "node_ns%d" % n in v:
            got = tuple(sorted(set(node[int(x)] for x in v["node_ns%d" % n][:] if int(x) in node)))
            if got:
                m.put("nodeset", got)
            n += 1
    return m.rounded(), None


# ---------------------------------------------------------------- ALE3D


def ale3dmeaning(path):
    """The nodes (number, boundary code as a real, x, y, z, rotational
    code), then solids, beams and shells as the DYNA3D family lays them out
    (fixedmeanings.py), its control card 3 the counts of load curves,
    concentrated loads and pressure cards (its first three numbers)."""
    lines = [ln.rstrip("\n") for ln in open(path, errors="replace") if ln[:1] not in "*$#"]
    m = dm.Meaning()
    cards = [fm.tokens(ln) for ln in lines]
    first = next((k for k, c in enumerate(cards) if fm.shape(c) == "irrrrr" and int(c[0][0]) == 1), None)
    if first is None:
        raise ValueError("no node cards")
    at, codes, k = {}, {}, first
    while k < len(cards) and fm.shape(cards[k]) == "irrrrr" and int(cards[k][0][0]) == len(at) + 1:
        r = fm.reals(cards[k])
        at[len(at) + 1] = tuple(r[2:5])
        codes[len(at)] = (int(r[1]), int(r[5]))
        k += 1
    node = {n: dm.place(p) for n, p in at.items()}
    # The solids, beams and shells, as many as the first control card
    # counts (after the count of materials and of nodes).
    sizes = fm.ints(cards[1])
    solids, beams, shells = (sizes + [0] * 5)[2:5]
    for c in cards[k:k + solids]:
        putsolid(m, at, fm.ints(c)[2:10])
    k += solids
    for c in cards[k:k + beams]:
        nums = fm.ints(c)
        a, b = at[nums[2]], at[nums[3]]
        key = dm.putelement(m, "beam", [a, b], [a, b])
        if len(nums) > 4 and nums[4] in at:
            axis = dm.unit(dm.sub(b, a))
            v = dm.sub(at[nums[4]], a)
            y = dm.unit(dm.sub(v, dm.scale(dm.dot(v, axis), axis)))
            m.put("orient", key, tuple(sorted((dm.signed(y), dm.signed(dm.cross(axis, y))))))
    k += beams
    for _ in range(shells):
        n = fm.ints(cards[k])[2:6]
        t = fm.reals(cards[k + 1])[:4] if k + 1 < len(cards) else []
        corners = [at[x] for x in (n if n[2] != n[3] else n[:3])]
        key = dm.putelement(m, "shell", corners, corners)
        dm.putshell(m, key, corners, t[:len(corners)] if any(t) else None)
        k += 2
    for n, (tc, rc) in codes.items():
        held = freedoms(list(fm.CODES.get(tc, ())) + [3 + i for i in fm.CODES.get(rc, ())])
        if held:
            m.put("fixed", node[n], tuple(sorted(held, key=repr)))
    counts = fm.ints(cards[3])[:3] if len(cards) > 3 else [0, 0, 0]
    curves, loads, presses = (counts + [0, 0, 0])[:3]
    if curves:
        while k < len(lines) and not (fm.ints(cards[k])[:1] == [1] and len(fm.ints(cards[k])) >= 2):
            k += 1
        for _ in range(curves):
            k += 1 + (fm.ints(cards[k])[1] if k < len(cards) and len(fm.ints(cards[k])) > 1 else 0)
    for c in cards[k:k + loads]:
        nums = fm.ints(c)
        if len(nums) < 3 or nums[0] not in at or not (1 <= nums[1] <= 3 or nums[1] in (5, 6, 7)):
            raise ValueError("a concentrated load card of no node or direction: %s" % fm.shape(c))
        v = fm.reals(c)[3]
        comp = nums[1] - 1 if nums[1] <= 3 else 3 + nums[1] - 5
        m.put("force" if comp < 3 else "moment", (None, node[nums[0]]), dm.scale(v, dm.BASIC.ax[comp % 3]),
              adding=True)
    k += loads
    for c in cards[k:k + presses]:
        nums = fm.ints(c)
        n = nums[1:5]
        if len(n) < 4 or not all(x in at for x in n):
            raise ValueError("a pressure card of no face: %s" % fm.shape(c))
        corners = [at[x] for x in (n if n[2] != n[3] else n[:3])]
        dm.putfaceload(m, corners, fm.reals(c)[5:5 + len(corners)], dm.scale(-1.0, dm.unit(dm.normal(corners))))
    return m.rounded(), lines


# ---------------------------------------------------------------- GEMINI


def geminimeaning(path):
    """The node cards (number, six fixity flags, 1 held, x, y, z), the
    shell cards (number, four nodes, the material, a flag, the thickness)
    and the bricks (number, eight nodes) after them, the nodal load cards
    (a node, its load case, six components: forces, then moments)."""
    lines = [ln.rstrip("\n") for ln in open(path, errors="replace")]
    cards = [fm.tokens(ln) for ln in lines]
    m = dm.Meaning()
    at, fixed = {}, {}
    for ln in lines:
        # A node card by its columns: the number and six flags (I5 each),
        # x, y and z (E10 each; two may touch).
        f = [ln[5 * j:5 * j + 5].strip() for j in range(7)]
        xyz = [dm.nasnumber(ln[35 + 10 * j:45 + 10 * j]) for j in range(3)]
        if all(x.isdigit() for x in f) and int(f[0]) == len(at) + 1 and None not in xyz and len(ln.rstrip()) <= 65:
            at[len(at) + 1] = tuple(float(x) for x in xyz)
            fixed[len(at)] = freedoms([j for j in range(6) if int(f[1 + j]) == 1])
    node = {n: dm.place(p) for n, p in at.items()}
    for ln, c in zip(lines, cards):
        s, nums = fm.shape(c), fm.ints(c)
        if s == "i" * 7 + "r" and all(x in at for x in nums[1:5]):
            n = nums[1:5]
            corners = [at[x] for x in (n if n[2] != n[3] else n[:3])]
            key = dm.putelement(m, "shell", corners, corners)
            dm.putshell(m, key, corners, [fm.reals(c)[7]] * len(corners))
        elif s.startswith("i" * 9) and len(nums) >= 9 and all(x in at for x in nums[1:9]) and \
                len(set(nums[1:9])) > 4:
            putsolid(m, at, nums[1:9])
        elif re.match(r"\s*(\d+\s+){13}\d{13}\s", ln) and all(x in at for x in nums[1:3]):
            # A beam: its number, its two nodes and the node of its
            # orientation (0 none), its section, then twelve flags.
            a, b = at[nums[1]], at[nums[2]]
            key = dm.putelement(m, "beam", [a, b], [a, b])
            if nums[3] in at:
                axis = dm.unit(dm.sub(b, a))
                v = dm.sub(at[nums[3]], a)
                y = dm.unit(dm.sub(v, dm.scale(dm.dot(v, axis), axis)))
                m.put("orient", key, tuple(sorted((dm.signed(y), dm.signed(dm.cross(axis, y))))))
        elif ln[0:5].strip().isdigit() and ln[5:10].strip().isdigit() and len(ln) >= 70 and \
                all(dm.nasnumber(ln[10 + 10 * j:20 + 10 * j]) is not None for j in range(6)) and \
                int(ln[0:5]) in at:
            # A nodal load by its columns: the node and the load case (I5
            # each), six components (E10 each).
            vals = [float(dm.nasnumber(ln[10 + 10 * j:20 + 10 * j])) for j in range(6)]
            n = int(ln[0:5])
            if any(vals[:3]):
                m.put("force", (None, node[n]), tuple(vals[:3]), adding=True)
            if any(vals[3:]):
                m.put("moment", (None, node[n]), tuple(vals[3:]), adding=True)
    putfixed(m, at, fixed)
    return m.rounded(), lines


# ---------------------------------------------------------------- SAMI, GILA, FLUENT


def samimeaning(path):
    import h5py
    m = dm.Meaning()
    with h5py.File(path, "r") as f:
        x, y, z = (list(f[n][()]) for n in ("x", "y", "z"))
        at = {k + 1: (float(x[k]), float(y[k]), float(z[k])) for k in range(len(x))}
        corners = [list(f["brick_nd%d" % j][()]) for j in range(8) if "brick_nd%d" % j in f]
        for e in range(len(corners[0]) if corners else 0):
            putsolid(m, at, [int(corners[j][e]) for j in range(8)])
        fixed = {}
        for name in (f["nodesets"].keys() if "nodesets" in f else []):
            if name.startswith("."):
                continue
            members = [int(n) for n in f["nodesets"][name][()]]
            if name in ("symm_bcx", "symm_bcy", "symm_bcz"):
                for n in members:
                    fixed.setdefault(n, []).extend(freedoms(["xyz".index(name[-1])]))
            elif members:
                m.put("nodeset", tuple(sorted(set(dm.place(at[n]) for n in members if n in at))))
        putfixed(m, at, fixed)
    return m.rounded(), None


def gilameaning(path):
    """The node lines (number, x, y, z) after "Nodal Coordinates", the
    connectivity lines (a number, eight nodes), the node sets (a set's
    number and count, then a line of its index and node each) and side
    sets (a set's number and count, then a line of its element and side,
    EXODUS II's numbering, each), as many as the header's Nnd_sets and
    Nsd_sets."""
    lines = [ln.rstrip("\n") for ln in open(path, errors="replace")]
    head = {}
    for ln in lines:
        w = ln[1:].split()
        if ln.startswith("#") and len(w) == 2 and w[1].isdigit():
            head[w[0]] = int(w[1])
    body = [fm.tokens(ln) for ln in lines if not ln.startswith("#") and ln.strip()]
    m = dm.Meaning()
    at, elems, k = {}, [], 0
    while k < len(body) and fm.shape(body[k]) != "irrr":
        k += 1
    while k < len(body) and fm.shape(body[k]) == "irrr":
        at[int(body[k][0][0])] = tuple(fm.reals(body[k])[1:4])
        k += 1
    while k < len(body) and fm.shape(body[k]) == "i" * 9:
        nodes = fm.ints(body[k])[1:]
        elems.append((putsolid(m, at, nodes), [at[x] for x in nodes]))
        k += 1
    node = {n: dm.place(p) for n, p in at.items()}
    for _ in range(head.get("Nnd_sets", 0)):
        if k + 1 >= len(body):
            break
        count = fm.ints(body[k + 1])[1] if len(fm.ints(body[k + 1])) > 1 else 0
        members = [fm.ints(c)[1] for c in body[k + 2:k + 2 + count]]
        m.put("nodeset", tuple(sorted(set(node[n] for n in members if n in node))))
        k += 2 + count
    for _ in range(head.get("Nsd_sets", 0)):
        if k + 1 >= len(body):
            break
        count = fm.ints(body[k + 1])[0] if fm.ints(body[k + 1]) else 0
        faces = []
        for c in body[k + 2:k + 2 + count]:
            e, side = fm.ints(c)[:2]
            if 1 <= e <= len(elems) and side in EXOSIDES[8]:
                faces.append(dm.facekey([elems[e - 1][1][i] for i in EXOSIDES[8][side]]))
        if faces:
            m.put("segment", tuple(sorted(faces)))
        k += 2 + count
    return m.rounded(), lines


def fluentmeaning(path):
    """The nodes of a FLUENT mesh file's node sections (10) and its cells
    by the faces of its face sections (13), each face's nodes and its two
    cells, a brick the eight nodes of its six faces."""
    text = open(path, errors="replace").read()
    m = dm.Meaning()
    at, cells = {}, {}
    for head, body in re.findall(r"\(10 \(([0-9a-f ]+)\)\(\s*([^()]*)\)\)", text):
        h = [int(x, 16) for x in head.split()]
        vals = [float(x) for x in body.split()]
        for j in range(h[2] - h[1] + 1):
            at[h[1] + j] = tuple(vals[3 * j:3 * j + 3])
    for head, body in re.findall(r"\(13 \(([0-9a-f ]+)\)\(\s*([^()]*)\)\)", text):
        mixed = [int(x, 16) for x in head.split()][4:5] == [0]
        for row in body.strip().split("\n"):
            v = [int(x, 16) for x in row.split()]
            if mixed and v:
                # A face of a mixed section: its count of nodes first.
                v = v[1:]
            if len(v) >= 5:
                for cell in v[-2:]:
                    if cell:
                        cells.setdefault(cell, set()).update(v[:-2])
    for cell, nodes in cells.items():
        if len(nodes) == 8 and all(n in at for n in nodes):
            c = [at[n] for n in nodes]
            dm.putelement(m, "solid", c, c)
    return m.rounded(), None


# ---------------------------------------------------------------- MPACT, SAP2000


# The faces of MPACT's elements by their local face (from 0), each the
# places of its corners in the element's record: a hexahedron's corners in
# tensor order (the first index fastest: a hexa8's eight nodes, a hexa27's
# corners among its 27), its face 2k + s the one whose k-th index is s; a
# tetrahedron's faces (1, 2, 3), (1, 2, 4), (1, 3, 4), (2, 3, 4) of its
# corners. (The writer's numbering: its brick faces 1 to 6, corners 1-5-6-2,
# 4-8-7-3, 2-3-7-6, 1-4-8-5, 1-2-3-4, 5-6-7-8 of the brick, are its local
# faces 0 to 5, the record's nodes the brick's 2, 3, 1, 4, 6, 7, 5, 8; its
# tetrahedra's the faces of the table.)
MPACTFACES = {8: ((0, 2, 6, 4), (1, 3, 7, 5), (0, 1, 5, 4), (2, 3, 7, 6), (0, 1, 3, 2), (4, 5, 7, 6)),
              4: ((0, 1, 2), (0, 1, 3), (0, 2, 3), (1, 2, 3))}
# The element records of the .fe file: their kind, nodes, and the places
# of the corners among them (a shell's in order round it).
MPACTELEMS = {"hexa8": ("solid", 8, (0, 1, 2, 3, 4, 5, 6, 7)), "tetra4": ("solid", 4, (0, 1, 2, 3)),
              "hexa27": ("solid", 27, (0, 2, 6, 8, 18, 20, 24, 26)), "tetra10": ("solid", 10, (0, 2, 5, 9)),
              "shell4": ("shell", 4, (0, 1, 3, 2)), "shell3": ("shell", 3, (0, 1, 2)),
              "shell9": ("shell", 9, (0, 2, 8, 6)), "shell6": ("shell", 6, (0, 2, 5)),
              "beam": ("beam", 2, (0, 1)), "beam3": ("beam", 3, (0, 1))}


def mpactmeaning(path):
    """The .fe file's "node" and element records (a record's nodes may go
    on over lines), the .dat file's conditions (a BC_Geometry of its
    entries: 3 a node, 1 an element and its local face, 7 a model face of
    the .geo file's FaceElFace records, 8 an edge): BC_NodeFixed of the
    variables Dispx, Dispy, Dispz, Rotx, Roty, Rotz, BC_Force of its values
    at nodes, BC_Pressure of its value on element faces (by MPACTFACES, the
    value the traction along the face's outward normal)."""
    base = os.path.splitext(path)[0]
    m = dm.Meaning()
    at, elems = {}, {}
    pending = None
    for ln in open(base + ".fe", errors="replace"):
        w = ln.split()
        if pending is not None and w and all(x.lstrip("-").isdigit() for x in w):
            pending[2].extend(int(x) for x in w)
        elif w[:1] == ["node"]:
            at[int(w[1])] = tuple(float(x) for x in w[2:5])
            pending = None
        elif w[:1] and w[0].lower() in MPACTELEMS and len(w) >= 3:
            pending = (w[0].lower(), int(w[1]), [int(x) for x in w[3:]])
            elems[int(w[1])] = pending
        else:
            pending = None
    corners = {}
    for eid, (name, _, n) in elems.items():
        kind, count, places = MPACTELEMS[name]
        c = [n[j] for j in places] if len(n) >= count else []
        if not c or not all(x in at for x in c):
            continue
        # (A node 0 is none: a hexa27 of a 20-node brick has no centres.)
        dm.putelement(m, kind, [at[x] for x in c], [at[x] for x in n[:count] if x in at])
        if kind == "solid":
            corners[eid] = c
    faceels = {}
    last = None
    geo = base + ".geo"
    for ln in open(geo, errors="replace") if os.path.exists(geo) else []:
        w = ln.split()
        if w[:1] == ["FaceElFace"] and len(w) >= 2:
            last = int(w[1])
            faceels[last] = [(int(w[j]), int(w[j + 1])) for j in range(2, len(w) - 1, 2)]
        elif last is not None and ln.startswith(" ") and w and all(x.isdigit() for x in w):
            faceels[last] += [(int(w[j]), int(w[j + 1])) for j in range(0, len(w) - 1, 2)]
        else:
            last = None
    node = {n: dm.place(p) for n, p in at.items()}
    geo, typ, var, val = {}, {}, {}, {}
    last = None
    for ln in open(base + ".dat", errors="replace"):
        w = ln.split()
        if ln.startswith(" ") and last is not None and w and all(x.isdigit() for x in w):
            # A line of entries alone goes on with its BC_Geometry's.
            geo[last] += [int(x) for x in w]
            continue
        last = None
        if len(w) < 2 or not w[1].isdigit():
            continue
        if w[0] == "BC_Geometry":
            geo[int(w[1])] = [int(x) for x in w[2:]]
            last = int(w[1])
        elif w[0] == "BC_Type":
            typ[int(w[1])] = w[2] if len(w) > 2 else ""
        elif w[0] == "BC_Type_Variables":
            var[int(w[1])] = [x.upper() for x in w[2:]]
        elif w[0] == "BC_Type_Values":
            val[int(w[1])] = [dm.nasnumber(x) for x in w[2:]]
    fixed = {}
    comps = ["DISPX", "DISPY", "DISPZ", "ROTX", "ROTY", "ROTZ"]
    for b, ents in geo.items():
        # The entries by their kinds: an element face takes two numbers.
        nodes, faces, j = [], [], 0
        while j + 1 < len(ents):
            if ents[j] == 1 and j + 2 < len(ents):
                faces.append((ents[j + 1], ents[j + 2]))
                j += 3
                continue
            if ents[j] == 3:
                nodes.append(ents[j + 1])
            elif ents[j] == 7:
                faces += faceels.get(ents[j + 1], [])
            j += 2
        if typ.get(b) == "BC_NodeFixed":
            for n in nodes:
                fixed.setdefault(n, []).extend(freedoms([comps.index(v) for v in var.get(b, []) if v in comps]))
        elif typ.get(b) == "BC_Force":
            f = tuple((val.get(b, []) + [0.0] * 3)[:3])
            for n in nodes:
                if n in node:
                    m.put("force", (None, node[n]), f, adding=True)
        elif typ.get(b) == "BC_Pressure" and val.get(b):
            for e, k in faces:
                c = corners.get(e)
                table = MPACTFACES.get(len(c) if c else 0, ())
                if not c or not 0 <= k < len(table):
                    raise ValueError("a pressure on no face of element %d: local face %d" % (e, k))
                face = [at[c[i]] for i in table[k]]
                # The value along the outward normal: minus the pressure
                # into the element.
                q = float(val[b][0])
                dm.putfaceload(m, face, [-q] * len(face), dm.intosolid([at[x] for x in c], face))
    putfixed(m, at, fixed)
    return m.rounded(), None


def sapmeaning(path):
    """The IGES file's parameter data: the nodes (entity 134: x, y, z), and
    the nodal constraints (entity 418: its count of cases, then of each a
    flag, the node's entry and the property's entry; the property, entity
    406, ends in six flags of the freedoms held)."""
    lines = [ln for ln in open(path, errors="replace") if len(ln) >= 73]
    params, cur, de = {}, "", None
    for ln in lines:
        if ln[72] == "P":
            cur += ln[:64]
            if ";" in ln[:64]:
                de = int(ln[64:72])
                params[de] = cur.split(";")[0].split(",")
                cur = ""
    m = dm.Meaning()
    at = {d: tuple(float(x.replace("D", "E")) for x in p[1:4]) for d, p in params.items() if p[0].strip() == "134"}
    # The finite elements (entity 136): a topology type, a count of nodes
    # and their entries: a beam (1) its two, a quadrilateral (5) its four
    # corners, a brick (17) its eight.
    for d, p in params.items():
        if p[0].strip() == "136":
            v = [int(x) for x in p[1:] if x.strip().lstrip("-").isdigit()]
            if len(v) < 2 or not all(x in at for x in v[2:2 + v[1]]):
                continue
            c = [at[x] for x in v[2:2 + v[1]]]
            kind = {1: "beam", 2: "beam", 3: "shell", 5: "shell", 6: "shell", 17: "solid", 7: "solid",
                    11: "solid"}.get(v[0])
            if kind:
                dm.putelement(m, kind, c[:8] if kind == "solid" else c[:4] if kind == "shell" else c[:2], c)
    fixed = {}
    for d, p in params.items():
        if p[0].strip() == "418":
            v = [int(x) for x in p[1:] if x.strip().lstrip("-").isdigit()]
            for j in range(v[0] if v else 0):
                n, prop = v[2 + 3 * j] if len(v) > 2 + 3 * j else None, v[3 + 3 * j] if len(v) > 3 + 3 * j else None
                q = params.get(prop, [])
                flags = [int(x) for x in q[-6:] if x.strip().lstrip("-").isdigit()] if q and q[0].strip() == "406" else []
                if n in at:
                    fixed.setdefault(n, []).extend(freedoms([c for c in range(6) if c < len(flags) and flags[c]]))
    putfixed(m, at, fixed)
    return m.rounded(), None


READERS = {"ansys": ansysmeaning, "marc": marcmeaning, "exodusii": exomeaning, "ale3d": ale3dmeaning,
           "gemini": geminimeaning, "sami": samimeaning, "gila": gilameaning, "fluent": fluentmeaning,
           "mpact": mpactmeaning, "sap2000": sapmeaning}
# The files of a code's deck beside its name: MPACT's set of three, the
# SAP2000 deck's IGES file of its own name.
FILES = {"mpact": ("deck.dat", "deck.fe"), "sap2000": ("sapmesh.igs",)}
