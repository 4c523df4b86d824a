#!/usr/bin/python3
"""Checks that a pressure pushes the same way in every deck that writes it.

  pressuredirs.py HX CODETABLE

One brick, 1 x 1 x 1, with a pressure of a magnitude of its own on each of
its six faces (1 on the face of low x, 2 of high x, 3 and 4 of y, 5 and 6
of z), the faces' orientation "orpt" off (the order of their indices),
"+" and "-" towards the brick's centre, in 8-, 20- ("quadrati") and
27-node ("triquadr") bricks, is written by every code of the code table;
a deck that writes pressures (its run names none left out and it writes
no deck of none) is read by a reader of its cards, and the way each
pressure pushes its face, by the format's own rule, must be the keyword
deck's of the same model for every face:
- the keyword, DYNA3D, fixed-format LS-DYNA, NIKE3D-family and ALE3D decks
  name a face by its corners, a positive pressure acting against their
  normal (the right-hand rule);
- NE/NASTRAN's PLOAD names the corners too, a positive pressure acting
  along their normal;
- the NASTRAN and NE/NASTRAN PLOAD4, the ABAQUS *DLOAD (of its element
  sets), the ANSYS SFE, the EXODUS II side sets' factors and the PATRAN
  neutral file's element face pressures name a face of an element, a
  positive pressure pushing into it;
- MPACT's BC_Pressure names a face of an element or a model face, a
  positive value pulling it along its outward normal.
A code that writes pressures and has no reader here fails. CalculiX runs
the ABAQUS deck of the brick with a pressure on its face of low x alone,
held at its faces of high x, low y and low z, for each orientation and
the 8- and 20-node bricks (it reads no C3D27): the face must move the way
the keyword deck's pressure pushes it.

A plate of one shell, at z = 0, with a pressure of 7, in 4-, 8-
("quadrati") and 9-node ("triquadr") shells, the face of the pressure
oriented by "orpt" off, "+" and "-" (towards the point above it), its
shell turned over by "n" away from that point or left as it is, the
pressure given in the part or at " merge>" on a face set of the plate,
or the 4-node plate read from the NASTRAN deck of the part's, is written
by every code in the same way; the way each deck's pressure
pushes the plate, by its format's rule, must be the 4-node keyword deck's
of the same orientations (which writes no quadratic shell):
- the decks that name the corners, as for a brick;
- NASTRAN's and NE/NASTRAN's PLOAD4, the ABAQUS *DLOAD of label P (as
  CalculiX takes it: a pressure in the direction of the shell's normal)
  and the ANSYS SFE of face 1 (the bottom, its pressure along +N) on a
  shell: along the normal of the shell's corners as its card lists them;
- the EXODUS II side set (side 1 of a shell its nodes in order, side 2
  the other way round) and the neutral file's face 1 of a plate: against
  the normal of the side's nodes.
CalculiX runs the ABAQUS deck of the plate held at its edge of x = 0,
4- and 8-node, in every orientation: its edge of x = 1 must move in z
the way the keyword deck pushes the plate.
"""
import concurrent.futures
import contextlib
import io
import os
import re
import shutil
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from abqdeckcheck import dat_tables  # noqa: E402
from codewords import codeargs, finish  # noqa: E402
import solidcheck  # noqa: E402

ORDERS = {"8": None, "20": "quadrati", "27": "triquadr"}
ORIENTS = {"off": None, "+": "orpt + 0.5 0.5 0.5", "-": "orpt - 0.5 0.5 0.5"}
# The six faces' regions of a brick of one element, and their magnitudes.
FACES = ["1 1 1 1 2 2", "2 1 1 2 2 2", "1 1 1 2 1 2", "1 2 1 2 2 2", "1 1 1 2 2 1", "1 1 2 2 2 2"]
# The ABAQUS deck's loads are those of its steps.
ABAQUS = ["abaqmats 1 aqeltyp c3d aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;"]
ABAQUSSTEP = ["abstep 1 static 0.1 1 ;", "  abdload blc 1 pr", "  ndataf freq 1 namens PART1 u rf ;", ";"]


def fail(msg):
    print("pressuredirs: " + msg)
    sys.exit(1)


