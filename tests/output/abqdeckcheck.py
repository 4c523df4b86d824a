#!/usr/bin/python3
"""Reads an ABAQUS deck that hx wrote with independent readers.

  abqdeckcheck.py DECK [--nodes N] [--elements TYPE:COUNT ...] [--inter4 COUNT]
                       [--ccx [--general-as-shell]] [--disp STEP NODE DOF VALUE ...]
                       [--react STEP DOF AXIS AT VALUE ...]
                       [--strain EXX EYY EZZ XLO XHI YLO YHI ZLO ZHI ...] [--unjoin X Y Z]
                       [--stress STEP COMPONENT VALUE ...] [--vel NODE DOF VALUE ...] [--free STEP NODE DOF ...]
                       [--mass NODE VALUE ...] [--inertia NODE I11 I22 I33 ...]
                       [--modes STEP COUNT ...] [--frequency STEP MODE HZ REL ...]
                       [--nset NAME AXIS AT ...]

meshio (Debian's python3-meshio) reads the deck (a copy: see solids_only);
its nodes, elements and element sets must equal
those of the deck's own lines and the counts given. The interface
elements (INTER4), which meshio does not read, are read from the deck's
own lines: --inter4 is their count; each joins eight distinct nodes of the
node lines, and its number is no other element's. With --surfaces every
"*SURFACE" card's lines are checked against the deck's own elements and
nodes: an element surface names an element of the deck and one of its
faces (S1 to S6 of a solid, SPOS or SNEG of a shell), a node surface a
node of the deck, each once; and every surface that a "*CONTACT PAIR"
names is defined.
With --ccx, CalculiX runs the deck in a temporary directory: it must end
with status 0 and print no "*ERROR" and no "cannot be interpreted"; each
--disp is a displacement of a node's freedom at the end of a step (one
of 0 within 1e-6 of the largest displacement of every step; at a node of
a *TRANSFORM its local freedom, as CalculiX prints it), each --free a
freedom that moves by more than 1e-3 of the step's largest movement (one
the deck does not hold), each
--react the sum of the forces of a freedom over the nodes whose AXIS
coordinate is AT (the reactions there), both within 1e-6 relative of VALUE;
each --stress a component (sxx, syy, szz, sxy, sxz, syz) of the stresses
printed in a step, at every integration point of its table, within 1e-6 of
the table's largest stress; each --nset a node set that meshio reads under
that name (a name as the deck writes it) and that holds exactly the
points whose AXIS coordinate is AT; each --modes the number of eigenvalues that
the STEP-th frequency step prints (its block of eigenvalue output, one a
frequency step), each --frequency the frequency in cycles of a mode of
that step, within REL relative of HZ; each --vel a velocity of a node's freedom in
the last table of velocities that prints the node (the initial velocity of
a body that nothing loads), within 1e-6 of the larger of VALUE and 1. CalculiX reads no *SHELL GENERAL
SECTION: with --general-as-shell it runs the deck with *SHELL SECTION in
its place. Each --strain is a box of the model in uniform strain, held at
the faces of its first bounds (XLO, YLO, ZLO: the low ones, or the high
ones where a bound pair runs downwards): every node of the deck inside the
box must be printed, and move by (EXX (x - XLO), EYY (y - YLO),
EZZ (z - ZLO)) within 1e-6 of the box's largest movement in every table of
displacements.
With --mass or --inertia the point masses are read from the deck's own
lines (CalculiX reads no rotary inertia): the MASS and MASS1 elements
must be at the nodes with the masses of the --mass list, and the ROTARYI
elements at those of the --inertia list with their three inertias (within
1e-6 relative), no other.
With --unjoin the deck that CalculiX runs is made non-conforming first:
the first element holding the node at (X, Y, Z) takes a new node of its
own there, which no other element shares (a check that the patch test
cannot pass on such a mesh).
"""
import argparse
import os
import re
import shutil
import sys
import tempfile

import meshio

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402

