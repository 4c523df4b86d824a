#!/usr/bin/python3
"""Checks that the sets made by geometry and the face conditions given on
a face set reach the same nodes and faces in every element order.

  setsreach.py HX CODETABLE SRC

A block of bricks (two a side) and a plate of shells (two a side) are made
in every element order (8-, 20- and 27-node bricks; 4-, 8- and 9-node
shells), each with a node set of the region of its x = 0 side made in the
part. At " merge>" a node set is made of the same side by a surface ("nset
... surf" on the plane x = 0), one of the material ("nset ... mt"), and a
face set by the surface ("fset ... surf", the side of the bricks, the plate
of the shells) or by the list of the elements of the order's own class
("lb2"/"qb2" of the bricks at i = 1, "ls"/"qs" of every shell). Rows:

- sets: the EXODUS II file, read by ncdump, holds every node of the side
  (by its coordinates, the centres of 27-node bricks and 9-node shells among
  them) in both node sets of the side and every node in the set of the
  material; the deck of every code that declares node sets holds as many
  in each, where its format has a reader here (the keyword deck's
  *SET_NODE_LIST, ABAQUS's *NSET, NASTRAN's SET);
- faces: every face condition of the merge phase (the entries of the
  catalogue, data/commands, whose operand is "the face set", each with its
  own example's condition line on the set), in each order and both forms of
  the set, through every code of the code table whose linear deck the word
  changes (of the block or of the plate, the set made by its list): the
  deck of the order changes too, the run says no " no faces found in the
  set" where the linear run does not, and names no more left out than it;
  what the word adds to a NASTRAN deck (its count of cards) or to an ABAQUS
  deck (the data lines of each keyword) is what it adds to the linear one;
  the keyword deck, read by its fields (kwfaceorders.py's reader), holds
  as many segments of each card, and as many of each other card, as the
  linear deck;
- factors: the EXODUS II side sets of the face set and of its pressure
  ("pr") hold one side a face and one distribution factor for every node of
  each side (4, 8 or 9 by the element), a pressure's the same at each;
- region: the same rows of the words of the part-phase entries whose first
  operand is the region, each the condition line of its entry's example
  given in the part on the region of the x = 0 side of the block (the
  plate's whole region), its deck in every order against the linear one;
- solved: CalculiX solves the ABAQUS deck of the block of 8- and 20-node
  bricks held at its face of x = 1 under a pressure of 5 on the face set
  (of both forms: of the surface, its face of x = 0): the reactions of
  the held face sum to the opposite of the pressure times the faces' area
  along their inward normals, by the *DLOAD's faces read by the format's
  rule, of a size of 5;
- springs and gravity (springgrav.py): the example of the spdp entry through
  every code that declares spring ends, and each example of the grav entry
  through every code of its option command's family, in each order, the
  decks read by their fields: the pairs the springs join (their nodes by
  their coordinates, the midside nodes among them), their freedoms and
  stiffness; the gravity's value, direction and curve.
"""
import math
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cpubound  # noqa: E402
from codewords import catalogue, codedecls, reckinds, runtable  # noqa: E402
from kwfaceorders import read as kwread  # noqa: E402
from springgrav import checkgrav, checkspring, gravrows, springrows  # noqa: E402
from springgrav import run as runin  # noqa: E402

NAME = "setsreach"
ORDERS = {"": 1, "quadrati": 2, "triquadr": 3}
SHAPES = {
    "brick": ("block 1 3;1 3;1 3;0 1;0 1;0 1;", "1 1 1 1 2 2"),
    "shell": ("block 1 3;1 3;1;0 1;0 1;0;", "1 1 1 1 2 1"),
}
# The nodes a side of an element holds in the EXODUS II file, by its type.
SIDENODES = {"HEX": 4, "SHELL": 4, "HEX8": 4, "HEX20": 8, "HEX27": 9, "SHELL4": 4, "SHELL8": 8, "SHELL9": 9}
# A code that takes no element of an order says so (and writes no deck, or
# one of no element).
TAKESNONE = re.compile(r"(no .* is written|deck holds no element): it takes")
CENTRESLEFT = re.compile(r"their \d+ centre nodes? (is|are) left out")
LEFT = re.compile(r" warning - the .* deck has no card for (.*): left out")