def model(word, order, orient, faces=range(6), held=False):
    lines = [word, "lcd 1 0 0 1 1 ;"] + ([ORDERS[order]] if ORDERS[order] else [])
    if word == "abaqus":
        lines += ABAQUS
    lines += ["block 1 2;1 2;1 2;0 1;0 1;0 1;"]
    if ORIENTS[orient]:
        lines += [ORIENTS[orient]]
    lines += ["pr %s 1 %d" % (FACES[k], k + 1) for k in faces]
    if held:
        lines += ["b 2 1 1 2 2 2 dx 1 ;", "b 1 1 1 2 1 2 dy 1 ;", "b 1 1 1 2 2 1 dz 1 ;"]
    lines += ["mate 1", "endpart", "merge"]
    if word == "abaqus":
        lines += ABAQUSSTEP
    return "\n".join(lines + ["mof deck", "write", "end"]) + "\n"


# The shell plate's orientations: the face of the pressure's (orpt when
# its pressure is given) and the shell's ("n" with "orpt" then).
FACEORIENTS = {"off": "orpt off", "+": "orpt + 0.5 0.5 1", "-": "orpt - 0.5 0.5 1"}
SHELLORIENTS = {"kept": [], "turned": ["orpt - 0.5 0.5 1", "n 1 1 1 2 2 1"]}
SHELLORDERS = {"4": None, "8": "quadrati", "9": "triquadr"}
ABAQUSSHELL = ["abaqmats 1 aqeltyp sr aqdens 7.8e-9 aqelas aqelis 1000 0.3 ; ; ;"]


# The pressure given in the part (on the region), at " merge>" (on a face
# set of the plate's faces), or read with the plate from the NASTRAN deck
# of the part's (plate.bdf, its 4-node shell alone).
SHELLPHASES = {"part": ["pr 1 1 1 2 2 1 1 7"],
               "merge": ["sd 1 plan 0 0 0 0 0 1", "fset top = surf 1 0.01 4", "pr fset top 1 7"],
               "read": ["readmesh nastran plate.bdf endpart"]}


def shellmodel(word, order, face, shell, phase="part", held=False):
    lines = [word, "lcd 1 0 0 1 1 ;"] + ([SHELLORDERS[order]] if SHELLORDERS[order] else [])
    if word == "abaqus":
        lines += ABAQUSSHELL
    if phase == "read":
        lines += SHELLPHASES[phase]
    else:
        lines += ["block 1 2;1 2;1;0 1;0 1;0;", "th 1 1 1 2 2 1 0.1"] + SHELLORIENTS[shell]
    if phase == "part":
        lines += [FACEORIENTS[face]] + SHELLPHASES[phase]
    if held:
        lines += ["b 1 1 1 1 2 1 dx 1 dy 1 dz 1 rx 1 ry 1 rz 1 ;"]
    lines += ["mate 1", "endpart"] if phase != "read" else []
    lines += ["merge"]
    if phase == "merge":
        lines += [FACEORIENTS[face]] + SHELLPHASES[phase]
    if word == "abaqus":
        lines += ABAQUSSTEP
    return "\n".join(lines + ["mof deck", "write", "end"]) + "\n"


def run(hx, word, text, files=None):
    d = tempfile.mkdtemp(prefix="pressdir.")
    for name, body in dict(files or {}, **{"case.hx": text}).items():
        with open(os.path.join(d, name), "w") as f:
            f.write(body)
    r = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, capture_output=True, text=True)
    return d, r.stdout + r.stderr


def unit(v):
    v = np.asarray(v, dtype=float)
    n = np.linalg.norm(v)
    return v / n if n > 0 else v


def cornernormal(xyz, corners):
    """The normal of corners in their order: the diagonals' cross product."""
    p = [np.array(xyz[c]) for c in corners]
    return unit(np.cross(p[2] - p[0], p[3] - p[1]))


def inward(xyz, elem, face):
    """The unit normal into the element from its face (the nodes of each,
    the face's in any order): the normal of the plane of its corners."""
    c = np.mean([xyz[n] for n in elem], axis=0)
    p = np.array([xyz[n] for n in face], dtype=float)
    f = p.mean(axis=0)
    n = np.linalg.svd(p - f)[2][-1]
    return n if np.dot(n, c - f) > 0 else -n


def push(value, direction):
    """(the magnitude, the way the face is pushed) of a value acting along
    direction where positive."""
    return abs(value), tuple(np.round(np.sign(value) * direction, 6) + 0.0)


def ints(fields):
    return [int(v) for v in fields]


