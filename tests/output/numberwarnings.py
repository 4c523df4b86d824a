#!/usr/bin/python3
"""Checks that a capped warning hides no number: a warning that names a
material, a load curve, an interface, a table or a load case is printed once
a number, and the numbers past the tenth are named before its closing line.

  numberwarnings.py HX CODETABLE [MODEL ...]

For every code of the code table (CODETABLE, core/codetable.cpp) and each
model of the table below (MODEL limits it to those named), hx writes the
model's deck. A model names twelve numbers of one kind, each of them wrong
in the same way (a material that nothing defines or of a type the deck does
not take, a load curve that nothing defines, an interface not defined or
of degenerate segments, a table of a zero scale, a load case no load
gives): 701, which twelve elements or their conditions name, then 702 to
710 and the two past the cap, 901 and 902, each named by one element's.
The numbers lie apart from every element and node number of the models,
and fit the narrowest field of a deck that takes them.

The lines of a warning are those that differ only in their numbers (each
run of digits one number, "A to B" every number from A to B); the numbers
of a line are counted in order. Wherever such a warning names one of the
model's numbers in its k-th number, it must name every one of them there,
in a line of its own or in the list of a line " warning   the same for
..." between its last line and the closing line (", N not printed") that
follows. A warning capped at ten lines of a number that many elements name,
or at ten numbers, fails; so does a model whose numbers no code's warnings
name. Every run must end with NORMAL TERMINATION or with its cause (an
" error - " line), within a bound of processor time.
"""

import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import cpubound  # noqa: E402
from codewords import codeargs  # noqa: E402

CPU = 60
REPEATED = 12
NUMBERS = list(range(701, 711)) + [901, 902]


# Each model: the block of twelve regions along i, the lines given each
# region (its indices a to b and its number n), and what the model needs
# before the block: a line ("pre") and the lines of each number ("defs").
BRICKS = "block {i};1 2;1 2;{x};0 1;0 1"
MODELS = {
    "materials of bricks": {"block": BRICKS, "each": ["mt {a} 1 1 {b} 2 2 {n}"]},
    "materials of 20-node bricks": {"pre": "quadrati", "block": BRICKS, "each": ["mt {a} 1 1 {b} 2 2 {n}"]},
    "materials of shells": {"block": "block {i};1 2;-1;{x};0 1;0", "each": ["mt {a} 1 1 {b} 2 1 {n}"]},
    "materials of beams": {"block": BRICKS, "each": ["ibm {a} 1 1 {b} 1 1 1 1 {n} none 1"]},
    "curves of forces": {"block": BRICKS, "each": ["fc {a} 1 2 {b} 2 2 {n} 1.0 0 0 1"]},
    "curves of moments": {"block": BRICKS, "each": ["mom {a} 1 1 {b} 2 2 {n} 1.0 x"]},
    "curves of displacements": {"block": BRICKS, "each": ["fd {a} 1 1 {b} 2 2 {n} 0.01 0 0 1"]},
    "curves of velocities": {"block": BRICKS, "each": ["fv {a} 1 1 {b} 2 2 {n} 1.0 1 0 0"]},
    "curves of accelerations": {"block": BRICKS, "each": ["acc {a} 1 1 {b} 2 2 {n} 9.81 0 0 -1"]},
    "curves of pressures": {"block": BRICKS, "each": ["pr {a} 1 2 {b} 2 2 {n} 1.0"]},
    "curves of 20-node pressures": {"pre": "quadrati", "block": BRICKS, "each": ["pr {a} 1 2 {b} 2 2 {n} 1.0"]},
    "curves of fluxes": {"block": BRICKS, "each": ["fl {a} 1 1 {b} 2 1 {n} 1.0"]},
    "curves of convections": {"block": BRICKS, "each": ["cv {a} 1 1 {b} 1 2 {n} 10.0 {n} 300.0 1.0"]},
    "curves of radiations": {"block": BRICKS, "each": ["rb {a} 2 1 {b} 2 2 {n} 0.5 {n} 300.0"]},
    "curves of temperatures": {"block": BRICKS, "each": ["ft {a} 1 1 {b} 2 2 {n} 1.5"]},
    "curves of heat generations": {"block": BRICKS, "each": ["vhg {a} 1 1 {b} 2 2 {n} 1.5"]},
    "interfaces": {"block": BRICKS, "each": ["si {a} 1 1 {b} 2 1 {n} s ;", "si {a} 1 2 {b} 2 2 {n} m ;"]},
    # The bottom face drawn into a line, its nodes merged with those of
    # the slide surfaces: every segment of the slave side is degenerate.
    "interfaces of degenerate segments": {"pre": "st 0.001", "defs": ["sid {n} sl ;"], "block": BRICKS,
                                          "each": ["pb {a} 2 1 {b} 2 1 y 0", "si {a} 1 1 {b} 2 1 {n} s ;",
                                                   "si {a} 1 2 {b} 2 2 {n} m ;"]},
    "cell types of materials": {"defs": ["fluemats {n} 3 ;"], "block": BRICKS, "each": ["mt {a} 1 1 {b} 2 2 {n}"]},
    "hourglass types of materials": {"defs": ["dynamats {n} 1 e 1 pr 0.3 rho 1 hgqt 7 ;"], "block": BRICKS,
                                     "each": ["mt {a} 1 1 {b} 2 2 {n}"]},
    # Tables of an abscissa scale factor of zero.
    "tables": {"defs": ["lcd {n} d3 0.0 0.0 0 0 1 1 ;"], "block": BRICKS, "each": []},
    # Two steps that list a load case of every number, which no load gives.
    "load cases of steps": {"block": BRICKS, "each": [],
                            "merge": ["abstep %d static 0.1 1 ; %s ;" % (s, " ".join("abcload blc %d fc" % n for n in NUMBERS))
                                      for s in (1, 2)]},
}


