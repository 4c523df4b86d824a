#!/usr/bin/python3
"""Checks that a model's conditions reach every deck in every element order
the deck takes, or are named as left out.

  ordersconds.py HX [CODE ...]

One two-part model (a pressure, a face set, an element set, a node set, a
sliding interface between the parts, a nodal force, an initial velocity, a
nodal temperature and a symmetry plane) is written with 8-node, 20-node
("quadrati") and 27-node ("triquadr") bricks and with 4-node and 8-node
shells, for each code of the table below (CODE limits it to those named).
Each deck's conditions are counted by a reader of its own cards and
compared with the deck of the same code and linear elements:
- a face or element condition (the pressure faces, the face set's faces,
  the element set's elements, the sliding interface's segments, the node
  set, the force, the velocity and the temperature, each on one node) as
  many times as in the linear deck;
- the fixed freedoms of the symmetry plane as many per node of the plane as
  in the linear deck (the plane holds 9, 21 or 25 nodes of each part's face
  of bricks, 3 or 5 of each part's edge of shells; 21 for 27-node bricks of
  a deck that takes them in their 20-node form);
- a condition the code's linear deck does not hold is named in a warning
  of what the deck leaves out, in every element order;
- a code that takes no element of a kind writes no deck of it and says so;
- the nodes of a NIKE3D deck whose rotations are free (a node of bricks
  alone has them fixed), as many of its nodes as in the linear deck.
NASTRAN, NE/NASTRAN (the GRID cards), ABAQUS and EXODUS II decks are also
read by meshio (Debian's python3-meshio; ncdump for the EXODUS II sets),
which must find the mesh's nodes and elements, every element a condition
names among them.
"""
import os
import re
import subprocess
import sys
import tempfile

import meshio

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "cases"))
from nasread import meshiocopy  # noqa: E402

KINDS = ["h8", "h20", "h27", "s4", "s8"]
LINEAR = {"h8": "h8", "h20": "h8", "h27": "h8", "s4": "s4", "s8": "s4"}
CONDS = ["pres", "fset", "eset", "nset", "si", "force", "vel", "temp", "fixed", "rotfree", "nodes"]
# The words of the warnings that name a condition left out.
NAMED = {
    "pres": "pressure face",
    "fset": "face set",
    "eset": "element set",
    "nset": "node set",
    "si": "sliding interface",
    "force": "nodal load",
    "vel": "initial velocit",
    "temp": "nodal temperature",
    "fixed": "fixed freedoms",
}
# Counted, not conditions of the model: the nodes of a NIKE3D deck whose
# rotations are free (those of shells: a brick's node has them fixed), as
# many of its nodes as in the linear deck; the nodes.
COUNTED = ("rotfree", "nodes")
# The nodes of the symmetry plane (both parts), by kind; 27-node bricks in
# their 20-node form keep 21 a face.
PLANENODES = {"h8": 18, "h20": 42, "h27": 50, "s4": 6, "s8": 10}


def model(word, kind, extra):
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
    c["force"] = sum(1 for ln in lines if ln == "*LOAD_NODE_POINT")
    for i, ln, data in blocks(lines, "*"):
        h = heading(lines, i)
        if ln == "*SET_SEGMENT":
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
        elif name == "FORCE":
            c["force"] += 1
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
    out = subprocess.run(["ncdump", os.path.join(d, "deck")], capture_output=True, text=True, check=True).stdout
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
                key = (ln.split(",")[0], ln)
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
            c["force"] += sum(sets.get(("NSET", x.split(",")[0]), 0) for x in v)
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
            c["force"] += 1
        elif f[0] == "D" and len(f) > 2:
            c["temp" if f[2] == "TEMP" else "fixed"] += 1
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
            c["force"] += 1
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
            c["force"] += 1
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
            geometry[f[1]] = len(f) - 3
        elif f[0] == "BC_Type":
            n = geometry.get(f[1], 0)
            c[{"BC_NodeFixed": "fixed", "BC_Force": "force", "BC_Pressure": "pres"}.get(f[2], "si")] += n
    return c


def none(d):
    return dict.fromkeys(CONDS, 0)