def faceset(shape, order, form):
    if form == "surf":
        return "fset mf = surf %d 0.001 4" % (2 if shape == "brick" else 3)
    quad = "q" if order else "l"
    if shape == "brick":
        return "fset mf = %sb2 1 3 5 7 ; ;" % quad
    return "fset mf = %ss 1 2 3 4 ; ;" % quad


def model(code, shape, order, form, prelude=(), cond=None):
    """The model of a row; a condition of the form "region" is given in the
    part, on its region, the others at " merge>"."""
    block, region = SHAPES[shape]
    inpart = [cond] if cond and form == "region" else []
    lines = [code] + ([order] if order else []) + list(prelude) + [block, "mate 1",
                                                                  "nset %s = pref" % region] + inpart + [
                                                                  "endpart", "merge",
                                                                  "sd 2 plan 0 0 0 1 0 0", "sd 3 plan 0 0 0 0 0 1",
                                                                  "nset ms = surf 2 0.001", "nset mm = mt 1",
                                                                  faceset(shape, order, form)]
    if cond and not inpart:
        lines.append(cond)
    return lines + ["write", "end"]


def run(hx, lines, where):
    return runin(hx, lines, where, "hexmkro")


def ncvalues(dump, name):
    m = re.search(r"\b%s =\s*([^;]*);" % re.escape(name), dump)
    return [v.strip().strip('"') for v in m.group(1).replace("\n", " ").split(",") if v.strip()] if m else []


def exodus(deck):
    """The nodes at x = 0, every node, each node set by name, each side set
    as (number, sides, factors), the nodes a side of the block's elements
    holds, and the centre nodes."""
    x = [float(v) for v in ncvalues(deck, "coordx")]
    on = {i + 1 for i, v in enumerate(x) if abs(v) < 1e-9}
    names = re.findall(r'"([^"]*)"', re.search(r"ns_names =([^;]*);", deck).group(1)) if "ns_names =" in deck else []
    nsets = {n.strip(): {int(v) for v in ncvalues(deck, "node_ns%d" % (k + 1))} for k, n in enumerate(names)}
    etype = re.search(r'connect1:elem_type = "(\w+)"', deck).group(1)
    # The centre nodes: a 27-node brick's last seven, a 9-node shell's last.
    conn = [int(v) for v in ncvalues(deck, "connect1")]
    per = {"HEX27": 27, "SHELL9": 9}.get(etype, 0)
    centres = {v for i, v in enumerate(conn) if per and i % per >= (20 if per == 27 else 8)}
    sides = []
    for k in range(1, 1 + len(re.findall(r"\bint side_ss\d+\(", deck))):
        sides.append((k, ncvalues(deck, "side_ss%d" % k), [float(v) for v in ncvalues(deck, "dist_fact_ss%d" % k)]))
    return on, set(range(1, len(x) + 1)), nsets, sides, SIDENODES.get(etype, 0), centres


def setcounts(deck):
    """The count of nodes of each node set of a deck by its name, read by
    the format's rules: a keyword deck's *SET_NODE_LIST (its name in the
    comment before it, its first data line the set's header, after the
    title card of the _TITLE form), an ABAQUS
    deck's *NSET, a NASTRAN deck's SET of the case control (its name in the
    comment before it, continued after a comma); None for another format."""
    lines = deck.split("\n")
    kind = ("keyword" if deck.startswith("*KEYWORD") else "abaqus" if deck.startswith("*HEADING")
            else "nastran" if "BEGIN BULK" in deck else None)
    if kind is None:
        return None
    out, name, at, head, title = {}, None, None, False, False

    def ints(text):
        # "a THRU b" holds b - a + 1.
        n = 0
        for item in (v.strip() for v in text.split(",")):
            m = re.fullmatch(r"(\d+)\s+THRU\s+(\d+)", item)
            n += int(m.group(2)) - int(m.group(1)) + 1 if m else 1 if re.fullmatch(r"\d+", item) else 0
        return n
    for ln in lines:
        m = re.match(r"\$ Node set (\S+)", ln)
        if m:
            name = m.group(1)
            continue
        if kind == "nastran":
            if at and ln.strip():
                out[at] += ints(ln)
                at = at if ln.rstrip().endswith(",") else None
            elif name and ln.startswith("SET "):
                at, name = name, None
                out[at] = ints(ln.split("=", 1)[1])
                at = at if ln.rstrip().endswith(",") else None
            continue
        if ln.startswith("*"):
            m = re.match(r"\*NSET,\s*NSET=([^,\s]+)", ln, re.I)
            if kind == "abaqus":
                at = m.group(1) if m else None
            else:
                at = name if ln.startswith("*SET_NODE_LIST") else None
            name, head = None, kind == "keyword"
            title = head and ln.split()[0].upper().endswith("_TITLE")
            if at:
                out[at] = 0
            continue
        if at and not ln.startswith("$"):
            if title:
                title = False
                continue
            if head:
                head = False
                continue
            out[at] += len([v for v in ln.split(",") if v.strip() and float(v) > 0])
    return out


