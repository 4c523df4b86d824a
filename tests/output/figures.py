#!/usr/bin/python3
"""Checks that every real a deck holds keeps the figures its field can hold.

  figures.py HX CODETABLE SOURCEDIR [--expected FILE] [--words W,W] [--codes C,C] [--jobs N] [--list FILE]

The rows are every code of the code table (CODETABLE, core/codetable.cpp)
and every real field its deck writes of a number the user gives: each
number of the examples of the catalogue data/commands (SOURCEDIR) that
give a code's materials (the group MATWORDS), its options (the groups of
the codes' option words, "...-OPTS") and the conditions, properties and
definitions that the decks carry (the groups that record what the decks
carry, as deckconds.py takes them), on the reference block of bricks (or
the example's own part), and the nodes' coordinates of that block. A
region's indices, a number, a curve, a direction and a model's number are
no such value.

Each value is given in the decade of the example's own with seven figures
(1.234567 and 3.456789 times its power), and the fields of each code's deck
that change between the two runs, reading as the value within a quarter of
it (a value the deck holds as it is, cut as it may be; one it derives, a
shear modulus of Young's, a share along an axis, is not judged here, nor
an integer operand's integer part), are the value's fields: read by the format's
own rule (deckfields.py: NASTRAN's 8, 16 and free fields with the
letter-less exponent, the keyword deck's comma fields as wide as the card's
fixed form, ABAQUS and ANSYS free fields, EXODUS II's variables by
ncdump, and the number in the columns of every other deck's Fortran
field). Then the value is given over the magnitudes users meet (of both
signs, six decades either way, 1e-12 and 1e12), and each field must hold
it, in magnitude, to the relative error of the best text its width can hold
(deckfields.besterror: a free field every figure of the double, a float of
netCDF 2^-24); a field that holds less than 1e-4 of its value passes only
where the run says so of its deck and card (" ... keep less than 1e-4 of
their figures"). A value the run refuses (an error) makes no row of its
magnitude. A row is "CODE|WORD|FIELD": the code, the entry's word (":N" its
Nth example) and the value's name (the word before it, or its operand's
name; ".N" the Nth of the name).

The rows that fail for a writer's fault being mended are listed in the
file of expected failures (--expected: "CODE|WORD|FIELD", "#" a comment):
the table fails on a row that fails and is not listed, and on a listed row
that passes or that no longer is a row, so that the list stays true
(--list FILE writes the lines of the rows that fail today, grouped by
writer, each with its cause). Each run of hx is bounded in processor time;
HX_TEST_JOBS runs at a time.
"""
import concurrent.futures
import difflib
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import catalogue, codetitles, codewords, text  # noqa: E402
import deckconds  # noqa: E402
import deckfields as df  # noqa: E402

CPU = 120  # processor seconds of one run of hx: a tiny model, every code's deck
MEGABYTES = 1000  # the data a run may take (the tiny model takes 50): a value that sizes an array fails the run, not the machine
FILEBYTES = 50 << 20  # the bytes a file of a run may take: every deck of the tiny model is some kilobytes
TEXT = ".text"  # the name of the text of a binary deck (an EXODUS II file as ncdump prints it)
DECKBYTES = 4 << 20  # a deck of the tiny model above this is read no further: it grew from a value
# The values given: the decade of the example's own (the first two find
# the fields), then its negative, six decades either side and the ends of
# what users meet.
FIND = (1.234567, 3.456789)
SWEEP = ((-5.678912, 0), (2.345678, -6), (-8.765432, 6), (4.567891, None, -12), (-6.543219, None, 11))
# Operands that hold no value of a field: a region, the lists of a
# progression, numbers of things (a symmetry plane's, syf's "plane"),
# curves, directions.
NOVALUE = re.compile(r"^(imin|jmin|kmin|imax|jmax|kmax|[ijk]-list|plane)$|number|curve|list|system|wall|direction|"
                     r"axis|material|section|model|node|option|side|^set$|step|joint|local|first|last|place|"
                     r"after|^id$|identification|^dx$|^dy$|^dz$|^dr$|^dt$|^dp$|count|flag|type|^n$|freedom|"
                     r"constraint|order|integration|rule|points?$", re.I)
NUMTOKEN = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
# What a run writes besides its decks.
NOTDECK = {"m.hx", "hsave", "hsave#", "hsave##", "hxhist"}
NODEWARN = re.compile(r"warning - .*nodes .*(significant figures|ndigits)")
MARK = "HXFIGURES %d"