MESHIO_TYPES = {"B31": "line", "B32": "line3", "S4R": "quad", "S4": "quad", "S8R": "quad8", "STRI65": "triangle6", "S3R": "triangle", "S3": "triangle", "C3D8": "hexahedron", "C3D6": "wedge", "C3D4": "tetra", "C3D20": "hexahedron20",
                "C3D15": "wedge15", "C3D10": "tetra10", "C3D27": "hexahedron27"}


def fail(msg):
    print("abqdeckcheck: " + msg)
    sys.exit(1)


def cards(path):
    """The deck as (keyword line, data lines) pairs; comment lines dropped."""
    out = []
    with open(path) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("**"):
                continue
            if line.startswith("*"):
                out.append((line, []))
            elif out:
                out[-1][1].append(line)
    return out


def params(key):
    p = {}
    for part in key.split(",")[1:]:
        k, _, v = part.partition("=")
        p[k.strip().upper()] = v.strip()
    return p


def numbers(lines):
    """The integers of data lines whose elements continue after a trailing comma."""
    rows, cur = [], []
    for line in lines:
        fields = [f for f in line.split(",")]
        cont = line.rstrip().endswith(",")
        cur += [int(f) for f in fields if f.strip()]
        if not cont:
            rows.append(cur)
            cur = []
    return rows


def own_read(path):
    nodes, elements, elsets = {}, [], {}
    for key, lines in cards(path):
        word = key.split(",")[0].upper()
        if word == "*NODE":
            for line in lines:
                f = line.split(",")
                nodes[int(f[0])] = tuple(float(v) for v in f[1:4])
        elif word == "*ELEMENT":
            t = params(key)["TYPE"].upper()
            for row in numbers(lines):
                elements.append((t, row[0], row[1:]))
        elif word == "*ELSET":
            p = params(key)
            name = p["ELSET"].upper()
            elsets.setdefault(name, [])
            for row in numbers(lines):
                # GENERATE: first, last, step on each line.
                elsets[name] += list(range(row[0], row[1] + 1, row[2] if len(row) > 2 else 1)) \
                    if "GENERATE" in p else row
    return nodes, elements, elsets


def solids_only(path, work):
    """A copy of the deck for meshio: without its point masses and interface
    elements, which meshio does not read, its heat-transfer elements (DC3D8 ...) named as their
    stress twins (C3D8 ...), which it reads, and with the node cards of the parts, one after
    another, as one (meshio keeps the nodes of its last node card only)."""
    keep, out, last = True, [], ""
    with open(path) as f:
        for line in f:
            if line.startswith("*") and not line.startswith("**"):
                key = line.upper().replace(" ", "")
                keep = not (key.startswith("*MASS") or "TYPE=MASS" in key or key.startswith("*FRICTION")
                            or "TYPE=INTER4" in key or key.startswith("*ROTARYINERTIA") or "TYPE=ROTARYI" in key)
                word = key.split(",")[0].strip()
                if word == "*NODE" and last == "*NODE":
                    continue
                last = word
                if word == "*ELEMENT":
                    line = re.sub(r"(?i)TYPE=DC", "TYPE=C", line)
            if keep:
                out.append(line)
    copy = os.path.join(work, "solids.inp")
    with open(copy, "w") as f:
        f.writelines(out)
    return copy


def check_meshio(path, want_nodes, want_elements):
    work = tempfile.mkdtemp(prefix="abqmeshio.")
    try:
        path = solids_only(path, work)
        return check_solids(path, want_nodes, want_elements)
    finally:
        shutil.rmtree(work)


def check_nsets(path, wants):
    work = tempfile.mkdtemp(prefix="abqmeshio.")
    try:
        m = meshio.read(solids_only(path, work), file_format="abaqus")
    finally:
        shutil.rmtree(work)
    for name, axis, at in wants:
        if name not in m.point_sets:
            fail("meshio reads no node set %s: the sets are %s" % (name, sorted(m.point_sets)))
        a = "xyz".index(axis)
        want = {k for k, p in enumerate(m.points) if abs(p[a] - float(at)) <= 1e-9 * max(1.0, abs(float(at)))}
        got = {int(k) for k in m.point_sets[name]}
        if got != want:
            fail("node set %s holds the points %s, not those at %s = %s: %s" % (name, sorted(got), axis, at, sorted(want)))