def checksets(hx, tmp, setcodes, shape, order):
    row = "%s %s" % (shape, order or "linear")
    faults = []
    out, deck = run(hx, model("exodusii", shape, order, "surf", ["lcd 1 0 0 1 1 ;"], "pr fset mf 1 5.0"),
                    os.path.join(tmp, "e-" + row.replace(" ", "-")))
    if deck is None:
        return ["%s: no EXODUS II file: %s" % (row, (out or "no answer")[-300:])]
    on, every, nsets, sides, per, centres = exodus(deck)
    for name, want in (("pref", on), ("ms", on), ("mm", every)):
        got = nsets.get(name, set())
        if got != want:
            faults.append("%s: EXODUS II node set %s holds %d nodes, %d missing, %d not on it" %
                          (row, name, len(got), len(want - got), len(got - want)))
    if len(sides) != 2:
        faults.append("%s: %d side sets, not the face set's and its pressure's" % (row, len(sides)))
    for k, s, f in sides:
        if len(s) != 4 or len(f) != per * len(s):
            faults.append("%s: side set %d: %d sides, %d factors (%d nodes a side)" % (row, k, len(s), len(f), per))
        elif any(len(set(f[i * per:(i + 1) * per])) != 1 for i in range(len(s))):
            faults.append("%s: side set %d: the factors of a side differ" % (row, k))
    # Every code that declares node sets, its deck read where its format
    # has a reader here.
    for code in setcodes:
        out, deck = run(hx, model(code, shape, order, "surf"), os.path.join(tmp, re.sub(r"\W", "-", code + row)))
        if deck is None and TAKESNONE.search(out or ""):
            continue
        counts = setcounts(deck or "")
        if counts is None:
            continue
        # A deck that says it leaves the centre nodes out holds the others.
        gone = centres if CENTRESLEFT.search(out or "") else set()
        for name in ("pref", "ms", "mm"):
            want = len(nsets.get(name, set()) - gone)
            if counts.get(name) != want:
                faults.append("%s: %s node set %s holds %s nodes, the EXODUS II file's %d%s" %
                              (row, code, name, counts.get(name), want, " but its centres" if gone else ""))
    return faults


# The face set's pressure solved: the block held at its face of x = 1 (a
# node set of that plane made at " merge>"), the pressure of 5 on the face
# set of its side of x = 0, of area 1, in a static step of its load case.
SOLVED = ["sd 4 plan 1 0 0 1 0 0", "nset fx = surf 4 0.001", "b nset fx dx 1 dy 1 dz 1 ;", "pr fset mf 1 5.0",
          "abstep 1 static 1 1 ; abdload blc 1 pr ndataf namens fx rf ; ;"]


