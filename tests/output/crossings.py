"""The crossings of the table of meaning (meanings.py): the models where a
kind meets what its rows alone never give it, each made from the project's
own tables (the code table's declarations, the record kinds of
core/reckinds.h and their groups, the catalogue's entries and examples).

  heldjobs(M, MOD, GROUPS, WS, KINDS, SRC)
                    the models of every condition on nodes (a kind of the
                    nodal groups, or an element of nodes: a point mass, a
                    spring) given on nodes that another condition holds:
                    every node of the reference block fixed by the example
                    of "b", tied by the example of "mpc", or made one rigid
                    body by the example of "rigid" (each example's region
                    made the whole block's). The kind is in the deck or the
                    run names it, as the table reads any model.
  motionjobs(M, MOD, WS, SRC)
                    the models of every motion (the kinds of reckinds.h's
                    group of motions whose example gives an amplitude and a
                    direction) of amplitude 0, which holds the freedom along
                    the direction (a card of a zero motion, or named); of
                    the direction (0, 0, 0), which moves along nothing and
                    is refused or named, never written; and of an amplitude
                    of 1e-160 along an oblique direction, whose deck holds
                    no infinity nor NaN.

  emptyjobs(M, WS)  every load of the face set of the top on a set of no face
  stepchecks(M, SRC)
                    (kind, check) of every kind of a load case in each
                    place of the ABAQUS steps, read by the format's rule
                    (abqsteps)
  optionloads(M)    the check of the rows CODE|options (OPTIONS,
                    optioncodes): every option example of a NASTRAN deck's
                    option word, its load sets selected
  sectionjobs(M, SRC), sectionchecks(M, SRC)
                    the models of every section type of "bsd" (the
                    command's tables, sectionkinds.py: SRC the source
                    tree), on beams along an edge of the reference block,
                    each value it takes given seven figures, judged as any
                    model (rows CODE|sections of the writers of beams,
                    sectioncodes); and the check of each type with each of
                    its values left out in turn, whose decks may hold no
                    value never given (a field, holding none of the values,
                    that changes with them where the deck of them all has
                    none: sectionomits); sectionnamed, whether the types of
                    the tables are those hx names
  emptyselections(LINES, M), layouts(LINES, M)
                    why a NASTRAN deck's case control selects a set of no
                    card, or a card does not follow its published layout

M is the table's own module (meanings), whose Word, SHAPED models, judge
and readers these models and checks go through.
"""
import re

# The kinds whose examples hold nodes, each a model's holder: its example,
# its region made the whole block's.
HOLDERS = ("fixed", "mpcs", "rigidbodies")
# The name of the holders' node sets.
HELDSET = "heldnodes"
# The kinds of initial velocities (their comments in core/reckinds.h): an
# initial velocity of a fixed freedom is none, as the decks write it.
INITVELOCITY = re.compile(r"\s*initial (?:rotational )?velocities")
# The group of core/reckinds.h that holds the motions.
MOTIONGROUP = "Motions and constraints of nodes."


def wholeregion(part):
    """The region of every node of a block part: "1 1 1 I J K"."""
    lists = [p.split() for p in part[len("block"):].split(";")[:3]]
    return "1 1 1 " + " ".join(str(len(x)) for x in lists)


def reregion(line, region):
    """The line with its region (its first six operands, when all are
    indices) made the one given."""
    toks = line.split()
    if len(toks) >= 7 and all(re.fullmatch(r"-?\d+", t) for t in toks[1:7]):
        toks[1:7] = region.split()
    return " ".join(toks)