def isint(v):
    return re.fullmatch(r"[-+]?\d+", v) is not None


# The solids of one deck, their corners first (ABAQUS's order), by the
# tests' reader of its format.
def corners8(fmt, path):
    nodes, solids, _ = solidcheck.READERS[fmt](path)
    return nodes, [v[:8] for _, v in solids]


def keyword(d):
    nodes, _ = corners8("lsdyna", os.path.join(d, "deck"))
    lines = open(os.path.join(d, "deck")).read().split("\n")
    out = []
    for k, ln in enumerate(lines):
        if ln == "*LOAD_SEGMENT":
            f = lines[k + 1].split(",")
            out.append(push(-float(f[1]), cornernormal(nodes, ints(f[3:7]))))
    return out


def cornercards(nodes, rows, rule):
    """Cards of a curve, the corners (4, or 8 with the mid-sides) and their
    values: the face pushed by the first value against (rule -1) or along
    (+1) the corners' normal."""
    out = []
    for f in rows:
        k = next(i for i, v in enumerate(f) if not isint(v))
        ids = ints(f[:k])
        corners = ids[-8:-4] if len(ids) >= 9 else ids[-4:]
        out.append(push(rule * float(f[k]), cornernormal(nodes, corners)))
    return out


def headed(path, heading):
    """The data lines of the group under a heading of a fixed-column deck."""
    rows, on = [], False
    for ln in open(path).read().split("\n"):
        if re.match(r"^[*$]-+ *.*? *-+[*$]$", ln):
            on = heading in ln
            continue
        if on and ln.strip() and not ln.startswith(("*", "$")):
            # (Fixed columns: a negative value may follow a field unspaced.)
            rows.append(re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", ln))
    return rows


def fixed(d):
    nodes, _ = corners8("fixed", os.path.join(d, "deck"))
    return cornercards(nodes, headed(os.path.join(d, "deck"), "PRESSURE LOADS"), -1)


def nike(kind):
    def read(d):
        nodes, _ = corners8(kind, os.path.join(d, "deck"))
        return cornercards(nodes, headed(os.path.join(d, "deck"), "PRESSURE BOUNDARY CONDITION DECK"), -1)
    return read


def unheaded(path, sizes):
    """The cards of a deck of no headings that are a pressure face: a curve
    and 4 or 8 corners, then as many values (sizes: the counts of integer
    fields taken)."""
    rows = []
    for ln in open(path).read().split("\n")[1:]:
        f = ln.split()
        k = next((i for i, v in enumerate(f) if not isint(v)), len(f))
        if k in sizes and len(f) - k == (8 if k >= 9 else 4) and all(not isint(v) for v in f[k:]):
            rows.append(f)
    return rows


def onike(d):
    nodes, _ = corners8("onike3d", os.path.join(d, "deck"))
    return cornercards(nodes, unheaded(os.path.join(d, "deck"), (5, 9)), -1)


def ale3d(d):
    nodes, _ = corners8("ale3d", os.path.join(d, "deck"))
    return cornercards(nodes, unheaded(os.path.join(d, "deck"), (5,)), -1)


def facewith(elem, nodes, g1, g34):
    """The face of a hexahedron's corners (ABAQUS's order) holding g1 and
    g34 across its diagonal."""
    for face in ABQFACES:
        f = [elem[k - 1] for k in face]
        if g1 in f and g34 in f and (f.index(g1) - f.index(g34)) % 4 == 2:
            return f
    fail("no face holds the nodes %d and %d" % (g1, g34))


# ABAQUS's faces of a hexahedron (its labels 1 to 6), ANSYS's (SFE's face
# numbers 1 to 6), EXODUS II's sides 1 to 6, all of ABAQUS's node order.
ABQFACES = [(1, 2, 3, 4), (5, 8, 7, 6), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 8, 4), (4, 8, 5, 1)]
ANSFACES = [(2, 1, 4, 3), (1, 2, 6, 5), (2, 3, 7, 6), (3, 4, 8, 7), (4, 1, 5, 8), (5, 6, 7, 8)]
EXOSIDES = [(1, 2, 6, 5), (2, 3, 7, 6), (3, 4, 8, 7), (1, 5, 8, 4), (1, 4, 3, 2), (5, 6, 7, 8)]


