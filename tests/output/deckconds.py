#!/usr/bin/python3
"""Checks that what every condition word of the command reference records
reaches every deck, or is named as left out.

  deckconds.py HX CODETABLE SOURCEDIR [--words W,W] [--codes C,C] [--jobs N]

The words are the entries of the groups of the catalogue data/commands
(from which docs/commands.md is made) whose commands record what the decks
carry ("records" under the group line), each tried with its own example as
the reference runs it: a part-phase word in the block of scripts/datafiles'
EXAMPLEPART, a merge-phase word after that block is merged, a word of every
phase before the block; an example that opens a part of its own on that
part alone. The codes are those of the code table (CODETABLE,
core/codetable.cpp). A row is a code, a word, a block and element order the
code takes (the reference block of bricks and a flat block of shells of the
same indices, or the example's own part; linear, "quadrati" and
"triquadr") and the time the code is chosen: at " merge>" once the model
is made (one run of hx writes the deck of every code, each in a folder of
its own), or before the parts (a run a row: for each code the reference
block's linear row of every word but the progression forms, and every row
of the codes whose later choice is refused).

The deck of a row is compared with that of the same run without the
example's last line (the word's own; its earlier lines, a load curve the
word names, are in both): it must differ (the banners blanked), or the
run's warnings of what the deck leaves out must differ from those of the
run without the word; and both ways at " merge>": a deck that names as
left out every kind the word makes (of the kinds the warnings of every
code name of it in that block and order) must be the deck without the word
but for its comment lines (an entry that changes another's records, or
one of the groups that make elements, which writes the elements where it
names a property of them, aside). An entry that changes what another command made
("changes") may leave both the same where the deck leaves that out whole,
said in both runs; an "unwritten" entry must change no deck and no warning.
For the decks whose conditions tests/output/ordersconds.py counts, each
counted condition that the word adds to the linear deck, of the kinds the
warnings name for it, must be added to the deck of every order (faces: as
many). A code that takes no element of a block and order, or the later
choice of a code refused with its cause, makes no row; nor does an example
that does not apply to a block and order (it ends with an error, or names
what is not there); every word must make a row, but one whose entry says
why its example warns. Each run of hx is bounded in processor time.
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
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import STOPPED, catalogue, codewords, stop, text  # noqa: E402
import ordersconds  # noqa: E402

CPU = 120         # processor seconds of one run of hx (the batch of every code's deck), a tiny model's
# The element orders and the blocks: the reference block of bricks, a flat
# block of shells of the same i and j indices, or the example's own part.
ORDERS = ("", "quadrati", "triquadr")
FLAT = "block 1 2 3;1 2 3;1;0 1 2;0 1 2;0;"
# A line that tells of an example that does not apply to a block: a
# warning of something it names that is not there, an error.
WARNS = re.compile(r"warning|zero volume|ill-conditioned|is undefined|not defined|does not exist|degenerate"
                   r"|folded|cannot project| error - ", re.I)
# What a run writes besides its decks.
NOTDECK = {"m.hx", "hsave", "hsave#", "hsave##", "hxhist"}
# The warnings that name what a deck leaves out.
LEFT = re.compile(r"left out|leaves out|is not written|are not written|not written:|(is|are) not in the .* deck|ignored|written for|invalid list of nodes|of the wrong type")
REFUSED = "was given after the parts"
# The warning of the records of the kinds a deck has no card for.
NOCARD = re.compile(r" deck has no card for ")
# The groups of the catalogue whose entries make elements.
MAKES = ("ELEMENTS", "MELEMENTS")
# A line of a deck's comments: a banner of the fixed-column decks ("*",
# "*----- ... -----*"), a NASTRAN or keyword comment ("$ ...").
COMMENT = re.compile(r"\$.*|\*|\*-[- A-Z]*-\*")
# A deck written of no element: the code takes none of the order.
EMPTY = ordersconds.EMPTY
# The counters of ordersconds by code word, and the conditions they count
# on faces (the same count in every order) and on nodes.
COUNTERS = {c[0]: c[1] for c in ordersconds.CODES if c[1] is not ordersconds.none}
FACECOUNTS = ("pres", "si", "fset", "eset")
NODECOUNTS = ("force", "mom", "ffc", "fmom", "vel", "temp", "fixed", "nset")


class Word:
    def __init__(self, entry, example, phase, starts, group=""):
        self.entry = entry
        self.name = entry.words[0]
        self.lines = example.split("\n")
        self.phase = phase
        self.changes = bool(entry.changes)
        self.unwritten = bool(entry.unwritten)
        self.warns = bool(entry.warns)
        # An example that opens a part of its own is tried on that part alone.
        self.own = any(ln.split()[0].lower() in starts for ln in self.lines if ln.split())
        self.blocks = ("own",) if self.own else ("brick", "shell")
        # A progression form records what its command records.
        self.prog = entry.progof is not None
        # An entry of the groups that make elements (beams, springs, masses,
        # welds) writes its elements where the deck leaves out a property
        # of them.
        self.makes = group in MAKES


def words(mod, groups, only):
    starts = {w for g in groups if g.label == "MAKEPARTS" for e in g.entries for w in e.words}
    out = []
    for g in groups:
        if not g.records:
            continue
        for e in g.entries:
            if e.needs or e.notbuilt or (only and e.words[0] not in only):
                continue
            phase = next(p for p in mod.PHASES if p in e.phases)
            out.append(Word(e, e.examples[0], phase, starts, g.label))
    return out


def model(mod, w, row, last, early=None, late=()):
    """The input of a run: the order, the code chosen early (before the
    parts), the word's example on its block (without its last line unless
    last), and the late lines (the codes at " merge>")."""
    block, order = row
    lines = w.lines if last else w.lines[:-1]
    body = ([order] if order else []) + ([early] if early else [])
    if block == "own":
        ends = any(ln.split()[0].lower() in ("endpart", "merge") for ln in lines if ln.split())
        body += lines + ([] if ends else ["endpart"]) + ["merge"]
        return body + list(late) + ["end"]
    block = mod.EXAMPLEPART if block == "brick" else FLAT
    if w.phase == "part":
        body += [block] + lines + ["endpart", "merge"]
    elif w.phase == "merge":
        body += [block, "endpart", "merge"] + lines
    else:
        body += lines + [block, "endpart", "merge"]
    return body + list(late) + ["end"]


def run(hx, body, dirs):
    """Runs hx on body in a fresh folder with the given sub-folders: what it
    printed, and the files of each folder (and of the top) as the tests
    compare them."""
    with tempfile.TemporaryDirectory(prefix="hxconds.") as d:
        for s in dirs:
            os.makedirs(os.path.join(d, s))
        with open(os.path.join(d, "m.hx"), "w") as f:
            f.write("\n".join(body) + "\n")
        try:
            p = cpubound.run([hx, "-nogui", "i=m.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, errors="replace", cpu=CPU)
            out = p.stdout + p.stderr
            stop(p, body)
        except subprocess.TimeoutExpired as e:
            out = "HXCONDS: no end"
            stop(e, body)
        files = {}
        for s in [""] + list(dirs):
            top = os.path.join(d, s)
            files[s] = {n: text(os.path.join(top, n)) for n in sorted(os.listdir(top))
                        if n not in NOTDECK and os.path.isfile(os.path.join(top, n))}
        counts = {}
        for s in dirs:
            word = s.split("=", 1)[1].replace("_", " ").replace("%", "/")
            if word in COUNTERS and os.path.exists(os.path.join(d, s, "deck")):
                try:
                    counts[s] = COUNTERS[word](os.path.join(d, s))
                except Exception:  # noqa: BLE001 - a deck its counter cannot read counts nothing
                    counts[s] = None
    return out, files, counts


def dirname(k, code):
    return "%02d=%s" % (k, code.replace(" ", "_").replace("/", "%"))


def leftwarnings(out):
    return sorted(ln for ln in ordersconds.warnings(out) if "warning" in ln and LEFT.search(ln))


class Outcome:
    """A deck as a run left it: its files, its warnings, and why none."""
    def __init__(self, out, files, counts):
        self.out, self.files, self.counts = out, files, counts
        self.left = leftwarnings(out)
        self.refused = REFUSED in out or bool(EMPTY.search(out))
        self.failed = not files and ("ERROR TERMINATION" in out or "error -" in out or "HXCONDS" in out)


def segments(out, codes):
    """The output of a batch cut at each code's marker."""
    parts = {}
    for k, code in enumerate(codes):
        mark = "HXCONDS %d\n" % k
        at = out.find(mark)
        if at < 0:
            continue
        end = out.find("HXCONDS %d\n" % (k + 1), at)
        parts[k] = out[at + len(mark):end if end >= 0 else len(out)]
    return parts


