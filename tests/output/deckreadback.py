#!/usr/bin/python3
"""Checks that what hx writes in a format it reads, hx reads back whole, or
names what it passed over.

  deckreadback.py HX CODETABLE SOURCEDIR [--words W,W] [--codes C,C] [--jobs N]
                  [--expected FILE]

The rows are those of the table of condition words (deckconds.py): every
entry of the groups of the catalogue data/commands that record what the
decks carry, each with its own example on the reference block of bricks
and a flat block of shells (or the example's own part), in every element
order; the codes are those of the code table (CODETABLE,
core/codetable.cpp) whose decks "readmesh" reads (READS below: the NASTRAN
reader takes the NE/NASTRAN deck too). One run of hx writes a row's deck of
every such code, each in a folder of its own; each deck is then read by
"readmesh" of its type in the row's element order, merged and written again
by the same code. The deck written again must be the deck read (the
banners and the comment lines aside, and in a NASTRAN deck the numbers of
its elements, which the read takes from 1), or the read must name in its
warnings what it passed over ("not read"). A deck the reader refuses is a fault. A row whose run
ends with an error, or whose code writes no deck of the block and order,
makes no row.

The rows that still fail for a reader's fault being mended apart are named
in the file of expected failures (--expected: one line a row, "CODE|WORD|
BLOCK ORDER", "#" a comment): such a row is reported and not counted; one
that passes is said to pass, so that its line can go. Each run of hx is
bounded in processor time.
"""
import concurrent.futures
import os
import re
import resource
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from codewords import STOPPED, catalogue, codewords, hxbound, stop, text  # noqa: E402
import deckconds  # noqa: E402

# The codes whose decks "readmesh" reads, and the type it reads each as.
READS = {"nastran": "nastran", "ne/nastr": "nastran", "lsdyna keyword": "lsdyna", "dyna3d": "dyna3d",
         "dynain": "dynain", "neutral": "neutral"}
# The comment lines of each deck, which hold no part of the model (a set's
# name, the headings of the card groups): not compared.
COMMENT = {"nastran": "$", "ne/nastr": "$", "lsdyna keyword": "$", "dyna3d": "*", "dynain": "$"}
# A warning of a reader that names what it passed over.
NAMED = re.compile(r"warning - .*not read|warning - .* is not read|are not read")
# The lines that tell why a read was refused.
REFUSAL = re.compile(r" error - ")


def rowname(row):
    return deckconds.rowname(row)


