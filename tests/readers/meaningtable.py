#!/usr/bin/python3
"""The analysts' decks read by "readmesh" and written again by every
writer that declares the kinds of their models, each card's meaning
compared with the source's by readers of each format's own rules
(deckmeanings.py and the readers that crossmeaning.py names), not through
the writers' code.

  meaningtable.py HX CODETABLE MODELS [--expected FILE] [--jobs N] [--rows PATTERN]

The decks: every deck of the folders under MODELS (NASTRAN bulk data .bdf,
LS-DYNA keyword .k, dynain .dyn, PATRAN neutral .neu), and every deck that
a command file there whose name holds "own" writes (hx's own decks of
those formats and DYNA3D's). The writers: the deck's own format's, and
every code of the code table (CODETABLE, core/codetable.cpp) whose
descriptor declares it writes a kind of record (core/reckinds.h) that the
source's meanings hold (crossmeaning.KINDS: a face pressure is of the kinds
pressures and shellpressures, a shell's thickness of shellthicks ...). A
row is "DECK|CODE" of each deck and each of its writers, DECK the deck's
folder and name (a command file's deck "FOLDER/FILE.hx/DECK"). Each deck
is read as a part, merged and written by all its writers in one run of hx,
each writer's deck in a folder of its own. Then, of each row:
  - every meaning of the source (a load's faces or nodes, value and
    direction; a spring's ends, freedoms and constants; a shell's
    thicknesses, angle, material system and offset; a material's
    constants; a solid's material axes; a beam's section and orientation;
    a set's members; the freedoms held; a point mass) is that of the
    writer's deck, read by the reader of its format, or, where the deck
    has none of it, the read or the writing of that deck names what it
    left out in a warning of its kind ("not read", "left out", "has no
    card", "not in the ... deck" ...): a meaning of another value, or one
    added, is a fault whatever is said. A deck of the source's own format
    is compared meaning for meaning in that format's terms (a NASTRAN
    material's every field); a deck of another format in the terms both
    share (crossmeaning.common: an isotropic material's modulus, Poisson's
    ratio and density). A value the deck holds in a field of a fixed width
    (a NASTRAN small or large field) is judged against the best form that
    width holds of the source's (deckfields.besterror: 2.067891e11 is
    20679.+7 in 8 columns, 1.234567e-3 .0012346), never less; a field whose
    best form keeps less than 1e-4 of the value passes only where the run
    says so of the deck (" ... keep less than 1e-4 of their figures"). A
    DYNA3D deck, of hx's own, written again as DYNA3D is the deck read card
    for card, its comments aside;
  - a writer of no reader of its format fails its row: every format the
    table's product reaches is read;
  - a command file of the deck's folder named "table-solve.hx" writes an
    ABAQUS deck with supports: CalculiX solves it, and the reactions it
    prints sum to minus the loads of the source that the ABAQUS deck holds
    (the total of each component, within 1e-5 of the largest), but the
    shares of its faces' loads at the freedoms held, which CalculiX's
    reactions leave out (an equal share each corner of a face, as a face
    of plane corners under a uniform pressure takes it); it is a row of its
    own, "DECK|table-solve".
A deck the reader refuses is a fault, unless the format itself refuses it
(a grid in a system no entry defines): such a deck has a file DECK.refused
beside it, whose first line is the error the read must give, and its row is
that refusal (the read taking the deck, or refusing it for another cause,
fails it). Rows still failing for a fault being mended apart are listed in
the file of expected failures ("ROW  # why"; a ROW of a deck alone lists every row of the
deck), reported and not counted; a listed row that passes (a deck listed alone:
every row of it) is said to pass and fails the table, so that its line
goes, and the table fails on a listed row that is no
row of the product. Every run of hx and of CalculiX is bounded in
processor time; the decks are read HX_TEST_JOBS (4) or --jobs at a time.
"""
import concurrent.futures
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.append(os.path.join(HERE, "..", "output"))
import cpubound  # noqa: E402
import crossmeaning as cm  # noqa: E402
import deckmeanings as dm  # noqa: E402
from codewords import codewrites  # noqa: E402

# The formats read by the deck's suffix: readmesh's type, the code that
# writes it again.
FORMATS = {".bdf": ("nastran", "nastran"), ".nas": ("nastran", "nastran"), ".k": ("lsdyna", "lsdyna keyword"),
           ".dyn": ("dynain", "dynain"), ".neu": ("neutral", "neutral"), ".d3": ("dyna3d", "dyna3d")}