class Source:
    """An example whose numbers are given: its lines, the lines of the
    word's own (whose numbers are the values), the model it runs in."""

    def __init__(self, kind, word, n, lines, own, phase, head, block, ops):
        self.kind, self.word, self.n, self.lines, self.own = kind, word, n, lines, own
        self.phase, self.head, self.block, self.ops = phase, head, block, ops

    @property
    def name(self):
        return self.word + (":%d" % self.n if self.n > 1 else "")


def opnames(ops, tokens):
    """The operand's name of each token of a command's line after its
    word (None where unknown): an operand of names a|b|c takes as many
    tokens, a list (##) its numbers up to ";", a text (#%) the rest."""
    names, k = [], 0
    for marker, name in ops:
        if k >= len(tokens):
            break
        if marker == "##":
            while k < len(tokens) and tokens[k] != ";":
                names.append(name)
                k += 1
            if k < len(tokens):
                names.append(None)
                k += 1
        elif marker == "#%" and (marker, name) != ops[-1]:
            # A selection of nodes, faces or elements before further
            # operands: "n 27", "nset top", "rt 1 2 3", a set's name.
            take = {"n": 2, "nset": 2, "fset": 2, "eset": 2, "s": 2, "set": 2, "rt": 4, "cy": 4, "sp": 4}
            m = take.get(tokens[k].lower(), 1)
            names += ["node"] * min(m, len(tokens) - k)
            k += m
        elif marker == "#%":
            names += [None] * (len(tokens) - k)
            k = len(tokens)
        elif marker == "#":
            for nm in name.split("|"):
                if k < len(tokens):
                    names.append(nm)
                    k += 1
        else:
            names.append(None)
            k += 1
    return names + [None] * (len(tokens) - len(names))


def literals(src):
    """(line, token, name) of each number of the word's own lines that is a
    value: the word before it where it follows one, else its operand's
    name; numbered where a name comes again."""
    out = []
    for li in src.own:
        toks = src.lines[li].split()
        names = opnames(src.ops, toks[1:]) if src.kind == "condition" else [None] * (len(toks) - 1)
        lead = None
        for ti, t in enumerate(toks[1:], 1):
            if not NUMTOKEN.fullmatch(t):
                # A material's or an option's words each lead their values.
                if re.fullmatch(r"[A-Za-z][\w/]*", t) and src.kind != "condition":
                    lead = t.lower()
                continue
            name = names[ti - 1]
            if name and NOVALUE.search(name):
                continue
            if src.kind == "condition" and not name:
                continue  # a number of no operand the entry names (a selection's)
            if src.kind in ("material",) and ti <= 2 and lead is None:
                continue  # a material's number and its model's
            if src.kind == "option" and lead is None:
                continue
            out.append((li, ti, lead or name or "value"))
    counts = {}
    for _, _, label in out:
        counts[label] = counts.get(label, 0) + 1
    k, res = {}, []
    for li, ti, label in out:
        k[label] = k.get(label, 0) + 1
        res.append((li, ti, label + (".%d" % k[label] if counts[label] > 1 else "")))
    return res


def sources(mod, groups, only=None):
    """Every example whose numbers the table gives."""
    chooses = {}
    for g in groups:
        for e in g.entries:
            if g.label == "OUTPUT" and e.code and e.code not in chooses:
                chooses[e.code] = e.examples[0].split("\n")
    starts = {w for g in groups if g.label == "MAKEPARTS" for e in g.entries for w in e.words}
    # A word of entries of two phases (pr on a region, pr on a face set)
    # names each row by its phase.
    phases = {}
    for g in groups:
        for e in g.entries:
            if g.records:
                phases.setdefault(e.words[0], set()).add(next(p for p in mod.PHASES if p in e.phases))
    out = []
    for g in groups:
        kind = ("material" if g.label == "MATWORDS" else "option" if g.label.endswith("-OPTS")
                else "condition" if g.records else None)
        if kind is None:
            continue
        for e in g.entries:
            if e.needs or e.notbuilt or e.unwritten or e.progof or (only and e.words[0] not in only):
                continue
            phase = next(p for p in mod.PHASES if p in e.phases)
            head = chooses.get(e.code, []) if kind != "condition" else []
            for n, x in enumerate(e.examples, 1):
                lines = x.split("\n")
                if kind == "material":
                    own = [k for k, ln in enumerate(lines) if ln.split() and ln.split()[0] in e.words]
                else:
                    own = [len(lines) - 1]
                mine = any(ln.split() and ln.split()[0].lower() in starts for ln in lines)
                block = "own" if mine else "brick"
                word = e.words[0] + ("@" + phase if kind == "condition" and len(phases[e.words[0]]) > 1 else "")
                out.append(Source(kind, word, n, lines, own, phase, head, block,
                                  [(o.marker, o.name) for o in e.ops]))
    return out


