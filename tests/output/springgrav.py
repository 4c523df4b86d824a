"""The spring and gravity rows of the table of setsreach.py: the springs of
the catalogue's spdp entry and the gravity of its grav entry, through every
code that declares the kind or takes the option, in every element order,
each deck read by its format's fields where a reader is here.

  springrows(SRC, DECLS)  the spring rows: (code, lines of the entry's
                          example) for every code declaring springends
  gravrows(SRC, DECLS)    the gravity rows: (code, the entry's example line
                          of the option command of the code's family)
  checkspring(HX, TMP, CODE, SHAPE, ORDER, LINES)
  checkgrav(HX, TMP, CODE, SHAPE, ORDER, LINE)
                          the faults of a row, as lines
  run(HX, LINES, WHERE, NAME)
                          hx on the lines in the folder WHERE: what it printed
                          and the text of the file NAME it wrote

A spring pair joins each node of the master region (the line y = 0, z = 0
of the block or plate, its midside nodes among them) to the node of the
slave region at y = 2 beside it; given no freedom it takes all six. The
NASTRAN and NE/NASTRAN decks (GRID, CELAS1 and PELAS by their fields) hold
six scalar springs a pair, components 1 to 6 at both ends, of the
definition's stiffness times the pair's scale factor (the example's, 1, and
2: a CELAS2 of its own stiffness); the keyword deck (*NODE, *ELEMENT_DISCRETE,
*PART, *MAT_SPRING_ELASTIC) one discrete element a pair, of that
stiffness and the pair's scale factor, and says so; the ANSYS deck (N, ET,
TYPE, R, EN) a longitudinal and a torsional COMBIN14 a pair (KEYOPT(3) 0
and 1) of that stiffness times the scale, and says so. Every other code's deck differs
from the one without the springs and names nothing of them left out.

Gravity is the acceleration of a falling body: grav 0 0 -9.81 pulls the
model down. The keyword deck writes the base acceleration, +9.81, on
*LOAD_BODY_Z alone, on a curve the deck defines as the constant 1; the
fixed-format decks of the LS-DYNA, DYNA3D and NIKE3D families, beside the
deck without it, one body card more, +9.81 on a curve the deck adds of its
own, of two points whose values are 1 (never the model's curve 1, a ramp
there, nor a word of a curve 0; a deck of no load, dynain, holds no body
load); the NASTRAN and NE/NASTRAN decks a GRAV card whose scale times its
direction is (0, 0, -9.81).
"""
import difflib
import os
import re
import subprocess

from codewords import catalogue, hxbound, stop, text

SPRINGBLOCK = {
    "brick": "block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2;",
    "shell": "block 1 2 3;1 2 3;1;0 1 2;0 1 2;0;",
}
GRAVBLOCK = {
    "brick": "block 1 3;1 3;1 3;0 1;0 1;0 1;",
    "shell": "block 1 3;1 3;1;0 1;0 1;0;",
}
MATS = "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;"
TAKESNONE = re.compile(r"(no .* is written|deck holds no element): it takes")
LEFT = re.compile(r" warning - the .* deck has no card for (.*): left out")


def entry(src, word):
    _, groups = catalogue(src)
    for g in groups:
        for e in g.entries:
            if e.words[0] == word:
                return e, groups
    return None, groups


def springrows(src, decls):
    e, _ = entry(src, "spdp")
    lines = [ln.strip() for ln in e.examples[0].split("\n") if ln.strip()] if e and e.examples else []
    return [(code, lines) for code, _, writes in decls if "springends" in writes] if lines else []


def gravrows(src, decls):
    """Each example line of the grav entry begins with an option command;
    that command's entry names its code, and the output-code entries of
    that code name the codes of the code table (by their first word)."""
    e, groups = entry(src, "grav")
    if not e:
        return []
    codeof = {}
    outputs = {}
    for g in groups:
        for x in g.entries:
            if g.label == "OPTWORDS":
                codeof[x.words[0]] = x.code
            if g.label == "OUTPUT":
                for w in x.words:
                    outputs.setdefault(x.code, set()).add(w)
    rows = []
    for ex in e.examples:
        line = ex.strip().split("\n")[0].strip()
        opt = line.split()[0]
        words = outputs.get(codeof.get(opt), set())
        # A deck that holds no load (dynain) holds no body load.
        rows += [(code, line) for code, _, writes in decls
                 if code.split()[0] in words and writes & {"loadcurves", "forces", "pressures"}]
    return rows