def checksolved(hx, tmp, order, form):
    """CalculiX's reactions at the held face of the ABAQUS deck: they sum
    to the opposite of the force of its pressures (pushed), which on the
    face set of the surface is (5, 0, 0)."""
    row = "abaqus brick %s (%s set): pr fset solved" % (order or "linear", form)
    where = os.path.join(tmp, re.sub(r"\W", "-", "solved-%s-%s" % (order or "linear", form)))
    out, deck = run(hx, model("abaqus", "brick", order, form, ["abaqmats 1 aqeltyp c3d aqelas aqelis 1000 0.3 ; ; ;",
                                                                 "lcd 1 0 0 1 1 ;"], "\n".join(SOLVED)), where)
    if deck is None:
        return [row + ": no deck: " + (out or "no answer")[-300:]]
    with open(os.path.join(where, "deck.inp"), "w") as f:
        f.write(deck)
    r = cpubound.run(["ccx", "-i", "deck"], cwd=where, capture_output=True, text=True, cpu=240)
    if r.returncode != 0 or "*ERROR" in r.stdout + r.stderr:
        return [row + ": ccx ends with status %d: %s" % (r.returncode, (r.stdout + r.stderr)[-500:])]
    dat = open(os.path.join(where, "deck.dat")).read()
    if "forces (fx,fy,fz) for set FX" not in dat:
        return [row + ": CalculiX prints no reactions of the held face"]
    rows = [[float(v) for v in ln.split()[1:4]] for ln in dat.split("forces (fx,fy,fz)")[-1].split("\n")[2:]
            if len(ln.split()) == 4]
    total = [sum(r[k] for r in rows) for k in range(3)]
    # The hand value: 5 times the area 1, into the block; along +x on the
    # face of x = 0, the set of the surface.
    want = pushed(deck)
    faults = []
    if abs(math.sqrt(sum(w * w for w in want)) - 5.0) > 1e-6 * 5.0 or (form == "surf" and max(abs(w - h) for w, h in zip(want, (5.0, 0.0, 0.0))) > 1e-6):
        faults.append(row + ": the deck's pressures push the block with %s, not 5 into its face%s" %
                      ([round(w, 9) for w in want], " of x = 0" if form == "surf" else ""))
    if max(abs(t + w) for t, w in zip(total, want)) > 1e-6 * 5.0:
        faults.append(row + ": the reactions at x = 1 sum to %s, not against the pressure's %s" %
                      ([round(t, 9) for t in total], [round(w, 9) for w in want]))
    return faults


# The corners of the faces of an ABAQUS solid by their labels P1 to P6.
ABQFACES = {1: (1, 2, 3, 4), 2: (5, 8, 7, 6), 3: (1, 5, 6, 2), 4: (2, 6, 7, 3), 5: (3, 7, 8, 4), 6: (4, 8, 5, 1)}


def pushed(deck):
    """The force the deck's *DLOAD pressures put on the block, by the
    format's rule: on each element of the element set, its face of the
    label, the pressure times the face's area pushing into the element."""
    nodes, elems, elsets, loads, key, name, per, conn = {}, {}, {}, [], None, None, 0, []
    for ln in deck.split("\n"):
        if ln.startswith("**") or not ln.strip():
            continue
        if ln.startswith("*"):
            key = ln.split(",")[0].strip().upper()
            m = re.search(r"ELSET=(\w+)", ln, re.I)
            name = m.group(1) if m else None
            m = re.search(r"TYPE=C3D(\d+)", ln, re.I)
            per = int(m.group(1)) if m and key == "*ELEMENT" else per
            continue
        f = [v.strip() for v in ln.split(",") if v.strip()]
        if key == "*NODE":
            nodes[int(f[0])] = [float(v) for v in f[1:4]]
        elif key == "*ELEMENT":
            # An element's nodes run on over the lines after its number.
            conn += [int(v) for v in f]
            while per and len(conn) >= per + 1:
                elems[conn[0]] = conn[1:9]
                conn = conn[per + 1:]
        elif key == "*ELSET" and name:
            elsets.setdefault(name, []).extend(int(v) for v in f)
        elif key == "*DLOAD":
            loads.append((f[0], int(f[1].lstrip("Pp")), float(f[2])))
    force = [0.0, 0.0, 0.0]
    for es, label, p in loads:
        for e in elsets.get(es, []):
            a, b, c, d = (nodes[elems[e][k - 1]] for k in ABQFACES[label])
            u, v = [c[k] - a[k] for k in range(3)], [d[k] - b[k] for k in range(3)]
            area = [0.5 * (u[1] * v[2] - u[2] * v[1]), 0.5 * (u[2] * v[0] - u[0] * v[2]), 0.5 * (u[0] * v[1] - u[1] * v[0])]
            mid = [sum(nodes[n][k] for n in elems[e]) / 8.0 for k in range(3)]
            inward = sum(area[k] * (mid[k] - a[k]) for k in range(3)) > 0.0
            for k in range(3):
                force[k] += p * area[k] * (1.0 if inward else -1.0)
    return force