def holder(m, mod, ws, kind, starts):
    """(part lines, merge lines) of a holder kind's example over the whole
    reference block, or None: an example of its own part without its
    block line, split at its endpart; another the part phase's. The sets
    it names are named HELDSET (a condition's example may name its own
    set as the holder's does)."""
    region = wholeregion(mod.EXAMPLEPART)
    for w in ws.get(kind, []):
        lines = [reregion(ln, region) for ln in w.lines]
        names = {t[t.index("=") + 1] for t in (ln.split() for ln in lines)
                 if t and t[0] == "nset" and "=" in t[:-1]}
        lines = [" ".join(HELDSET if t in names else t for t in ln.split()) for ln in lines]
        if w.own:
            lines = [ln for ln in lines if not (ln.split() and ln.split()[0].lower() in starts)]
            if "endpart" not in lines:
                continue
            at = lines.index("endpart")
            return lines[:at], lines[at + 1:]
        if w.phase == "part":
            return lines, []
    return None


def copyword(m, w, name, shape):
    """The kind's model w given on a shape (before, within, after)."""
    s = m.Word(w.kind, w.name, w.lines, w.phase, False, w.category)
    s.changes, s.makes, s.ops = w.changes, w.makes, w.ops
    if getattr(w, "vals", None) is not None:
        s.vals = w.vals
    s.region = getattr(w, "region", None)
    # (The shape's own lines leave no element out: a model the deck leaves
    # as it was is read, whatever its run names of the rest.)
    s.shape, s.name, s.crossing = shape, name, True
    return s


def heldjobs(m, mod, groups, ws, kinds, src):
    """[(kind, Word)] of the models of the conditions on held nodes: the
    part phase's model of each kind (the merge phase's where it has none),
    after each holder."""
    starts = {w for g in groups if g.label == "MAKEPARTS" for e in g.entries for w in e.words}
    holds = {k: holder(m, mod, ws, k, starts) for k in HOLDERS}
    texts = m.kindtexts(src)
    out = []
    for kind in kinds:
        cands = [w for w in ws.get(kind, []) if not w.own and "shell" not in w.blocks[:1] and
                 (w.category == "nodal" or w.makes)]
        cands.sort(key=lambda w: w.phase != "part")
        if not cands or kind in HOLDERS:
            continue
        w = cands[0]
        for hk, h in holds.items():
            if h is None or (hk == "fixed" and INITVELOCITY.match(texts.get(kind, ""))):
                continue
            word = next(ln.split()[0] for ln in reversed(h[0] + h[1]) if ln.split())
            out.append((kind, copyword(m, w, "%s (on the nodes held by %s)" % (w.name, word), ([], h[0], h[1]))))
    return out


def motionkinds(src):
    """The kinds of core/reckinds.h's group of motions."""
    body = open(src + "/core/reckinds.h").read()
    body = body[body.index("// " + MOTIONGROUP):]
    body = body[:body.index("\n  // ", 1)]
    return re.findall(r"^\s*(\w+),", body, re.M)


def motionjobs(m, mod, ws, src):
    """[(kind, Word)] of the motions of amplitude 0, of no direction and of
    an amplitude of 1e-160 along an oblique direction."""
    import figures
    out = []
    for kind in motionkinds(src):
        w = next((w for w in ws.get(kind, []) if not w.own and w.phase == "part"), None)
        if w is None:
            continue
        toks = w.lines[-1].split()
        names = figures.opnames(w.ops, toks[1:])
        amp = next((n + 1 for n, nm in enumerate(names) if nm == "amplitude"), None)
        if amp is None or len(toks) < amp + 4:
            continue
        for what, a, d, refuse in (("of amplitude 0", "0.0", toks[amp + 1:amp + 4], None),
                                   ("of no direction", toks[amp], ["0", "0", "0"], "a motion of no direction"),
                                   ("of amplitude 1e-160 along (4, 0, -1)", "1e-160", ["4.0", "0.0", "-1.0"], None)):
            t = list(toks)
            t[amp], t[amp + 1:amp + 4] = a, d
            s = copyword(m, w, "%s (%s)" % (w.name, what), ([], [], []))
            s.lines = w.lines[:-1] + [" ".join(t)]
            # (Its values are the amplitude's and the direction's alone: none
            # is given seven figures here.)
            s.vals = []
            s.refuse = refuse
            out.append((kind, s))
    return out