def check_solids(path, want_nodes, want_elements):
    nodes, elements, elsets = own_read(path)
    m = meshio.read(path, file_format="abaqus")
    ids = sorted(nodes)
    if len(m.points) != len(ids):
        fail("meshio reads %d nodes, the node lines hold %d" % (len(m.points), len(ids)))
    if want_nodes is not None and len(ids) != want_nodes:
        fail("the deck holds %d nodes, not %d" % (len(ids), want_nodes))
    # meshio keeps the nodes in deck order; its connectivity indexes them.
    order = [int(line.split(",")[0]) for key, lines in cards(path) if key.split(",")[0].upper() == "*NODE"
             for line in lines]
    for k, nid in enumerate(order):
        if any(abs(a - b) > 1e-12 * max(1.0, abs(b)) for a, b in zip(m.points[k], nodes[nid])):
            fail("node %d: meshio reads %s, the deck line %s" % (nid, list(m.points[k]), nodes[nid]))
    got = []
    for block in m.cells:
        for row in block.data:
            got.append((block.type, [order[i] for i in row]))
    if len(got) != len(elements):
        fail("meshio reads %d elements, the element lines hold %d" % (len(got), len(elements)))
    counts = {}
    for (mtype, conn), (t, num, own) in zip(got, elements):
        if MESHIO_TYPES.get(t.rstrip("HRIMT") if t not in MESHIO_TYPES else t) not in (mtype, None):
            fail("element %d of type %s is a meshio %s" % (num, t, mtype))
        if conn != own:
            fail("element %d: meshio reads %s, the element line %s" % (num, conn, own))
        counts[t] = counts.get(t, 0) + 1
    for spec in want_elements:
        t, _, n = spec.partition(":")
        if counts.get(t, 0) != int(n):
            fail("the deck holds %d elements of type %s, not %s" % (counts.get(t, 0), t, n))
    number_at = [num for _, num, _ in elements]
    for name, members in elsets.items():
        sets = {k.upper(): v for k, v in m.cell_sets.items()}
        if name not in sets:
            fail("meshio has no element set %s" % name)
        flat = []
        base = 0
        for block, idx in zip(m.cells, sets[name]):
            flat += [number_at[base + int(i)] for i in idx]
            base += len(block.data)
        if sorted(flat) != sorted(members):
            fail("element set %s: meshio reads %s, the deck %s" % (name, sorted(flat), sorted(members)))
    return nodes


def check_inter4(path, want):
    nodes, elements, _ = own_read(path)
    inter = [(num, conn) for t, num, conn in elements if t == "INTER4"]
    if len(inter) != want:
        fail("the deck holds %d INTER4 elements, not %d" % (len(inter), want))
    numbers = [num for _, num, _ in elements]
    if len(set(numbers)) != len(numbers):
        fail("two elements of the deck share a number")
    for num, conn in inter:
        if len(conn) != 8 or len(set(conn)) != 8 or any(n not in nodes for n in conn):
            fail("INTER4 element %d joins %s, not eight distinct nodes of the deck" % (num, conn))


def reals(line):
    return [float(f) for f in line.split(",") if f.strip()]


