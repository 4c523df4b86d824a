#!/usr/bin/python3
"""Checks that a model's conditions reach every deck in every element order
the deck takes, or are named as left out.

  ordersconds.py HX [CODE ...]

One two-part model (a pressure, a face set, an element set, a node set, a
sliding interface between the parts, a nodal force and a nodal moment, a
follower force and a follower moment, an initial velocity, a nodal
temperature and a symmetry plane) is written with 8-node, 20-node
("quadrati") and 27-node ("triquadr") bricks and with 4-node and 8-node
shells, for every code of the code table that writes a deck (CODE limits
it to those named; KIVA-3V, which takes the parts merged into one grid,
without the interface). Each deck's conditions are counted by a reader of
its own cards (the files of none, the grid, flow and surface files, count
none) and compared with the deck of the same code and linear elements, or
for a code that takes none with itself:
- a face or element condition (the pressure faces, the face set's faces,
  the element set's elements, the sliding interface's segments, the node
  set, the loads, the velocity and the temperature, each on one node) as
  many times as in the linear deck, and each nodal load of the linear deck
  once, as the model has it (a follower load is not a plain one);
- the fixed freedoms of the symmetry plane as many per node of the plane as
  in the linear deck (the plane holds 9, 21 or 25 nodes of each part's face
  of bricks, 3 or 5 of each part's edge of shells; 21 for 27-node bricks of
  a deck that takes them in their 20-node form);
- a condition the code's linear deck does not hold is named in a warning
  of what the deck leaves out (or of the writer's own: LS-NIKE3D names an
  interface of a type it has no card for), in every element order, with
  the model's count of it (the symmetry plane's nodes aside); none that a
  deck holds is named so; a NIKE3D-family deck of a static analysis, which
  has no initial velocities, names them;
- a code that takes no element of a kind writes no deck of it and says so
  (a code whose parts are made for it refuses a quadratic one with an
  error), or writes one of no element and says that;
- the nodes of a NIKE3D deck whose rotations are free (a node of bricks
  alone has them fixed), as many of its nodes as in the linear deck.
NASTRAN, NE/NASTRAN (the GRID cards), ABAQUS and EXODUS II decks are also
read by meshio (Debian's python3-meshio; ncdump for the EXODUS II sets),
which must find the mesh's nodes and elements, every element a condition
names among them.
"""
import os
import re
import sys
import tempfile

import meshio

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "cases"))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from nasread import meshiocopy  # noqa: E402

KINDS = ["h8", "h20", "h27", "s4", "s8"]
LINEAR = {"h8": "h8", "h20": "h8", "h27": "h8", "s4": "s4", "s8": "s4"}
CONDS = ["pres", "fset", "eset", "nset", "si", "force", "mom", "ffc", "fmom", "vel", "temp", "fixed", "rotfree",
         "nodes"]
# The nodal loads: the plain force and moment, the follower force and moment.
LOADS = ("force", "mom", "ffc", "fmom")
# The words of the warnings that name a condition left out.
NAMED = {
    "pres": "pressure face",
    "fset": "face set",
    "eset": "element set",
    "nset": "node set",
    "si": "sliding interface",
    "force": "nodal force",
    "mom": "nodal moment",
    "ffc": "follower force",
    "fmom": "follower moment",
    "vel": "initial velocit",
    "temp": "nodal temperature",
    "fixed": "fixed freedoms",
}
# The conditions of the model as a warning of what a deck leaves out counts
# them (the fixed freedoms' nodes depend on the deck's nodes).
HELD = {"pres": 4, "fset": 1, "eset": 1, "nset": 1, "si": 1, "force": 1, "mom": 1, "ffc": 1, "fmom": 1, "vel": 1,
        "temp": 1}
# Counted, not conditions of the model: the nodes of a NIKE3D deck whose
# rotations are free (those of shells: a brick's node has them fixed), as
# many of its nodes as in the linear deck; the nodes.
COUNTED = ("rotfree", "nodes")
# The nodes of the symmetry plane (both parts), by kind; 27-node bricks in
# their 20-node form keep 21 a face.
PLANENODES = {"h8": 18, "h20": 42, "h27": 50, "s4": 6, "s8": 10}