def facewords(src):
    mod, groups = catalogue(src)
    out = []
    for g in groups:
        for e in g.entries:
            if "merge" not in (e.phases or ()) or not e.examples or e.needs or e.notbuilt:
                continue
            if not any(o.text.strip() == "the face set" for o in e.ops):
                continue
            lines = [ln.strip() for ln in e.examples[0].split("\n") if ln.strip()]
            cond = re.sub(r"\bfset \S+", "fset mf", lines[-1], count=1)
            out.append((e.words[0], [ln for ln in lines[:-1] if not ln.split()[0] == "fset"], cond))
    return out


def partwords(src, words):
    """The part-phase entries of the face condition words: {word: (its
    example's lines before the condition, the condition's line with "%s"
    for its region)}, the entries whose first operand is the region."""
    _, groups = catalogue(src)
    out = {}
    for g in groups:
        for e in g.entries:
            if e.words[0] not in words or "part" not in (e.phases or ()) or not e.examples or e.needs or e.notbuilt:
                continue
            if not e.ops or e.ops[0].name != "imin|jmin|kmin|imax|jmax|kmax":
                continue
            lines = [ln.strip() for ln in e.examples[0].split("\n") if ln.strip()]
            m = re.fullmatch(r"(\S+)((?:\s+\d+){6})(\s.*)", lines[-1])
            if m:
                out[e.words[0]] = (lines[:-1], m.group(1) + " %s" + m.group(3))
    return out


def kwcount(deck):
    _, _, segments, others = kwread(deck or "")
    return dict(sorted([(k, len(v)) for k, v in segments.items()] + list(others.items())))


def entries(deck, without):
    """The entries a word adds to a NASTRAN deck (its cards, read by their
    name field, the first 8 columns: {"cards": count}) or to an ABAQUS deck
    (data lines by the keyword they follow: {keyword: count}); None for a
    deck of another format."""
    def count(text):
        out, key = {}, None
        bulk = "BEGIN BULK" in text
        for ln in text.split("\n"):
            if bulk:
                name = ln[:8].strip().rstrip("*")
                if name and name[0].isalpha() and not ln.startswith("$"):
                    out[name] = out.get(name, 0) + 1
            elif ln.startswith("**") or not ln.strip():
                continue
            elif ln.startswith("*"):
                key = ln.split(",")[0].strip().upper()
            elif key:
                out[key] = out.get(key, 0) + 1
        return out
    if not deck or not ("BEGIN BULK" in deck or deck.startswith("*HEADING")):
        return None
    a, b = count(deck), count(without or "")
    added = {k: a.get(k, 0) - b.get(k, 0) for k in sorted(set(a) | set(b)) if a.get(k, 0) != b.get(k, 0)}
    # A NASTRAN deck may give a quadratic face another card of its kind
    # (PLOAD4 for PLOAD): its cards are compared by their count.
    return {"cards": sum(added.values())} if "BEGIN BULK" in deck else added


def left(out):
    return "\n".join(m.group(1) for m in LEFT.finditer(out or ""))