# The words a warning names a difference of each kind by.
NAMES = {"pressure": r"PLOAD4|pressure|LOAD_SEGMENT|segment",
         "corners": r"PLOAD4|pressure|corner",
         "force": r"FORCE|MOMENT|load|force",
         "moment": r"MOMENT|moment",
         "fixed": r"PS\b|constrain|SPC|CD\b|BOUNDARY|NODE|fixed",
         "spring": r"spring|CELAS|PELAS|DISCRETE",
         "shell": r"THETA|MCID|angle|material system|offset|thick|PCOMP|PSHELL|shell|SECTION|PART",
         "thickness": r"thick|PSHELL|PCOMP|shell|PART",
         "angle": r"THETA|MCID|BETA|angle|material system|shell",
         "offset": r"offset|ZOFFS|shell",
         # (A shell's or a solid's material angle or system is no material.)
         "material": r"material(?!s? (system|angle))|MAT",
         "solidaxes": r"CORDM|material system|material axes|orientation",
         "beam": r"beam|PBAR|PBEAM|PROD|section|CBAR|CBEAM|BEAM",
         "section": r"beam|PBAR|PBEAM|PROD|section|CBAR|CBEAM|BEAM|PART",
         "beamoffset": r"beam|offset",
         "release": r"beam|release|pin",
         "orient": r"beam|orient|direction",
         "mass": r"mass|CONM",
         "element": r"element|entr|shell|solid|brick|beam|tetrahedr|wedge|pyramid|hexahedr",
         "nodeset": r"set|component",
         "elemset": r"set",
         "segment": r"set|segment",
         "setattrs": r"attribute"}
# The lines of a warning that names what a read or a deck leaves out.
LEFT = re.compile(r"not read|left out|not written|has no .{0,40}card|no properties|not defined|taken as|their mean|"
                  r"not in the|no definition|undefined|incomplete")
MARK = "HXMEANING %d"  # the echo before each writer's deck, which parts the run's output
CPU = 120  # processor seconds of one run of hx: a small deck read and written by some thirty writers


def run(cmd, cwd, cpu=60):
    try:
        r = cpubound.run(cmd, cwd=cwd, capture_output=True, text=True, errors="replace", cpu=cpu)
        why = cpubound.stopped(r)
        return (r.returncode if not why else -1), r.stdout + r.stderr + ("\n" + why if why else "")
    except subprocess.TimeoutExpired as e:
        return -1, cpubound.stopped(e)


def warnings(out):
    """The warning texts of a run, a warning's continued lines joined."""
    ws = []
    for line in out.split("\n"):
        if line.startswith(" warning   ") and ws:
            ws[-1] += " " + line[11:]
        elif line.startswith(" warning") or line.startswith("           Hexmaker"):
            ws.append(line)
    return ws


def named(cat, out):
    """Whether the text names a difference of this kind as left out (the
    names of the files it names aside, which may hold any word)."""
    pattern = re.compile(NAMES.get(cat, cat), re.IGNORECASE)
    return any(LEFT.search(w) and pattern.search(re.sub(r"file \S+", "file", w)) for w in warnings(out))


def lost(want, have):
    """Whether what a meaning has of the source's is part of it, the rest
    lost: nothing, the parts it holds of a tuple the same and the others
    none, or the first values of a list."""
    if have is None:
        return want is not None
    if isinstance(want, tuple) and isinstance(have, tuple):
        if len(have) < len(want) and dm.same(tuple(want[:len(have)]), have):
            return True
        return len(want) == len(have) and all(dm.same(a, b) or lost(a, b) for a, b in zip(want, have))
    return False