def nastranpload4(lines, nodes, elem):
    out = []
    for ln in lines:
        if ln.startswith("PLOAD4  "):
            face = facewith(elem, nodes, int(ln[56:64]), int(ln[64:72]))
            out.append(push(float(ln[24:32]), inward(nodes, elem, face)))
    return out


def nastran(d):
    nodes, solids = corners8("nastran", os.path.join(d, "deck"))
    return nastranpload4(open(os.path.join(d, "deck")).read().split("\n"), nodes, solids[0])


def ploads(lines, nodes):
    """NE/NASTRAN's PLOADs: a positive pressure along their grids' normal."""
    out = []
    for ln in lines:
        if ln.startswith("PLOAD   "):
            grids = [int(ln[a:a + 8]) for a in range(24, 56, 8) if ln[a:a + 8].strip()]
            out.append(push(float(ln[16:24]), cornernormal(nodes, grids if len(grids) == 4 else grids + grids[-1:])))
    return out


def nenastran(d):
    nodes, solids = corners8("nastran", os.path.join(d, "deck"))
    lines = open(os.path.join(d, "deck")).read().split("\n")
    return nastranpload4(lines, nodes, solids[0]) + ploads(lines, nodes)


def abaqus(d):
    nodes, solids = corners8("abaqus", os.path.join(d, "deck"))
    elem = solids[0]
    lines = open(os.path.join(d, "deck")).read().split("\n")
    sets, out, key = set(), [], None
    for ln in lines:
        if ln.startswith("*"):
            key = ln
            m = re.match(r"\*ELSET,ELSET=(P\d+)", ln)
            if m:
                sets.add(m.group(1))
            continue
        if key and key.startswith("*DLOAD") and ln.strip():
            name, label, value = [v.strip() for v in ln.split(",")[:3]]
            if name in sets:
                face = [elem[k - 1] for k in ABQFACES[int(label[1:]) - 1]]
                out.append(push(float(value), inward(nodes, elem, face)))
    return out


def ansys(d):
    nodes, solids = corners8("ansys", os.path.join(d, "deck"))
    elem = solids[0]
    out = []
    for ln in open(os.path.join(d, "deck")).read().split("\n"):
        f = [v.strip() for v in ln.split(",")]
        if f[0] == "SFE" and len(f) > 5 and f[3] == "PRES":
            face = [elem[k - 1] for k in ANSFACES[int(f[2]) - 1]]
            out.append(push(float(f[5]), inward(nodes, elem, face)))
    return out


def exopressures(d):
    """The values of an EXODUS II file by name (as ncdump prints it), and
    the side and factor of each side of its pressure sets (the factor of
    each of its nodes, NaN where they differ)."""
    dump = cpubound.run(["ncdump", os.path.join(d, "deck")], capture_output=True, text=True, check=True).stdout

    def values(name):
        m = re.search(r"\b%s =\s*([^;]*);" % name, dump)
        return [float(v) for v in m.group(1).replace("\n", " ").split(",") if v.strip()] if m else []

    pairs = []
    names = re.search(r"\bss_names =([^;]*);", dump)
    names = re.findall(r'"([^"]*)"', names.group(1)) if names else []
    for k in range(1, 1 + len(re.findall(r"\bint side_ss\d+\(", dump))):
        sides, factors = values("side_ss%d" % k), values("dist_fact_ss%d" % k)
        # A factor for every node of each side, the same at each.
        per = len(factors) // len(sides) if sides and len(factors) % len(sides) == 0 else 0
        if k <= len(names) and names[k - 1].startswith("Pressure Set") and per > 0:
            for i, s in enumerate(sides):
                own = factors[i * per:(i + 1) * per]
                pairs.append((int(s), own[0] if len(set(own)) == 1 else float("nan")))
    return values, dump, pairs


def exodus(d):
    nodes, solids = corners8("exodus", os.path.join(d, "deck"))
    elem = solids[0]
    out = []
    for s, v in exopressures(d)[2]:
        face = [elem[q - 1] for q in EXOSIDES[s - 1]]
        out.append(push(v, inward(nodes, elem, face)))
    return out


def neutral(d):
    sys.path.insert(0, os.path.join(HERE, "..", "cases"))
    from feread import readneu
    with contextlib.redirect_stdout(io.StringIO()):
        nodes, elems = readneu(os.path.join(d, "deck"))
    written = list(elems[0][1][:8])
    lines = open(os.path.join(d, "deck")).read().split("\n")
    out = []
    for k, ln in enumerate(lines):
        if ln.startswith("06"):
            flags = lines[k + 1][9:17]
            face = [written[p] for p in range(8) if flags[p] == "1"]
            out.append(push(float(lines[k + 2][0:16]), inward(nodes, written, face)))
    return out