def run(hx, lines, where, name="deck"):
    """hx on the command lines in the folder where: what it printed and the
    text of the file name it wrote (None, None where it ran out of time, a
    run stopped by its bound counted among the faults)."""
    os.makedirs(where, exist_ok=True)
    with open(os.path.join(where, "in.hx"), "w") as f:
        f.write("\n".join(lines) + "\n")
    try:
        p = subprocess.run([hx, "-nogui", "i=in.hx"], cwd=where, capture_output=True, text=True, **hxbound)
    except subprocess.TimeoutExpired as e:
        stop(e, lines)
        return None, None
    stop(p, lines)
    return p.stdout, text(os.path.join(where, name))


def num(v):
    """A number of a deck's field: NASTRAN's "1.-5" and "-1." forms too."""
    v = v.strip()
    if not v:
        return 0.0
    m = re.fullmatch(r"([-+]?[\d.]+)([-+]\d+)", v)
    return float(m.group(1) + "e" + m.group(2)) if m else float(v.replace("D", "E"))


def bulk(deck):
    """The cards of a NASTRAN bulk section as (name, fields): small fields of
    8 columns, large fields of 16 (a name ending in "*", continued by a line
    beginning with "*"), free fields by commas."""
    cards = []
    for ln in deck.split("\n"):
        if not ln.strip() or ln.startswith("$"):
            continue
        if ln[0] in "*+ " and cards:
            cur = cards[-1][1]
            if "," in ln:
                cur += ln.split(",")[1:]
            else:
                w = 16 if ln[0] == "*" else 8
                cur += [ln[8 + w * k:8 + w * (k + 1)] for k in range((64 // w))]
            continue
        if "," in ln:
            f = ln.split(",")
            cards.append((f[0].strip().rstrip("*").upper(), f[1:]))
            continue
        name = ln[:8].strip()
        w = 16 if name.endswith("*") else 8
        cards.append((name.rstrip("*"), [ln[8 + w * k:8 + w * (k + 1)] for k in range(64 // w)]))
    return cards


def kwcards(deck):
    """The keyword deck's cards: (keyword, data lines split by commas)."""
    cards = []
    for ln in deck.split("\n"):
        if ln.startswith("$"):
            continue
        if ln.startswith("*"):
            cards.append((ln.strip().upper(), []))
        elif cards:
            cards[-1][1].append(ln.split(","))
    return cards


def pairsof(xyz, ends):
    return sorted(tuple(sorted((xyz[a], xyz[b]))) for a, b in ends)


def expected(xyz):
    """The pairs the spdp example joins: each node on y = 0, z = 0 with the
    node at y = 2 above it."""
    return sorted(tuple(sorted((p, (p[0], 2.0, p[2])))) for p in set(xyz.values()) if p[1] == 0.0 and p[2] == 0.0)


def rounded(*v):
    return tuple(round(num(x) if isinstance(x, str) else x, 6) for x in v)


def springfaults(deck, out, want):
    """What a deck of the spring example holds that it should not, want the
    stiffness of a spring times its force's scale; None where its format
    has no reader here."""
    faults = []
    if deck.startswith("*KEYWORD"):
        cards = kwcards(deck)
        xyz = {int(f[0]): rounded(*f[1:4]) for k, d in cards if k == "*NODE" for f in d if len(f) >= 4}
        parts, mats, ends, scales = {}, {}, [], []
        for k, d in cards:
            if k == "*PART":
                for f in d[1::2]:
                    parts[int(f[0])] = int(f[2])
            elif k == "*MAT_SPRING_ELASTIC":
                for f in d:
                    mats[int(f[0])] = num(f[1])
            elif k == "*ELEMENT_DISCRETE":
                for f in d:
                    ends.append((int(f[2]), int(f[3])))
                    scales.append((parts.get(int(f[1])), num(f[5]), int(f[4])))
        stiff = {mats.get(mid) * s if mats.get(mid) is not None else None for mid, s, _ in scales}
        if stiff != {want}:
            faults.append("the discrete elements' stiffness times scale: %s, not %g" % (sorted(map(str, stiff)), want))
        if {v for _, _, v in scales} != {0}:
            faults.append("the discrete elements are not along the line of their nodes")
        if "not one a freedom" not in out:
            faults.append("the keyword deck does not say it writes one element a pair")
    elif "BEGIN BULK" in deck:
        cards = bulk(deck)
        xyz = {int(f[0]): rounded(f[2], f[3], f[4]) for n, f in cards if n == "GRID"}
        props = {int(f[0]): num(f[1]) for n, f in cards if n == "PELAS"}
        # CELAS1 names its property, CELAS2 gives its stiffness: (stiffness,
        # G1, C1, G2, C2).
        celas = [(props.get(int(f[1])), f[2], f[3], f[4], f[5]) for n, f in cards if n == "CELAS1"]
        celas += [(num(f[1]), f[2], f[3], f[4], f[5]) for n, f in cards if n == "CELAS2"]
        ends = sorted({(int(f[1]), int(f[3])) for f in celas})
        comps = {}
        for f in celas:
            comps.setdefault((int(f[1]), int(f[3])), []).append((int(f[2]), int(f[4])))
        for e, c in comps.items():
            if sorted(c) != [(j, j) for j in range(1, 7)]:
                faults.append("the pair %s has the components %s, not 1 to 6 at both ends" % (e, sorted(c)))
                break
        stiff = {f[0] for f in celas}
        if stiff != {want}:
            faults.append("the scalar springs' stiffness: %s, not %g" % (sorted(map(str, stiff)), want))
    elif re.search(r"^\s*ET,", deck, re.M):
        xyz, ends, et, typ, real, reals, kinds = {}, [], {}, None, None, {}, []
        for ln in deck.split("\n"):
            f = [v.strip() for v in ln.split(",")]
            if f[0] == "N":
                xyz[int(f[1])] = rounded(f[2], f[3], f[4])
            elif f[0] == "ET":
                et[int(f[1])] = (f[2], f[5] if len(f) > 5 else "")
            elif f[0] == "TYPE":
                typ = int(f[1])
            elif f[0] == "R":
                reals[int(f[1])] = num(f[2])
            elif f[0] == "REAL":
                real = int(f[1])
            elif f[0] == "EN" and et.get(typ, ("",))[0] == "14":
                ends.append((int(f[2]), int(f[3])))
                kinds.append((et[typ][1] or "0", reals.get(real)))
        half = len(ends) // 2
        if sorted(k for k, _ in kinds) != ["0"] * half + ["1"] * half or sorted(set(ends)) != sorted(ends[:half]):
            faults.append("the COMBIN14 elements are not a longitudinal and a torsional one a pair: %s" % kinds)
        ends = ends[:half]
        if {s for _, s in kinds} != {want}:
            faults.append("the COMBIN14 stiffness: %s, not %g" % (sorted({str(s) for _, s in kinds}), want))
        if "not one a freedom" not in out:
            faults.append("the ANSYS deck does not say it writes one element a freedom kind")
    else:
        return None
    got, want = pairsof(xyz, ends), expected(xyz)
    if got != want:
        faults.append("%d spring pairs, %d missing, %d not the example's" %
                      (len(got), len(set(want) - set(got)), len(set(got) - set(want))))
    return faults


def checkspring(hx, tmp, code, shape, order, lines):
    row = "%s %s %s: spdp" % (code, shape, order or "linear")
    faults = []
    for scale in (1, 2):
        faults += onespring(hx, tmp, code, shape, order, lines, scale, "%s (scale %d)" % (row, scale))
    return faults


def onespring(hx, tmp, code, shape, order, lines, scale, row):
    """The example as the entry gives it (the master's scale 1), or with the
    master's force scaled by scale: its springs of the definition's
    stiffness times the scale."""
    part = [re.sub(r" m \S+ ;", " m %d ;" % scale, ln) for ln in lines if not ln.startswith("spd ")]
    defs = [ln for ln in lines if ln.startswith("spd ")]
    stiff = [float(ln.split()[3]) for ln in defs if ln.split()[2] == "le"]
    if len(stiff) != 1 or not any(" m %d ;" % scale in ln for ln in part):
        return [row + ": the example is not one linear spring definition and its master and slave regions"]
    where = os.path.join(tmp, re.sub(r"\W", "-", "spring-%s-%s-%s-%d" % (code, shape, order or "linear", scale)))
    head = [code] + ([order] if order else []) + [MATS] + defs + [SPRINGBLOCK[shape], "mate 1"]
    tail = ["endpart", "merge", "mof deck", "write", "end"]
    out, deck = run(hx, head + part + tail, where + "-1")
    base, basedeck = run(hx, head + tail, where + "-0")
    if deck is None and TAKESNONE.search(out or ""):
        return []
    if deck is None:
        return [row + ": no deck: " + (out or "no answer")[-300:]]
    faults = []
    if deck == basedeck:
        faults.append("the deck is that of the run without the springs")
    named = set(m.group(1) for m in LEFT.finditer(out)) - set(m.group(1) for m in LEFT.finditer(base or ""))
    if named:
        faults.append("named left out: %s" % sorted(named))
    faults += springfaults(deck, out, stiff[0] * scale) or []
    return [row + ": " + f for f in faults]


def gravfaults(deck, base, out):
    faults = []
    if deck.startswith("*KEYWORD"):
        cards = kwcards(deck)
        bodies = [(k, d) for k, d in cards if k.startswith("*LOAD_BODY_")]
        if [k for k, _ in bodies] != ["*LOAD_BODY_Z"]:
            return ["the body loads are %s, not *LOAD_BODY_Z alone" % [k for k, _ in bodies]]
        f = bodies[0][1][0]
        if num(f[1]) != 9.81:
            faults.append("*LOAD_BODY_Z of %s, not the base acceleration 9.81" % f[1])
        curves = {}
        for k, d in cards:
            if k.startswith("*DEFINE_CURVE") and d:
                curves[int(d[0][0])] = [num(p[1]) for p in d[1:] if len(p) > 1]
        lc = int(f[0] or 0)
        if not curves.get(lc) or set(curves[lc]) != {1.0}:
            faults.append("*LOAD_BODY_Z on curve %d, which the deck defines as %s, not the constant 1" %
                          (lc, curves.get(lc)))
    elif "BEGIN BULK" in deck:
        gravs = [f for n, f in bulk(deck) if n == "GRAV"]
        if len(gravs) != 1:
            return ["%d GRAV cards, not one" % len(gravs)]
        f = gravs[0]
        g = [round(num(f[2]) * num(f[3 + k]), 6) for k in range(3)]
        if g != [0.0, 0.0, -9.81]:
            faults.append("GRAV pulls the model along %s, not (0, 0, -9.81)" % g)
    else:
        # The fixed-format decks: the cards the option adds to the deck
        # without it (beside its banners and the counts of its control
        # cards): the body card, the curve in columns 1 to 5 and the value in
        # 6 to 15, and that curve, its number in columns 1 to 5 and its
        # points' count in 6 to 10 on its first card, each point's value in
        # columns 11 to 20 of the cards after it.
        added = [ln[2:] for ln in difflib.ndiff(base.split("\n"), deck.split("\n"))
                 if ln.startswith("+ ") and ln[2:3] not in ("*", "$")]
        bodies = [ln for ln in added if re.fullmatch(r"\s*\d+\s+\S+\s*", ln) and "." in ln[5:15]]
        if len(bodies) != 1:
            return ["the option adds %d cards of a curve and a value, not one: %s" % (len(bodies), added[:8])]
        data = bodies[0]
        if num(data[5:15]) != 9.81:
            faults.append("the z base acceleration is %r, not 9.81" % data)
        lc = data[:5].strip()

        def points(k):
            # The points after a curve's first card, each of two reals.
            n = int(added[k][5:10])
            pts = added[k + 1:k + 1 + n]
            return pts if n >= 2 and len(pts) == n and all("." in p[:10] and "." in p[10:20] for p in pts) else None
        curves = [points(k) for k, ln in enumerate(added)
                  if ln is not data and ln[:5].strip() == lc and ln[5:10].strip().isdigit()]
        curves = [c for c in curves if c]
        if len(curves) != 1:
            faults.append("the option adds %d curves %s, not one: %s" % (len(curves), lc, added[:8]))
        elif {num(p[10:20]) for p in curves[0]} != {1.0}:
            faults.append("the body card's curve %s holds %s, not the constant 1" % (lc, curves[0]))
        if "substituting load curve 1 for 0" in out:
            faults.append("the deck puts the load on curve 1 for curve 0")
    if re.search(r"load curve\s+0 not defined", out) and "substituting" not in out:
        faults.append("the run says curve 0 is not defined")
    return faults


def checkgrav(hx, tmp, code, shape, order, line):
    row = "%s %s %s: %s" % (code, shape, order or "linear", line)
    where = os.path.join(tmp, re.sub(r"\W", "-", "grav-%s-%s-%s-%s" % (code, shape, order or "linear", line)))
    head = [code] + ([order] if order else []) + [MATS, "lcd 2 0 0 1 5 ;", GRAVBLOCK[shape], "mate 1",
                                                  "endpart", "merge"]
    tail = ["mof deck", "write", "end"]
    out, deck = run(hx, head + [line] + tail, where + "-1")
    _, basedeck = run(hx, head + tail, where + "-0")
    if deck is None and TAKESNONE.search(out or ""):
        return []
    if deck is None:
        return [row + ": no deck: " + (out or "no answer")[-300:]]
    if deck == basedeck:
        return [row + ": the deck is that of the run without gravity"]
    return [row + ": " + f for f in gravfaults(deck, basedeck or "", out)]
