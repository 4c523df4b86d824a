#!/usr/bin/python3
"""Checks that every real field of the LS-DYNA keyword deck keeps the
figures its columns hold.

  kwfigures.py HX SOURCEDIR [--words W,W] [--jobs N]

The rows are the words of the command reference (data/commands, read
through scripts/datafiles), each chosen for the keyword deck before its
part: every entry of the groups whose commands record what the decks carry,
tried with its first example as the reference runs it (a part-phase word in
the block of EXAMPLEPART, a merge-phase word after that block is merged, a
word of every phase before it); every example of the LS-DYNA material
commands (lsdymats, lsdyeos, lsdythmt ...) before the block; and every
LS-DYNA option of the words taken after "lsdyopts", after the commands its
entry says it needs. Each real of an example (a number with a point or an
exponent) is given with seven significant figures, times 1.2345678, and
each option a value of its own of seven figures, over the magnitudes from
1e-12 to 1e12 and both signs.

The deck is read by the format's own rules, apart from the writer: the
fields of a card line are parted by commas, or are ten columns each
(sixteen on the value cards of the shells) on a line without one; its
*NODE cards (the coordinates keep a road of their own) are passed over. A
field of a power without its letter ("1.235-300") is a fault. Every field
of a real (a point or an exponent in it) whose magnitude lies within 1% of
a value's given must hold that value, of the sign written, as nearly as the
best text of the field's columns does (ten; twenty for the points of
*DEFINE_CURVE; twelve for the shells' thicknesses, angles and offsets): the
fixed form, its zero before the point dropped, or the exponent form of the
fewest exponent digits, whichever reads back nearer. A value that even the
best text holds to less than 1e-4 of itself must be said by the run
(" keeps less than 1e-4 of its figures", " keep ... of their figures"), and
no run that holds every value says so. No line passes column 80. A row
whose run ends in an error, or whose given values reach no field, makes no
check (counted). Each run of hx is bounded in processor time.
"""
import math
import os
import re
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from codewords import catalogue, runtable  # noqa: E402
import deckconds  # noqa: E402

SCALE = 1.2345678
# A real of an example: a number with a point or an exponent.
REAL = re.compile(r"^[-+]?(\d+\.\d*|\.\d+|\d+)([eEdD][-+]?\d+)?$")
# The mantissas and powers of the options' values, taken in turn.
MANTISSAS = (1.2345678, 2.0567891, 3.4567891, 4.5678912, 5.6789123, 6.7891234, 7.8912345, 8.9123456, 9.8765432)
POWERS = range(-12, 13)
LETTERLESS = re.compile(r"^[-+]?(\d+\.?\d*|\.\d+)[-+]\d+$")
WARNING = "less than 1e-4 of its figures", "less than 1e-4 of their figures"
# The columns of a card's real fields where they are not ten: the fields of
# a line without commas, and those the writer's text of a value takes (the
# points of a curve after its header card; the thicknesses, angle and offset
# of a shell, in fields of sixteen).
WIDE = {"*DEFINE_CURVE": (20, 20), "*ELEMENT_SHELL_THICKNESS": (16, 12), "*ELEMENT_SHELL_THICKNESS_OFFSET": (16, 12),
        "*ELEMENT_SHELL_OFFSET": (16, 12), "*ELEMENT_SHELL_BETA": (16, 12)}


def isreal(token):
    return bool(REAL.match(token)) and any(c in token for c in ".eEdD")


def scaled(example):
    """The example with each real of it times SCALE, and the values given."""
    given = []
    lines = []
    for line in example.split("\n"):
        words = []
        for t in line.split():
            if isreal(t) and float(t.replace("d", "e").replace("D", "e")) != 0.0:
                v = float(t.replace("d", "e").replace("D", "e")) * SCALE
                given.append(v)
                t = repr(v)
            words.append(t)
        lines.append(" ".join(words))
    return lines, given


def best(v, w):
    """The least relative error of a text of v in w columns, the point
    always written: the fixed form without its zero before the point, or
    the exponent form with its letter and the fewest exponent digits."""
    errs = []
    for d in range(w, -1, -1):
        t = "%.*f" % (d, v) + ("." if d == 0 else "")
        t = t.replace("0.", ".", 1) if t.startswith(("0.", "-0.")) else t
        if len(t) <= w:
            errs.append(abs(float(t) - v) / abs(v))
            break
    for m in range(w, 0, -1):
        mant, ex = ("%.*e" % (m, v)).split("e")
        t = mant + "E" + str(int(ex))
        if len(t) <= w:
            errs.append(abs(float(t) - v) / abs(v))
            break
    return min(errs) if errs else 1.0


def fields(deck):
    """(card, text, value, columns) of each real field of the deck's card
    lines, its *NODE cards aside."""
    card, after = None, 0
    for raw in deck.split("\n"):
        line = raw.rstrip()
        if not line or line.startswith("$"):
            continue
        if line.startswith("*"):
            card, after = line.split()[0].split(",")[0].upper(), 0
            continue
        after += 1
        if card in (None, "*NODE"):
            continue
        cols, width = WIDE.get(card, (10, 10)) if (card != "*DEFINE_CURVE" or after > 1) else (10, 10)
        texts = line.split(",") if "," in line else [line[k:k + cols] for k in range(0, len(line), cols)]
        for t in texts:
            t = t.strip()
            if not t or not any(c in t for c in ".eE"):
                continue
            try:
                v = float(t)
            except ValueError:
                # A power without its letter ("1.235-300"): no reader of the
                # format takes it.
                if LETTERLESS.match(t):
                    yield card, t, None, width
                continue
            yield card, t, v, width