def given(base, dec, mant):
    """The value of a mantissa in the decade dec (None: the example's
    own), of the sign of the mantissa."""
    p = df.log10mag(base) if dec is None else dec
    return float("%.7e" % (mant * 10.0 ** p))


def sweepvalues(base):
    out = []
    for s in SWEEP:
        if len(s) == 3:
            out.append(float("%.7e" % (s[0] * 10.0 ** s[2])))
        else:
            p = df.log10mag(base) + s[1]
            out.append(float("%.7e" % (s[0] * 10.0 ** p)))
    return out


def fmt(v):
    return "%.7g" % v if 1e-3 <= abs(v) < 1e6 else "%.6e" % v


def body(mod, src, li, ti, v, codes):
    """The run's lines: the example with its number at (li, ti) given v,
    in its model, then each code's deck in a folder of its own."""
    lines = list(src.lines)
    toks = lines[li].split()
    if v is not None:
        toks[ti] = fmt(v)
    lines[li] = " ".join(toks)
    late = []
    for k, code in enumerate(codes):
        late += ["echo " + MARK % k, "cd " + deckconds.dirname(k, code), code, "mof deck", "write", "cd .."]
    if src.kind == "coordinates":
        return [lines[0], "endpart", "merge"] + late + ["end"]
    if src.kind == "condition":
        class W:
            pass
        w = W()
        w.lines, w.phase, w.own = lines, src.phase, src.block == "own"
        return deckconds.model(mod, w, (src.block, ""), True, late=late)
    pre = src.head + lines if src.phase != "merge" else []
    post = src.head + lines if src.phase == "merge" else []
    return pre + [mod.EXAMPLEPART, "endpart", "merge"] + post + late + ["end"]


def readdeck(d):
    """The files of a code's folder: {name: ("text", lines) or ("netcdf",
    fields)}; a netCDF file's and a STAR-CD boundary file's text under the
    name with TEXT after it."""
    out = {}
    for n in sorted(os.listdir(d)):
        p = os.path.join(d, n)
        if n in NOTDECK or not os.path.isfile(p):
            continue
        if os.path.getsize(p) > DECKBYTES:
            out[n] = ("big", os.path.getsize(p))
            continue
        with open(p, "rb") as f:
            head = f.read(4)
        if head[:3] == b"CDF" or head == b"\x89HDF":
            if head[:3] == b"CDF":
                out[n] = ("netcdf", {f.key: f for f in df.ncfields(p, run=lambda *a, **k: cpubound.run(*a, **k))})
            # As ncdump or samidump prints it, for the readers of its text.
            t = text(p)
            if t is not None:
                out[n + TEXT] = ("text", t.split("\n"))
            continue
        if n.endswith(".bnd"):
            # A STAR-CD boundary file, as the format's text form gives it:
            # each record its number, four vertices, region, patch and type.
            t = starbnd(p)
            if t is not None:
                out[n + TEXT] = ("text", t.split("\n"))
            continue
        t = text(p)
        if t is not None and "\x00" not in t:
            out[n] = ("text", t.split("\n"))
    return out


def starbnd(path):
    """The text of a STAR-CD binary boundary file (sequential unformatted
    records of seven 8-byte integers and a 4-character type), one line a
    record; None where it is no such file."""
    import meshcompare
    try:
        rows = [struct.unpack("<7q4s", r) for r in meshcompare.records(path)]
    except (SystemExit, struct.error):
        return None
    return "\n".join(" ".join(str(v) for v in r[:7]) + " " + r[7].decode("latin-1") for r in rows)


WORK = {}  # the folder of this process's runs, made once: folders are dear to remove


def workdir(root):
    if root not in WORK:
        WORK[root] = tempfile.mkdtemp(prefix="w%d." % os.getpid(), dir=root)
    return WORK[root]


