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