def excused(cat, key, want, have, said, got):
    """Whether a difference is what the read or the deck names as left
    out: a meaning lost, whole or in part (never one of another value, nor
    one added), or one of an element left out, named; or the one thickness
    of a shell whose corners' differ, their mean or its first corner's, the
    deck names as that ("their mean thickness", "its first corner")."""
    if cat == "thickness" and isinstance(want, tuple) and isinstance(have, tuple) and len(set(have)) == 1 and \
            want and have and re.search(r"thickness.*(first corner|(its|their) mean)|(first corner|(its|their) mean).*thick",
                                        " ".join(warnings(said))):
        return dm.same(have[0], want[0]) or dm.same(have[0], sum(want) / len(want))
    if dm.sameheld(want, have):
        # Values of fields whose best form keeps less than 1e-4 of them,
        # which the run says of the deck.
        return bool(dm.deckfields.FIGWARN.search(said))
    if not lost(want, have):
        return False
    if cat in cm.ELEMENTWISE and isinstance(key, tuple) and key[:2] not in got.get("element", {}):
        return named("element", said) or named(cat, said)
    if cat == "setattrs":
        # A set's attributes go with the set where the deck leaves it out.
        kind, members = key
        setcat = {"node": "nodeset", "segment": "segment"}.get(kind, "elemset")
        if members not in got.get(setcat, {}) and named(setcat, said):
            return True
    return named(cat, said)


def deckrows(models):
    """(name, folder, deck or command file) of every source under MODELS."""
    rows = []
    for folder in sorted(os.listdir(models)):
        d = os.path.join(models, folder)
        if not os.path.isdir(d):
            continue
        for f in sorted(os.listdir(d)):
            base, ext = os.path.splitext(f)
            if ext in FORMATS or (ext == ".hx" and "own" in base and not base.endswith("back")):
                rows.append((folder + "/" + f, d, f))
    return rows


# The codes a command file's lines choose, by their first words, and the
# suffix of each format read.
OWNCODES = {"nastran": ".bdf", "dyna3d": ".d3", "dynain": ".dyn", "neutral": ".neu", "lsdyna keyword": ".k",
            "abaqus": None, "ne/nastran": None}


def ownwrites(text):
    """The decks a command file writes: (code, file) of each mof, the code
    the last line that chose one (None for a code of no format read)."""
    out, code = [], None
    for line in text.split("\n"):
        w = line.split()
        if not w:
            continue
        word = " ".join(w[:2]) if w[0] == "lsdyna" else w[0]
        if word in OWNCODES:
            code = word
        elif w[0] in cm.CHOSEN:
            code = None
        elif w[0] == "mof" and len(w) > 1:
            out.append((code, w[1]))
    return out


def sourcedecks(hx, work, folder, f):
    """The decks of a source: the deck itself, or those its command file
    writes, each by the suffix of its format: [(name, deck)]."""
    if not f.endswith(".hx"):
        return [(f, f)], ""
    status, out = run([hx, "-nogui", "i=" + f], work, CPU)
    decks = []
    for code, name in ownwrites(open(os.path.join(folder, f)).read()):
        if OWNCODES.get(code) and os.path.exists(os.path.join(work, name)):
            target = os.path.splitext(name)[0] + OWNCODES[code]
            if target != name:
                shutil.copy(os.path.join(work, name), os.path.join(work, target))
            decks.append((f + "/" + target, target))
    return decks, out


def comparable(text, comment):
    return "\n".join(l for l in text.split("\n") if not l.startswith(comment) and not l.startswith("$"))


def sumloads(m, cats=("pressure", "force")):
    """The total of the loads of a meaning: each face's traction times its
    area, each force."""
    total = (0.0, 0.0, 0.0)
    for face, t in m.get("pressure", {}).items():
        if "pressure" in cats:
            total = dm.add(total, dm.scale(m.get("areas", {}).get(face, 0.0), t))
    for _, f in m.get("force", {}).items():
        if "force" in cats:
            total = dm.add(total, f)
    return total


def writers(decls, src, own):
    """The codes a source's model is written by: its own format's, then
    every code that declares a kind its meanings hold, in the code table's
    order; and the categories of the source that no kind is known for."""
    kinds, unknown = cm.kinds(src)
    return [own] + [c for c, k in decls.items() if c != own and k & kinds], unknown


def abaqusstep(src):
    """The ABAQUS deck's step of the source's load sets."""
    step = ["abstep 1 static 1 1 ;"]
    for sid, kind_ in sorted(src.get("loadsets", {})):
        step.append("abdload blc %d pr" % sid if kind_ == "pressure" else "abcload blc %d fc" % sid)
    return step + [";"]


