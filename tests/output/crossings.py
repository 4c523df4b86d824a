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
                    (or a shell's corner thickness cuts its property's)
  frequencies(M)    a check of the rows CODE|options of the decks a solver
                    solves (SOLVED): the ABAQUS frequency step of the
                    catalogue's abstep, CalculiX finding every mode asked
  setnames(M, KIND) two named sets of a kind of SETKINDS whose names of nine
                    characters share their first eight: neither lost
  beamsolids(M), shapefault(M, CODE, LINES)
                    beams given the code's material of solids: no element
                    written under another kind's element type
  curvechecks(M, MOD, GROUPS, SRC, KINDS)
                    (kind, check) of every load on a load curve (the
                    catalogue's examples that name one): of a curve of
                    another shape, whose shape reaches the deck or is named,
                    and of a curve no lcd defines, which no deck names
                    without holding it
  foreignmats(M)    the rows CODE|materials of every deck of a material
                    command: each code's material alone (a deck of another
                    record's layout holds none of its values and names it),
                    and two codes' materials in both orders, no warning
                    naming a material the model has not
  thickless(M), cornerthicks(M)
                    shells of no thickness (a 0 written is named), and
                    shells of a thickness of eight figures beside their
                    PSHELL of the same (NASTRAN's corner fields)
  offsets(M)        the rows CODE|offsets (OFFSETS, offsetcodes): the
                    example of "offset", its nodes and bricks numbered
                    after the offsets, or named as left out
  lineside(M)       sliding interfaces whose last side is a line: no
                    segment of zero area
  freedomchecks(M, MOD, GROUPS, SRC, KINDS)
                    (kind, check) of every kind whose command names
                    freedoms, each freedom in turn: in the deck (two
                    freedoms' decks differ) or named

M is the table's own module (meanings), whose Word, SHAPED models, judge
and readers these models and checks go through.
"""
import copy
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
    """The codes of the rows of OPTIONS: of the NASTRAN field rule, or of a
    deck the table solves (SOLVED), with an option word in the code
    table."""
    opts = m.matwords(table, "optwords")
    return [c for c in m.codewrites(table) if (m.df.RULES.get(c) == "nastran" or c in SOLVED) and c in opts]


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
        for code in [c for c in codes if m.df.RULES.get(c) == "nastran"]:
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
    step groups, a table's points), or a shell's corner thickness cuts its
    property's (deckfields.cornerfault), None where each does."""
    bulk = "\n".join(lines).partition("BEGIN BULK")[2]
    cards = m.df.nascards(bulk)
    grids = {int(fs[1]) for name, fs in cards if name == "GRID" and fs.get(1, "").strip().isdigit()}
    for name, fs in cards:
        why = m.df.layoutfault(name, sorted(fs.items()), grids)
        if why:
            return why
    return m.df.cornerfault(cards)


# What a run says on stopping, and a deck's segment of a run on refusing it.
STOPS = re.compile(r" error - |ERROR TERMINATION")
ERROR = re.compile(r" error - ")


def materialwords(m, table):
    """{code: the material command its deck takes}: its descriptor's own,
    or its family's (meanings.MATFAMILY)."""
    own = m.matwords(table)
    return {c: own.get(c) or own.get(m.MATFAMILY.get(c, "")) for c in m.codewords(table)
            if own.get(c) or own.get(m.MATFAMILY.get(c, ""))}


# The kinds of named sets, whose models (meanings.SHAPED) name a set.
SETKINDS = ("nodesets", "facesets", "shellfacesets", "elemsets")


def setnames(m, kind):
    """Two sets of each model of a kind of named sets (its set given a name
    of nine characters, and another of the same first eight: one set, the
    other, both): the deck of both holds more than the deck of either (no
    set lost to the other's name), or the run names a set as left out."""
    def check(hx, mod, codes, root):
        out = {}
        for shape, lines in m.SHAPED[kind]:
            name = lines[-1].split()[-1]
            first = (name * 8)[:8]
            models = {n: [" ".join(first + n if t == name else t for t in ln.split()) for ln in lines] for n in "12"}
            models["both"] = models["1"] + models["2"]
            block = m.deckconds.FLAT if shape == "shell" else mod.EXAMPLEPART
            runs = {n: m.runcodes(hx, [block] + ls + ["endpart", "merge"], codes, root) for n, ls in models.items()}
            if any(r[0] or STOPS.search(r[1]) for r in runs.values()):
                continue
            for k, code in enumerate(codes):
                files = {n: r[3].get(k) for n, r in runs.items()}
                segs = {n: r[2].get(k) or "" for n, r in runs.items()}
                if not all(files.values()) or any(ERROR.search(s) or m.deckconds.REFUSED in s for s in segs.values()):
                    continue
                said = set(m.deckconds.leftwarnings(segs["both"])) - set(m.deckconds.leftwarnings(segs["1"]))
                cards = {n: m.cardsof(f) for n, f in files.items()}
                read, faults = out.get(code, (False, []))
                lost = [n for n in ("1", "2") if cards["both"] == cards[n]]
                if lost and not said:
                    faults.append("%s and %s: the deck of both is the deck of %s alone, and the run names no set as "
                                  "left out" % (models["1"][-1], models["2"][-1], first + lost[0]))
                out[code] = (read, faults)
        return out
    return check


def shapefault(m, code, lines):
    """Why the elements of one element type of a deck are not of one count
    of nodes (an ANSYS deck's TYPE, typefault; an ABAQUS deck's *ELEMENT
    TYPE), None where they are or the deck names no type."""
    if code == "ansys":
        return typefault(lines)
    if code != "abaqus":
        return None
    sizes = {}
    for e, (kind, ns) in m.abaqusdecksets(lines)[0].items():
        sizes.setdefault(kind, set()).add(len(ns))
    bad = next(((k, v) for k, v in sizes.items() if len(v) > 1), None)
    return "its elements of TYPE=%s are of %s nodes: an element type holds one kind" % (
        bad[0], " and ".join(map(str, sorted(bad[1])))) if bad else None


def beamsolids(m):
    """The beams of the table's model of beam orientations (meanings.SHAPED)
    given the code's own material of solids (its material command's first
    example) as every material of the model has it (the block's 1, the
    beams' 2): the deck writes no element under another kind's element
    type (shapefault), or leaves the beams out and names them."""
    def check(hx, mod, codes, root):
        table, src = m.os.environ["HX_MEANINGS_TABLE"], m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        takes = materialwords(m, table)
        exs = {e.words[0]: e.examples[0] for g in groups if g.label == "MATWORDS" for e in g.entries if e.examples}
        beams = m.SHAPED["beamorients"][0][1]
        out = {}
        for code in codes:
            mat = exs.get(takes.get(code), "")
            if "\n" in mat or not mat:
                continue
            toks = mat.split()
            lines = [" ".join(toks[:1] + [str(n)] + toks[2:]) for n in (1, 2)] + [mod.EXAMPLEPART] + beams + \
                ["endpart", "merge"]
            r = m.runcodes(hx, lines, [code], root, ownmats=False)
            d = m.deck(r, 0) if not r[0] else None
            if d is None or STOPS.search(r[1]) or ERROR.search(r[2].get(0) or ""):
                continue
            why = shapefault(m, code, d)
            out[code] = (False, ["%s of the material of solids (%s): %s" % (beams[-1], mat[:40], why)] if why else [])
        return out
    return check


def typefault(lines):
    """Why the elements an ANSYS deck writes under one element type are not
    of one shape (None where they are): the EN commands after a TYPE (and
    the EMORE lines that go on with one) list as many nodes as that type's
    element takes, whatever it is; a type that holds elements of two counts
    of nodes holds another kind's (beams of a solid's type)."""
    counts, kind, last = {}, None, None
    for ln in lines:
        f = [t.strip() for t in ln.split(",")]
        word = f[0].upper()
        if word == "TYPE" and len(f) > 1:
            kind = f[1]
        elif word == "EN" and len(f) > 2:
            last = [kind, len([t for t in f[2:] if t])]
            counts.setdefault(kind, []).append(last)
        elif word == "EMORE" and last is not None:
            last[1] += len([t for t in f[1:] if t])
    for kind, es in counts.items():
        sizes = sorted({n for _, n in es})
        if len(sizes) > 1:
            return "the elements of its TYPE %s are of %s nodes: an element type holds one kind" % (
                kind, " and ".join(map(str, sizes)))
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


# The codes of the rows of OPTIONS whose decks a solver of the table solves:
# CalculiX runs an ABAQUS deck.
SOLVED = ("abaqus",)
# The modes a frequency step asks for, up to a frequency no mode of the
# block reaches.
MODES, HIGHEST = 10, "1e6"


def eigenvalues(path):
    """The eigenvalues a CalculiX .dat file prints: the rows of mode
    number, eigenvalue and its frequencies (five numbers) of each table
    "E I G E N V A L U E   O U T P U T", up to the table after it."""
    out, on = [], False
    for ln in open(path, errors="replace"):
        if "E I G E N V A L U E   O U T P U T" in ln:
            on = True
        elif re.search(r"[A-Z] [A-Z] [A-Z]", ln):
            on = False
        v = ln.split()
        if on and len(v) == 5 and v[0].isdigit() and all(m_ is not None for m_ in map(_number, v[1:])):
            out.append(_number(v[1]))
    return out


def _number(t):
    try:
        return float(t)
    except ValueError:
        return None


def frequencies(m):
    """The natural frequencies of the ABAQUS steps (the procedure of the
    catalogue's abstep that gives them: its number of eigenvalues and
    highest frequency) of the reference block of the code's own material
    (its first example) held at its face i = 1 (the example of fixed
    freedoms, its region that face): CalculiX solves the deck and prints
    every eigenvalue asked for."""
    def check(hx, mod, codes, root):
        table, src = m.os.environ["HX_MEANINGS_TABLE"], m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        mine = [c for c in codes if c in SOLVED]
        e = next((e for g in groups for e in g.entries if e.words[0] == "abstep"), None)
        if not mine or e is None or not m.shutil.which("ccx"):
            return {}
        word = re.search(r"\[(\w+)\] natural frequencies", " ".join(o.text for o in e.ops)).group(1)
        own = materialwords(m, table).get(mine[0])
        mat = next(e.examples[0] for g in groups for e in g.entries if g.label == "MATWORDS" and e.words[0] == own)
        ws = m.words(mod, groups, src, ["fixed"])["fixed"]
        fix = reregion(next(w for w in ws if w.phase == "part").lines[-1], "1 1 1 1 " + " ".join(
            wholeregion(mod.EXAMPLEPART).split()[4:]))
        step = "abstep 1 %s %d %s ; ;" % (word, MODES, HIGHEST)
        r = m.runcodes(hx, [mat, mod.EXAMPLEPART, fix, "endpart", "merge"], mine[:1], root, {mine[0]: [step]})
        d = m.deck(r, 0) if not r[0] else None
        if d is None:
            return {mine[0]: (False, ["%s: the run writes no deck" % step])}
        why, modes = m.ccxrun(d, eigenvalues)
        if why or len(modes or []) != MODES:
            return {mine[0]: (True, ["%s: %s" % (step, why or "CalculiX prints %d eigenvalues for the %d asked for"
                                                 % (len(modes), MODES))])}
        return {mine[0]: (True, [])}
    return check


# The points a load curve of another shape is given (time and value pairs):
# no ramp from (0, 0) to (1, 1) nor a multiple of one.
OTHERSHAPE = "0 0 0.5 1.234567 1 2.345678"


def curvecode(w, figures):
    """The load curve that the model's last line names (its operand named
    "curve"), None where it names none."""
    toks = w.lines[-1].split()
    names = figures.opnames(w.ops, toks[1:])
    return next((toks[n + 1] for n, nm in enumerate(names) if nm == "curve"), None)


def sameline(a, b, value):
    """Whether two lines of a deck say the same by a reader's rule: fields
    parted by commas, each the same number (value reads one) or the same
    text; else the same numbers ending in the same columns, and the same
    text between ("0.0" for "0.000E+00" in a field of ten)."""
    if a == b:
        return True
    if "," in a or "," in b:
        fa, fb = a.split(","), b.split(",")
        return len(fa) == len(fb) and all(x.strip() == y.strip() or (value(x) is not None and value(x) == value(y))
                                          for x, y in zip(fa, fb))
    def fields(ln):
        return [(t.end(), value(t.group()) if value(t.group()) is not None else t.group())
                for t in re.finditer(r"\S+", ln)]
    return fields(a) == fields(b)


def inplace(base, other, new, value):
    """Whether the lines new say what base says but where other differs
    from base (the lines of a load curve's points: other is base of
    another curve), line for line."""
    import difflib
    moved = {i for tag, i1, i2, _, _ in difflib.SequenceMatcher(None, base, other, autojunk=False).get_opcodes()
             if tag != "equal" for i in range(i1, i2)}
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, base, new, autojunk=False).get_opcodes():
        if tag == "equal":
            continue
        if tag != "replace" or i2 - i1 != j2 - j1:
            return False
        if any(i not in moved and not sameline(base[i], new[j], value) for i, j in zip(range(i1, i2), range(j1, j2))):
            return False
    return True


def curvewarnings(seg, was):
    """The warnings of a run's segment that name a load curve, and not the
    segment was's."""
    import ordersconds
    old = set(ordersconds.warnings(was or ""))
    return [ln for ln in ordersconds.warnings(seg or "") if "warning" in ln and "curve" in ln and ln not in old]


def stepblocks(lines):
    """The ranges [first, last) of the lines of each ABAQUS step of a deck,
    from its *STEP to its *END STEP."""
    out, start = [], None
    for n, ln in enumerate(lines):
        key = ln.strip().upper()
        if key.startswith("*STEP"):
            start = n
        elif key.startswith("*END STEP") and start is not None:
            out.append((start, n + 1))
            start = None
    return out


def amplitudes(lines):
    """The names of the *AMPLITUDE cards of an ABAQUS deck."""
    return {mt.group(1).upper() for ln in lines
            for mt in [re.match(r"\s*\*AMPLITUDE\s*,.*\bNAME\s*=\s*([^,\s]+)", ln, re.I)] if mt}


def abaqusinstep(deck, bare, step):
    """Why the lines of an ABAQUS deck that the deck without the load lacks
    (bare) are not the load applied in step number step (from 1) at the
    step's own amplitude: none of them in that step's *STEP block, or one
    outside it (but the node and element sets and surfaces the load names,
    and the initial conditions a step's temperatures start from, which the
    model data before the first step defines; and a keyword of OP=NEW of no
    data lines in a later step, which ends the load there), or a keyword of
    them, or the keyword their data lines follow, that names an amplitude
    the deck does not define. None where they are."""
    import difflib
    blocks = stepblocks(deck)
    if len(blocks) < step:
        return "the deck has %d steps, not %d" % (len(blocks), step)
    first, last = blocks[step - 1]
    added = [j for tag, _, _, j1, j2 in difflib.SequenceMatcher(None, bare, deck, autojunk=False).get_opcodes()
             if tag in ("insert", "replace") for j in range(j1, j2)]
    if not added:
        return "the deck is the one without it"
    defined = amplitudes(deck)
    if not any(first <= j < last for j in added):
        return "no line of it is in step %d" % step
    for j in added:
        head = next((deck[i] for i in range(j, -1, -1) if deck[i].lstrip().startswith("*")), "")
        if re.match(r"\s*\*(NSET|ELSET|SURFACE|INITIAL CONDITIONS)\b", head, re.I) and j < blocks[0][0]:
            continue
        ending = re.match(r"\s*\*\w[\w ]*,.*\bOP\s*=\s*NEW\b", deck[j], re.I) and j + 1 < len(deck) and \
            deck[j + 1].lstrip().startswith("*") and j >= last
        if ending:
            continue
        if not first <= j < last:
            return "its line %r is outside step %d" % (deck[j].strip()[:60], step)
        amp = re.search(r"\bAMPLITUDE\s*=\s*([^,\s]+)", head, re.I)
        if amp and amp.group(1).upper() not in defined:
            return "its keyword %r names an amplitude the deck does not define" % head.strip()[:60]
    return None


def abaqusmisplaced(deck, bare, step):
    """Two decks of the load given wrongly, which abaqusinstep must fault:
    the load's lines of step number step moved to the end of the next step,
    and the keywords they follow naming an amplitude the deck does not
    define (that of a curve number no card has)."""
    import difflib
    blocks = stepblocks(deck)
    if len(blocks) <= step:
        return []
    first, last = blocks[step - 1]
    mine = {j for tag, _, _, j1, j2 in difflib.SequenceMatcher(None, bare, deck, autojunk=False).get_opcodes()
            if tag in ("insert", "replace") for j in range(j1, j2) if first < j < last - 1}
    end = blocks[step][1] - 1
    moved = [ln for j, ln in enumerate(deck[:end]) if j not in mine] + [deck[j] for j in sorted(mine)] + deck[end:]
    heads = {next(i for i in range(j, first - 1, -1) if deck[i].lstrip().startswith("*")) for j in mine}
    amped = [ln.rstrip() + ",AMPLITUDE=LCRV" + OTHERCURVE if j in heads else ln for j, ln in enumerate(deck)]
    return [("moved to step %d" % (step + 1), moved), ("of an amplitude the deck does not define", amped)]


def curvecheck(m, w):
    """A load on the curve its example defines by lcd (its model's earlier
    lines), against the same load on a curve of another shape and on a
    curve that no lcd defines: the curve's shape reaches the deck, or the
    run names it as left out; and of no curve defined, the run stops, or
    leaves the load out and names it, or names the curve and writes the
    load with no curve (its deck the same whatever curve the load names:
    named as not defined, or as left out of a deck of no field for it),
    or names it and writes a curve of its own in the curve's place (the
    lines of the curve's points differ, no others): never a deck that
    names a curve it does not hold. The ABAQUS deck's load numbers are its
    load cases, a curve of the number optional: there a load on a case that
    no lcd defines, in a deck of two steps (its case's and another's), is
    the load in its case's step at the step's own amplitude
    (abaqusinstep), and the same rule faults it moved to the other step or
    named with an amplitude the deck lacks (abaqusmisplaced)."""
    def check(hx, mod, codes, root):
        curve = curvecode(w, m.figures)
        lcds = [ln for ln in w.lines[:-1] if ln.split()[:1] == ["lcd"]]
        if curve is None or not lcds:
            return {}
        named = [ln for ln in lcds if ln.split()[1] == curve]
        shaped = ["lcd %s %s ;" % (curve, OTHERSHAPE) if ln in named else ln for ln in w.lines]
        bare = [ln for ln in w.lines if ln not in lcds]
        # (The load on another curve of no definition: the ABAQUS step
        # lists the load case of the model's own line.)
        other = copyword(m, w, w.name, ([], [], []))
        toks = bare[-1].split()
        toks[1 + m.figures.opnames(w.ops, toks[1:]).index("curve")] = OTHERCURVE
        other.lines = bare[:-1] + [" ".join(toks)]
        row = ("own" if w.own else "brick", "")
        runs = [m.batch(hx, mod, x, row, lines, codes, root)
                for x, lines in ((w, w.lines), (w, shaped), (w, bare), (other, other.lines), (w, bare[:-1]))]
        # (The ABAQUS deck's load numbers are its load cases, a curve of the
        # number optional: the load on a case that no lcd defines, in a deck
        # of two steps, the first its case's and the second another case's
        # of the same load type, with and without the load.)
        steps = {}
        case = m.steplist(w) if "abaqus" in codes else None
        if case:
            twostep = copyword(m, w, w.name, ([], [], []))
            twostep.extra = {"abaqus": ["abstep 2 static 0.1 1 ; %s ; ;" % re.sub(
                r"\bblc \S+", "blc " + OTHERCURVE, case)]}
            steps = {"with": m.batch(hx, mod, twostep, row, bare, ["abaqus"], root),
                     "without": m.batch(hx, mod, twostep, row, bare[:-1], ["abaqus"], root)}
        stopped = next((r[0] for r in runs + list(steps.values()) if r[0]), None)
        if stopped:
            return {c: (False, ["%s (on a curve): a run of hx %s" % (w.name, stopped)]) for c in codes}
        out = {}
        for k, code in enumerate(codes):
            f0, fs, f1, fx, fn = (r[3].get(k) for r in runs)
            s0, ss, s1, sx, sn = (r[2].get(k) or "" for r in runs)
            if not f0 or not fs or f1 is None or fx is None or fn is None or ERROR.search(s0) or \
                    m.deckconds.REFUSED in s0 or m.deckconds.EMPTY.search(s0):
                continue
            c0, cs, c1, cx, cn = (m.cardsof(f) for f in (f0, fs, f1, fx, fn))
            faults = []
            held = c0 != cs
            if named and not held and not set(m.deckconds.leftwarnings(ss)) - set(m.deckconds.leftwarnings(s0)):
                faults.append("%s on curve %s: the curve's shape (%s) reaches no field of the deck, and the run names "
                              "it nowhere" % (w.name, curve, OTHERSHAPE))
            if held and not ERROR.search(s1):
                left = c1 == cn and set(m.deckconds.leftwarnings(s1)) - set(m.deckconds.leftwarnings(sn))
                placed = set(c1) == set(c0) and all(
                    not isinstance(c0[n], str) and not isinstance(c1[n], str) and inplace(c0[n], cs.get(n, []), c1[n], m.df.value)
                    for n in c0)
                said = curvewarnings(s1, s0)
                # (A deck of no field for the load's curve, the same whatever
                # curve the load names, that names the load's curve as left
                # out, defined or not.)
                curveless = c1 == cx and any(re.search(r"\bcurves? .*\b%s\b" % re.escape(curve), ln)
                                             for ln in m.deckconds.leftwarnings(s1) if "curve" in ln)
                if left:
                    pass
                elif c1 != cx and not placed:
                    faults.append("%s on curve %s that no lcd defines: the deck names the curve and holds none in its "
                                  "place (%s)" % (w.name, curve, m.firstdiff(c0, c1)))
                elif code == "abaqus" and steps and not said:
                    # (There a load applied in its case's step at the step's
                    # own amplitude, as ABAQUS takes a load that names no
                    # *AMPLITUDE: nothing of the model is lost.)
                    d2, dn = (m.cardsof(steps[k][3].get(0) or {}) for k in ("with", "without"))
                    why = "no deck" if "deck" not in d2 or "deck" not in dn else \
                        abaqusinstep(d2["deck"], dn["deck"], 1)
                    # (The rule kept strict: the load moved to the other
                    # step, or given an amplitude the deck lacks, fails.)
                    loose = [] if why else [t for t, d in abaqusmisplaced(d2["deck"], dn["deck"], 1)
                                            if not abaqusinstep(d, dn["deck"], 1)]
                    if loose:
                        why = "the table's rule takes the load %s as sound" % loose[0]
                    if why:
                        faults.append("%s on load case %s that no lcd defines, in the first of two steps: %s" %
                                      (w.name, curve, why))
                elif not said and not curveless:
                    faults.append("%s on curve %s that no lcd defines: the deck writes it %s, and the run names the "
                                  "curve nowhere" % (w.name, curve, "with a curve of its own" if c1 != cx else
                                                     "on no curve"))
            out[code] = (False, faults)
        return out
    return check


def curvechecks(m, mod, groups, src, kinds):
    """(kind, check) of every model of a kind whose last line names a load
    curve and whose earlier lines define one by lcd (the catalogue's
    examples): curvecheck. A model of curve 0 (none) is given the curve its
    lcd defines."""
    out = []
    ws = m.words(mod, groups, src, kinds)
    for kind in kinds:
        for w in ws.get(kind, []):
            curve = curvecode(w, m.figures)
            lcds = [ln.split()[1] for ln in w.lines[:-1] if ln.split()[:1] == ["lcd"]]
            if curve is None or not lcds:
                continue
            if curve == "0":
                toks = w.lines[-1].split()
                toks[1 + m.figures.opnames(w.ops, toks[1:]).index("curve")] = lcds[0]
                w = copyword(m, w, w.name, ([], [], []))
                w.lines = w.lines[:-1] + [" ".join(toks)]
            out.append((kind, curvecheck(m, w)))
    return out


# A material number that a warning names ("material 2", "material numbers
# 1 to 2", "MATERIAL      1").
MATERIALNUMBER = re.compile(r"\bmaterials?(?: numbers?)?\s+(\d+)(?:\s+to\s+(\d+))?", re.I)


def densitywords(m, table):
    """{code: the word of the material record that holds its density}, by
    the code table (0 where its descriptor names none): the layout of the
    record its material command fills."""
    return {word: int(d.group(1)) if d else 0
            for word, entry in m.codewordsmod._entries(table)
            for d in [re.search(r"\.densityword = (-?\d+)", entry)]}


def phantoms(seg, numbers):
    """The warnings of a segment that name a material number no command of
    the model gave (numbers: those it gave)."""
    out = []
    for ln in seg.split("\n"):
        if "warning" not in ln:
            continue
        for mt in MATERIALNUMBER.finditer(ln):
            a = int(mt.group(1))
            if any(k not in numbers for k in range(a, int(mt.group(2) or a) + 1)):
                out.append(ln.strip())
                break
    return out


def materialsources(m, mod, groups, words):
    """The first example of each material command of words (the
    catalogue's), as figures.sources gives them."""
    return [s for s in m.figures.sources(mod, groups) if s.kind == "material" and s.n == 1 and s.word in words]


def materialbody(mod, srcs, late=()):
    """A model of the material examples srcs (each of a phase before the
    parts given before the reference block, else after the merge), then
    the late lines."""
    pre = [ln for s in srcs if s.phase != "merge" for ln in s.head + s.lines]
    post = [ln for s in srcs if s.phase == "merge" for ln in s.head + s.lines]
    return pre + [mod.EXAMPLEPART, "endpart", "merge"] + post + list(late)


def foreignmats(m):
    """Every code's material command (the code table's, its first example)
    alone, written by every code's deck: a deck whose material record has
    another layout (the code table's word of its density: a code that
    names none is not judged so) holds none of its values (the decks of
    the example's values and of seven-figure values are the same) and its
    run names the material; no run stops on it; and no warning names a
    material number that no command gave. And the material commands of
    two codes, each code's deck written after its own, in both orders: no
    warning names a material number that no command gave."""
    def check(hx, mod, codes, root):
        import itertools
        table, src = m.os.environ["HX_MEANINGS_TABLE"], m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        dens, own = densitywords(m, table), m.matwords(table)
        owner = {}
        for c, word in own.items():
            owner.setdefault(word, c)
        srcs = materialsources(m, mod, groups, set(owner))
        out = {c: [False, []] for c in codes}
        # (A deck whose own material's values reach it, and the faults of
        # a deck that names no material of another layout, which only such
        # a deck is told.)
        ownvalues, unnamed = set(), {}
        for s in srcs:
            numbers = {1} | {int(ln.split()[1]) for ln in s.lines if ln.split()[:1] == [s.word] and
                             len(ln.split()) > 1 and ln.split()[1].isdigit()}
            given, _ = m.given(s, m.figures.literals(s), 1)
            s2 = copy.copy(s)
            s2.lines = given
            ra, rb = (m.runcodes(hx, materialbody(mod, [x]), codes, root, ownmats=False) for x in (s2, s))
            if ra[0] or rb[0] or STOPS.search(ra[1] + rb[1]):
                continue
            layout = dens.get(owner[s.word], 0)
            what = "%s's material alone (%s)" % (s.word, " ".join(s.lines)[:60])
            for k, code in enumerate(codes):
                fa, fb = ra[3].get(k), rb[3].get(k)
                sa = ra[2].get(k) or ""
                if fa is None or fb is None or m.deckconds.REFUSED in sa:
                    continue
                faults = out[code][1]
                out[code][0] = True
                other = layout and dens.get(code, 0) and dens[code] != layout
                if own.get(code, own.get(m.MATFAMILY.get(code, ""))) == s.word and m.cardsof(fa) != m.cardsof(fb):
                    ownvalues.add(code)
                if ERROR.search(sa):
                    faults.append("%s: the run stops: %s" % (what, next(ln.strip() for ln in sa.split("\n")
                                                                       if ERROR.search(ln))[:100]))
                elif other and m.cardsof(fa) != m.cardsof(fb):
                    faults.append("%s: the deck holds its values, of a material record of another layout: %s" %
                                  (what, m.firstdiff(m.cardsof(fb), m.cardsof(fa))))
                elif other and not any("warning" in ln and "material" in ln.lower() for ln in sa.split("\n")):
                    unnamed.setdefault(code, []).append("%s: the deck writes no material of it, and the run names it "
                                                        "nowhere" % what)
                for ln in phantoms(sa, numbers)[:1]:
                    faults.append("%s: the run names a material the model has not: %s" % (what, ln[:100]))
        for code in ownvalues & set(unnamed):
            out[code][1] += unnamed[code]
        # The material commands of two codes, each code's deck after its own.
        for a, b in itertools.permutations(srcs, 2):
            pair = [owner[a.word], owner[b.word]]
            if any(c not in codes for c in pair):
                continue
            numbers = {1} | {int(ln.split()[1]) for s in (a, b) for ln in s.lines
                             if ln.split()[:1] == [s.word] and len(ln.split()) > 1 and ln.split()[1].isdigit()}
            late = [ln for k, (c, s) in enumerate(zip(pair, (a, b)))
                    for ln in ["echo " + m.figures.MARK % k, c] + (s.lines if s.phase != "control" else []) +
                    ["mof deck%d" % k, "write"]]
            r = m.figures.runhx(hx, materialbody(mod, [s for s in (a, b) if s.phase == "control"], late) + ["end"],
                                root)
            if r[0] or STOPS.search(r[1]):
                continue
            for k, c in enumerate(pair):
                for ln in phantoms(r[2].get(k) or "", numbers)[:1]:
                    out[c][1].append("the materials of %s, then %s, each deck after its own: the run names a "
                                     "material the model has not: %s" % (a.word, b.word, ln[:100]))
        return {c: (read, faults) for c, (read, faults) in out.items()}
    return check


def skeleton(ln):
    """A deck line with its numbers taken out: its card's words and
    separators."""
    return re.sub(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd]?[-+]?\d+)?", "#", ln).split()


def heldat(m, loc, files, first, v):
    """The text of the field loc (of first, the deck where it holds v) in
    the deck files, where the line it is on there is the same card (its
    words and separators the same), None elsewhere."""
    if loc.name not in files or files[loc.name][0] != "text" or loc.name not in first:
        return None
    back = {ia: ib for ib, ia in m.figures.align(first[loc.name][1], files[loc.name][1]).items()}
    ib = back.get(loc.line)
    if ib is None or skeleton(files[loc.name][1][ib]) != skeleton(first[loc.name][1][loc.line]):
        return None
    t = m.figures.read(loc, files, first, v)
    return t[0] if t else None


def thickless(m):
    """Shells of no thickness: the part of the example of shell
    thicknesses ("th") without it, of the code's material of shells (its
    material command's example that gives one of those words, "thic",
    without it; else its first, as the check of total masses takes it), in
    each element order of shells. Each field that holds the thickness where one is given (the
    fields of th's value, and of the material's) holds no 0 in the deck of
    none, or the run names the shells' thickness."""
    def check(hx, mod, codes, root):
        table, src = m.os.environ["HX_MEANINGS_TABLE"], m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        words = m.kindwords(src)["shellthicks"]
        w = next(x for x in m.words(mod, groups, src, ["shellthicks"])["shellthicks"] if x.own)
        takes = materialwords(m, table)
        exs = {e.words[0]: [x.split("\n") for x in e.examples] for g in groups if g.label == "MATWORDS"
               for e in g.entries}
        shellmat = {}
        for c in codes:
            mine = [x for x in exs.get(takes.get(c), []) if len(x) == 1]
            x = next((x for x in mine if set(x[0].split()) & set(words)), mine[0] if mine else None)
            shellmat[c] = x[0] if x else None
        out = {}
        for mat in dict.fromkeys(shellmat.values()):
            mine = [c for c in codes if shellmat[c] == mat]
            toks = mat.split() if mat else []
            at = next((k + 1 for k, t in enumerate(toks) if t in words), None)
            bare = " ".join(toks[:at - 1] + toks[at + 1:]) if at else mat
            number = toks[1] if mat else "1"
            for order in ("", "quadrati"):
                def run(material, th):
                    lines = [order] if order else []
                    lines += ([material] if material else []) + [w.lines[0]] + ([th] if th else []) + \
                        (["mate " + number] if number != "1" else []) + ["endpart", "merge"]
                    return m.runcodes(hx, lines, mine, root, ownmats=False)
                thtoks = w.lines[-1].split()

                def thline(v):
                    return " ".join(thtoks[:-1] + [m.figures.fmt(v)])

                def matline(v):
                    return " ".join(toks[:at] + [m.figures.fmt(v)] + toks[at + 1:])
                va, vb = (m.figures.given(0.1, None, f) for f in m.figures.FIND)
                r0 = run(bare, None)
                pairs = [(run(bare, thline(va)), run(bare, thline(vb)), "th")]
                if at:
                    pairs.append((run(matline(va), None), run(matline(vb), None), toks[at - 1]))
                if r0[0] or any(a[0] or b[0] for a, b, _ in pairs) or STOPS.search(r0[1]):
                    continue
                for k, code in enumerate(mine):
                    f0, s0 = r0[3].get(k), r0[2].get(k) or ""
                    if not f0 or m.deckconds.EMPTY.search(s0) or ERROR.search(s0):
                        continue
                    rule = "ncdump" if code == "exodusii" else m.df.RULES.get(code, "fixed")
                    read, faults = out.get(code, (False, []))
                    for ra, rb, word in pairs:
                        fa, fb = ({n: v for n, v in r[3].get(k, {}).items() if v[0] in ("text", "netcdf")}
                                  for r in (ra, rb))
                        locs, _ = m.figures.locate(rule if rule != "ncdump" else "fixed", fa, fb, va, vb, True)
                        zero = [t for t in (heldat(m, loc, f0, fa, va) for loc in locs) if t and m.df.value(t) == 0]
                        said = [ln for ln in s0.split("\n") if "warning" in ln and re.search(r"thickness|shell", ln)]
                        read = read or bool(locs)
                        if zero and not said:
                            faults.append("shells of no thickness%s (as the fields of %s hold it): the deck writes "
                                          "%r, and the run names it nowhere" % (" " + order if order else "", word,
                                                                                zero[0].strip()))
                    out[code] = (read, faults[:2])
        return {c: (False, f) for c, (_, f) in out.items()}
    return check


# The rows of the offsets of the deck's numbers ("offset"): a pseudo-kind
# of every code whose deck's node numbers the table reads.
OFFSETS = "offsets"


def offsetcodes(m):
    """The codes of the rows of OFFSETS: those whose node table the table's
    readers read (solidcheck.DECKS)."""
    import solidcheck
    return list(solidcheck.DECKS)


def offsets(m):
    """The example of "offset" (the catalogue's, its nodes' offset N) with
    an offset of the bricks as well (2 N, the kind of the reference block's
    elements among those its operand names), before the reference block:
    the deck's nodes are numbered N after those of the deck without it,
    and its bricks, where the table reads them, 2 N after; or the run names
    the offsets as left out and the deck is the one without them."""
    def check(hx, mod, codes, root):
        src = m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        e = next(e for g in groups for e in g.entries if e.words[0] == "offset" and e.examples)
        line = e.examples[0].split("\n")[-1].split()
        n = int(line[line.index("nodes") + 1])
        kinds = re.findall(r"\w+", re.search(r"\(([^)]*)\)", " ".join(o.text for o in e.ops)).group(1))
        given = " ".join(line[:-1] + [kinds[1], str(2 * n)] + line[-1:])
        body = [mod.EXAMPLEPART, "endpart", "merge"]

        def runs(lines, code=None):
            # (A code that makes its elements at endpart chosen before the
            # parts; one that takes no element of the linear block given
            # the quadratic one.)
            mine = [code] if code else codes
            look = (lambda k, d: (m.nodetable(mine[k], d), m.elemtable(mine[k], d)))
            if code is None:
                return m.runcodes(hx, lines, mine, root, look=look)
            late = ["echo " + m.figures.MARK % 0, "cd " + m.deckconds.dirname(0, code), "mof deck", "write", "cd .."]
            return m.figures.runhx(hx, [code] + lines + late + ["end"], root, look)
        ra, r0 = runs([given] + body), runs(body)
        if ra[0] or r0[0] or STOPS.search(ra[1]):
            return {}
        out = {}
        for k, code in enumerate(codes):
            pair = [(r[2].get(k) or "", r[3].get(k), r[4].get(k, (None, None))) for r in (ra, r0)]
            if m.deckconds.REFUSED in pair[0][0] or m.deckconds.EMPTY.search(pair[0][0]):
                first = [] if m.deckconds.REFUSED in pair[0][0] else ["quadrati"]
                again = [runs(first + lines, code) for lines in ([given] + body, body)]
                if any(r[0] for r in again):
                    continue
                pair = [(r[2].get(0) or "", r[3].get(0), r[4].get(0, (None, None))) for r in again]
            (sa, fa, (na, ea)), (s0, f0, (n0, e0)) = pair
            if fa is None or f0 is None or not na or not n0 or ERROR.search(sa):
                continue
            said = [ln for ln in set(m.deckconds.leftwarnings(sa)) - set(m.deckconds.leftwarnings(s0))
                    if "offset" in ln]
            faults = []
            # (The node numbers the deck's elements name, where the table
            # reads them: a reader of the node table may number them anew.)
            ida, id0 = ({i for ns in e.values() for i in ns} if e else set(nn) for e, nn in ((ea, na), (e0, n0)))
            if said:
                if m.cardsof(fa) != m.cardsof(f0):
                    faults.append("%s: named as left out (%s) and written: %s" % (given, said[0].strip()[:80],
                                                                                m.firstdiff(m.cardsof(f0),
                                                                                            m.cardsof(fa))))
            elif sorted(ida) != sorted(i + n for i in id0):
                faults.append("%s: the deck numbers its nodes from %d (from %d without it), and the run names the "
                              "offsets nowhere" % (given, min(ida), min(id0)))
            elif ea and e0 and sorted(ea) != sorted(i + 2 * n for i in e0):
                faults.append("%s: the deck numbers its bricks from %d (from %d without it), and the run names "
                              "the offsets nowhere" % (given, min(ea), min(e0)))
            out[code] = (True, faults)
        return out
    return check


def lineside(m):
    """Every sliding interface of the table's models (meanings.SHAPED) with
    its last side a line (its region's j range one index): a side of no
    area, each of whose faces has none. The cards its side adds to the deck
    name no four of the line's nodes together (a segment of zero area), or
    the run names the side and the deck leaves it out."""
    def check(hx, mod, codes, root):
        out = {}
        for shape, lines in m.SHAPED["interfaces"]:
            toks = lines[-1].split()
            toks[5] = toks[2]
            model = lines[:-1] + [" ".join(toks)]
            body = [mod.EXAMPLEPART] + model + ["endpart", "merge"]
            b = m.box(mod.EXAMPLEPART, [mod.EXAMPLEPART] + model)

            def look(k, d):
                return m.nodetable(codes[k], d)
            ra, r0 = m.runcodes(hx, body, codes, root, look=look), m.runcodes(hx, body[:len(model)] + body[-2:], codes,
                                                                             root)
            if ra[0] or r0[0] or STOPS.search(ra[1]) or b is None:
                continue
            for k, code in enumerate(codes):
                fa, f0, nodes = ra[3].get(k), r0[3].get(k), ra[4].get(k)
                sa = ra[2].get(k) or ""
                if not fa or not f0 or not nodes or "deck" not in fa or "deck" not in f0 or ERROR.search(sa):
                    continue
                side = {i for i, p in nodes.items() if m.inbox(p, b)}
                rule = m.df.RULES.get(code, "fixed")
                new = m.added(f0["deck"][1], fa["deck"][1], rule)
                bad = []
                for _, ln in new:
                    ints = [int(t) for t in re.findall(r"(?<![\d.Ee+-])\d+(?![\d.Ee])", ln)]
                    bad += [ln.strip() for j in range(len(ints) - 3) if set(ints[j:j + 4]) <= side][:1]
                read, faults = out.get(code, (False, []))
                if bad:
                    faults.append("%s (its last side a line, %s): the deck writes %d segments of zero area of the "
                                  "line's nodes (%r)" % (model[0], " ".join(toks[1:7]), len(bad), bad[0][:40]))
                out[code] = (read, faults)
        return out
    return check


def freedoms(m, groups):
    """The freedoms of a node, as the catalogue's fixed freedoms ("b") name
    them: dx, dy, dz, rx, ry, rz."""
    e = next(e for g in groups for e in g.entries if e.words[0] == "b")
    return re.findall(r"\b[dr][xyz]\b", next(o.text for o in e.ops if o.name == "freedoms"))


def onfreedom(w, free, f):
    """The model's lines with each freedom it names (a word of free, or of
    a spring's end, "dx1") made f; where it names none and its command
    takes freedoms (an item of its entry's operands is "the freedoms"), f
    before the closing ";" of each line of its word. None where it takes
    none."""
    pat = re.compile(r"^(%s)([12]?)$" % "|".join(free))
    if any(pat.match(t) for ln in w.lines for t in ln.split()):
        return [" ".join(pat.sub(lambda mt: f + mt.group(2), t) for t in ln.split()) for ln in w.lines]
    if not any(part.strip() == "the freedoms" for _, _, text in w.optexts for part in re.split(r"[;,]", text or "")):
        return None
    return [ln[:ln.rindex(";")] + f + " ;" if ln.split()[:1] == [w.name] and ";" in ln else ln for ln in w.lines]


def freedomcheck(m, w, free):
    """A model of a kind that names freedoms given each freedom in turn:
    each is in the deck (the deck is not the one without the model's last
    line) or the run names it as left out, and the decks of two freedoms
    that are in them differ."""
    def check(hx, mod, codes, root):
        row = ("own" if w.own else "brick", "")
        base = m.batch(hx, mod, w, row, w.lines[:-1], codes, root)
        runs = [(f, m.batch(hx, mod, w, row, onfreedom(w, free, f), codes, root)) for f in free]
        if base[0] or any(r[0] for _, r in runs):
            return {}
        out = {}
        for k, code in enumerate(codes):
            c0, s0 = base[3].get(k), base[2].get(k) or ""
            if not c0 or m.deckconds.REFUSED in s0 or ERROR.search(s0):
                continue
            c0 = m.cardsof(c0)
            held, faults = {}, []
            for f, r in runs:
                fa, sa = r[3].get(k), r[2].get(k) or ""
                if fa is None or ERROR.search(sa):
                    continue
                said = set(m.deckconds.leftwarnings(sa)) - set(m.deckconds.leftwarnings(s0))
                ca = m.cardsof(fa)
                if ca == c0 and not said:
                    faults.append("%s of %s: the deck is the one without it, and the run names it nowhere" %
                                  (w.name, f))
                elif not said:
                    held[f] = ca
            same = [(f, g) for f in held for g in held if f < g and held[f] == held[g]]
            if same:
                faults.append("%s of %s and of %s: the decks are the same, the freedom reaches no field of them" %
                              (w.name, same[0][0], same[0][1]))
            out[code] = (False, faults)
        return out
    return check


def freedomchecks(m, mod, groups, src, kinds):
    """(kind, check) of every model of a kind whose command names freedoms
    (the catalogue's examples, and the table's models of SHAPED): each
    freedom in turn (freedomcheck); not the freedoms given with a value
    (fixed freedoms, "dx 1"), which the tables of fixed freedoms read."""
    free = freedoms(m, groups)
    ents = m.entries(groups)
    out = []
    ws = m.words(mod, groups, src, kinds)
    for kind in kinds:
        for w in ws.get(kind, []):
            if any(re.fullmatch(r"[dr][xyz]", t) and n + 1 < len(ln.split()) and
                   re.fullmatch(r"[-+.\d]+", ln.split()[n + 1]) for ln in w.lines for n, t in enumerate(ln.split())):
                continue
            e = next((e for e, _ in ents.get(w.name, [])), None)
            w.optexts = [(o.marker, o.name, o.text) for o in e.ops] if e else []
            if onfreedom(w, free, free[0]) is not None:
                out.append((kind, freedomcheck(m, w, free)))
    return out


# The figures of a value that eight columns do not hold whole.
EIGHTFIGURES = 1.2345678


def cornerthicks(m):
    """Shells of a thickness of eight figures (the example of "th" given
    them) of the code's own shell property of the same thickness (its
    material command's examples, the one that gives "pshell" its "t" given
    it): in a NASTRAN deck each shell's corner thicknesses are blank or its
    PSHELL's T to the figure (crossings.layouts reads the deck), in each
    element order of shells."""
    def check(hx, mod, codes, root):
        table, src = m.os.environ["HX_MEANINGS_TABLE"], m.os.environ["HX_MEANINGS_SOURCE"]
        groups = m.catalogue(src)[1]
        w = next(x for x in m.words(mod, groups, src, ["shellthicks"])["shellthicks"] if x.own)
        takes = materialwords(m, table)
        exs = {e.words[0]: [x for x in e.examples if "\n" not in x] for g in groups if g.label == "MATWORDS"
               for e in g.entries}
        out = {}
        for code in codes:
            mats = exs.get(takes.get(code), [])
            prop = next((x for x in mats if "pshell" in x.split() and "t" in x.split()), None)
            if m.df.RULES.get(code) != "nastran" or prop is None:
                continue
            toks = w.lines[-1].split()
            v = m.figures.given(m.df.value(toks[-1]), None, EIGHTFIGURES)
            text = "%.8g" % v
            given = [" ".join(t if n == 0 or x.split()[n - 1] != "t" else text for n, t in enumerate(x.split()))
                     for x in mats]
            faults = []
            for order in ("", "quadrati"):
                lines = ([order] if order else []) + given + [w.lines[0], " ".join(toks[:-1] + [text]),
                                                              "mate " + prop.split()[1], "endpart", "merge"]
                r = m.runcodes(hx, lines, [code], root)
                d = m.deck(r, 0) if not r[0] else None
                if d is None or STOPS.search(r[1]) or ERROR.search(r[2].get(0) or ""):
                    continue
                why = layouts(d, m)
                if why:
                    faults.append("th %s%s of its PSHELL's T: %s" % (text, " " + order if order else "", why))
            out[code] = (False, faults[:1])
        return out
    return check