def check_masses(path, want_masses, want_inertias):
    """The point masses as the deck's own lines give them: each MASS or
    MASS1 element at its node with the value of the *MASS card of its set,
    each ROTARYI element with the I11, I22, I33 (and I12, I13, I23, 0 where
    not given) of its *ROTARY INERTIA card; they must be exactly the masses
    and inertias given, no other."""
    values, inertias, masses, rotary = {}, {}, [], []
    for key, lines in cards(path):
        word = key.split(",")[0].upper().replace(" ", "")
        p = params(key)
        if word == "*MASS":
            values[name_key(p["ELSET"])] = reals(lines[0])[0]
        elif word == "*ROTARYINERTIA":
            v = reals(lines[0])
            inertias[name_key(p["ELSET"])] = v + [0.0] * (6 - len(v))
        elif word == "*ELEMENT" and params(key)["TYPE"].upper() in ("MASS", "MASS1", "ROTARYI"):
            t, s = p["TYPE"].upper(), name_key(p["ELSET"])
            table = inertias if t == "ROTARYI" else values
            if s not in table:
                fail("the %s elements of set %s have no card of their values" % (t, s))
            for row in numbers(lines):
                (rotary if t == "ROTARYI" else masses).append((row[1], table[s]))
    want_m = sorted((int(n), float(v)) for n, v in want_masses)
    want_i = sorted((int(n), [float(x) for x in v] + [0.0] * 3) for n, *v in want_inertias)
    for what, got, want in (("masses", sorted(masses), want_m), ("rotary inertias", sorted(rotary), want_i)):
        ok = len(got) == len(want) and all(g[0] == w[0] and all(close(a, b) for a, b in zip(
            g[1] if isinstance(g[1], list) else [g[1]], w[1] if isinstance(w[1], list) else [w[1]]))
            for g, w in zip(got, want))
        if not ok:
            fail("the deck's %s (node, value) are %s, not %s" % (what, got, want))


def name_key(name):
    """A set name as ABAQUS and CalculiX read it: blanks dropped, in capitals."""
    return name.replace(" ", "").upper()


def check_names(path):
    """Each node set, element set and surface defined by one card of its
    kind alone: a reader merges two sets of one name into one. The element
    cards of one set (one type after another) are one definition, as are the
    node cards' sets."""
    defined = {}
    for key, _ in cards(path):
        word = key.split(",")[0].upper().replace(" ", "")
        p = params(key)
        space, by = {"*NODE": ("node set", "NSET"), "*NSET": ("node set", "NSET"),
                     "*ELEMENT": ("element set", "ELSET"), "*ELSET": ("element set", "ELSET"),
                     "*SURFACE": ("surface", "NAME")}.get(word, (None, None))
        if space is None or by not in p:
            continue
        name = name_key(p[by])
        had = defined.get((space, name))
        if had is not None and not (had == word == "*ELEMENT"):
            fail("%s %s defined by a %s card and again by a %s card" % (space, name, had, word))
        defined[(space, name)] = word


SOLID_FACES = {"C3D8": 6, "C3D20": 6, "C3D27": 6, "C3D6": 5, "C3D15": 5, "C3D4": 4, "C3D10": 4}


def check_surfaces(path):
    nodes, elements, _ = own_read(path)
    types = {num: t for t, num, _ in elements}
    defined = set()
    for key, lines in cards(path):
        word = key.split(",")[0].upper()
        p = params(key)
        if word == "*SURFACE":
            name = p["NAME"].upper()
            if name in defined:
                fail("surface %s defined twice" % name)
            defined.add(name)
            seen = set()
            for line in lines:
                f = [v.strip() for v in line.split(",") if v.strip()]
                if p.get("TYPE", "ELEMENT").upper() == "NODE":
                    for v in f:
                        if int(v) not in nodes or int(v) in seen:
                            fail("surface %s: node %s is no node of the deck or comes twice" % (name, v))
                        seen.add(int(v))
                    continue
                num, face = int(f[0]), f[1].upper()
                t = types.get(num, "")
                ok = (face in ("SPOS", "SNEG") and t.startswith("S")) or (
                    face[:1] == "S" and face[1:].isdigit() and 1 <= int(face[1:]) <= SOLID_FACES.get(t, 0))
                if not ok or (num, face) in seen:
                    fail("surface %s: %s is no face of a %s element of the deck or comes twice" % (name, line, t))
                seen.add((num, face))
        elif word == "*CONTACT PAIR":
            for line in lines:
                for v in line.split(",")[:2]:
                    if v.strip() and v.strip().upper() not in defined:
                        fail("the contact pair names the surface %s, which the deck does not define" % v)