def batch(hx, mod, w, order, last, codes):
    # The keyword deck last: a thermal effects option it takes for the
    # model's temperatures stays for the decks written after it.
    codes = sorted(codes, key=lambda c: c == "lsdyna keyword")
    late = []
    for k, code in enumerate(codes):
        late += ["echo HXCONDS %d" % k, "cd " + dirname(k, code), code, "mof deck", "write", "cd .."]
    body = model(mod, w, order, last, late=late)
    out, files, counts = run(hx, body, [dirname(k, c) for k, c in enumerate(codes)])
    segs = segments(out, codes)
    res = {}
    for k, code in enumerate(codes):
        s = dirname(k, code)
        if k not in segs:
            res[code] = None
        else:
            res[code] = Outcome(segs[k], files[s], counts.get(s))
    head = out.split("HXCONDS 0\n", 1)[0]
    return res, head


def early(hx, mod, w, order, last, code):
    """The deck of the code chosen before the parts, one run; its head what
    the run printed before the write."""
    s = dirname(0, code)
    body = model(mod, w, order, last, early=code, late=["echo HXCONDS 0", "cd " + s, "mof deck", "write"])
    out, files, counts = run(hx, body, [s])
    o = Outcome(out, files[s], counts.get(s))
    o.head = out.split("HXCONDS 0\n", 1)[0]
    return o