def writeall(hx, work, reading, codes, src):
    """One run of hx: the source read, then each code's deck in a folder
    of its own (its messages after its mark): (status, what the read said,
    {code: what the writing of its deck said}). A code whose writing ends
    the run (an error of a code that refuses the model) is run again alone,
    so that the others' decks are written."""
    lines = reading[:]
    for k, code in enumerate(codes):
        d = cm.dirname(k, code)
        os.makedirs(os.path.join(work, d), exist_ok=True)
        lines += ["echo " + MARK % k, "cd " + d, code] + (abaqusstep(src) if code == "abaqus" else []) + \
            ["mof deck", "write", "cd .."]
    with open(os.path.join(work, "row.hx"), "w") as h:
        h.write("\n".join(lines + ["end"]) + "\n")
    status, out = run([hx, "-nogui", "i=row.hx"], work, CPU)
    head = out.split(MARK % 0 + "\n", 1)[0]
    said = {}
    for k, code in enumerate(codes):
        at = out.find(MARK % k + "\n")
        nxt = out.find("HXMEANING ", at + 1) if at >= 0 else -1
        said[code] = out[at:nxt if nxt >= 0 else len(out)] if at >= 0 else None
    return status, head, said, out


def checkrow(code, kind, work, deck, src, srcfmt, head, said, ownsource):
    """The faults of the row of one code's deck (empty: it passes); an
    ownsource is a deck hx's own command file wrote."""
    d = os.path.join(work, cm.dirname(kind, code))
    fmt = cm.FORMAT.get(code)
    if said is None:
        return ["the run ended before the %s deck was written" % code]
    if fmt is None:
        return ["no reader of the %s deck's format" % code]
    if code == "dyna3d" and srcfmt == "dyna3d" and ownsource:
        # hx's own DYNA3D deck: the deck written again is the deck read.
        # (Another program's is judged by its meaning, as every other deck:
        # hx writes its elements' nodes in an order of its own.)
        a = comparable(open(os.path.join(work, deck)).read(), "*")
        b = comparable(open(os.path.join(d, "deck")).read(), "*") if os.path.exists(os.path.join(d, "deck")) else ""
        if a != b:
            diff = [(x, y) for x, y in zip(a.split("\n"), b.split("\n")) if x != y][:1]
            return ["the DYNA3D deck written again differs: %s" % diff]
        return []
    own = head + said
    if not cm.written(code, d):
        # A deck the run says it does not write leaves out all it would
        # hold, named.
        if re.search(r"no .{0,40}(deck|file) is written| error - ", said):
            return []
        return ["no %s deck written%s" % (code, "" if LEFT.search(said) else ", unsaid")]
    try:
        got, _ = cm.read(code, d)
    except Exception as e:  # noqa: BLE001 - a deck its format's reader cannot take is the row's fault
        return ["the %s deck is no deck of its format: %s: %s" % (code, type(e).__name__, e)]
    if fmt == srcfmt:
        want = src
    else:
        want, got = cm.common(srcfmt, src), cm.common(fmt, got)
    faults = []
    cats = [c for c in list(want) + list(got) if c not in cm.AUX and not (c == "material" and code in cm.NOMATERIALS)]
    for cat, key, w, have in dm.compare(want, got, cats):
        # A node the deck adds (a beam's orientation node, held) is no node
        # of the source's.
        if cat == "fixed" and w is None and "nodes" in src and key not in src["nodes"]:
            continue
        # A set the deck adds is its own grouping of what it writes (the
        # elements of a section, the nodes of a constraint), no set of the
        # source's.
        if cat in cm.SETS and (w is None or (have is not None and have >= w)):
            continue
        if not excused(cat, key, w, have, own, got):
            faults.append("%s %s: %s, the deck %s%s" % (cat, short(key), w, have, ", unsaid" if have is None else ""))
    return faults


def short(key):
    t = repr(key)
    return t if len(t) < 160 else t[:157] + "..."