def dat_tables(path):
    """The displacement, force and stress tables of the .dat file, in order:
    (kind, {node: values}), a stress table's keys (element, integration
    point). The decks ask for a frequency past their increments: CalculiX
    prints the last increment of every step whatever the frequency, so
    there is one table of each kind a step. A frequency step stands in
    every kind as an empty table (its modes' tables, which follow each
    mode's number, are not the end of a step), so that step k's tables
    are the k-th of their kinds."""
    kinds = ("displacements", "forces", "stresses", "velocities")
    tables = []
    with open(path) as f:
        cur = None
        modes = None  # the kinds printed since the last mode's number
        for line in f:
            s = line.split()
            if not s:
                continue
            if "E I G E N V A L U E   O U T P U T" in line:
                tables.extend((k, {}) for k in kinds)
                cur = None
            elif "E I G E N V A L U E    N U M B E R" in line:
                modes = set()
                cur = None
            elif s[0] in kinds:
                if modes is not None and s[0] not in modes:
                    modes.add(s[0])
                    cur = None
                    continue
                modes = None
                cur = {}
                tables.append((s[0], cur))
            elif cur is not None and (len(s) == 4 or len(s) == 5 and s[4] == "L") and s[0].isdigit():
                # "L": a node of a *TRANSFORM, its local components.
                cur[int(s[0])] = [float(v) for v in s[1:4]]
            elif cur is not None and len(s) == 8 and s[0].isdigit() and s[1].isdigit():
                cur[(int(s[0]), int(s[1]))] = [float(v) for v in s[2:]]
    return tables


def eigen_blocks(path):
    """The frequencies (cycles/time) of every block of eigenvalue output of
    the .dat file, one block a frequency step, in order."""
    blocks = []
    with open(path) as f:
        cur = None
        for line in f:
            if "E I G E N V A L U E   O U T P U T" in line:
                cur = []
                blocks.append(cur)
                continue
            s = line.split()
            if cur is None:
                continue
            if len(s) == 5 and s[0].isdigit():
                cur.append(float(s[3]))
            elif s and cur and not s[0].isdigit():
                cur = None
    return blocks


def close(a, b):
    return abs(a - b) <= 1e-6 * max(abs(b), 1e-30)


def node_at(nodes, where):
    found = [n for n, c in nodes.items() if all(abs(a - b) <= 1e-9 * max(1.0, abs(b)) for a, b in zip(c, where))]
    if len(found) != 1:
        fail("%d nodes of the deck lie at %s, not one" % (len(found), where))
    return found[0]


def unjoin(text, nodes, where):
    """The deck with the first element that holds the node at WHERE given a
    new node of its own at the same place."""
    nid = node_at(nodes, where)
    new = max(nodes) + 1
    out, card, starts, done, node_added = [], "", True, False, False
    for line in text.splitlines(keepends=True):
        if line.startswith("*") and not line.startswith("**"):
            card = line.split(",")[0].strip().upper()
            starts = True
            out.append(line)
            if card == "*NODE" and not node_added:
                out.append("%d, %.17g, %.17g, %.17g\n" % ((new,) + tuple(nodes[nid])))
                node_added = True
            continue
        if card == "*ELEMENT" and not done and not line.startswith("**"):
            f = line.rstrip("\n").split(",")
            for k in range(1 if starts else 0, len(f)):
                if f[k].strip() and int(f[k]) == nid:
                    f[k] = " %d" % new
                    done = True
                    break
            starts = not line.rstrip().endswith(",")
            line = ",".join(f) + "\n"
        out.append(line)
    if not done:
        fail("no element holds node %d" % nid)
    return "".join(out)