def runhx(hx, d, body):
    with open(os.path.join(d, "m.hx"), "w") as f:
        f.write("\n".join(body) + "\n")
    try:
        p = subprocess.run([hx, "-nogui", "i=m.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                           text=True, errors="replace", **hxbound)
        stop(p, body)
        return p.stdout + p.stderr
    except subprocess.TimeoutExpired as e:
        stop(e, body)
        return "HXREADBACK: no end"


def content(t, code):
    """A deck's text without its comment lines (None for no deck), a keyword
    deck's element or node keyword given again at once taken once; the NEUTRAL summary
    without its highest material number (N3), which counts the materials of
    the elements the file leaves out too."""
    if t is None:
        return t
    if code == "neutral":
        return "\n".join(ln[:42] + " " * 8 + ln[50:] if ln.startswith("26") else ln for ln in t.split("\n"))
    lines = [ln for ln in t.split("\n") if not ln.startswith(COMMENT[code])]
    if code == "lsdyna keyword":
        # An element or node keyword's cards, one element or node each, run
        # on to the next keyword: the keyword given again at once opens
        # nothing new (a set's keyword does: each opens a set).
        kept, last = [], None
        for ln in lines:
            if ln.startswith("*"):
                if ln.strip() == last and (last.startswith("*ELEMENT_") or last == "*NODE"):
                    continue
                last = ln.strip()
            kept.append(ln)
        lines = kept
    return "\n".join(lines)


# The NASTRAN cards whose second field is an element's number (every
# element card: C... but the coordinate systems; the rigid elements), and
# the fields of other cards that name an element by it.
RIGID = ("RBE2", "RBE3", "RBAR", "RROD")
ELEMREFS = {"PLOAD4": (2,), "PLOAD2": (3, 4, 5, 6, 7, 8), "DEFORM": (2, 4, 6)}


def numberingaside(t):
    """A NASTRAN deck's text in small fields with its elements numbered 1,
    2, ... in the order of their cards, and every field that names an
    element by its number renumbered alike: two decks that differ in their
    element numbers alone give the same text."""
    lines = t.split("\n")
    names = {}
    for ln in lines:
        card = ln[:8].strip()
        if (card.startswith("C") and not card.startswith("CORD")) or card in RIGID:
            names.setdefault(ln[8:16].strip(), str(len(names) + 1))
    out = []
    for ln in lines:
        card = ln[:8].strip()
        fields = [ln[k:k + 8] for k in range(0, len(ln), 8)]
        at = (1,) if (card.startswith("C") and not card.startswith("CORD")) or card in RIGID else ELEMREFS.get(card, ())
        for k in at:
            if k < len(fields) and fields[k].strip() in names:
                fields[k] = "%8s" % names[fields[k].strip()]
        out.append("".join(fields))
    return "\n".join(out)


def firstdiff(a, b):
    """The first line where two texts differ, both ways."""
    la, lb = a.split("\n"), b.split("\n")
    for k in range(max(len(la), len(lb))):
        x = la[k] if k < len(la) else "(end)"
        y = lb[k] if k < len(lb) else "(end)"
        if x != y:
            return "line %d: %r, read back %r" % (k + 1, x[:70], y[:70])
    return "the same"


def check(hx, mod, w, row, codes):
    """The row's faults by code: (code, why) for each deck not read back
    whole nor named; and the count of decks read back."""
    block, order = row
    late = []
    for k, code in enumerate(codes):
        late += ["cd " + deckconds.dirname(k, code), code, "mof deck", "write", "cd .."]
    body = deckconds.model(mod, w, row, True, late=late)
    out = []
    read = 0
    with tempfile.TemporaryDirectory(prefix="hxreadback.") as d:
        for k, code in enumerate(codes):
            os.makedirs(os.path.join(d, deckconds.dirname(k, code)))
        first = runhx(hx, d, body)
        if "ERROR TERMINATION" in first or "HXREADBACK" in first:
            return out, read
        for k, code in enumerate(codes):
            sub = os.path.join(d, deckconds.dirname(k, code))
            deck = os.path.join(sub, "deck")
            if not os.path.isfile(deck) or os.path.getsize(deck) == 0:
                continue
            before = content(text(deck), code)
            again = runhx(hx, sub, ([order] if order else []) +
                          ["readmesh %s deck endpart" % READS[code], "merge", code, "mof again", "write", "end"])
            read += 1
            after = content(text(os.path.join(sub, "again")), code)
            if after == before:
                continue
            # The element numbers aside: the reader numbers its elements
            # from 1, where the deck read may leave gaps (a beam it left out).
            if code in ("nastran", "ne/nastr") and after is not None and \
                    numberingaside(after) == numberingaside(before):
                continue
            lines = deckconds.ordersconds.warnings(again)
            if after is None or "ERROR TERMINATION" in again:
                why = next((ln.strip() for ln in lines if REFUSAL.search(ln)), "no deck written again")
                out.append((code, "the deck is refused: " + why[:160]))
            elif not any(NAMED.search(ln) for ln in lines):
                out.append((code, "read back and written again it differs, and the read names nothing it "
                                  "passed over: " + firstdiff(before, after)))
    return out, read


def expected(path):
    rows = set()
    if not path:
        return rows
    with open(path) as f:
        for ln in f:
            ln = ln.split("#", 1)[0].strip()
            if ln:
                rows.add(tuple(p.strip() for p in ln.split("|")))
    return rows


def main():
    args, opts = deckconds.options(sys.argv[1:])
    if len(args) != 3:
        print("usage: deckreadback.py HX CODETABLE SOURCEDIR [--words W,W] [--codes C,C] [--jobs N] "
              "[--expected FILE]")
        return 1
    hx, table, src = os.path.abspath(args[0]), args[1], args[2]
    codes = [c for c in codewords(table) if c in READS]
    if sorted(codes) != sorted(READS):
        print("deckreadback: the code table gives %s of the codes whose decks are read, %s" %
              (", ".join(codes) or "none", ", ".join(sorted(READS))))
        return 1
    if "codes" in opts:
        codes = [c for c in codes if c in opts["codes"].split(",")]
    mod, groups = catalogue(src)
    ws = deckconds.words(mod, groups, opts.get("words", "").split(",") if opts.get("words") else None)
    if len(ws) < 100 and "words" not in opts:
        print("deckreadback: only %d condition words read from the catalogue" % len(ws))
        return 1
    known = expected(opts.get("expected"))
    jobs = int(opts.get("jobs", os.environ.get("HX_TEST_JOBS", "4")))
    start = time.time()
    rows = [(w, (b, o)) for w in ws for b in w.blocks for o in deckconds.ORDERS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda r: check(hx, mod, r[0], r[1], codes), rows))
    faults, knownfail, passing = [], [], set()
    decks = 0
    failing = set()
    for (w, row), (bad, read) in zip(rows, results):
        decks += read
        for code, why in bad:
            key = (code, w.name, rowname(row))
            failing.add(key)
            line = "%s %s %s: %s" % (code, w.name, rowname(row), why)
            (knownfail if key in known else faults).append(line)
    passing = sorted(known - failing)
    faults += STOPPED
    for ln in knownfail:
        print("deckreadback: expected to fail: " + ln)
    for key in passing:
        print("deckreadback: passes, its line of expected failures can go: %s" % " | ".join(key))
    for ln in faults:
        print("deckreadback: " + ln)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("deckreadback: %d words, %d codes: %d decks read back, %d faults, %d expected failures; "
          "%.0f s, %.0f s of processor time" %
          (len(ws), len(codes), decks, len(faults), len(knownfail), time.time() - start,
           cpu.ru_utime + cpu.ru_stime))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