# The ABAQUS keywords that hold no condition of a step: the step's own,
# its procedure's and its output requests'.
ABQSTEPWORDS = re.compile(r"\*(STEP|END STEP|STATIC|FREQUENCY|BUCKLE|DYNAMIC|HEAT TRANSFER|COUPLED|GEOSTATIC|"
                          r"MODAL|RANDOM|RESPONSE|SOILS|STEADY|VISCO|CFD|RESTART|NODE PRINT|NODE FILE|EL PRINT|"
                          r"EL FILE|OUTPUT|NODE OUTPUT|ELEMENT OUTPUT|CONTACT|ENERGY|MONITOR|PRINT|FILE|CONTROLS)",
                          re.I)
# The other load of the steps: a force on a load curve of its own.
OTHERCURVE = "9"


def abqsteps(lines):
    """[{(keyword, key): data line}] of an ABAQUS deck's conditions in
    effect at the end of each step, by the format's rule: the model data's
    boundary conditions hold from the first step on; a step's cards of a
    keyword add to those in effect (a card of the same node and freedom,
    or element and load, in place of the one before), and the first of
    them that gives OP=NEW removes every one of that keyword first."""
    held, out, step, first = {}, [], -1, set()
    kw = None
    for ln in lines + ["*STEP"]:
        if ln.startswith("**"):
            continue
        if ln.startswith("*"):
            u = ln.upper().replace(" ", "")
            word = ln.split(",")[0].strip().upper()
            if word == "*STEP":
                if step >= 0:
                    out.append(dict(held))
                step, first = step + 1, set()
                kw = None
                continue
            if word == "*END STEP":
                kw = None
                continue
            family = word.split(",")[0]
            if (step < 0 and family != "*BOUNDARY") or ABQSTEPWORDS.match(word):
                kw = None
                continue
            kw = family
            if step >= 0 and family not in first:
                first.add(family)
                if "OP=NEW" in u:
                    held = {k: v for k, v in held.items() if k[0] != family}
            continue
        if kw is None or not ln.strip():
            continue
        f = [t.strip().upper() for t in ln.split(",")]
        key = tuple(f[:3]) if kw == "*BOUNDARY" else tuple(f[:2])
        held[(kw, key)] = ln.strip()
    return out


def steppositions(m, kind):
    """A kind of a load case in ABAQUS steps: its example's load case in
    step 1, a force of another curve alone in step 2, the example's again
    in step 3; and the force alone in step 1, the example's case in step
    2. By the format's rule (abqsteps) the cards the example adds are in
    effect in each step that lists its load case, and in no other."""
    def check(hx, mod, codes, root):
        src = m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        ws = m.words(mod, groups, src, [kind, "forces"])
        w = next((w for w in ws[kind] if not w.own and w.phase == "part"), None) or \
            next((w for w in ws[kind] if not w.own), None)
        fc = next((w for w in ws["forces"] if not w.own and w.phase == "part"), None)
        case = m.steplist(w) if w else None
        if w is None or fc is None or case is None or case.split()[2] == "0" or "abaqus" not in codes:
            return {}
        toks = fc.lines[-1].split()
        at = next(n + 1 for n, nm in enumerate(m.figures.opnames(fc.ops, toks[1:])) if nm == "curve")
        toks[at] = OTHERCURVE
        other = ["lcd %s 0 0 1 1 ;" % OTHERCURVE, " ".join(toks)]
        force = "abcload blc %s fc" % OTHERCURVE
        faults = []
        for order in ((case, force, case), (force, case)):
            steps = ["abstep %d static 1 1 ; %s ; ;" % (n + 1, c) for n, c in enumerate(order)]

            def body(own):
                given = w.lines if own else w.lines[:-1]
                part, merged = (given, []) if w.phase == "part" else ([], given)
                lines = [mod.EXAMPLEPART] + other + part + ["endpart", "merge"] + merged
                return m.runcodes(hx, lines, ["abaqus"], root, {"abaqus": steps})
            ra, rb = body(True), body(False)
            da, db = m.deck(ra, 0), m.deck(rb, 0)
            if ra[0] or da is None or db is None:
                continue
            ea, eb = abqsteps(da), abqsteps(db)
            if len(ea) != len(order):
                faults.append("the deck of %d steps holds %d" % (len(order), len(ea)))
                continue
            for n, c in enumerate(order):
                own = {k: v for k, v in ea[n].items() if eb[n].get(k) != v}
                where = "step %d of the steps listing %s" % (n + 1, ", then ".join(order))
                if c == case and not own:
                    faults.append("%s holds no card of the example's load case" % where)
                elif c != case and own:
                    k, v = next(iter(own.items()))
                    faults.append("%s holds the example's %s card %r, of a step before it (no OP=NEW)" %
                                  (where, k[0], v[:40]))
        return {"abaqus": (True, ["%s in steps: %s" % (w.name, f) for f in faults[:2]])}
    return check