def check_strain(tables, nodes, box):
    exx, eyy, ezz, xlo, xhi, ylo, yhi, zlo, zhi = (float(v) for v in box)
    held, other, e = (xlo, ylo, zlo), (xhi, yhi, zhi), (exx, eyy, ezz)
    lo = [min(held[a], other[a]) for a in range(3)]
    hi = [max(held[a], other[a]) for a in range(3)]
    tol = 1e-6 * max(abs(e[a]) * (hi[a] - lo[a]) for a in range(3))
    inside = [n for n, c in nodes.items() if all(lo[a] - 1e-9 <= c[a] <= hi[a] + 1e-9 for a in range(3))]
    if not inside:
        fail("no node of the deck lies in the box %s" % (box,))
    printed = set()
    for kind, t in tables:
        if kind != "displacements":
            continue
        for n in inside:
            if n not in t:
                continue
            printed.add(n)
            for a in range(3):
                want = e[a] * (nodes[n][a] - held[a])
                if abs(t[n][a] - want) > tol:
                    fail("node %d at %s: freedom %d moves %g, not %g as the uniform strain says"
                         % (n, nodes[n], a + 1, t[n][a], want))
    missing = [n for n in inside if n not in printed]
    if missing:
        fail("%d nodes of the box %s are not printed (node %d first)" % (len(missing), box, missing[0]))
    return len(inside)


STRESSES = ("sxx", "syy", "szz", "sxy", "sxz", "syz")


def check_stress(steps, step, component, value):
    k = STRESSES.index(component.lower())
    tables = steps.get("stresses", [])
    if int(step) > len(tables) or not tables[int(step) - 1]:
        fail("step %s prints no stresses" % step)
    t = tables[int(step) - 1]
    tol = 1e-6 * max([abs(float(value))] + [abs(x) for v in t.values() for x in v])
    for (elem, point), v in sorted(t.items()):
        if abs(v[k] - float(value)) > tol:
            fail("step %s element %d point %d: %s is %g, not %s" % (step, elem, point, component, v[k], value))
    return len(t)