def runhx(hx, lines, root, inspect=None):
    """hx on the lines in this process's folder under root, each code's
    deck in a folder of its own (emptied first): (why its bound stopped
    it, what it printed before the first deck, what it printed for each
    code by marker, {code index: files}, {code index: what inspect(index,
    folder) made of the folder's files while they were there})."""
    d = workdir(root)
    ks = sorted({int(m) for m in re.findall(r"^echo HXFIGURES (\d+)$", "\n".join(lines), re.M)})
    dirs = [ln[3:] for ln in lines if ln.startswith("cd ") and ln != "cd .."]
    for s in [""] + dirs:
        top = os.path.join(d, s)
        os.makedirs(top, exist_ok=True)
        for n in os.listdir(top):
            if os.path.isfile(os.path.join(top, n)):
                os.unlink(os.path.join(top, n))
    with open(os.path.join(d, "m.hx"), "w") as f:
        f.write("\n".join(lines) + "\n")
    # (The sanitizers' shadow memory is a data map of terabytes: no bound
    # of its data there.)
    kw = cpubound.bound(CPU, None if cpubound.SCALE > 1 else MEGABYTES)
    held = kw["preexec_fn"]

    def limits():
        held()
        resource.setrlimit(resource.RLIMIT_FSIZE, (FILEBYTES, FILEBYTES))
    kw["preexec_fn"] = limits
    try:
        p = subprocess.run([hx, "-nogui", "i=m.hx"], cwd=d, capture_output=True, text=True, errors="replace",
                           stdin=subprocess.DEVNULL, **kw)
        out = p.stdout + p.stderr
        why = cpubound.stopped(p)
        if p.returncode == -signal.SIGXFSZ:
            why = "writes a file of more than %d bytes" % FILEBYTES
        elif p.returncode < 0 and not why:
            why = "ends on signal %d" % -p.returncode
    except subprocess.TimeoutExpired as e:
        out, why = "", cpubound.stopped(e)
    segs, files, seen = {}, {}, {}
    for k in ks:
        at = out.find((MARK % k) + "\n")
        nxt = out.find("HXFIGURES ", at + 1) if at >= 0 else -1
        segs[k] = out[at:nxt if nxt >= 0 else len(out)] if at >= 0 else None
    for k, s in enumerate(dirs):
        files[k] = readdeck(os.path.join(d, s))
        if inspect:
            seen[k] = inspect(k, os.path.join(d, s))
    head = out.split((MARK % 0) + "\n", 1)[0] if ks else out
    return why, head, segs, files, seen


def align(a, b):
    """{line of b: line of a} of two versions of a file's lines: equal and
    replaced stretches of the same length paired."""
    if len(a) == len(b):
        return {k: k for k in range(len(a))}
    m = {}
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
        if tag == "equal" or (tag == "replace" and i2 - i1 == j2 - j1):
            for k in range(j2 - j1):
                m[j1 + k] = i1 + k
    return m


def gridfields(lines, rule):
    out = {}
    for f in df.fields("\n".join(lines), rule):
        out[f.key] = f
    return out


class Loc:
    """A field that holds a value: its file, its line (of the first run),
    its place (a grid rule's field, or the columns of a fixed deck's
    number), the card it belongs to."""

    def __init__(self, name, line, place, card, width, rule):
        self.name, self.line, self.place, self.card, self.width, self.rule = name, line, place, card, width, rule


def near(x, v):
    """A field that holds v, cut as it may be: within a quarter of it (the
    values given, 1.234567 and 3.456789 times a power, cut to one figure
    are 19 and 13 % off; a value the deck derives, twice it or its share
    along an axis, is not taken for it)."""
    return x is not None and v != 0 and 0.75 <= abs(x / v) <= 4 / 3


def whole(x, v):
    """A field that holds the integer part of a value of a fraction, or
    its negative: an integer operand (a flag given 1.234567 taken as 1; a
    load curve's number written negated, -1, where the field holds a value
    or a curve)."""
    return x is not None and v != int(v) and abs(x) == abs(int(v))


# The lines of a fixed-column deck whose reals the deck derives from the
# mesh, named so by the line itself: NEKTON's plot scale and origin
# (XFAC, YFAC, XZERO, YZERO), which follow the model's extent and so change
# with a coordinate near as much as it does.
DERIVEDLINES = ("XFAC,YFAC,XZERO,YZERO",)