def model(word, kind, extra, interface=True, loads=True):
    mode = {"h20": "quadrati", "h27": "triquadr", "s8": "quadrati"}.get(kind)
    lines = [word, "lcd 1 0 0 1 1 ;"] + ([mode] if mode else []) + ["sid 1 sl ;"]
    if kind[0] == "h":
        lines += [
            "block 1 3;1 3;1 3;0 1;0 1;0 1;",
            "pr 2 1 1 2 2 2 1 100",
            "fset 1 1 1 2 1 2 or fs1",
            "eset 1 1 1 2 2 2 or es1",
            "nset 2 2 2 2 2 2 or ns1",
            "si 1 1 2 2 2 2 1 s ;",
            "fc 2 2 1 2 2 1 1 1.0 0 0 -1",
            "te 2 1 2 2 1 2 300",
            "ve 1 2 2 1 2 2 0 0 5",
            "mate 1", "endpart",
            "block 1 3;1 3;1 3;0 1;0 1;1 2;",
            "si 1 1 1 2 2 1 1 m ;", "mate 2", "endpart",
            "merge", "stp 0.0001", "plane 1 0 0 0 0 1 0 0.001 symm ;",
        ]
    else:
        lines += [
            "block 1 3;1 3;1;0 1;0 1;0;",
            "th 1 1 1 2 2 1 0.1",
            "pr 1 1 1 2 2 1 1 100",
            "fset 1 1 1 2 2 1 or fs1",
            "eset 1 1 1 2 2 1 or es1",
            "nset 2 2 1 2 2 1 or ns1",
            "si 1 1 1 2 2 1 1 s ;",
            "fc 2 1 1 2 1 1 1 1.0 0 0 -1",
            "te 1 2 1 1 2 1 300",
            "ve 2 2 1 2 2 1 0 0 5",
            "mate 1", "endpart",
            "block 1 3;1 3;1;0 1;0 1;0.5;",
            "th 1 1 1 2 2 1 0.1",
            "si 1 1 1 2 2 1 1 m ;", "mate 2", "endpart",
            "merge", "stp 0.0001", "plane 1 0 0 0 1 0 0 0.001 symm ;",
        ]
    # The moment, the follower loads and a rigid-body load on nodes of the
    # first part's first layer by their merged numbers, which every kind
    # has; a follower load's plane by three of its corners. A code that
    # takes no element of the kind has no node for them.
    if loads:
        lines += ["mom n 6 1 4.0 x", "ffc n 8 1 2.0 1 3 7", "fmom n 9 1 3.0 1 3 7", "frb n 7 1 1.0 v x"]
    if not interface:
        lines = [ln for ln in lines if not ln.startswith(("si ", "sid "))]
    return "\n".join(lines + extra + ["mof deck", "write", "end"]) + "\n"


def text(path):
    return open(path, encoding="latin-1").read()


def blocks(lines, start):
    """The lines of each keyword block: (keyword line index, data lines)."""
    out = []
    for i, ln in enumerate(lines):
        if ln.startswith(start):
            data = []
            for d in lines[i + 1:]:
                if d.startswith("*") or d.startswith("$"):
                    break
                data.append(d)
            out.append((i, ln, data))
    return out


def heading(lines, i):
    """The comment heading just above line i of a keyword deck."""
    for k in range(i - 1, max(i - 4, -1), -1):
        if lines[k].startswith("$ ") and lines[k].strip() != "$":
            return lines[k]
    return ""


def ndofs(code):
    # The keyword deck's constraint codes: the count of fixed freedoms of
    # each (T(4x + 2y + z) = 0, 3, 2, 5, 1, 6, 4, 7).
    return {0: 0, 1: 1, 2: 1, 3: 1, 4: 2, 5: 2, 6: 2, 7: 3}[code]


def keyword(d):
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    c["pres"] = sum(1 for ln in lines if ln == "*LOAD_SEGMENT")
    for i, ln, data in blocks(lines, "*"):
        h = heading(lines, i)
        if ln.startswith("*SET_") and ln.endswith("_TITLE"):
            # A set's _TITLE form: its title card first.
            ln, data = ln[:-len("_TITLE")], data[1:]
        if ln == "*LOAD_NODE_POINT":
            # The card's freedom: 1-3 a force, 5-7 a moment, 4 and 8 the
            # follower force and moment.
            for x in data:
                dof = int(x.split(",")[1])
                c["ffc" if dof == 4 else "fmom" if dof == 8 else "force" if dof < 4 else "mom"] += 1
        elif ln == "*SET_SEGMENT":
            n = len(data) - 1
            if "Face set fs1" in h:
                c["fset"] += n
            elif any("Sliding Interface" in lines[k] for k in range(max(i - 12, 0), i)):
                # A side of an interface, under its heading or after its
                # other side.
                c["si"] += n
        elif ln in ("*SET_SOLID", "*SET_SHELL_LIST") and "es1" in h:
            c["eset"] += sum(len([v for v in x.split(",") if v.strip()]) for x in data[1:])
        elif ln == "*SET_NODE_LIST" and "ns1" in h:
            c["nset"] += sum(len([v for v in x.split(",") if v.strip()]) for x in data[1:])
        elif ln == "*INITIAL_VELOCITY_NODE":
            c["vel"] += len(data)
        elif ln == "*LOAD_THERMAL_CONSTANT_NODE":
            c["temp"] += len(data)
        elif ln == "*NODE":
            for x in data:
                f = x.split(",")
                if len(f) >= 6:
                    c["fixed"] += ndofs(int(f[4])) + ndofs(int(f[5]))
    return c


def nasitems(body):
    n = 0
    for item in body.replace(" ", "").split(","):
        if "THRU" in item:
            a, b = item.split("THRU")
            n += int(b) - int(a) + 1
        elif item:
            n += 1
    return n


