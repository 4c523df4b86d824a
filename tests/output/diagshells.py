#!/usr/bin/python3
"""Checks that no deck writes a shell collapsed across its diagonal without
a word: a shell whose first corner is drawn onto its third has no area, and
no triangle of its three distinct corners is that shell.

  diagshells.py HX CODETABLE

For every code of the code table (CODETABLE, core/codetable.cpp) and every
element order of shells (4-node; 8-node with "quadrati"; 9-node with
"triquadr"), three models beside one brick are written, the code chosen
before the parts: no shell, a sound shell, and the same shell with its
first corner drawn onto its third. A code whose files of the sound shell
are those of no shell, that refuses the sound shell's model, or that says
it leaves the sound shell out ("not in the", "left out", "holds no
element") takes no such shell and is passed over. Otherwise the run of the
collapsed shell must print a warning or an error that the run
of the sound shell does not (its numbers aside): the deck says what it did
with the shell (left out, or written and said to be bad). Each run has a
bound of processor time, four times as long in the sanitizer build
(HX_SANITIZED=1).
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
from codewords import codeargs, text  # noqa: E402

CPU = 20  # four times as many in the sanitizer build (cpubound)
ORDERS = {"4-node": "", "8-node": "quadrati\n", "9-node": "triquadr\n"}
BRICK = "block 1 2; 1 2; 1 2; 0 1; 0 1; 0 1\nendpart\n"
SHELL = "block 1 2; 1 2; 1; 3 4; 0 1; 0\n{move}endpart\n"
MODELS = {"none": BRICK, "sound": BRICK + SHELL.format(move=""),
          "diagonal": BRICK + SHELL.format(move="pb 1 1 1 1 1 1 xyz 4 1 0\n")}


def run(hx, word, order, model):
    """What the run printed (its warnings and errors, their numbers masked)
    and the files it wrote (by name, their texts as the cases compare them)."""
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, "case.hx"), "w") as f:
            f.write(ORDERS[order] + word + "\n" + MODELS[model] + "merge\nstp 0.0001\nwrite\nend\n")
        p = cpubound.run([hx, "-nogui", "i=case.hx"], cwd=d, stdin=subprocess.DEVNULL, capture_output=True,
                         text=True, errors="replace", cpu=CPU)
        said = {re.sub(r"\d+", "N", l.strip()) for l in p.stdout.splitlines() if " warning" in l or " error" in l}
        names = sorted(n for n in os.listdir(d) if n not in ("case.hx", "hxhist") and not n.startswith("hsave"))
        return p.returncode, said, {n: text(os.path.join(d, n)) for n in names}


def row(hx, word, order):
    runs = {m: run(hx, word, order, m) for m in MODELS}
    if any(r[0] < 0 for r in runs.values()):
        return ["%s, %s shells: ended by a signal" % (word, order)]
    if runs["sound"][0] != 0 or runs["sound"][2] == runs["none"][2]:
        return []
    if any(w in l for l in runs["sound"][1] - runs["none"][1] for w in (" not in the ", "left out", "holds no element")):
        return []
    if not runs["diagonal"][1] - runs["sound"][1]:
        return ["%s, %s shells: a shell collapsed across its diagonal written without a word" % (word, order)]
    return []


def main():
    hx, words = codeargs("diagshells")
    jobs = [(w, o) for w in words for o in ORDERS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        bad = [b for r in pool.map(lambda j: row(hx, *j), jobs) for b in r]
    if bad:
        print("diagshells: %d of %d rows silent:\n  " % (len(bad), len(jobs)) + "\n  ".join(bad))
        sys.exit(1)
    print("diagshells: %d codes in %d element orders of shells: none writes a shell collapsed across its diagonal"
          " without a word" % (len(words), len(ORDERS)))


main()