def solved(hx, work, solve, src):
    status, out = run([hx, "-nogui", "i=" + solve], work)
    if "NORMAL TERMINATION" not in out:
        return ["%s: the run ends %s" % (solve, out[-300:])]
    inps = [name for line in open(os.path.join(work, solve)) for name in re.findall(r"^mof (\S+\.inp)", line)]
    if not inps:
        return ["%s writes no ABAQUS deck" % solve]
    inp = inps[-1]
    abq, _ = dm.abqmeaning(os.path.join(work, inp))
    # The source's loads the deck holds (a left-out one is named by the
    # rows above).
    held = dm.Meaning()
    for cat in ("pressure", "force"):
        have = abq.get(cat, {}) if cat == "pressure" else cm.bysum(abq.get(cat, {}))
        want = src.get(cat, {}) if cat == "pressure" else cm.bysum(src.get(cat, {}))
        for k, v in want.items():
            if k in have and dm.same(v, have[k]):
                held.setdefault(cat, {})[k] = v
    held["areas"] = src.get("areas", {})
    load = sumloads(held)
    # The shares at the held freedoms, which no reaction holds.
    fixed = abq.get("held", {})
    for face, t in held.get("pressure", {}).items():
        corners = abq.get("facecorners", {}).get(face, face)
        share = dm.scale(held["areas"].get(face, 0.0) / len(corners), t)
        for c in corners:
            dofs = fixed.get(c, ())
            load = dm.sub(load, tuple(share[i] if i + 1 in dofs else 0.0 for i in range(3)))
    for (_, n), f in held.get("force", {}).items():
        dofs = fixed.get(n, ())
        load = dm.sub(load, tuple(f[i] if i + 1 in dofs else 0.0 for i in range(3)))
    ccx = os.path.join(work, "ccx")
    os.makedirs(ccx, exist_ok=True)
    # CalculiX reads no *SHELL GENERAL SECTION: for one elastic material
    # and a thickness it is *SHELL SECTION.
    with open(os.path.join(work, inp)) as a, open(os.path.join(ccx, "deck.inp"), "w") as b:
        b.write(a.read().replace("*SHELL GENERAL SECTION,", "*SHELL SECTION,"))
    status, text = run(["ccx", "-i", "deck"], ccx, cpu=240)
    if status != 0 or "*ERROR" in text:
        return ["%s: CalculiX ends with status %d: %s" % (solve, status, text[-300:])]
    react = (0.0, 0.0, 0.0)
    table = False
    for line in open(os.path.join(ccx, "deck.dat")):
        if line.strip().startswith("forces"):
            table = True
            continue
        v = line.split()
        if table and len(v) == 4:
            react = dm.add(react, tuple(float(x) for x in v[1:]))
    big = max(max(abs(x) for x in load), 1e-30)
    if any(abs(r + l) > 1e-5 * big for r, l in zip(react, load)):
        return ["%s: CalculiX's reactions sum to %s, the source's loads the deck holds to %s" %
                (solve, dm.vec(react), dm.vec(load))]
    return []


def copyfolder(folder, to):
    os.makedirs(to, exist_ok=True)
    for x in os.listdir(folder):
        p = os.path.join(folder, x)
        (shutil.copytree if os.path.isdir(p) else shutil.copy)(p, os.path.join(to, x))


def refusedby(folder, deck):
    """The error a deck that its format itself refuses must be refused with
    (the first line of DECK.refused beside it), or None for a deck to read."""
    p = os.path.join(folder, deck + ".refused")
    return open(p).readline().strip() if os.path.exists(p) else None