def stepchecks(m, src):
    """(kind, check) of every kind of a load case of the ABAQUS steps: the
    kinds whose words the catalogue's abcload and abdload list (a type of
    two letters or more the beginning of its word: "tr" of tract)."""
    groups = m.catalogue(src)[1]
    types = m.steptypes(groups)
    return [(k, steppositions(m, k)) for k, ws in m.kindwords(src).items()
            if any(v in m.STEPWORDS or v in types or any(len(t) > 1 and v.startswith(t) for t in types) for v in ws)]


# The plane of the face set of the reference block's top (meanings.TOPSET)
# moved off the block: a set of no face.
OFFPLANE = "sd 1 plan 0 0 5 0 0 1"


def emptyjobs(m, ws):
    """[(kind, Word)] of each load of the face set of the top (the models
    of meanings.SHAPED that make it) on a set of no face: a deck that
    writes nothing of it means what the model means; one that writes
    something selects no set that no card holds (the NASTRAN case
    control's LOAD= of a set of no card)."""
    out = []
    for kind, wl in sorted(ws.items()):
        for w in wl:
            if m.TOPSET[0] not in w.lines:
                continue
            s = copyword(m, w, "%s (of a face set of no face)" % w.name, ([], [], []))
            s.lines = [OFFPLANE if ln == m.TOPSET[0] else ln for ln in w.lines]
            s.vals, s.region, s.category, s.empty = [], None, "def", True
            out.append((kind, s))
    return out


# The case control's words that select a set, and the bulk cards that hold
# one (their first field its id): meanings.SELECTS read the other way, and
# the cards that add sets to one (SPCADD, MPCADD, LOAD).
def emptyselections(lines, m):
    """Why a set that the case control of a NASTRAN deck selects is held
    by no bulk card (None where each is held): NASTRAN stops on it."""
    head, cards = m.bulkcards(lines)
    held = {}
    for name, fs in cards:
        word = m.ADDS.get(name) or m.SELECTS.get(name)
        if word and fs and fs[0].isdigit():
            held.setdefault(word, set()).add(int(fs[0]))
    for mt in re.finditer(r"^\s*(SPC|MPC|LOAD|DEFORM)\s*=\s*(\d+)", head, re.M):
        if int(mt.group(2)) not in held.get(mt.group(1), set()):
            return "its case control's %s=%s selects a set that no bulk card holds" % (mt.group(1), mt.group(2))
    return None


# The rows of the option words that write loads: a pseudo-kind of the
# codes whose decks select their load sets (the NASTRAN decks' case
# control) and whose descriptors name option words.
OPTIONS = "options"


def optioncodes(m, table):
    """The codes of the rows of OPTIONS: of the NASTRAN field rule, with an
    option word in the code table."""
    opts = m.matwords(table, "optwords")
    return [c for c in m.codewrites(table) if m.df.RULES.get(c) == "nastran" and c in opts]


