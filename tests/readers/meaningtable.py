#!/usr/bin/python3
"""The analysts' decks read by "readmesh" and written again, each card's
meaning compared with the source's by readers of each format's own rules
(deckmeanings.py), not through the writers' code.

  meaningtable.py HX MODELS [--expected FILE]

The rows: every deck of the folders under MODELS (NASTRAN bulk data .bdf,
LS-DYNA keyword .k, dynain .dyn, PATRAN neutral .neu), and every deck that
a command file there whose name holds "own" writes (hx's own decks of
those formats and DYNA3D's). Each deck is read as a part, merged and
written again in its own format and as an ABAQUS deck, in one run of hx.
Then:
  - every meaning of the source (a load's faces or nodes, value and
    direction; a spring's ends, freedoms and constants; a shell's
    thicknesses, angle, material system and offset; a material's
    constants; a solid's material axes; a beam's section; a set's
    members; the freedoms held) is that of the deck written again, or,
    where the deck has none of it, the read or the writing of that deck
    names what it left out in a warning of its kind ("not read", "left
    out", "has no card" ...): a meaning of another value, or one added, is
    a fault whatever is said; a DYNA3D deck, of hx's own, is the deck
    written again card for card, its comments aside;
  - the ABAQUS deck's pressures and forces are the source's, or named
    so; its elements are the source's, or named;
  - a command file of the row's folder named "table-solve.hx" writes an
    ABAQUS deck with supports: CalculiX solves it, and the reactions it
    prints sum to minus the loads of the source that the ABAQUS deck holds
    (the total of each component, within 1e-5 of the largest), but the
    shares of its faces' loads at the freedoms held, which CalculiX's
    reactions leave out (an equal share each corner of a face, as a face
    of plane corners under a uniform pressure takes it).
A deck the reader refuses is a fault, unless the format itself refuses it
(a grid in a system no entry defines): such rows, and rows still failing
for a fault being mended apart, are listed in the file of expected
failures ("ROW  # why"), reported and not counted; a listed row that
passes is said to pass, so that its line can go. Every run of hx and of CalculiX is bounded in
processor time.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
import deckmeanings as dm  # noqa: E402

# The formats by the deck's suffix: readmesh's type, the code that writes
# it again, the reader of its meanings.
FORMATS = {".bdf": ("nastran", "nastran", dm.nasmeaning), ".nas": ("nastran", "nastran", dm.nasmeaning),
           ".k": ("lsdyna", "lsdyna keyword", dm.kwmeaning), ".dyn": ("dynain", "dynain", dm.kwmeaning),
           ".neu": ("neutral", "neutral", dm.neutmeaning), ".d3": ("dyna3d", "dyna3d", None)}
# The words a warning names a difference of each kind by.
NAMES = {"pressure": r"PLOAD4|pressure|LOAD_SEGMENT|segment",
         "corners": r"PLOAD4|pressure|corner",
         "force": r"FORCE|MOMENT|load|force",
         "moment": r"MOMENT|moment",
         "fixed": r"PS\b|constrain|SPC|CD\b|BOUNDARY|NODE",
         "spring": r"spring|CELAS|PELAS",
         "shell": r"THETA|MCID|angle|material system|offset|thick|PCOMP|PSHELL|shell|SECTION|PART",
         "material": r"material|MAT",
         "solidaxes": r"CORDM|material system",
         "beam": r"beam|PBAR|PBEAM|PROD|section|CBAR|CBEAM|BEAM",
         "element": r"element|entr",
         "nodeset": r"set",
         "segment": r"set|segment"}
# The lines of a warning that names what a read or a deck leaves out.
LEFT = re.compile(r"not read|left out|not written|has no card|no properties|not defined|taken as|their mean|"
                  r"not in the|no definition")


def run(cmd, cwd, cpu=60):
    try:
        r = cpubound.run(cmd, cwd=cwd, capture_output=True, text=True, errors="replace", cpu=cpu)
        return r.returncode, r.stdout + r.stderr
    except subprocess.TimeoutExpired:
        return -1, "no end"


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


def parts(out):
    """A run's output as the read's and each deck's: {None: the read's
    messages, file name: what the writing of that file said}."""
    said, at = {None: ""}, None
    for line in out.split("\n"):
        m = re.match(r" output file name is (\S+)", line)
        if m:
            at = m.group(1)
            said[at] = ""
            continue
        said[at] = said.get(at, "") + line + "\n"
    return said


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


# The kinds of meaning of an element (by its key), which go with it where
# the element is left out.
ELEMENTWISE = dm.ELEMENTWISE


def excused(cat, key, want, have, said, got):
    """Whether a difference is what the read or the deck names as left
    out: a meaning lost, whole or in part (never one of another value, nor
    one added), or one of an element left out, named."""
    if not lost(want, have):
        return False
    if cat in ELEMENTWISE and isinstance(key, tuple) and key[:2] not in got.get("element", {}):
        return named("element", said) or named(cat, said)
    return named(cat, said)


def deckrows(models):
    """(row name, folder, deck or command file)."""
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


def ownwrites(text):
    """The decks a command file writes: (code, file) of each mof."""
    out, code = [], None
    for line in text.split("\n"):
        w = line.split()
        if not w:
            continue
        if w[0] in ("nastran", "dyna3d", "dynain", "neutral", "abaqus") or w[:2] == ["lsdyna", "keyword"]:
            code = " ".join(w[:2]) if w[0] == "lsdyna" else w[0]
        elif w[0] == "mof" and len(w) > 1:
            out.append((code, w[1]))
    return out


def rowdecks(hx, work, folder, f):
    """The decks of a row: the deck itself, or those its command file writes."""
    if not f.endswith(".hx"):
        return [f], ""
    status, out = run([hx, "-nogui", "i=" + f], work)
    suffix = {"nastran": ".bdf", "dyna3d": ".d3", "dynain": ".dyn", "neutral": ".neu", "lsdyna keyword": ".k"}
    decks = []
    for code, name in ownwrites(open(os.path.join(folder, f)).read()):
        if code in suffix and os.path.exists(os.path.join(work, name)):
            # A deck by the suffix of its format.
            target = os.path.splitext(name)[0] + suffix[code]
            if target != name:
                shutil.copy(os.path.join(work, name), os.path.join(work, target))
            decks.append(target)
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


def bysum(d):
    """The forces of a meaning by node, their load sets summed (ABAQUS
    names none)."""
    out = {}
    for (_, n), v in d.items():
        out[(None, n)] = dm.add(out.get((None, n), (0.0, 0.0, 0.0)), v)
    return {k: dm.vec(v) for k, v in out.items()}


def abqview(src):
    """The source's meanings that an ABAQUS deck holds too: its elements,
    pressures and forces."""
    return {"element": src.get("element", {}), "pressure": src.get("pressure", {}),
            "force": bysum(src.get("force", {}))}


def checkrow(hx, work, name, folder, f):
    """The faults of one row (empty: it passes)."""
    faults = []
    for x in os.listdir(folder):
        p = os.path.join(folder, x)
        (shutil.copytree if os.path.isdir(p) else shutil.copy)(p, os.path.join(work, x))
    decks, _ = rowdecks(hx, work, folder, f)
    if not decks:
        return ["the command file writes no deck of a format read"]
    for deck in decks:
        ext = os.path.splitext(deck)[1]
        kind, code, reader = FORMATS[ext]
        back = "back" + ext
        src, _ = reader(os.path.join(work, deck)) if reader is not None else ({}, None)
        # The ABAQUS deck's step of the source's load sets.
        step = ["abstep 1 static 1 1 ;"]
        for sid, kind_ in sorted(src.get("loadsets", {})):
            step.append("abdload blc %d pr" % sid if kind_ == "pressure" else "abcload blc %d fc" % sid)
        cmd = ["readmesh %s %s endpart" % (kind, deck), "merge", code, "mof " + back, "write",
               "abaqus"] + step + [";", "mof back.inp", "write", "end"]
        with open(os.path.join(work, "row.hx"), "w") as h:
            h.write("\n".join(cmd) + "\n")
        status, out = run([hx, "-nogui", "i=row.hx"], work)
        if "ERROR TERMINATION" in out or status != 0:
            errs = [l for l in out.split("\n") if " error - " in l]
            faults.append("%s: the read was refused: %s" % (deck, errs[0].strip() if errs else out[-300:]))
            continue
        if reader is None:
            # hx's own DYNA3D deck: the deck written again is the deck read.
            a = comparable(open(os.path.join(work, deck)).read(), "*")
            b = comparable(open(os.path.join(work, back)).read(), "*")
            if a != b:
                diff = [(x, y) for x, y in zip(a.split("\n"), b.split("\n")) if x != y][:1]
                faults.append("%s: the DYNA3D deck written again differs: %s" % (deck, diff))
            continue
        if not os.path.exists(os.path.join(work, back)):
            faults.append("%s: no deck written again" % deck)
            continue
        got, _ = reader(os.path.join(work, back))
        said = parts(out)
        own = said[None] + said.get(back, "")
        cats = [c for c in list(src) + list(got) if c not in ("areas", "loadsets", "nodes")]
        for cat, key, want, have in dm.compare(src, got, cats):
            # A node the deck written again adds (a beam's orientation node,
            # held) is no node of the source's.
            if cat == "fixed" and want is None and "nodes" in src and key not in src["nodes"]:
                continue
            if not excused(cat, key, want, have, own, got):
                faults.append("%s: %s %s: %s, written again %s%s" %
                              (deck, cat, short(key), want, have, ", unsaid" if have is None else ""))
        if os.path.exists(os.path.join(work, "back.inp")):
            abq, _ = dm.abqmeaning(os.path.join(work, "back.inp"))
            view = abqview(src)
            for cat, key, want, have in dm.compare(view, {"element": abq.get("element", {}),
                                                         "pressure": abq.get("pressure", {}),
                                                         "force": bysum(abq.get("force", {}))}):
                if not excused(cat, key, want, have, said[None] + said.get("back.inp", ""), abq):
                    faults.append("%s: ABAQUS %s %s: %s, in the ABAQUS deck %s%s" %
                                  (deck, cat, short(key), want, have, ", unsaid" if have is None else ""))
        # The solved rows of the folder: CalculiX's reactions against the
        # source's loads that the ABAQUS deck holds.
        for solve in sorted(x for x in os.listdir(folder) if x == "table-solve.hx"):
            if deck not in open(os.path.join(folder, solve)).read():
                continue
            faults += solved(hx, work, solve, src)
    return faults


def short(key):
    t = repr(key)
    return t if len(t) < 160 else t[:157] + "..."


def solved(hx, work, solve, src):
    status, out = run([hx, "-nogui", "i=" + solve], work)
    if "NORMAL TERMINATION" not in out:
        return ["%s: the run ends %s" % (solve, out[-300:])]
    inps = [name for code, name in ownwrites(open(os.path.join(work, solve)).read()) if code == "abaqus"]
    if not inps:
        return ["%s writes no ABAQUS deck" % solve]
    inp = inps[-1]
    abq, _ = dm.abqmeaning(os.path.join(work, inp))
    # The source's loads the deck holds (a left-out one is named by the
    # rows above).
    held = dm.Meaning()
    for cat in ("pressure", "force"):
        have = abq.get(cat, {}) if cat == "pressure" else bysum(abq.get(cat, {}))
        want = src.get(cat, {}) if cat == "pressure" else bysum(src.get(cat, {}))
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


def main():
    args = sys.argv[1:]
    expected = {}
    if "--expected" in args:
        i = args.index("--expected")
        for line in open(args[i + 1]):
            line = line.strip()
            if line and not line.startswith("#"):
                expected[line.split("#")[0].strip()] = line
        del args[i:i + 2]
    if len(args) != 2:
        print("usage: meaningtable.py HX MODELS [--expected FILE]")
        return 2
    hx, models = os.path.abspath(args[0]), os.path.abspath(args[1])
    if shutil.which("ccx") is None:
        print("meaningtable: ccx is not installed")
        return 77
    rows = deckrows(models)
    if len(rows) < 40:
        print("meaningtable: only %d rows found in %s" % (len(rows), models))
        return 1
    failed, known, passing = [], [], []
    for name, folder, f in rows:
        with tempfile.TemporaryDirectory() as work:
            faults = checkrow(hx, work, name, folder, f)
        if faults and name in expected:
            known.append(name)
            print("expected failure %s: %s" % (name, faults[0]))
        elif faults:
            failed.append(name)
            for x in faults:
                print("FAIL %s: %s" % (name, x))
        elif name in expected:
            passing.append(name)
            print("%s passes now: take it out of the expected failures" % name)
        else:
            print("ok %s" % name)
    print("meaningtable: %d rows, %d failed, %d expected failures" % (len(rows), len(failed), len(known)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