def locate(rule, fa, fb, va, vb, texts=False):
    """The value's fields: those that differ between the decks of the two
    values and read as each within a quarter of it; and the count of the
    fields that differ otherwise (a value the deck derives). The text of a
    binary deck (ncdump's) is read where texts is given."""
    locs, other = [], 0
    for name, (kind, a) in fa.items():
        if name not in fb or fb[name][0] != kind or kind not in ("text", "netcdf") or \
                (name.endswith(TEXT) and not texts):
            continue
        b = fb[name][1]
        if kind == "netcdf":
            for key, f in a.items():
                g = b.get(key)
                if g is None or f.text.strip() == g.text.strip():
                    continue
                if near(df.value(f.text), va) and near(df.value(g.text), vb):
                    locs.append(Loc(name, key[0], key[1], f.card, f.width, "netcdf"))
                else:
                    other += 1
            continue
        m = align(a, b)
        back = {ia: ib for ib, ia in m.items()}
        if rule in ("nastran", "keyword", "free"):
            ga, gb = gridfields(a, rule), gridfields(b, rule)
            for key, f in ga.items():
                ib = back.get(key[0])
                g = gb.get((ib, key[1])) if ib is not None else None
                if g is None or f.text.strip() == g.text.strip():
                    continue
                if not (df.isreal(f.text) or df.isreal(g.text)):
                    continue
                xa, xb = df.value(f.text), df.value(g.text)
                if whole(xa, va) and whole(xb, vb):
                    continue
                if near(xa, va) and near(xb, vb):
                    locs.append(Loc(name, key[0], key[1], f.card, f.width, rule))
                else:
                    other += 1
            continue
        for ia, la in enumerate(a):
            ib = back.get(ia)
            if ib is None or b[ib] == la:
                continue
            lb = b[ib]
            if any(tag in la for tag in DERIVEDLINES):
                other += 1
                continue
            diff = [c for c in range(max(len(la), len(lb))) if (la[c:c + 1] or " ") != (lb[c:c + 1] or " ")]
            if not diff:
                continue
            found, seen = False, set()
            # Each stretch of changed columns lies in a value's field or in
            # none; the number nearest the value about it is the field's.
            spans, start = [], diff[0]
            for c, d in zip(diff, diff[1:] + [None]):
                if d is None or d > c + 1:
                    spans.append((start, c + 1))
                    start = d
            for span in spans:
                hit = df.nearest(la, va, span)
                if hit is None or (hit[1], hit[2]) in seen or not near(df.value(hit[0]), va) or not df.isreal(hit[0]):
                    continue
                seen.add((hit[1], hit[2]))
                hb = df.nearest(lb, vb, (hit[1], hit[2]))
                if hb is None or not near(df.value(hb[0]), vb) or \
                        (whole(df.value(hit[0]), va) and whole(df.value(hb[0]), vb)):
                    continue
                locs.append(Loc(name, ia, (min(hit[1], hb[1]), max(hit[2], hb[2])), None, None, "fixed"))
                found = True
            if not found:
                other += 1
    return locs, other


def read(loc, files, first, v):
    """The text the run's deck holds at the field loc (first: the first
    run's files, to which its lines are aligned), its columns for a fixed
    deck; None where the deck has no such field."""
    if loc.name not in files or loc.name not in first or files[loc.name][0] != first[loc.name][0]:
        return None
    kind, lines = files[loc.name]
    if kind == "netcdf":
        f = lines.get((loc.line, loc.place))
        return (f.text, None) if f else None
    back = {ia: ib for ib, ia in align(first[loc.name][1], lines).items()}
    ib = back.get(loc.line)
    if ib is None:
        return None
    if loc.rule == "fixed":
        hit = df.nearest(lines[ib], v, loc.place)
        return (hit[0], (hit[1], hit[2])) if hit else None
    f = gridfields(lines, loc.rule).get((ib, loc.place))
    return (f.text, None) if f else None


def warned(seg, title, card):
    """The run says of the deck (its title) that the card's fields keep
    less than 1e-4 of their figures (any card of a deck whose cards the
    table does not name)."""
    for m in df.FIGWARN.finditer(seg or ""):
        if m.group(1) != title:
            continue
        if card is None or m.group(2).strip("* ").upper() == card.strip("* ").upper():
            return True
    return False