def optionloads(m):
    """Every example of the catalogue that begins with the code's option
    word (nastopts grav ..., nenstopt tstep ...) given after the code's
    word on the reference block: each set card it adds that the case
    control selects (a GRAV card's load set) is selected by the case
    control, and no set the case control selects is without its cards."""
    def check(hx, mod, codes, root):
        src, table = m.os.environ["HX_MEANINGS_SOURCE"], m.os.environ["HX_MEANINGS_TABLE"]
        opts = m.matwords(table, "optwords")
        exs = [x for g in m.catalogue(src)[1] for e in g.entries for x in e.examples]
        body = [mod.EXAMPLEPART, "endpart", "merge"]
        out = {}
        for code in codes:
            mine = [x for x in exs if x.split()[:1] == [opts.get(code)] and len(x.split()) > 1 and "\n" not in x]
            r0 = m.runcodes(hx, body, [code], root)
            d0 = m.deck(r0, 0)
            read, faults = False, []
            for x in mine if d0 else []:
                r = m.runcodes(hx, body, [code], root, {code: [x]})
                d = m.deck(r, 0)
                if r[0] or d is None:
                    continue
                new = m.added(d0, d, "nastran")
                if not new:
                    continue
                read = True
                why = m.selected(d, new) or emptyselections(d, m) or layouts(d, m)
                if why:
                    faults.append("%s: %s" % (x, why))
            out[code] = (read, faults)
        return out
    return check


def layouts(lines, m):
    """Why a card of a NASTRAN deck that goes on over lines does not follow
    its published layout (deckfields.layoutfault: an MPC's terms, a TSTEP's
    step groups, a table's points), None where each does."""
    bulk = "\n".join(lines).partition("BEGIN BULK")[2]
    cards = m.df.nascards(bulk)
    grids = {int(fs[1]) for name, fs in cards if name == "GRID" and fs.get(1, "").strip().isdigit()}
    for name, fs in cards:
        why = m.df.layoutfault(name, sorted(fs.items()), grids)
        if why:
            return why
    return None


# ---------------------------------------------------------------- sections

# The rows of the crossing of every beam section type through every
# writer of beams: "CODE|sections" of each code that declares beams
# oriented or of section dimensions (the kinds of SECTIONKINDS).
SECTIONS = "sections"
SECTIONKINDS = ("beamorients", "beamsections")
# The beams of the sections' models: along the reference block's edges at
# y = z = 0, of material 2, and at y = 2, z = 0, of material 3, oriented by
# (0, 1, 0), of section 1, which the model's last line defines (the run
# without it names a section of no definition).
SECTIONBEAMS = ["ibm 1 1 1 3 1 1 1 1 2 v 0 1 0 1", "ibm 1 3 1 3 3 1 1 1 3 v 0 1 0 1"]
# The names of the warnings that name a section left out.
SECTIONNAMES = ("section",)
# The beams' materials 2 and 3 in the terms of each code whose deck writes
# the beams of a material it defines only (an element type of beams where
# the code takes one), given after the code's word: of the LS-DYNA
# family's integrated beams (2, its default formulation) and its resultant
# ones (3, "elfom bs"), whose decks write a section each its own way.
def _both(line):
    """A material line of the number's place for materials 2 and 3."""
    return [line % 2, line % 3]