def nastran(d, large):
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    ploadsets = set()
    for k, ln in enumerate(lines):
        if ln.startswith("SUBTITLE=PLOAD"):
            ploadsets.add(int(lines[k + 1][5:]))
        m = re.match(r"\$ (Node|Element) set (\S+)", ln)
        if m and k + 1 < len(lines) and lines[k + 1].startswith("SET "):
            body = lines[k + 1].split("=", 1)[1]
            for more in lines[k + 2:]:
                if more.startswith(("SET ", "$", "BEGIN")):
                    break
                body += "," + more
            c["nset" if m.group(1) == "Node" else "eset"] += nasitems(body)
    pres = 0
    for k, ln in enumerate(lines):
        name = ln[:8].strip()
        if name in ("PLOAD", "PLOAD4"):
            sid = int(ln[8:16])
            if sid in ploadsets:
                pres += 1 + (int(ln[64:72]) - int(ln[16:24]) if ln[56:64].strip() == "THRU" else 0)
        elif name in ("FORCE", "MOMENT"):
            c["force" if name == "FORCE" else "mom"] += 1
        elif name == "TIC":
            c["vel"] += 1
        elif name == "TEMP":
            c["temp"] += (len(ln.rstrip()) - 16 + 15) // 16
        elif name == "GRID*":
            c["fixed"] += len(lines[k + 1][40:56].strip())
        elif name == "GRID" and not large:
            c["fixed"] += len(ln[56:64].strip())
    c["pres"] = pres
    return c


def exodus(d):
    out = cpubound.run(["ncdump", os.path.join(d, "deck")], capture_output=True, text=True, check=True).stdout
    c = dict.fromkeys(CONDS, 0)
    props = {}
    for m in re.finditer(r"(ss|ns)_prop(\d+):name = \"([^\"]*)\"", out):
        props[(m.group(1), int(m.group(2)))] = m.group(3)
    # A set's property is 1 on its own set: the set of each name by the
    # position of its 1.
    for (kind, p), name in props.items():
        m = re.search(r"\b%s_prop%d = ([\d_, ]+);" % (kind, p), out)
        if not m or name == "ID":
            continue
        # "_": the fill value, no property.
        values = [int(v) if v != "_" else 0 for v in m.group(1).replace(" ", "").split(",") if v]
        if 1 not in values:
            continue
        k = values.index(1) + 1
        size = re.search(r"\bnum_%s = (\d+) ;" % ("side_ss%d" % k if kind == "ss" else "nod_ns%d" % k), out)
        n = int(size.group(1)) if size else 0
        if kind == "ss" and name == "fs1":
            c["fset"] = n
        elif kind == "ss" and name.startswith("Pressure Set"):
            c["pres"] += n
        elif kind == "ns" and name == "ns1":
            c["nset"] = n
    return c


def abaqus(d):
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    sets, key = {}, None
    for ln in lines:
        if ln.startswith("*"):
            key = None
            m = re.match(r"\*(NSET|ELSET),(?:N|EL)SET=([^,]+)", ln)
            if m:
                key = (m.group(1), m.group(2))
                sets[key] = 0
            elif ln.startswith("*SURFACE,NAME="):
                key = ("SURFACE", ln.split("=")[1])
                sets[key] = 0
            elif ln.startswith(("*BOUNDARY", "*INITIAL CONDITIONS,TYPE=VELOCITY", "*INITIAL CONDITIONS,TYPE=TEMP",
                                "*DLOAD", "*CLOAD")):
                # Each keyword its own, where two lines are alike.
                key = (ln.split(",")[0], ln, len(sets))
                sets[key] = []
            continue
        if key is None or not ln.strip():
            continue
        if isinstance(sets[key], list):
            sets[key].append(ln)
        elif key[0] == "SURFACE":
            sets[key] += 1
        else:
            sets[key] += len([v for v in ln.split(",") if v.strip()])
    for key, v in sets.items():
        if key[0] == "*BOUNDARY":
            c["fixed"] += len(v)
        elif key[1].startswith("*INITIAL CONDITIONS,TYPE=VELOCITY"):
            c["vel"] += len({x.split(",")[0] for x in v})
        elif key[1].startswith("*INITIAL CONDITIONS,TYPE=TEMP"):
            c["temp"] += len(v)
        elif key[0] == "*DLOAD":
            c["pres"] += sum(sets.get(("ELSET", x.split(",")[0]), 0) for x in v)
        elif key[0] == "*CLOAD":
            # Freedoms 1-3 a force's, 4-6 a moment's.
            for x in v:
                f = x.split(",")
                c["force" if int(f[1]) <= 3 else "mom"] += sets.get(("NSET", f[0]), 0)
    c["fset"] = sets.get(("SURFACE", "fs1"), 0)
    c["eset"] = sets.get(("ELSET", "es1"), 0)
    c["nset"] = sets.get(("NSET", "ns1"), 0)
    return c