def kinds(lines):
    """{kind: count} that the warnings of what a deck has no card for name
    (" ... no card for 2 nodal forces (fc) and 1 nodal moment (mom): left
    out": {"nodal forces (fc)": 2, "nodal moment (mom)": 1})."""
    out = {}
    for ln in lines:
        m = NOCARD.search(ln)
        if not m:
            continue
        body = ln[m.end():].rsplit(": left out", 1)[0]
        for item in re.split(r", (?=\d)| and (?=\d)", body):
            n = re.match(r"(\d+) (.*)", item.strip())
            if n:
                out[n.group(2)] = out.get(n.group(2), 0) + int(n.group(1))
    return out


def added(base, with_):
    """The kinds, with their counts, that the warnings of the run with the
    word name beyond those of the run without it."""
    b, x = kinds(base.left), kinds(with_.left)
    return {k: n - b.get(k, 0) for k, n in x.items() if n > b.get(k, 0)}


def cards(files):
    """The files of a deck without their comment lines."""
    return {n: None if t is None else [ln for ln in t.split("\n") if not COMMENT.fullmatch(ln.strip())]
            for n, t in files.items()}


def verdict(w, base, with_, every=None):
    """None when the row holds, else why not. A row holds both ways: the
    word's records reach the deck (it differs from the deck without the
    word) or the warnings name them as left out: a deck that names every
    kind the word makes (every: the kinds the warnings of any code name of
    it, in the same block and order) leaves the deck as it was."""
    differ = base.files != with_.files
    named = base.left != with_.left
    if w.unwritten:
        return None if not differ and not named else "an unwritten word changes the deck or what it names"
    new = added(base, with_)
    if differ and new and every is not None and set(every) <= set(new) and not w.changes and not w.makes and \
            cards(base.files) != cards(with_.files):
        return "the deck writes what the warning names as left out: " + ", ".join(sorted(new))[:300]
    if differ or named:
        return None
    if w.changes and base.left:
        return None
    return "the deck is the same as without the word, and nothing more is named as left out"