SECTIONMATS = {"ansys": _both("ansymats %d stif4 ex 1000 ; ;"),
               "abaqus": _both("abaqmats %d aqeltyp b3 aqelas aqelis 1000 0.3 ; ; ;"),
               "lsdyna keyword": ["lsdymats 2 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;",
                                  "lsdymats 3 1 struct beam elfom bs e 2.1e11 pr 0.3 rho 7800 ;"],
               "lsdyna fixed": ["lsdymats 2 1 struct beam e 2.1e11 pr 0.3 rho 7800 ;",
                                "lsdymats 3 1 struct beam elfom bs e 2.1e11 pr 0.3 rho 7800 ;"],
               "dyna3d": ["dynamats 2 1 beam e 2.1e11 pr 0.3 rho 7800 ;",
                          "dynamats 3 1 beam elfom bs e 2.1e11 pr 0.3 rho 7800 ;"],
               "nike3d": _both("nikemats %d 1 beam e 2.1e11 pr 0.3 rho 7800 ;"),
               "onike3d": _both("nikemats %d 1 beam e 2.1e11 pr 0.3 rho 7800 ;"),
               "enike3d": _both("nikemats %d 1 beam e 2.1e11 pr 0.3 rho 7800 ;"),
               "lsnike3d": _both("lsnkmats %d 1 beam e 2.1e11 pr 0.3 rho 7800 ;"),
               "nastran": _both("nastmats %d 1 e 2.1e11 nu 0.3 rho 7800 ;")}


def sectioncodes(table):
    """The codes whose descriptors declare beams (SECTIONKINDS)."""
    from codewords import codewrites
    return [c for c, k in codewrites(table).items() if k & set(SECTIONKINDS)]


def sectiontypes(src):
    """The section types of "bsd" by the command's tables (cstype and lsd
    once for each shape: sectionkinds.py)."""
    import sectionkinds
    return sectionkinds.sectiontypes(src)


def sectionnamed(hx, src, root):
    """Why the types of the command's tables are not those hx names when it
    refuses a word of no type; None when they are."""
    import figures
    import sectionkinds
    r = figures.runhx(hx, ["bsd 1 hxnotype ; ;", "end"], root)
    named = re.search(r"the section types are ([\w, ]+)", r[1])
    said = [t.strip() for t in named.group(1).split(",")] if named else None
    if said != sectionkinds.typewords(src):
        return "hx names the section types %s, the command's tables %s" % (said, sectionkinds.typewords(src))
    return None