def ansys(d):
    lines = [ln.strip() for ln in text(os.path.join(d, "deck")).split("\n")]
    c = dict.fromkeys(CONDS, 0)
    comp = None
    for ln in lines:
        f = [x.strip() for x in ln.split(",")]
        if f[0] == "SFE" and len(f) > 3 and f[3] == "PRES":
            c["pres"] += 1
        elif f[0] == "F":
            c["force" if f[2].startswith("F") else "mom"] += 1
        elif f[0] == "D" and len(f) > 2:
            c["temp" if f[2] == "TEMP" else "fixed"] += 1
        elif f[0] == "BF" and len(f) > 2 and f[2] == "TEMP":
            # A structure's temperature load.
            c["temp"] += 1
        elif f[0] == "!CM":
            comp = f[1]
        elif f[0] in ("ESEL", "NSEL") and comp in ("es1", "ns1") and len(f) > 4:
            lo = int(f[4])
            hi = int(f[5]) if len(f) > 5 and f[5] else lo
            c["eset" if comp == "es1" else "nset"] += hi - lo + 1
        elif f[0] == "CM":
            comp = None
    return c


def neutral(d):
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    i = 0
    while i < len(lines):
        ln = lines[i]
        if len(ln) < 2 or not ln[:2].strip().isdigit():
            i += 1
            continue
        t = int(ln[:2])
        kc = int(ln[18:26]) if t != 99 else 0
        data = lines[i + 1:i + 1 + kc]
        if t == 6:
            c["pres"] += 1
        elif t == 7:
            # The flags of the force's three components, then the moment's.
            flags = data[0].rstrip()[-6:]
            c["force"] += "1" in flags[:3]
            c["mom"] += "1" in flags[3:]
        elif t == 10 and float(data[0]) != 0.0:
            c["temp"] += 1
        elif t == 1:
            c["fixed"] += data[1].rstrip()[-6:].count("1")
        i += 1 + kc
    return c


def marc(d):
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)

    def items(k):
        n = 0
        while k < len(lines):
            body = lines[k].rstrip()
            more = body.endswith(" c")
            n += len([v for v in re.split(r"[ ,]+", body[:-2] if more else body) if v])
            k += 1
            if not more:
                break
        return n

    for k, ln in enumerate(lines):
        if ln.startswith("DEFINE NDSQ SET ns1"):
            c["nset"] += items(k + 1)
        elif ln.startswith("DEFINE ELEMENT SET es1"):
            c["eset"] += items(k + 1)
        elif ln.startswith("FIXED DISP"):
            c["fixed"] += items(k + 4)
    return c


def nike(d):
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    section = None
    for ln in lines:
        if ln.startswith("*-"):
            section = ln.strip("*- ")
            continue
        if ln.startswith("*") or not ln.strip():
            continue
        if section == "PRESSURE BOUNDARY CONDITION DECK":
            c["pres"] += 1
        elif section == "CONCENTRATED NODAL LOADS DECK":
            # Directions 1-3 a force's, 4-6 a moment's.
            c["force" if int(ln.split()[1]) <= 3 else "mom"] += 1
        elif section == "SLIDING INTERFACE DECK" and len(ln.split()) <= 9 and "." not in ln:
            c["si"] += 1
        elif section == "INITIAL VELOCITY DECK":
            c["vel"] += any(float(v) != 0.0 for v in ln.split()[1:])
        elif section == "NODE DEFINITIONS":
            # The translations' code, and the rotations' after the
            # coordinates.
            f = ln.split()
            c["fixed"] += ndofs(int(f[1]))
            c["rotfree"] += int(f[-1]) != 7
            c["nodes"] += 1
    return c