def countfaults(base, with_, linbase, linwith, named):
    """The counted conditions that the word adds to the linear deck and not
    to this one (faces: the same count): those the warning of a deck that
    leaves them out names for the word (named), its own conditions."""
    if None in (base.counts, with_.counts, linbase.counts, linwith.counts):
        return []
    faults = []
    for c in FACECOUNTS + NODECOUNTS:
        if c not in ordersconds.NAMED or ordersconds.NAMED[c] not in named:
            continue
        dl = linwith.counts[c] - linbase.counts[c]
        dq = with_.counts[c] - base.counts[c]
        if dl > 0 and (dq == 0 or (c in FACECOUNTS and dq != dl)):
            faults.append("%s %d in the linear deck, %d here" % (c, dl, dq))
    return faults


def heads(out):
    """The lines of a run that tell of an example that does not apply."""
    return {ln.strip() for ln in out.split("\n") if WARNS.search(ln) and not re.match(r"\s*\d+ (WARNING|ERROR)", ln)}


def rowname(row):
    block, order = row
    return block + (" " + order if order else "")


def options(args):
    """The positional arguments and the options (--NAME VALUE) after them."""
    opts = {}
    while len(args) > 3 and args[-2].startswith("--"):
        opts[args[-2][2:]] = args[-1]
        args = args[:-2]
    return args, opts