def checksource(hx, mod, src, lit, codes, titles, root):
    """The rows of one value of one example: {(code, word, field): faults}."""
    li, ti, label = lit
    base = df.value(src.lines[li].split()[ti]) or 1.0
    va, vb = given(base, None, FIND[0]), given(base, None, FIND[1])
    ra = runhx(hx, body(mod, src, li, ti, va, codes), root)
    rb = runhx(hx, body(mod, src, li, ti, vb, codes), root)
    faults = {}
    stopped = [w for w in (ra[0], rb[0]) if w]
    if stopped:
        return {("hx", src.name, label): ["a run of hx " + stopped[0]]}
    if re.search(r" error - |ERROR TERMINATION", ra[1] + rb[1]):
        return {}
    located = {}
    for k, code in enumerate(codes):
        rule = df.RULES.get(code, "fixed")
        if ra[3].get(k) is None or rb[3].get(k) is None:
            continue
        locs, _ = locate(rule, ra[3][k], rb[3][k], va, vb)
        if locs:
            located[k] = locs
    if not located:
        return {}
    # The sweep: the decks of the codes that hold the value alone.
    mine = [codes[k] for k in sorted(located)]
    runs = [(va, ra, {k: k for k in located}), (vb, rb, {k: k for k in located})]
    for v in sweepvalues(base):
        r = runhx(hx, body(mod, src, li, ti, v, mine), root)
        if r[0]:
            return {("hx", src.name, label): ["a run of hx %s, given %s" % (r[0], fmt(v))]}
        if re.search(r" error - |ERROR TERMINATION", r[1]):
            continue
        runs.append((v, r, {k: j for j, k in enumerate(sorted(located))}))
    for k, locs in located.items():
        code = codes[k]
        row = (code, src.name, label)
        bad = []
        for v, r, idx in runs:
            big = [(n, f[1]) for n, f in (r[3].get(idx[k]) or {}).items() if f[0] == "big"]
            if big:
                bad.append("%s of %d bytes for %s" % (big[0][0], big[0][1], fmt(v)))
        first = ra[3][k]
        # A fixed deck's field is as wide as the columns its numbers take.
        texts = []
        for loc in locs:
            got = []
            for v, r, idx in runs:
                j = idx[k]
                files = r[3].get(j)
                if files is None:
                    continue
                t = read(loc, files, first, v)
                got.append((v, t, r[2].get(j)))
            texts.append((loc, got))
        for loc, got in texts:
            if loc.rule == "fixed":
                cols = [t[1] for _, t, _ in got if t]
                width = max(b - a for a, b in cols) if cols else 0
            else:
                width = loc.width
            for v, t, seg in got:
                if t is None:
                    continue  # the deck of this value has another form: its lines are not those of the first
                x = df.value(t[0])
                err = df.relerror(x, v) if x is not None else 1.0
                # A value of the other sign than the example's (a negative
                # thickness) that the deck does not take as a value of its
                # size makes no row.
                if (v < 0) != (base < 0) and not near(x, abs(v)) and not near(x, -abs(v)):
                    continue
                if width is None:
                    bound = 2.3e-16
                elif loc.rule == "netcdf":
                    bound = 2.0 ** -24
                else:
                    # (The best form of the value of the sign the deck gives
                    # it: a base acceleration against gravity's.)
                    bound = df.besterror(v if (x or 0) * v >= 0 else -v, width, loc.rule in ("nastran",))
                say = warned(seg, titles.get(code), loc.card)
                held = err <= bound * (1 + 1e-9) + 1e-15
                if (held and err <= 1e-4) or (err > 1e-4 and say):
                    continue
                where = "%s line %d%s" % (loc.name, loc.line + 1, " (%s)" % loc.card if loc.card else "")
                if held:
                    bad.append("%s: %s written %r, %.2g of it lost, and the run does not say so" %
                               (where, fmt(v), t[0].strip(), err))
                else:
                    bad.append("%s: %s written %r in %s columns: %.2g of it lost where the best form loses %.2g" %
                               (where, fmt(v), t[0].strip(), width if width else "free", err, bound))
        faults[row] = bad
    return faults


def coordsource(mod):
    """The nodes' coordinates: the reference block with the coordinates of
    each direction given (their first, the others after it by the same
    steps)."""
    return Source("coordinates", "coordinates", 1, [mod.EXAMPLEPART], [0], "part", [], "brick", [])