def regions(m):
    """The model's part: region k (from 1) of the i index holds the k-th
    number, the first over REPEATED elements, the others over one."""
    ii = " ".join(str(x) for x in [1, 1 + REPEATED] + list(range(2 + REPEATED, 2 + REPEATED + len(NUMBERS) - 1)))
    xx = " ".join(str(x) for x in [0, REPEATED] + list(range(REPEATED + 1, REPEATED + len(NUMBERS))))
    lines = ([m["pre"]] if "pre" in m else []) + [d.format(n=n) for d in m.get("defs", []) for n in NUMBERS]
    lines.append(m["block"].format(i=ii, x=xx))
    for k, n in enumerate(NUMBERS):
        lines += [e.format(a=k + 1, b=k + 2, n=n) for e in m["each"]]
    return "\n".join(lines + m.get("after", [])) + "\n"


def part(model):
    return regions(MODELS[model]) + "endpart\nmerge\n" + "".join(l + "\n" for l in MODELS[model].get("merge", []))


NUMBER = re.compile(r"-?\d+")


def listed(text):
    """The numbers of a list "11 to 14, 20 and 31" (a range "and N others
    from A to B" names none)."""
    text = re.sub(r",? and \d+ others from -?\d+ to -?\d+", "", text)
    out = set()
    for a, b in re.findall(r"(-?\d+)(?: to (-?\d+))?", text):
        lo, hi = int(a), int(b) if b else int(a)
        if hi - lo < 100000:
            out.update(range(lo, hi + 1))
    return out


def numbers(line):
    """The numbers of a line in order, each a set: a run "A to B" names
    every number from A to B in the places of both, and a list of runs
    ("701 to 710, 901 and 902") every number of the list in each of its
    places, so that a warning naming them all in one line names them all
    in each place."""
    found = list(NUMBER.finditer(line))
    out = [{int(m.group())} for m in found]
    for k in range(len(found) - 1):
        if line[found[k].end():found[k + 1].start()] == " to ":
            lo, hi = int(found[k].group()), int(found[k + 1].group())
            if 0 <= hi - lo < 100000:
                out[k] = out[k + 1] = set(range(lo, hi + 1))
    k = 0
    while k < len(found):
        j = k
        while j + 1 < len(found) and line[found[j].end():found[j + 1].start()] in (" to ", ", ", " and "):
            j += 1
        group = set().union(*out[k:j + 1])
        for i in range(k, j + 1):
            out[i] = group
        k = j + 1
    return out


def hidden(out):
    """The faults of a run's output: each warning that names some of the
    model's numbers in a place and not all of them."""
    lines = out.splitlines()
    families = {}
    for at, line in enumerate(lines):
        if not line.startswith(" warning") or "the same for " in line:
            continue
        key = " ".join(NUMBER.sub("#", line).split())
        families.setdefault(key, []).append(at)
    faults = []
    wanted = set(NUMBERS)
    for key, ats in families.items():
        places = {}
        for at in ats:
            for k, v in enumerate(numbers(lines[at])):
                places.setdefault(k, set()).update(v)
        rest = set()
        for line in lines[ats[-1] + 1:]:
            if "the same for " in line:
                rest |= listed(line.split("the same for ", 1)[1])
            if "not printed" in line:
                break
        for k, seen in places.items():
            if seen & wanted and not wanted <= seen | rest:
                faults.append("%s: %s" % (key, " ".join(str(n) for n in sorted(wanted - seen - rest))))
    return faults


def run(hx, word, model):
    name = "%s, %s" % (word, model)
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(word + "\n" + part(model) + "write\nend\n")
        try:
            p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, errors="replace", cpu=CPU)
        except subprocess.TimeoutExpired:
            return ["%s: no end" % name], False
        out = p.stdout
        if "NORMAL TERMINATION" not in out and " error - " not in out:
            return ["%s: neither written nor refused with its cause: %s" % (name, out.strip()[-300:])], False
        named = any(int(v) in NUMBERS for l in out.splitlines() if l.startswith(" warning") for v in NUMBER.findall(l))
        return ["%s: %s" % (name, f) for f in hidden(out)], named


def main():
    models = sys.argv[3:] or list(MODELS)
    del sys.argv[3:]
    hx, words = codeargs("numberwarnings")
    jobs = [(w, m) for w in words for m in models]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda j: run(hx, *j), jobs))
    bad = [b for r, _ in results for b in r]
    # A model that no code's warnings name is no test of them.
    for m in models:
        if not any(named for (_, jm), (_, named) in zip(jobs, results) if jm == m):
            bad.append("%s: no code's warning names its numbers" % m)
    if bad:
        print("numberwarnings: %d faults:\n  " % len(bad) + "\n  ".join(bad))
        sys.exit(1)
    print("numberwarnings: %d codes on %d models, %d runs whose warnings name the numbers, none hidden" %
          (len(words), len(models), sum(1 for _, named in results if named)))

main()
