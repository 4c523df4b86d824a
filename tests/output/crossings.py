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

M is the table's own module (meanings), whose Word, SHAPED models and
judge these models go through.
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