def run_ccx(path, nodes, disps, reacts, general, strains=(), unjoin_at=None, stresses=(), vels=(), frees=(),
            modes=(), freqs=()):
    work = tempfile.mkdtemp(prefix="abqccx.")
    try:
        with open(path) as f:
            text = f.read()
        if unjoin_at is not None:
            text = unjoin(text, nodes, [float(v) for v in unjoin_at])
        if general:
            # CalculiX reads no *SHELL GENERAL SECTION; for one elastic
            # material and a thickness it is the same as *SHELL SECTION.
            text = text.replace("*SHELL GENERAL SECTION,", "*SHELL SECTION,")
        with open(os.path.join(work, "deck.inp"), "w") as f:
            f.write(text)
        r = cpubound.run(["ccx", "-i", "deck"], cwd=work, capture_output=True, text=True, cpu=240)
        text = r.stdout + r.stderr
        if r.returncode != 0:
            fail("ccx ends with status %d:\n%s" % (r.returncode, text[-3000:]))
        for bad in ("*ERROR", "cannot be interpreted"):
            if bad in text:
                fail("ccx says %s:\n%s" % (bad, text[-3000:]))
        tables = dat_tables(os.path.join(work, "deck.dat"))
        steps = {}
        for kind, t in tables:
            steps.setdefault(kind, []).append(t)
        for box in strains:
            count = check_strain(tables, nodes, box)
            print("abqdeckcheck: %d nodes in uniform strain in the box %s" % (count, " ".join(box[3:])))
        # A movement of 0 is held to 1e-6 of the largest of every step.
        largest = max([abs(x) for t in steps.get("displacements", []) for v in t.values() for x in v] + [0.0])
        for step, node, dof, value in disps:
            got = steps["displacements"][int(step) - 1][int(node)][int(dof) - 1]
            if not (close(got, float(value)) if float(value) != 0.0 else abs(got) <= 1e-6 * largest):
                fail("step %s node %s freedom %s moves %g, not %s" % (step, node, dof, got, value))
        for step, node, dof in frees:
            t = steps["displacements"][int(step) - 1]
            got, most = t[int(node)][int(dof) - 1], max(abs(x) for v in t.values() for x in v)
            if not abs(got) > 1e-3 * most:
                fail("step %s node %s freedom %s moves %g, as if held (the step's largest movement %g)"
                     % (step, node, dof, got, most))
        for node, dof, value in vels:
            printed = [t[int(node)] for t in steps.get("velocities", []) if int(node) in t]
            if not printed:
                fail("no table of velocities prints node %s" % node)
            got = printed[-1][int(dof) - 1]
            if abs(got - float(value)) > 1e-6 * max(abs(float(value)), 1.0):
                fail("node %s freedom %s has the velocity %g, not %s" % (node, dof, got, value))
        blocks = eigen_blocks(os.path.join(work, "deck.dat"))
        for step, count in modes:
            if int(step) > len(blocks):
                fail("CalculiX prints %d blocks of eigenvalues, no block of frequency step %s" % (len(blocks), step))
            if len(blocks[int(step) - 1]) != int(count):
                fail("frequency step %s: CalculiX prints %d eigenvalues, not %s" % (step, len(blocks[int(step) - 1]), count))
        for step, mode, hz, rel in freqs:
            b = blocks[int(step) - 1] if int(step) <= len(blocks) else []
            if int(mode) > len(b):
                fail("frequency step %s prints no mode %s" % (step, mode))
            got = b[int(mode) - 1]
            if abs(got - float(hz)) > float(rel) * float(hz):
                fail("frequency step %s mode %s: %g cycles, not %s within %s" % (step, mode, got, hz, rel))
            print("abqdeckcheck: frequency step %s mode %s at %g cycles" % (step, mode, got))
        for step, component, value in stresses:
            count = check_stress(steps, step, component, value)
            print("abqdeckcheck: %s = %s at %d points of step %s" % (component, value, count, step))
        for step, dof, axis, at, value in reacts:
            a = "xyz".index(axis)
            t = steps["forces"][int(step) - 1]
            got = sum(v[int(dof) - 1] for n, v in t.items() if nodes[n][a] == float(at))
            if not close(got, float(value)):
                fail("step %s: the reactions of freedom %s at %s = %s sum to %g, not %s" % (step, dof, axis, at, got, value))
    finally:
        shutil.rmtree(work)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deck")
    ap.add_argument("--nodes", type=int)
    ap.add_argument("--elements", nargs="*", default=[])
    ap.add_argument("--ccx", action="store_true")
    ap.add_argument("--disp", nargs=4, action="append", default=[])
    ap.add_argument("--react", nargs=5, action="append", default=[])
    ap.add_argument("--strain", nargs=9, action="append", default=[])
    ap.add_argument("--unjoin", nargs=3)
    ap.add_argument("--stress", nargs=3, action="append", default=[])
    ap.add_argument("--vel", nargs=3, action="append", default=[])
    ap.add_argument("--general-as-shell", action="store_true")
    ap.add_argument("--inter4", type=int)
    ap.add_argument("--surfaces", action="store_true")
    ap.add_argument("--free", nargs=3, action="append", default=[])
    ap.add_argument("--mass", nargs=2, action="append", default=[])
    ap.add_argument("--inertia", nargs=4, action="append", default=[])
    ap.add_argument("--modes", nargs=2, action="append", default=[])
    ap.add_argument("--frequency", nargs=4, action="append", default=[])
    ap.add_argument("--nset", nargs=3, action="append", default=[])
    a = ap.parse_args()
    check_names(a.deck)
    nodes = check_meshio(a.deck, a.nodes, a.elements)
    if a.nset:
        check_nsets(a.deck, a.nset)
    if a.surfaces:
        check_surfaces(a.deck)
    if a.inter4 is not None:
        check_inter4(a.deck, a.inter4)
    if a.mass or a.inertia:
        check_masses(a.deck, a.mass, a.inertia)
    if a.ccx:
        run_ccx(a.deck, nodes, a.disp, a.react, a.general_as_shell, a.strain, a.unjoin, a.stress, a.vel, a.free,
                a.modes, a.frequency)
    print("abqdeckcheck: %s read" % os.path.basename(a.deck))


if __name__ == "__main__":
    main()