def mpact(d):
    nodes, solids = corners8("mpact", os.path.join(d, "deck.fe"))
    elem = solids[0]
    geo = {}
    for ln in open(os.path.join(d, "deck.geo")):
        f = ln.split()
        if f and f[0] == "FaceNode":
            geo[int(f[1])] = ints(f[2:])
    items, out = {}, []
    for ln in open(os.path.join(d, "deck.dat")):
        f = ln.split()
        if not f:
            continue
        if f[0] == "BC_Geometry":
            items[f[1]] = f[2:]
        elif f[0] == "BC_Type_Values" and f[1] in items:
            g = items[f[1]]
            if g[0] != "7":
                fail("MPACT pressure geometry %s not read" % " ".join(g))
            for face in (geo[int(v)] for v in g[1:]):
                # (A model face's nodes in the order of its lattice.)
                out.append(push(-float(f[2]), inward(nodes, elem, [face[0], face[1], face[3], face[2]])))
    return out


# The shells of a deck: its nodes and the corners of each element by its
# number, in the order the deck lists them (a triangle's third repeated).
def corners4(ids):
    return ids[:4] if len(ids) >= 4 and ids[3] != 0 else ids[:3] + ids[2:3]


def nastranshells(lines):
    shells = {}
    for ln in lines:
        if ln.startswith(("CQUAD4  ", "CQUAD8  ", "CTRIA3  ", "CTRIA6  ", "CQUADR  ", "CTRIAR  ")):
            n = 3 if ln.startswith("CTRIA") else 4
            shells[int(ln[8:16])] = corners4([int(ln[a:a + 8]) for a in range(24, 24 + 8 * n, 8)])
    return shells


def nastranshellpload4(lines, nodes, shells):
    out = []
    for ln in lines:
        if ln.startswith("PLOAD4  "):
            first = int(ln[16:24])
            last = int(ln[64:72]) if ln[56:64].strip() == "THRU" else first
            for eid in range(first, last + 1):
                out.append(push(float(ln[24:32]), cornernormal(nodes, shells[eid])))
    return out


def shellnastran(d):
    nodes, _ = corners8("nastran", os.path.join(d, "deck"))
    lines = open(os.path.join(d, "deck")).read().split("\n")
    return nastranshellpload4(lines, nodes, nastranshells(lines))


def shellnenastran(d):
    nodes, _ = corners8("nastran", os.path.join(d, "deck"))
    lines = open(os.path.join(d, "deck")).read().split("\n")
    return nastranshellpload4(lines, nodes, nastranshells(lines)) + ploads(lines, nodes)


def shellabaqus(d):
    nodes, _ = corners8("abaqus", os.path.join(d, "deck"))
    lines = open(os.path.join(d, "deck")).read().split("\n")
    shells, sets, out, key = {}, {}, [], ""
    for ln in lines:
        if ln.startswith("*"):
            key = ln
            continue
        f = [v.strip() for v in ln.split(",") if v.strip()]
        if not f:
            continue
        if key.startswith("*ELEMENT,TYPE=S"):
            ids = ints(f)
            shells[ids[0]] = corners4(ids[1:5] if "TYPE=S3" not in key and "TYPE=STRI" not in key else ids[1:4])
        elif key.startswith("*ELSET,ELSET=P"):
            sets.setdefault(key.split("=")[1], []).extend(ints(f))
        elif key.startswith("*DLOAD") and f[1] == "P":
            for e in sets[f[0]]:
                out.append(push(float(f[2]), cornernormal(nodes, shells[e])))
    return out


def shellansys(d):
    nodes, _ = corners8("ansys", os.path.join(d, "deck"))
    shells, out = {}, []
    for ln in open(os.path.join(d, "deck")).read().split("\n"):
        f = [v.strip() for v in ln.split(",")]
        if f[0] == "EN":
            shells[int(f[1])] = corners4(ints(f[2:6]))
        elif f[0] == "SFE" and len(f) > 5 and f[3] == "PRES":
            if f[2] != "1":
                fail("an ANSYS shell's pressure on face %s not read" % f[2])
            out.append(push(float(f[5]), cornernormal(nodes, shells[int(f[1])])))
    return out