def checkcoords(hx, mod, axis, codes, titles, root):
    """The rows of the nodes' coordinates along one axis: the block's
    coordinates c, c + s, c + 2 s of that axis (s a tenth of |c| and more),
    every node's field of the axis holding its coordinate to the best form
    of its width, or the run saying that the rounding moves nodes."""
    parts = mod.EXAMPLEPART.rstrip(";").split(";")

    def lines(c):
        s = abs(c) * 0.1234567 if c else 1.0
        p = list(parts)
        p[3 + axis] = " ".join(fmt(c + s * i) for i in range(3))
        return [";".join(p) + ";"]

    def coords(c):
        s = abs(c) * 0.1234567 if c else 1.0
        return [float(fmt(c + s * i)) for i in range(3)]
    src = Source("coordinates", "coordinates", 1, [], [0], "part", [], "brick", [])
    label = "xyz"[axis]

    def runc(c, cs):
        src.lines = lines(c)
        return runhx(hx, body(mod, src, 0, 0, None, cs), root)
    ca, cb = given(1000.0, None, FIND[0]), given(1000.0, None, FIND[1])
    ra, rb = runc(ca, codes), runc(cb, codes)
    faults = {}
    if ra[0] or rb[0]:
        return {("hx", "coordinates", label): ["a run of hx " + (ra[0] or rb[0])]}
    located = {}
    for k, code in enumerate(codes):
        rule = df.RULES.get(code, "fixed")
        if ra[3].get(k) is None or rb[3].get(k) is None:
            continue
        locs = []
        for i in range(3):
            got, _ = locate(rule, ra[3][k], rb[3][k], coords(ca)[i], coords(cb)[i])
            locs += got
        # A field found by two coordinates is the nearer's.
        uniq = {}
        for loc in locs:
            uniq[(loc.name, loc.line, loc.place if loc.rule != "fixed" else loc.place[1])] = loc
        if uniq:
            located[k] = list(uniq.values())
    mine = [codes[k] for k in sorted(located)]
    runs = [(ca, ra, {k: k for k in located}), (cb, rb, {k: k for k in located})]
    for c in (-5.678912e-3, 2.345678e6, -8.765432e-9, 4.567891e11):
        r = runc(c, mine)
        if r[0] or re.search(r" error - |ERROR TERMINATION", r[1]):
            continue
        runs.append((c, r, {k: j for j, k in enumerate(sorted(located))}))
    for k, locs in located.items():
        code = codes[k]
        bad = []
        first = ra[3][k]
        for loc in locs:
            got = []
            for c, r, idx in runs:
                files = r[3].get(idx[k])
                if files is None:
                    continue
                # The coordinate the field holds: the nearest of the three.
                best = None
                for v in coords(c):
                    t = read(loc, files, first, v)
                    if t is None:
                        continue
                    x = df.value(t[0])
                    e = abs(x - v) if x is not None else abs(v)
                    if best is None or e < best[0]:
                        best = (e, v, t)
                if best:
                    got.append((c, best, r[2].get(idx[k]), r[1]))
            cols = [b[2][1] for _, b, _, _ in got if b[2][1]]
            width = max(b - a for a, b in cols) if cols else loc.width
            for c, (e, v, t), seg, head in got:
                size = abs(coords(c)[2] - coords(c)[0]) or 1.0
                if width is None:
                    bound = 2.3e-16 * max(abs(v), size)
                elif loc.rule == "netcdf":
                    bound = 2.0 ** -24 * abs(v)
                else:
                    bound = df.besterror(v, width, loc.rule in ("nastran",)) * abs(v)
                if e <= bound * (1 + 1e-9) + 1e-300 or NODEWARN.search(seg or ""):
                    continue
                bad.append("%s line %d: %s written %r in %s columns: %.2g of the model's size lost where the best "
                           "form loses %.2g" % (loc.name, loc.line + 1, fmt(v), t[0].strip(),
                                                width if width else "free", e / size, bound / size))
        faults[(code, "coordinates", label)] = bad
    return faults


def expected(path):
    """The rows of a file of expected failures: {row: its cause}, a row the
    "|"-parted words before a "#", the cause the comment after it."""
    rows = {}
    if not path:
        return rows
    with open(path) as f:
        for ln in f:
            body_, _, why = ln.partition("#")
            body_ = body_.strip()
            if body_:
                rows[tuple(p.strip() for p in body_.split("|"))] = why.strip()
    return rows