def checkword(hx, tmp, code, shape, word, prelude, cond, forms=("list", "surf")):
    where = os.path.join(tmp, re.sub(r"\W", "-", "%s-%s-%s-%s" % (code, shape, word, forms[0])))
    base = {}
    for order in ORDERS:
        for form in forms:
            for last in (False, True):
                key = (order, form, last)
                base[key] = run(hx, model(code, shape, order, form, prelude, cond if last else None),
                                os.path.join(where, "%s-%s-%d" % (order or "linear", form, last)))
    lin, linbase = base[("", forms[0], True)], base[("", forms[0], False)]
    if lin[1] is None or lin[1] == linbase[1]:
        return []  # the linear deck does not write the word
    faults = []
    for order in ORDERS:
        for form in forms:
            out, deck = base[(order, form, True)]
            row = "%s %s %s (%s %s): %s" % (code, shape, order or "linear", form, "set" if form != "region" else "of the part", cond)
            if deck is None or TAKESNONE.search(out or ""):
                continue  # the code takes no element of the order: other tests see it said
            if deck == base[(order, form, False)][1]:
                faults.append(row + ": the deck is that of the run without it")
            if "no faces found in the set" in out and "no faces found in the set" not in lin[0]:
                faults.append(row + ": no faces found in the set")
            if left(out) != left(base[(order, form, False)][0]) and left(lin[0]) == left(linbase[0]):
                faults.append(row + ": named left out: " + left(out))
            got, want = entries(deck, base[(order, form, False)][1]), entries(lin[1], linbase[1])
            if got is not None and got != want:
                faults.append(row + ": the deck adds %s, the linear deck %s" % (got, want))
            if code == "lsdyna keyword":
                # The keyword deck read by its fields: as many segments of
                # each card, and of each other card as many, as the linear
                # deck of the set of the same form.
                got, want = kwcount(deck), kwcount(base[("", form, True)][1])
                if got != want:
                    faults.append(row + ": the keyword deck holds %s, the linear deck %s" % (got, want))
    return faults


def main():
    if len(sys.argv) != 4:
        print("usage: %s.py HX CODETABLE SRC" % NAME)
        return 1
    hx, table, src = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    decls, kinds = codedecls(table), reckinds(src)
    words = facewords(src)
    setcodes = [code for code, _, writes in decls if "nodesets" in writes]
    springs, gravs = springrows(src, decls), gravrows(src, decls)
    if len(words) < 15 or len(decls) < 40 or len(springs) < 5 or len(gravs) < 8:
        print("%s: only %d face condition words, %d codes, %d spring and %d gravity rows read" %
              (NAME, len(words), len(decls), len(springs), len(gravs)))
        return 1
    # A word goes through the codes that declare its kind of record, or
    # every code where no kind names the word.
    rows = [(code, w) for w in words for code, _, writes in decls
            if w[0] not in kinds or writes & set(kinds[w[0]])]
    # The same words given in the part on an index region, of their
    # part-phase entries.
    parts = partwords(src, {w[0] for w in words})
    if len(parts) < 5:
        print("%s: only %d part-phase face condition words read" % (NAME, len(parts)))
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        jobs = [("sets", shape, order) for shape in SHAPES for order in ORDERS]
        jobs += [("word", code, shape, w) for code, w in rows for shape in SHAPES]
        jobs += [("region", code, shape, w[0]) for code, w in rows for shape in SHAPES if w[0] in parts]
        # CalculiX reads no 27-node brick (C3D27).
        jobs += [("solved", order, form) for order in ORDERS if order != "triquadr" for form in ("list", "surf")]
        jobs += [(kind, code, shape, order, row) for kind, table in (("spring", springs), ("grav", gravs))
                 for code, row in table for shape in SHAPES for order in ORDERS]

        def check(kind, *a):
            if kind == "sets":
                return checksets(hx, tmp, setcodes, *a)
            if kind == "region":
                code, shape, word = a
                prelude, cond = parts[word]
                return checkword(hx, tmp, code, shape, word, prelude, cond % SHAPES[shape][1], ("region",))
            if kind == "solved":
                return checksolved(hx, tmp, *a)
            if kind == "spring":
                return checkspring(hx, tmp, *a)
            if kind == "grav":
                return checkgrav(hx, tmp, *a)
            code, shape, (word, prelude, cond) = a
            return checkword(hx, tmp, code, shape, word, prelude, cond)
        return runtable(NAME, jobs, check, "%d rows of %d words, %d spring and %d gravity rows" %
                        (len(jobs), len(words), len(springs), len(gravs)))


if __name__ == "__main__":
    sys.exit(main())