def sourcejob(args):
    """Every row of one source: [(row, faults)]."""
    hx, table, name, folder, f = args
    decls = codewrites(table)
    work = tempfile.mkdtemp(prefix="meaningtable.")
    rows = []
    try:
        copyfolder(folder, work)
        decks, _ = sourcedecks(hx, work, folder, f)
        if not decks:
            return [(name, ["the command file writes no deck of a format read"])]
        for dname, deck in decks:
            rowname = os.path.dirname(name) + "/" + dname
            kind, own = FORMATS[os.path.splitext(deck)[1]]
            srcfmt = cm.FORMAT.get(own, own)
            try:
                src, _ = cm.read(own, work, deck)
            except Exception as e:  # noqa: BLE001 - a source its reader cannot take fails its rows
                rows.append((rowname, ["its format's reader cannot take it: %s: %s" % (type(e).__name__, e)]))
                continue
            codes, unknown = writers(decls, src, own)
            if unknown:
                rows.append((rowname, ["its meanings hold categories of no kind of record: %s" % ", ".join(unknown)]))
            # (Each deck's run in a folder of its own: the source's folder and
            # the deck.)
            step = os.path.join(work, "row%d" % len(rows))
            copyfolder(folder, step)
            shutil.copy(os.path.join(work, deck), os.path.join(step, deck))
            status, head, said, out = writeall(hx, step, ["readmesh %s %s endpart" % (kind, deck), "merge"], codes, src)
            refused = "ERROR TERMINATION" in head or (status != 0 and all(s is None for s in said.values()))
            errs = [l.strip() for l in out.split("\n") if " error - " in l]
            why = refusedby(folder, deck)
            if why is not None:
                # A deck the format itself refuses: its row is the refusal,
                # with the error the deck's file names.
                rows.append((rowname, [] if refused and any(why in e for e in errs) else
                             ["the format refuses the deck (%s) and the read %s" %
                              (why, "says %r" % errs[0] if refused and errs else "took it")]))
                continue
            if refused:
                rows.append((rowname, ["the read was refused: %s" % (errs[0] if errs else out[-300:])]))
                continue
            for k, code in enumerate(codes):
                rows.append((rowname + "|" + code, checkrow(code, k, step, deck, src, srcfmt, head, said[code], f.endswith(".hx"))))
            # The solved row of the folder: CalculiX's reactions against the
            # source's loads that the ABAQUS deck holds.
            solve = os.path.join(folder, "table-solve.hx")
            if os.path.exists(solve) and deck in open(solve).read():
                rows.append((rowname + "|table-solve", solved(hx, step, "table-solve.hx", src)))
        return rows
    except Exception as e:  # noqa: BLE001 - the table's readers failing on a source is that source's fault
        return rows + [(name, ["the table's readers fail on it: %s: %s" % (type(e).__name__, e)])]
    finally:
        shutil.rmtree(work, ignore_errors=True)


def expectedrows(path):
    out = {}
    for line in open(path) if path else []:
        line = line.strip()
        if line and not line.startswith("#"):
            out[line.split("#")[0].strip()] = line
    return out


def main():
    args, opts = sys.argv[1:], {}
    while len(args) > 3 and args[-2].startswith("--"):
        opts[args[-2][2:]] = args[-1]
        args = args[:-2]
    if len(args) != 3:
        print("usage: meaningtable.py HX CODETABLE MODELS [--expected FILE] [--jobs N] [--rows PATTERN]")
        return 2
    hx, table, models = os.path.abspath(args[0]), os.path.abspath(args[1]), os.path.abspath(args[2])
    if shutil.which("ccx") is None:
        print("meaningtable: ccx is not installed")
        return 77
    if len(codewrites(table)) < 40:
        print("meaningtable: only %d codes read from %s" % (len(codewrites(table)), table))
        return 1
    sources = deckrows(models)
    if len(sources) < 40:
        print("meaningtable: only %d sources found in %s" % (len(sources), models))
        return 1
    if "rows" in opts:
        sources = [s for s in sources if re.search(opts["rows"], s[0])]
    expected = expectedrows(opts.get("expected"))
    start = time.time()
    jobs = int(opts.get("jobs", os.environ.get("HX_TEST_JOBS", "4")))
    results = []
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        for rows in pool.map(sourcejob, [(hx, table, name, folder, f) for name, folder, f in sources]):
            results += rows
    failed, known, passing = [], [], []
    names = set()
    for row, faults in results:
        names.add(row)
        listed = row in expected or row.split("|")[0] in expected
        if faults and listed:
            known.append(row)
            print("expected failure %s: %s" % (row, faults[0]))
        elif faults:
            failed.append(row)
            for x in faults:
                print("FAIL %s: %s" % (row, x))
        elif row in expected:
            passing.append(row)
            print("%s passes now: take it out of the expected failures" % row)
        else:
            print("ok %s" % row)
    # A deck listed alone passes when every row of it passes.
    for deck in expected:
        rows = [faults for row, faults in results if row == deck or row.split("|")[0] == deck]
        if "|" not in deck and rows and not any(rows):
            passing.append(deck)
            print("%s passes now, every row of it: take it out of the expected failures" % deck)
    stray = [] if "rows" in opts else [r for r in expected if r not in names and
                                       not any(n.split("|")[0] == r for n in names)]
    for r in stray:
        print("%s is listed as an expected failure and is no row of the table" % r)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("meaningtable: %d rows of %d sources, %d failed, %d expected failures; %.0f s, %.0f s of processor time" %
          (len(results), len(sources), len(failed), len(known), time.time() - start, cpu.ru_utime + cpu.ru_stime))
    return 1 if failed or passing or stray else 0


if __name__ == "__main__":
    sys.exit(main())