def shellexodus(d):
    nodes, _ = corners8("exodus", os.path.join(d, "deck"))
    values, dump, pairs = exopressures(d)
    if not re.search(r'connect1:elem_type = "SHELL', dump):
        fail("the EXODUS II file of a shell holds no SHELL block")
    shell = corners4([int(v) for v in values("connect1")])
    out = []
    for side, v in pairs:
        if side not in (1, 2):
            fail("an EXODUS II shell's pressure on side %d not read" % side)
        order = shell if side == 1 else [shell[0], shell[3], shell[2], shell[1]]
        out.append(push(-v, cornernormal(nodes, order)))
    return out


def shellneutral(d):
    sys.path.insert(0, os.path.join(HERE, "..", "cases"))
    from feread import readneu
    with contextlib.redirect_stdout(io.StringIO()):
        nodes, elems = readneu(os.path.join(d, "deck"))
    shell = corners4(list(elems[0][1][:4]))
    lines = open(os.path.join(d, "deck")).read().split("\n")
    out = []
    for k, ln in enumerate(lines):
        if ln.startswith("06"):
            if int(lines[k + 1][17:19]) != 1:
                fail("a neutral file's plate pressure on face %s not read" % lines[k + 1][17:19])
            out.append(push(-float(lines[k + 2][0:16]), cornernormal(nodes, shell)))
    return out


READERS = {"lsdyna keyword": keyword, "dyna3d": fixed, "lsdyna fixed": fixed, "nike3d": nike("nike3d"),
           "lsnike3d": nike("lsnike3d"), "enike3d": nike("enike3d"), "onike3d": onike, "ale3d": ale3d,
           "nastran": nastran, "ne/nastr": nenastran, "abaqus": abaqus, "ansys": ansys, "exodusii": exodus,
           "neutral": neutral, "mpact": mpact}


# The decks of shells that name an element are read by their own rule for a
# shell; the others as for a brick.
SHELLREADERS = dict(READERS, **{"nastran": shellnastran, "ne/nastr": shellnenastran, "abaqus": shellabaqus,
                                "ansys": shellansys, "exodusii": shellexodus, "neutral": shellneutral})
del SHELLREADERS["mpact"]


def leaves(said):
    """Whether a run left its pressures out, or wrote no deck (a code that
    takes no element of the order refuses its parts or the deck)."""
    return re.search(r"pressure faces?[^\n]*left out|no [^\n]* deck is written|deck holds no(ne| element)|"
                     r"^ +0 OUTPUT FILE\(S\) WRITTEN", said, re.M) is not None


def ccx(d, at=(0.0, 0.0, 0.0), axis=0):
    """CalculiX's displacement along axis of the deck's node at a point (a
    shell's general section read as the shell section it is, for one
    elastic material: CalculiX reads no *SHELL GENERAL SECTION)."""
    nodes, _ = corners8("abaqus", os.path.join(d, "deck"))
    origin = next(n for n, p in nodes.items() if max(abs(c - a) for c, a in zip(p, at)) < 1e-9)
    work = tempfile.mkdtemp(prefix="pressccx.")
    try:
        with open(os.path.join(d, "deck")) as f, open(os.path.join(work, "deck.inp"), "w") as g:
            g.write(f.read().replace("*SHELL GENERAL SECTION,", "*SHELL SECTION,"))
        r = cpubound.run(["ccx", "-i", "deck"], cwd=work, capture_output=True, text=True, cpu=240)
        if r.returncode != 0 or "*ERROR" in r.stdout + r.stderr:
            fail("ccx ends with status %d on %s:\n%s" % (r.returncode, d, (r.stdout + r.stderr)[-2000:]))
        moves = [t for kind, t in dat_tables(os.path.join(work, "deck.dat")) if kind == "displacements"]
        return moves[-1][origin][axis]
    finally:
        shutil.rmtree(work)