# The codes: the command word (and answer), the counter, the files the deck
# writes, the kinds of element it takes, more commands of the merge phase,
# whether the fixed freedoms count by node (not by the model's faces), and
# whether its 27-node bricks are written in their 20-node form.
CODES = [
    ("lsdyna keyword", keyword, ["deck"], ["h8", "h20", "h27", "s4"], [], True, False),
    ("nastran", lambda d: nastran(d, True), ["deck"], KINDS, [], True, False),
    ("ne/nastr", lambda d: nastran(d, False), ["deck"], KINDS, [], True, True),
    ("exodusii", exodus, ["deck"], KINDS, [], True, False),
    ("abaqus", abaqus, ["deck"], KINDS,
     ["abstep 1 static 0.1 1 ;", "abdload blc 1 pr", "abcload blc 1 fc", ";"], True, False),
    ("ansys", ansys, ["deck"], KINDS, [], True, True),
    ("neutral", neutral, ["deck"], KINDS, [], True, True),
    ("marc", marc, ["deck"], KINDS, [], True, True),
    # Initial velocities reach a NIKE3D deck of a dynamic analysis.
    ("nike3d", nike, ["deck"], ["h8", "h20", "h27", "s4"], ["nikeopts anal dyn"], True, True),
    ("mpact", mpact, ["deck.dat", "deck.fe", "deck.geo"], KINDS, [], False, False),
    ("mpacta", none, ["deck.fe", "deck.geo"], KINDS, [], False, False),
    ("cosim", none, ["deck.fe", "deck.geo", "deck.int"], KINDS, [], False, False),
    ("icfep", none, ["deck"], KINDS, [], True, True),
    # The decks of linear elements alone refuse the quadratic models.
    ("lsdyna fixed", None, ["deck"], ["h8", "s4"], [], True, False),
    ("dyna3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("dynain", None, ["deck"], ["h8", "s4"], [], True, False),
    ("lsnike3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("enike3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("topaz3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("topaz3d2", None, ["deck"], ["h8", "s4"], [], True, False),
    ("otopaz3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("es3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("sami", None, ["deck"], ["h8", "s4"], [], True, False),
    ("ale3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("gemini", None, ["deck"], ["h8", "s4"], [], True, False),
    ("gila", None, ["deck"], ["h8", "s4"], [], True, False),
    ("poly3d", None, ["deck"], ["h8", "s4"], [], True, False),
    ("onike3d", None, ["deck"], ["h8", "h20", "h27", "s4"], [], True, True),
]


def meshread(word, d, kind):
    """The deck through an independent reader: meshio must read as many
    elements as the model has (the NASTRAN decks through nasread's copy of
    the shell cards that meshio takes), the ABAQUS deck through
    abqdeckcheck, whose surfaces (the face set) must name faces of its
    elements. meshio knows neither CHEXA27 nor C3D27."""
    path = os.path.join(d, "deck")
    if word == "abaqus":
        if kind == "h27":
            return []
        r = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "abqdeckcheck.py"), path, "--surfaces"],
                           capture_output=True, text=True)
        return [] if r.returncode == 0 else ["abqdeckcheck: " + r.stdout.strip()]
    fmt = {"nastran": "nastran", "ne/nastr": "nastran", "exodusii": "exodus"}.get(word)
    if fmt is None or (word == "nastran" and kind == "h27"):
        return []
    try:
        mesh = meshio.read(meshiocopy(path) if fmt == "nastran" else path, file_format=fmt)
    except BaseException as e:  # noqa: BLE001 - the reader's own complaint is the finding
        return ["meshio does not read it: %s" % e]
    cells = sum(len(b.data) for b in mesh.cells)
    want = 16 if kind[0] == "h" else 8
    return [] if cells == want else ["meshio reads %d elements, not %d" % (cells, want)]


def run(hx, word, kind, extra, workdir):
    d = os.path.join(workdir, word.replace(" ", "_").replace("/", "_"), kind)
    os.makedirs(d)
    with open(os.path.join(d, "m.hx"), "w") as f:
        f.write(model(word, kind, extra))
    r = subprocess.run([hx, "-nogui", "i=m.hx"], cwd=d, capture_output=True, text=True, timeout=300)
    return d, r.stdout + r.stderr


def main():
    if len(sys.argv) < 2:
        print("usage: ordersconds.py HX [CODE ...]")
        return 1
    hx = os.path.abspath(sys.argv[1])
    only = sys.argv[2:]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for word, counter, files, takes, extra, bynode, form20 in CODES:
            if only and word not in only:
                continue
            counts, outs = {}, {}
            for kind in KINDS:
                d, out = run(hx, word, kind, extra, work)
                outs[kind] = out
                written = [f for f in files if os.path.exists(os.path.join(d, f))]
                if "NORMAL TERMINATION" not in out:
                    faults.append("%s %s: no normal termination" % (word, kind))
                    continue
                if kind not in takes:
                    if written or "0 OUTPUT FILE(S) WRITTEN" not in out or "is written" not in out:
                        faults.append("%s %s: a deck of elements it does not take is written, or not refused "
                                      "with its cause" % (word, kind))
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
                base = LINEAR[kind]
                if base not in counts:
                    continue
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
                    if lin == 0 and cond not in COUNTED:
                        said = [ln for ln in outs[kind].split("\n")
                                if "warning" in ln and NAMED[cond] in ln and ("left out" in ln or "not written" in ln)]
                        if not said:
                            faults.append("%s %s: the deck holds no %s and says nothing of it" % (word, kind, cond))
    for f in faults:
        print("ordersconds: " + f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