def mpact(d):
    lines = text(os.path.join(d, "deck.dat")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    geometry = {}
    for ln in lines:
        f = ln.split()
        if not f:
            continue
        if f[0] == "BC_Geometry":
            # Its entries after the number: pairs of a kind and an entity.
            geometry[f[1]] = (len(f) - 2) // 2
        elif f[0] == "BC_Type":
            n = geometry.get(f[1], 0)
            c[{"BC_NodeFixed": "fixed", "BC_Force": "force", "BC_Pressure": "pres"}.get(f[2], "si")] += n
    return c


def words(ln):
    return ln.split()


def isint(v):
    return re.fullmatch(r"-?\d+", v) is not None


def isreal(v):
    return re.fullmatch(r"-?\d*\.\d*(E[+-]?\d+)?", v, re.I) is not None and v not in (".", "-.")


def nonzero(values):
    return any(float(v) != 0.0 for v in values)


def dynacards(d):
    """The DYNA3D and the fixed-format LS-DYNA decks: the groups by their
    headings ("*---- NAME ----*", "$---- NAME ----$")."""
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    group = None
    for ln in lines:
        m = re.match(r"^[*$]-+ *(.*?) *-+[*$]$", ln)
        if m:
            group = m.group(1)
            continue
        if ln.startswith(("*", "$")) or not ln.strip() or group is None:
            continue
        f = words(ln)
        if group == "NODE DEFINITIONS":
            c["fixed"] += ndofs(int(f[1])) + ndofs(int(f[-1]))
        elif group.startswith("CONCENTRATED NODAL LOADS"):
            # The direction (columns 9-13): 1-3 a force, 4 a follower
            # force, 5-7 a moment.
            dof = int(ln[8:13])
            c["force" if dof <= 3 else "ffc" if dof == 4 else "mom"] += 1
        elif group == "PRESSURE LOADS":
            c["pres"] += 1
        elif group == "INITIAL CONDITIONS":
            c["vel"] += nonzero(f[1:4])
        elif group.startswith("TEMPERATURE"):
            c["temp"] += nonzero(f[1:2])
        elif group == "SLIDING INTERFACE DEFINITIONS":
            # A segment: its number and four nodes, and the fixed-format
            # deck's segment values.
            c["si"] += len(f) >= 5 and all(isint(v) for v in f[:5]) and not any(isint(v) for v in f[5:])
    return c


def onike(d):
    """The older NIKE3D deck, of no headings: its cards by their fields."""
    c = dict.fromkeys(CONDS, 0)
    for ln in text(os.path.join(d, "deck")).split("\n")[1:]:
        f = words(ln)
        ints = [isint(v) for v in f]
        if len(f) == 6 and ints == [True, True, False, False, False, True] and "E" in ln:
            c["fixed"] += ndofs(int(f[1]))
            c["rotfree"] += int(f[-1]) != 7
            c["nodes"] += 1
        elif len(f) in (9, 17) and all(ints[:len(f) // 2 + 1]) and not any(ints[len(f) // 2 + 1:]):
            # A 4- or 8-node face: its curve, nodes and pressures.
            c["pres"] += 1
        elif len(f) == 5 and ints == [True, True, True, False, True]:
            c["force" if int(f[1]) <= 3 else "mom"] += 1
        elif len(f) in (5, 9) and all(ints):
            c["si"] += 1
        elif len(f) == 4 and ints == [True, False, False, False]:
            c["vel"] += nonzero(f[1:])
    return c


def topaz(card, columns):
    """The TOPAZ-family decks: the slave and master segments of their
    interfaces, as the control card counts them in its columns (0-based
    slices), the card the deck's line CARD or the first after the heading
    CARD."""

    def count(d):
        lines = text(os.path.join(d, "deck")).split("\n")
        if isinstance(card, int):
            ln = lines[card]
        else:
            at = next(i for i, x in enumerate(lines) if card in x)
            ln = next(x for x in lines[at + 1:] if not x.startswith("*"))
        c = dict.fromkeys(CONDS, 0)
        c["si"] = sum(int(ln[a:b].strip() or 0) for a, b in columns)
        return c

    return count


def sami(d):
    import h5py

    c = dict.fromkeys(CONDS, 0)
    with h5py.File(os.path.join(d, "deck"), "r") as f:
        if "xd" in f:
            c["vel"] = sum(1 for v in zip(f["xd"][...], f["yd"][...], f["zd"][...]) if any(v))
        for name, a in (f["nodesets"].items() if "nodesets" in f else []):
            if isinstance(a, h5py.Dataset):
                c["fixed" if name.startswith("symm_bc") else "nset"] += a.shape[0]
        for name, g in f.items():
            if name.startswith("slide_"):
                c["si"] += sum(g[side]["face_node0"].shape[0] for side in ("slave", "master") if side in g)
    return c


def ale3d(d):
    """The ALE3D deck, of no headings: its cards by their fields, its named
    sets by their headers."""
    c = dict.fromkeys(CONDS, 0)
    for ln in text(os.path.join(d, "deck")).split("\n")[1:]:
        f = words(ln)
        ints = [isint(v) for v in f]
        if f and f[0] in ("gpnbc", "gpfbc", "gpebc"):
            c[{"gpnbc": "nset", "gpfbc": "fset", "gpebc": "eset"}[f[0]]] += int(f[2 if f[0] != "gpfbc" else 1])
        elif len(f) == 6 and ints[0] and all(re.fullmatch(r"\d\.", v) for v in (f[1], f[5])):
            c["fixed"] += ndofs(int(f[1][:-1])) + ndofs(int(f[5][:-1]))
        elif len(f) == 9 and all(ints[:5]) and not any(ints[5:]):
            c["pres"] += 1
        elif len(f) == 4 and ints == [True, True, True, False]:
            # Directions 1-3 a force's, 5-7 a moment's.
            c["force" if int(f[1]) <= 3 else "mom"] += 1
        elif len(f) == 5 and all(ints):
            c["si"] += 1
        elif len(f) == 4 and ints == [True, False, False, False]:
            c["vel"] += nonzero(f[1:])
        elif len(f) == 2 and ints == [True, False]:
            c["temp"] += nonzero(f[1:])
    return c


def gemini(d):
    """The GEMINI file: the fixed freedoms of its node lines (their six
    digits in columns 7 to 35), the nodal loads after the last header (a
    node's force components, then its moment's)."""
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    nodes = int(lines[1][:5])
    for ln in lines[2:2 + nodes]:
        c["fixed"] += sum(int(ln[a:a + 5]) != 0 for a in range(5, 35, 5))
    heads = [i for i, ln in enumerate(lines) if re.fullmatch(r" *\d+ 0\.100E\+01 0\.100E\+01", ln)]
    if heads:
        at = heads[-1]
        for ln in lines[at + 1:at + 1 + int(lines[at][:5])]:
            v = [float(ln[a:a + 10]) for a in range(10, 70, 10)]
            c["force"] += nonzero(v[:3])
            c["mom"] += nonzero(v[3:])
    return c


def gila(d):
    c = dict.fromkeys(CONDS, 0)
    for ln in text(os.path.join(d, "deck")).split("\n"):
        if ln.startswith("# No. of Nodes"):
            c["nset"] += int(ln.split(":")[1])
        elif ln.startswith("# No. of Segments"):
            c["fset"] += int(ln.split(":")[1])
    return c


def fluent(d):
    """The FLUENT file: the members of the node zone named by the node set
    (hexadecimal numbers)."""
    lines = text(os.path.join(d, "deck")).split("\n")
    c = dict.fromkeys(CONDS, 0)
    for k, ln in enumerate(lines):
        if ln.startswith('(0 "Node Zone ns1'):
            f = lines[k + 1].replace("(", " ").split()
            c["nset"] += int(f[3], 16) - int(f[2], 16) + 1
    return c


def dynain(d):
    c = dict.fromkeys(CONDS, 0)
    group = None
    for ln in text(os.path.join(d, "deck")).split("\n"):
        if ln.startswith("*"):
            group = ln
        elif group == "*NODE" and not ln.startswith("$"):
            f = ln.split(",")
            c["fixed"] += ndofs(int(f[4])) + ndofs(int(f[5]))
    return c


def sap2000(d):
    """The IGES file: the six flags of each constraint's property."""
    c = dict.fromkeys(CONDS, 0)
    for ln in text(os.path.join(d, "sapmesh.igs")).split("\n"):
        if ln.startswith("406,9,12,6,"):
            c["fixed"] += sum(int(v) for v in ln[:64].split(";")[0].split(",")[5:11])
    return c


def none(d):
    return dict.fromkeys(CONDS, 0)


# The codes: the command word (and answer), the counter, the files the deck
# writes, the kinds of element it takes, more commands of the merge phase,
# whether the fixed freedoms count by node (not by the model's faces), and
# whether its 27-node bricks are written in their 20-node form.
CODES = [
    ("lsdyna keyword", keyword, ["deck"], ["h8", "h20", "h27", "s4"], [], True, False),
    ("nastran", lambda d: nastran(d, True), ["deck"], KINDS, [], True, True),
    ("ne/nastr", lambda d: nastran(d, False), ["deck"], KINDS, [], True, True),
    ("exodusii", exodus, ["deck"], KINDS, [], True, False),
    ("abaqus", abaqus, ["deck"], KINDS,
     ["abstep 1 static 0.1 1 ;", "abdload blc 1 pr", "abcload blc 1 fc", "abcload blc 1 mom", ";"], True, False),
    ("ansys", ansys, ["deck"], KINDS, [], True, True),
    ("neutral", neutral, ["deck"], KINDS, [], True, True),
    ("marc", marc, ["deck"], KINDS, [], True, True),
    # Initial velocities reach a NIKE3D deck of a dynamic analysis.
    ("nike3d", nike, ["deck"], ["h8", "h20", "h27", "s4"], ["nikeopts anal dyn"], True, True),
    ("mpact", mpact, ["deck.dat", "deck.fe", "deck.geo"], KINDS, [], False, False),
    ("mpacta", none, ["deck.fe", "deck.geo"], KINDS, [], False, False),
    ("cosim", none, ["deck.fe", "deck.geo", "deck.int"], KINDS, [], False, False),
    ("icfep", none, ["deck"], KINDS, [], True, True),
    # The decks of linear elements alone; those of conditions of their own
    # (the flow and grid codes, the surface files) or of none, which name
    # every condition of the model as left out.
    ("lsdyna fixed", dynacards, ["deck"], ["h8", "s4"], [], True, False),
    ("dyna3d", dynacards, ["deck"], ["h8", "s4"], [], True, False),
    ("dynain", dynain, ["deck"], ["h8", "s4"], [], True, False),
    ("lsnike3d", nike, ["deck"], ["h8", "s4"], ["lsnkopts anal 1"], True, False),
    ("enike3d", nike, ["deck"], ["h8", "s4"], ["nikeopts anal dyn"], True, False),
    ("onike3d", onike, ["deck"], ["h8", "h20", "h27", "s4"], ["nikeopts anal dyn"], True, True),
    # A static NIKE3D-family analysis has no initial velocities.
    ("nike3d", nike, ["deck"], ["h8", "h20", "h27", "s4"], [], True, True),
    ("lsnike3d", nike, ["deck"], ["h8", "s4"], [], True, False),
    ("enike3d", nike, ["deck"], ["h8", "s4"], [], True, False),
    ("onike3d", onike, ["deck"], ["h8", "h20", "h27", "s4"], [], True, True),
    ("topaz3d", topaz("CONTROL CARD #1", [(40, 45), (45, 50)]), ["deck"], ["h8", "s4"], [], True, False),
    ("topaz3d2", topaz("CONTROL CARD #6", [(40, 50), (50, 60)]), ["deck"], ["h8", "s4"], [], True, False),
    ("otopaz3d", topaz(1, [(45, 50), (50, 55)]), ["deck"], ["h8", "s4"], [], True, False),
    ("es3d", topaz(1, [(45, 50), (50, 55)]), ["deck"], ["h8", "s4"], [], True, False),
    # SAMI's file holds 8-node bricks alone.
    ("sami", sami, ["deck"], ["h8"], [], True, False),
    ("ale3d", ale3d, ["deck"], ["h8", "s4"], [], True, False),
    ("gemini", gemini, ["deck"], ["h8", "s4"], [], True, False),
    ("gila", gila, ["deck"], ["h8", "s4"], [], True, False),
    ("sap2000", sap2000, ["sapmesh.igs"], ["h8", "s4"], [], True, False),
    ("fluent", fluent, ["deck"], ["h8"], [], True, False),
    ("poly3d", none, ["deck"], ["h8", "s4"], [], True, False),
    ("autodyn", none, ["deck"], ["h8", "s4"], [], True, False),
    ("tascflow", none, ["deck.grd", "deck.bcf"], ["h8"], [], True, False),
    ("universa", none, ["deck"], ["h8"], [], True, False),
    ("cfx4", none, ["deck"], ["h8", "s4"], [], True, False),
    ("nekton3d", none, ["deck"], ["h8"], [], True, False),
    ("nekton2d", none, ["deck"], ["s4"], [], True, False),
    ("nek5000", none, ["deck"], ["h20", "h27"], [], True, False),
    ("gridgen3", none, ["VOLGRID"], ["h8", "h20", "h27"], [], True, False),
    ("plot3d", none, ["deck"], ["h8", "s4"], [], True, False),
    ("refleqs", none, ["deck", "grid.000"], ["h8"], [], True, False),
    ("cfd_ace", none, ["deck", "grid.000"], ["h8", "s4"], [], True, False),
    ("starcd", none, ["deck.vrt", "deck.cel", "deck.bnd"], ["h8"], [], True, False),
    ("fidap", none, ["deck"], ["h8"], [], True, False),
    ("iri", none, ["deck"], ["h8"], [], True, False),
    ("crc", none, ["deck"], ["h8", "s4"], [], True, False),
    ("cf3d", none, ["deck"], ["h8"], [], True, False),
    ("kiva", none, ["kiva4grid"], ["h8"], [], True, False),
    ("kiva3v", none, ["deck"], ["h8"], [], True, False),
    ("cfx5", none, ["deck"], ["h8"], [], True, False),
    ("cfx5b", none, ["deck"], ["h8"], [], True, False),
    ("viewpoin", none, ["deck", "deck.ele"], KINDS, [], True, False),
    ("stl 1", none, ["deck.stl"], KINDS, [], True, False),
    ("stl 2", none, ["deck.stl"], KINDS, [], True, False),
    ("stl 3", none, ["deck.stl"], KINDS, [], True, False),
    ("stl 4", none, ["deck.stl"], KINDS, [], True, False),
]
# KIVA-3V takes the parts merged into one grid: its model has no sliding
# interface.
BARE = ("kiva3v",)
# The warnings of a writer's own that name what it leaves out.
OWN = {"lsnike3d": {"si": r"warning - slide surface +\d+ is of the wrong type"}}
# The messages of a deck refused for its elements, or written of none.
REFUSED = re.compile(r"is written: it takes|no file written|takes linear parts|takes blocks of bricks|"
                     r"the mesh has no 8-node brick")
EMPTY = re.compile(r"deck holds no element|deck holds none")


def meshread(word, d, kind):
    """The deck through an independent reader: meshio must read as many
    elements as the model has (the NASTRAN decks through nasread's copy of
    the shell cards that meshio takes), the ABAQUS deck through
    abqdeckcheck, whose surfaces (the face set) must name faces of its
    elements. meshio knows no C3D27 (a NASTRAN deck writes a 27-node brick as
    a 20-node CHEXA, which it reads)."""
    path = os.path.join(d, "deck")
    if word == "abaqus":
        if kind == "h27":
            return []
        r = cpubound.run(["/usr/bin/python3", os.path.join(HERE, "abqdeckcheck.py"), path, "--surfaces"],
                         capture_output=True, text=True, cpu=300)
        return [] if r.returncode == 0 else ["abqdeckcheck: " + r.stdout.strip()]
    fmt = {"nastran": "nastran", "ne/nastr": "nastran", "exodusii": "exodus"}.get(word)
    if fmt is None:
        return []
    try:
        mesh = meshio.read(meshiocopy(path) if fmt == "nastran" else path, file_format=fmt)
    except BaseException as e:  # noqa: BLE001 - the reader's own complaint is the finding
        return ["meshio does not read it: %s" % e]
    cells = sum(len(b.data) for b in mesh.cells)
    want = 16 if kind[0] == "h" else 8
    return [] if cells == want else ["meshio reads %d elements, not %d" % (cells, want)]


def run(hx, word, kind, extra, workdir, row=0, loads=True):
    d = os.path.join(workdir, "%02d-%s" % (row, word.replace(" ", "_").replace("/", "_")), kind)
    os.makedirs(d)
    with open(os.path.join(d, "m.hx"), "w") as f:
        f.write(model(word, kind, extra, word not in BARE, loads))
    r = cpubound.run([hx, "-nogui", "i=m.hx"], cwd=d, capture_output=True, text=True)
    return d, r.stdout + r.stderr


def warnings(out):
    """The run's lines, each warning with the lines that continue it
    (" warning   ...") joined to it."""
    lines = []
    for ln in out.split("\n"):
        if ln.startswith(" warning   ") and lines:
            lines[-1] += " " + ln[len(" warning   "):]
        else:
            lines.append(ln)
    return lines


def named(out, word, cond):
    """Whether a warning of the run names the condition as left out."""
    own = OWN.get(word, {}).get(cond)
    for ln in warnings(out):
        if "warning" not in ln:
            continue
        if NAMED[cond] in ln and ("left out" in ln or "not written" in ln):
            return True
        if own and re.search(own, ln):
            return True
    return False


def leftcount(out, cond):
    """The count that the warning of what the deck leaves out gives the
    condition, None where it names none."""
    for ln in warnings(out):
        m = re.search(r"deck has no card for (.*): left out$", ln)
        if m:
            c = re.search(r"(\d+) %s" % NAMED[cond], m.group(1))
            if c:
                return int(c.group(1))
    return None


def main():
    if len(sys.argv) < 2:
        print("usage: ordersconds.py HX [CODE ...]")
        return 1
    hx = os.path.abspath(sys.argv[1])
    only = sys.argv[2:]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for row, (word, counter, files, takes, extra, bynode, form20) in enumerate(CODES):
            if only and word not in only:
                continue
            counts, outs = {}, {}
            for kind in KINDS:
                d, out = run(hx, word, kind, extra, work, row, kind in takes)
                outs[kind] = out
                written = [f for f in files if os.path.exists(os.path.join(d, f))]
                if kind not in takes:
                    # Refused with its cause (an error where the parts are
                    # made for the code), or written of no element and said.
                    refused = not written and "0 OUTPUT FILE(S) WRITTEN" in out and REFUSED.search(out)
                    empty = "NORMAL TERMINATION" in out and EMPTY.search(out)
                    if not refused and not empty:
                        faults.append("%s %s: a deck of elements it does not take is written, or not refused "
                                      "with its cause" % (word, kind))
                    continue
                if "NORMAL TERMINATION" not in out:
                    faults.append("%s %s: no normal termination" % (word, kind))
                    continue
                if len(written) != len(files):
                    faults.append("%s %s: the deck is not written" % (word, kind))
                    continue
                if counter is not None:
                    counts[kind] = counter(d)
                    faults += ["%s %s: %s" % (word, kind, p) for p in meshread(word, d, kind)]
            if counter is None:
                continue
            for kind in counts:
                # Against the deck of linear elements, or for a code that
                # takes none its own.
                base = LINEAR[kind] if LINEAR[kind] in counts else kind
                for cond in CONDS:
                    have, lin = counts[kind][cond], counts[base][cond]
                    want = lin
                    if cond == "fixed" and bynode:
                        nodes = PLANENODES[kind] if not (form20 and kind == "h27") else PLANENODES["h20"]
                        want = lin * nodes // PLANENODES[base]
                    if cond in COUNTED:
                        if cond == "nodes":
                            continue
                        want = lin * counts[kind]["nodes"] // max(counts[base]["nodes"], 1)
                    if have != want:
                        faults.append("%s %s: %s %d, the linear deck's gives %d" % (word, kind, cond, have, want))
                    if cond in COUNTED:
                        continue
                    if kind == base and cond in LOADS and have not in (0, HELD[cond]):
                        faults.append("%s %s: %d %s, of the model's %d" % (word, kind, have, cond, HELD[cond]))
                    said = named(outs[kind], word, cond)
                    if lin == 0 and not (cond == "si" and word in BARE) and not said:
                        faults.append("%s %s: the deck holds no %s and says nothing of it" % (word, kind, cond))
                    # What is named as left out is not in the deck, and
                    # named with the model's count.
                    if said and have != 0:
                        faults.append("%s %s: %d %s in the deck, named as left out" % (word, kind, have, cond))
                    n = leftcount(outs[kind], cond)
                    if cond == CONDS[0] and rigidcount(outs[kind]) not in (None, 1):
                        faults.append("%s %s: %d rigid-body loads named as left out, of the model's 1" %
                                      (word, kind, rigidcount(outs[kind])))
                    if n is not None and cond in HELD and n != HELD[cond]:
                        faults.append("%s %s: %d %s named as left out, of the model's %d" % (word, kind, n, cond,
                                                                                           HELD[cond]))
    for f in faults:
        print("ordersconds: " + f)
    return 1 if faults else 0


def rigidcount(out):
    """The rigid-body loads that the warning of what a deck leaves out
    names: the model has one (the record of its offsets no load of its own)."""
    for ln in warnings(out):
        m = re.search(r"deck has no card for (.*): left out$", ln)
        c = m and re.search(r"(\d+) rigid-body loads?\b", m.group(1))
        if c:
            return int(c.group(1))
    return None


if __name__ == "__main__":
    sys.exit(main())