def main():
    args, opts = options(sys.argv[1:])
    if len(args) != 3:
        print("usage: deckconds.py HX CODETABLE SOURCEDIR [--words W,W] [--codes C,C] [--jobs N]")
        return 1
    hx, table, src = os.path.abspath(args[0]), args[1], args[2]
    codes = codewords(table)
    if len(codes) < 40:
        print("deckconds: only %d codes read from %s" % (len(codes), table))
        return 1
    if "codes" in opts:
        codes = [c for c in codes if c in opts["codes"].split(",")]
    mod, groups = catalogue(src)
    ws = words(mod, groups, opts.get("words", "").split(",") if opts.get("words") else None)
    if len(ws) < 100 and "words" not in opts:
        print("deckconds: only %d condition words read from the catalogue" % len(ws))
        return 1
    jobs = int(opts.get("jobs", os.environ.get("HX_TEST_JOBS", "4")))
    start = time.time()
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=jobs)
    # The decks at " merge>": one batch a word, row and with or without (the
    # same input run once).
    late, byinput = {}, {}
    # The bare block of each kind and order: what it prints is no fault of
    # an example.
    class Bare:
        lines = [""]
        phase = "merge"
        own = False
    plain = {(b, o): pool.submit(batch, hx, mod, Bare, (b, o), False, codes) for b in ("brick", "shell")
             for o in ORDERS}
    for w in ws:
        for row in [(b, o) for b in w.blocks for o in ORDERS]:
            for last in (False, True):
                k = tuple(model(mod, w, row, last))
                if k not in byinput:
                    byinput[k] = pool.submit(batch, hx, mod, w, row, last, codes)
                late[(id(w), row, last)] = byinput[k]
    # The codes whose later choice is refused on a block of an order: their
    # decks are those of the parts made for them alone.
    bare = plain[("brick", "")].result()[0]
    shaping = {c for c in codes if bare[c] is not None and REFUSED in bare[c].out}
    # The decks chosen before the parts: for every word but the progression
    # forms, each code on the reference block (or the word's own part) in
    # the linear order, and a code whose later choice is refused in every
    # order; the run without the word's last line first (shared by the
    # words of the same earlier lines), then, where that writes a deck, the
    # run of the row.
    def earlyrows(w):
        if w.prog:
            return []
        return [(code, (b, o)) for code in codes for b in w.blocks for o in ORDERS
                if code in shaping or (b in ("brick", "own") and o == "")]
    basef = {}
    for w in ws if "late" not in opts else []:
        for code, row in earlyrows(w):
            k = (code, tuple(model(mod, w, row, False)))
            if k not in basef:
                basef[k] = pool.submit(early, hx, mod, w, row, False, code)
    # The bare block of each code chosen before it: what it prints is no
    # fault of an example.
    bareearly = {}
    for w in ws if "late" not in opts else []:
        for code, row in earlyrows(w):
            k = (code, row if row[0] != "own" else ("brick", row[1]))
            if k not in bareearly:
                bareearly[k] = pool.submit(early, hx, mod, Bare, k[1], False, code)
    earlyf = {}
    for w in ws if "late" not in opts else []:
        for code, row in earlyrows(w):
            b = basef[(code, tuple(model(mod, w, row, False)))].result()
            if b.files and not b.refused and not b.failed:
                earlyf[(id(w), row, code)] = pool.submit(early, hx, mod, w, row, True, code)
    rows = failed = refused = notapplied = 0
    faults = []
    for w in ws:
        wrows = 0
        for row in [(b, o) for b in w.blocks for o in ORDERS]:
            bres, bhead = late[(id(w), row, False)].result()
            wres, whead = late[(id(w), row, True)].result()
            # An example that does not apply to this block and order (it
            # ends with an error, or names what is not there) makes no rows.
            bare = heads(plain[row].result()[1]) if row in plain else set()
            if "ERROR TERMINATION" in whead or heads(whead) - heads(bhead) or (heads(bhead) - bare and row[0] != "own"):
                notapplied += 1
                continue
            linear = (row[0], "")
            # What the decks that leave the word's records out name them.
            named = " ".join(ln for o in wres.values() if o is not None for ln in o.left)
            # The kinds the word makes, as the decks that leave them out
            # name them.
            every = set()
            for code in codes:
                b, x = bres.get(code), wres.get(code)
                if b is not None and x is not None and not (b.refused or x.refused or not b.files):
                    every |= set(added(b, x))
            for code in codes:
                b, x = bres.get(code), wres.get(code)
                if b is None or x is None:
                    faults.append("%s %s %s at merge: the run ended before the code's deck" %
                                  (code, w.name, rowname(row)))
                    continue
                if b.refused or x.refused or not b.files:
                    refused += 1
                else:
                    rows += 1
                    wrows += 1
                    why = verdict(w, b, x, every)
                    if "audit" in opts and b.files != x.files and b.left != x.left:
                        print("deckconds audit: %s %s %s: written and named: %s" %
                              (code, w.name, rowname(row), " | ".join(set(x.left) - set(b.left))[:300]))
                    if why is None and row != linear:
                        lb = late[(id(w), linear, False)].result()[0].get(code)
                        lw = late[(id(w), linear, True)].result()[0].get(code)
                        if lb is not None and lw is not None and lb.files and lw.files:
                            why = "; ".join(countfaults(b, x, lb, lw, named)) or None
                    if why:
                        failed += 1
                        faults.append("%s %s %s, chosen at merge: %s" % (code, w.name, rowname(row), why))
                f = earlyf.get((id(w), row, code))
                if f is None:
                    continue
                eb = basef[(code, tuple(model(mod, w, row, False)))].result()
                ex = f.result()
                if not ex.files:
                    refused += 1
                    continue
                barehead = bareearly[(code, row if row[0] != "own" else ("brick", row[1]))].result().head
                if heads(ex.head) - heads(eb.head) or (row[0] != "own" and heads(eb.head) - heads(barehead)):
                    notapplied += 1
                    continue
                rows += 1
                wrows += 1
                why = verdict(w, eb, ex)
                if why:
                    failed += 1
                    faults.append("%s %s %s, chosen before the parts: %s" % (code, w.name, rowname(row), why))
        if wrows == 0 and not w.warns:
            faults.append("%s: its example makes no row: it applies to no block and order" % w.name)
    pool.shutdown()
    faults += STOPPED  # a run that hangs is no example that does not apply
    for f in faults:
        print("deckconds: " + f)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("deckconds: %d words, %d codes: %d rows, %d failed; %d later choices refused or decks of no element, "
          "%d examples that do not apply to a block and order; %.0f s, %.0f s of processor time" %
          (len(ws), len(codes), rows, failed, refused, notapplied, time.time() - start, cpu.ru_utime + cpu.ru_stime))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