def run(hx, lines):
    """What hx printed for the input lines, and the keyword deck it wrote
    (None for none), through the conditions table's bounded run."""
    out, files, _ = deckconds.run(hx, ["lsdyna keyword"] + lines + ["mof deck", "write", "end"], [])
    return out, files[""].get("deck")


LOCK = threading.Lock()


def count(counts, key, n=1):
    with LOCK:
        counts[key] += n


def check(hx, name, lines, given, counts):
    """The faults of one row."""
    out, deck = run(hx, lines)
    if deck is None or "ERROR TERMINATION" in out:
        count(counts, "refused")
        return []
    faults, reached, short = [], 0, []
    # A reader takes 80 columns of a card.
    long = next((ln for ln in deck.split("\n") if len(ln) > 80 and not ln.startswith("$")), None)
    if long:
        faults.append("%s: a line passes column 80: %s" % (name, long))
    for card, t, v, w in fields(deck):
        if v is None:
            faults.append("%s: %s writes %s, a power without its letter" % (name, card, t))
            continue
        # A value is written with its sign or the other (a load against
        # its direction): its magnitude is matched, the bound taken for the
        # sign written.
        near = [abs(g) for g in given if abs(abs(v) - abs(g)) <= 0.01 * abs(g)]
        if not near:
            continue
        g = math.copysign(min(near, key=lambda g: abs(abs(v) - g)), v)
        reached += 1
        err, bound = abs(v - g) / abs(g), best(g, w)
        if err > bound * (1 + 1e-9) + 1e-15:
            faults.append("%s: %s writes %r as %s (%.2g of it; %d columns hold it to %.2g)"
                          % (name, card, g, t, err, w, bound))
        if err > 1e-4:
            short.append(card)
    if reached == 0:
        count(counts, "unreached")
        return faults
    count(counts, "rows")
    count(counts, "fields", reached)
    if short and not any(w in out for w in WARNING):
        faults.append("%s: the run does not say that %s holds a value to less than 1e-4" % (name, short[0]))
    if not short and any(w in out for w in WARNING):
        faults.append("%s: the run says figures are lost where every field holds its value: %s"
                      % (name, next(ln for ln in out.split("\n") if any(w in ln for w in WARNING)).strip()))
    return faults


def rows(mod, groups, only):
    """(name, input lines, values given) of every row."""
    out = []
    block = [mod.EXAMPLEPART]
    starts = {w for g in groups if g.label == "MAKEPARTS" for e in g.entries for w in e.words}
    for g in groups:
        for e in g.entries:
            if only and e.words[0] not in only:
                continue
            if e.needs or e.notbuilt or not e.examples:
                continue
            if g.records:
                lines, given = scaled(e.examples[0])
                if not given:
                    continue
                phase = next(p for p in mod.PHASES if p in e.phases)
                if any(ln.split() and ln.split()[0].lower() in starts for ln in lines):
                    # An example that opens a part of its own, on that part alone.
                    ends = any(ln.split() and ln.split()[0].lower() in ("endpart", "merge") for ln in lines)
                    body = lines + ([] if ends else ["endpart", "merge"])
                elif phase == "part":
                    body = block + lines + ["endpart", "merge"]
                elif phase == "merge":
                    body = block + ["endpart", "merge"] + lines
                else:
                    body = lines + block + ["endpart", "merge"]
                out.append((e.words[0], body, given))
            elif g.label == "MATWORDS" and e.words[0].startswith("lsdy"):
                for k, ex in enumerate(e.examples):
                    lines, given = scaled(ex)
                    if given:
                        out.append(("%s example %d" % (e.words[0], k + 1), lines + block + ["endpart", "merge"],
                                    given))
            elif g.label == "LSDYNA-OPTS":
                k = len(out)
                v = MANTISSAS[k % len(MANTISSAS)] * 10.0 ** POWERS[k % len(POWERS)] * (-1 if k % 3 == 2 else 1)
                needs = [ln for cmds, _ in e.when for ln in cmds.split("\n")]
                word = e.examples[0].split("\n")[-1].split()
                if len(word) != 3 or word[0] != "lsdyopts":
                    continue
                out.append(("lsdyopts " + word[1], needs + ["lsdyopts %s %r" % (word[1], v)] + block
                            + ["endpart", "merge"], [v]))
    return out


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    opts = dict(a[2:].split("=", 1) for a in sys.argv[1:] if a.startswith("--") and "=" in a)
    if len(args) != 2:
        print("usage: kwfigures.py HX SOURCEDIR [--words=W,W] [--jobs=N]")
        return 1
    hx, src = os.path.abspath(args[0]), args[1]
    mod, groups = catalogue(src)
    only = opts["words"].split(",") if "words" in opts else None
    table = rows(mod, groups, only)
    if len(table) < 300 and not only:
        print("kwfigures: only %d rows read from the catalogue" % len(table))
        return 1
    counts = {"rows": 0, "fields": 0, "refused": 0, "unreached": 0}
    if "jobs" in opts:
        os.environ["HX_TEST_JOBS"] = opts["jobs"]
    class Summary:
        def __str__(self):
            return ("%d rows, %d fields of given values read (%d rows refused, %d whose values reach no field)"
                    % (counts["rows"], counts["fields"], counts["refused"], counts["unreached"]))

    return runtable("kwfigures", table, lambda name, lines, given: check(hx, name, lines, given, counts), Summary())


if __name__ == "__main__":
    sys.exit(main())