def sectionline(t, leave=None):
    """The line "bsd 1 ..." of a section type with each of its values (a
    value option, a list's row, a station's item, a shape's dimension)
    given as a value of the table's, in decades that follow one another so
    that no two are alike; leave: the label of one left out. Its values:
    [(token index, label)]."""
    toks, vals = ["bsd", "1"] + t.opens.split(), []
    n = 0

    def decade():
        # (The n-th value takes the n-th of the table's four mantissas,
        # 1.234567 to 4.567891: a 4.567891 a decade above the 3.456789 of
        # its four, within a quarter of it otherwise; twelve apart.)
        return "%g" % 10.0 ** (2 * ((n // 4) % 3) + (1 if n % 4 == 3 else 0))

    def value(label):
        # (The values given are numbered as they come, one left out none:
        # the table's given numbers them so.)
        nonlocal n
        if label != leave:
            toks.append(decade())
            vals.append((len(toks) - 1, label))
            n += 1
    for k, p in enumerate(t.places):
        # (A shape's dimensions are read in their places: none is left.)
        toks.append(decade())
        vals.append((len(toks) - 1, "dimension%d" % (k + 1)))
        n += 1
    for w in t.values:
        if w != leave:
            toks.append(w)
        value(w)
    for w, columns in t.lists:
        # (A list is left out whole: a row holds all its columns.)
        if w == leave:
            continue
        toks.append(w)
        for row in range(2):
            for c in range(columns):
                value("%s%d" % (w, columns * row + c + 1))
        toks.append(";")
    for head, items in t.stations:
        toks += head.split()
        for w in items:
            if w != leave:
                toks.append(w)
            value(w)
        toks.append(";")
    return " ".join(toks + [";", ";"]), vals


def sectionword(m, t, leave=None):
    """The model of a section type: the beams of SECTIONBEAMS in the part,
    the section's line at " merge>"."""
    line, vals = sectionline(t, leave)
    w = m.Word(SECTIONS, "bsd", [line], "merge", False, "def")
    w.shape, w.ops, w.region = ([], SECTIONBEAMS, []), [], None
    w.vals = [(0, ti, label) for ti, label in vals]
    w.name = "bsd (%s%s)" % (t.name, ", %s not given" % leave if leave else "")
    w.crossing, w.unsigned, w.extra = True, True, SECTIONMATS
    return w


def sectionjobs(m, src):
    """[(SECTIONS, Word)] of every section type: each value it takes given,
    and (by judge, as every model) reaching the deck or named as left
    out."""
    return [(SECTIONS, sectionword(m, t)) for t in sectiontypes(src)]


def sectionchecks(m, src):
    """[(SECTIONS, check)] of every section type, each of its values left
    out in turn (sectionomits)."""
    return [(SECTIONS, sectionomits(m, t)) for t in sectiontypes(src)]


def labels(t):
    """What a model of a section type can leave out: each value option, each
    list whole, each item of a station (a shape's dimensions are read in
    their places)."""
    return list(t.values) + [w for w, _ in t.lists] + [w for _, items in t.stations for w in items]


def sectionomits(m, t):
    """The check of a section type with each of its values left out in
    turn: the fields that hold a value in the deck of them all (found as
    judge finds them, by the decks of two sets of the values) hold, when
    that value is not given, nothing that changes with the others (a blank,
    the format's default or the code's); never a value the section was not
    given, made of its others (a torsional constant of the two moments of
    inertia). Of the decks whose fields their format's rule finds (the
    NASTRAN, keyword and free-field decks) and the EXODUS II file's
    variables."""
    def check(hx, mod, codes, root):
        row = ("shaped", "")

        def runs(w):
            la, va = m.given(w, m.values(w), 1)
            lb, vb = m.given(w, m.values(w), 2)
            ra, rb = m.batch(hx, mod, w, row, la, codes, root), m.batch(hx, mod, w, row, lb, codes, root)
            labels_ = [label for _, _, label in m.values(w)]
            return ra, rb, dict(zip(labels_, va)), dict(zip(labels_, vb))

        def files(r, k, code):
            # (An EXODUS II file by the numbers of its variables, the
            # others by their text, as judge reads them.)
            want = "netcdf" if code == "exodusii" else "text"
            got = r[3].get(k) or {}
            return {n: v for n, v in got.items() if v[0] == want}
        full = runs(sectionword(m, t))
        faults = {c: [] for c in codes}
        judged = set()
        omits = {label: runs(sectionword(m, t, label)) for label in labels(t)}
        for k, code in enumerate(codes):
            fa, fb = files(full[0], k, code), files(full[1], k, code)
            if full[0][0] or full[1][0] or not fa or not fb:
                continue
            rule = "ncdump" if code == "exodusii" else m.df.RULES.get(code, "fixed")
            # (The fields of a deck read by its fields' own rule, or by a
            # file's variables: a fixed deck's field is found by the
            # columns that change, which a field left out moves.)
            if rule == "fixed":
                continue
            judged.add(code)
            for label, (oa_, ob_, va, vb) in omits.items():
                oa, ob = files(oa_, k, code), files(ob_, k, code)
                if oa_[0] or ob_[0] or not oa or not ob or label not in full[2]:
                    continue
                locs, _ = m.figures.locate(rule, fa, fb, full[2][label], full[3][label], True)
                for loc in locs:
                    ta, tb = m.figures.read(loc, oa, fa, full[2][label]), m.figures.read(loc, ob, fa, full[3][label])
                    xa, xb = (m.df.value(ta[0]) if ta else None), (m.df.value(tb[0]) if tb else None)
                    if xa is None or xb is None or xa == xb or any(m.figures.near(xa, v) for v in va.values()):
                        continue
                    faults[code].append("bsd (%s, %s not given): the field that holds its %s holds %s, a value never "
                                        "given, made of the section's others" %
                                        (t.name, label, label, ta[0].strip()))
                    break
        return {c: (True, f) for c, f in faults.items() if c in judged}
    return check