def cause(bad):
    """A row's fault in a few words: what its field keeps of the value."""
    m = re.search(r"written '([^']*)' in (\S+) columns", bad[0])
    if m:
        figs = len(re.sub(r"^[-+.0]*|[eEdD][-+]?\d+$|(?<=\d)[-+]\d+$", "", m.group(1)).replace(".", ""))
        return "%d figures in %s columns (%s)" % (figs, m.group(2), m.group(1))
    if "does not say so" in bad[0]:
        return "less than 1e-4 kept, unsaid"
    return bad[0][:80]


def failurelist(rows, tt):
    """The lines of the file of expected failures for the rows that fail,
    grouped by writer (--list FILE writes it: the lead prunes it as the
    writers are mended)."""
    out = []
    for code in sorted({r[0] for r in rows}):
        out.append("")
        out.append("# %s" % tt.get(code, code))
        for row in sorted(r for r in rows if r[0] == code):
            out.append("%-44s # %s" % ("|".join(row), cause(rows[row])))
    return "\n".join(out) + "\n"


_MOD = {}


def job(args):
    hx, srcdir, kind, item, codes, tt, root = args
    if srcdir not in _MOD:
        _MOD[srcdir] = catalogue(srcdir)[0]
    mod = _MOD[srcdir]
    try:
        if kind == "coords":
            return checkcoords(hx, mod, item, codes, tt, root)
        src, lit = item
        return checksource(hx, mod, src, lit, codes, tt, root)
    except Exception as e:  # noqa: BLE001 - a deck the readers cannot take is a row's fault, not the table's end
        name = "coordinates" if kind == "coords" else item[0].name
        return {("hx", name, str(item) if kind == "coords" else item[1][2]):
                ["the table's readers fail on its decks: %s: %s" % (type(e).__name__, e)]}


def main():
    args, opts = deckconds.options(sys.argv[1:])
    if len(args) != 3:
        print("usage: figures.py HX CODETABLE SOURCEDIR [--expected FILE] [--words W,W] [--codes C,C] [--jobs N]")
        return 1
    hx, table, srcdir = os.path.abspath(args[0]), args[1], os.path.abspath(args[2])
    codes = codewords(table)
    if len(codes) < 40:
        print("figures: only %d codes read from %s" % (len(codes), table))
        return 1
    tt = codetitles(table)
    if "codes" in opts:
        codes = [c for c in codes if c in opts["codes"].split(",")]
    mod, groups = catalogue(srcdir)
    only = opts["words"].split(",") if "words" in opts else None
    srcs = sources(mod, groups, only)
    root = tempfile.mkdtemp(prefix="hxfigures.")
    jobs = [(hx, srcdir, "lit", (s, lit), codes, tt, root) for s in srcs for lit in literals(s)]
    if not only or "coordinates" in only:
        jobs += [(hx, srcdir, "coords", axis, codes, tt, root) for axis in range(3)]
    if len(jobs) < 500 and not only:
        print("figures: only %d values read from the catalogue" % len(jobs))
        return 1
    start = time.time()
    n = int(opts.get("jobs", os.environ.get("HX_TEST_JOBS", "4")))
    rows = {}
    try:
        with concurrent.futures.ProcessPoolExecutor(max_workers=n) as pool:
            for res in pool.map(job, jobs, chunksize=4):
                for row, bad in res.items():
                    rows.setdefault(row, []).extend(bad)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    known = expected(opts.get("expected"))
    faults, listed = [], []
    for row in sorted(rows):
        bad = rows[row]
        if bad and row not in known:
            faults.append("%s: %s" % ("|".join(row), "; ".join(bad[:3])[:400]))
        elif bad:
            listed.append("%s: %s" % ("|".join(row), "; ".join(bad[:2])[:300]))
        elif row in known:
            faults.append("%s: passes; its line of expected failures goes" % "|".join(row))
    if not only:
        for row in sorted(set(known) - set(rows)):
            faults.append("%s: listed as failing but no such row is made" % "|".join(row))
    if "list" in opts:
        with open(opts["list"], "w") as f:
            f.write(failurelist({row: bad for row, bad in rows.items() if bad}, tt))
    for ln in listed:
        print("figures: expected to fail: " + ln)
    for ln in faults:
        print("figures: " + ln)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("figures: %d values of %d examples, %d codes: %d rows, %d expected failures, %d faults; "
          "%.0f s, %.0f s of processor time" %
          (len(jobs), len(srcs), len(codes), len(rows), len(listed), len(faults), time.time() - start,
           cpu.ru_utime + cpu.ru_stime))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