def main():
    hx, words = codeargs("pressuredirs")
    problems, rows = [], 0
    for order in ORDERS:
        for orient in ORIENTS:
            d, said = run(hx, "lsdyna keyword", model("lsdyna keyword", order, orient))
            want = sorted(keyword(d))
            shutil.rmtree(d)
            if len(want) != 6:
                fail("the %s-node keyword deck (orpt %s) holds %d pressure faces, not 6" % (order, orient, len(want)))
            for word in words:
                d, said = run(hx, word, model(word, order, orient))
                try:
                    if leaves(said):
                        continue
                    if word not in READERS:
                        problems.append("%s writes pressures, and the test has no reader of them" % word)
                        continue
                    got = sorted(READERS[word](d))
                    rows += 1
                    if got != want:
                        problems.append("%s, %s-node bricks, orpt %s: %s, the keyword deck %s" %
                                        (word, order, orient, got, want))
                finally:
                    shutil.rmtree(d)
        # CalculiX moves the face of low x the way the keyword deck pushes it
        # (it reads no C3D27).
        for orient in ORIENTS if order != "27" else ():
            d, _ = run(hx, "lsdyna keyword", model("lsdyna keyword", order, orient, faces=[0]))
            (_, way), = keyword(d)
            shutil.rmtree(d)
            d, _ = run(hx, "abaqus", model("abaqus", order, orient, faces=[0], held=True))
            try:
                dx = ccx(d)
                rows += 1
                if dx == 0.0 or np.sign(dx) != np.sign(way[0]):
                    problems.append("CalculiX moves the face of low x of the %s-node brick (orpt %s) by %g in x, "
                                    "the keyword deck pushes it along %s" % (order, orient, dx, way))
            finally:
                shutil.rmtree(d)
    # The shell plate, its decks written HX_TEST_JOBS (4) at a time.
    cases = [(face, shell, phase) for phase in SHELLPHASES for face in FACEORIENTS for shell in SHELLORIENTS]

    # The NASTRAN decks that the reading cases read.
    bdfs = {}
    for face in FACEORIENTS:
        for shell in SHELLORIENTS:
            d, _ = run(hx, "nastran", shellmodel("nastran", "4", face, shell))
            bdfs[face, shell] = open(os.path.join(d, "deck")).read()
            shutil.rmtree(d)

    def shelldeck(job):
        word, order, case = job
        d, said = run(hx, word, shellmodel(word, order, *case), {"plate.bdf": bdfs[case[:2]]})
        try:
            if leaves(said):
                return None
            if word not in SHELLREADERS:
                return "none"
            return sorted(SHELLREADERS[word](d))
        finally:
            shutil.rmtree(d)

    def shellccx(job):
        order, case = job
        d, _ = run(hx, "abaqus", shellmodel("abaqus", order, *case, held=True))
        try:
            return ccx(d, at=(1.0, 1.0, 0.0), axis=2)
        finally:
            shutil.rmtree(d)

    jobs = int(os.environ.get("HX_TEST_JOBS", "4"))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        # (A deck read as the part's that it was written from.)
        made = [c for c in cases if c[2] != "read"]
        wants = dict(zip(made, pool.map(lambda c: shelldeck(("lsdyna keyword", "4", c)), made)))
        wants.update({c: wants[c[:2] + ("part",)] for c in cases if c[2] == "read"})
        for case, want in wants.items():
            if want is None or len(want) != 1:
                fail("the keyword deck of a shell (orpt %s, shell %s, %s) holds %s pressure faces, not 1" %
                     (case + (len(want or []),)))
        decks = [(word, order, case) for case in cases for order in SHELLORDERS for word in words
                 if order == "4" or case[2] != "read"]
        for (word, order, case), got in zip(decks, pool.map(shelldeck, decks)):
            if got is None:
                continue
            if got == "none":
                problems.append("%s writes pressures on shells, and the test has no reader of them" % word)
                continue
            rows += 1
            if got != wants[case]:
                problems.append("%s, %s-node shell, orpt %s, shell %s, %s: %s, the keyword deck %s" %
                                ((word, order) + case + (got, wants[case])))
        # CalculiX bends the plate the way the keyword deck pushes it (a
        # 9-node shell is written as an 8-node one).
        solved = [(order, case) for case in cases for order in ("4", "8") if case[2] != "read"]
        for (order, case), dz in zip(solved, pool.map(shellccx, solved)):
            rows += 1
            way = wants[case][0][1]
            if dz == 0.0 or np.sign(dz) != np.sign(way[2]):
                problems.append("CalculiX moves the %s-node plate (orpt %s, shell %s, %s) by %g in z, the keyword "
                                "deck pushes it along %s" % ((order,) + case + (dz, way)))
    return finish("pressuredirs", problems, rows)


if __name__ == "__main__":
    sys.exit(main())
